#pragma once
// The career's own aircraft numbering: the code a pilot record keeps in
// CurAircraft while he flies a tour, one per aircraft a service's tours fly.
// The code picks the tour's mission files, kneeboards and moving maps; the
// training flights' trainers take the codes after these eight. A record's
// tour is stored in the player files and picks its row by the code, so a
// row's code never changes once written.

#include <cstdint>

#include <array>
#include <cstddef>

#include "core/aircraft_type_table.h"
#include "core/page_ids.h"
#include "core/service_id.h"

// A career aircraft code is a CareerAircraftCode, an enum class: an
// aircraft type code or a plain number does not pass for one. The trainers a
// record borrows for a training flight take the codes after the career
// aircraft (the ground-attack lessons fly career aircraft), and kNoAircraft,
// a record that holds no aircraft, stands below every code so no choice sets
// it.
enum class CareerAircraftCode : int32_t {
  kNoAircraft = -1,
  kCareerF51 = 0,
  kCareerF80 = 1,
  kCareerF86 = 2,
  kCareerF4U = 3,
  kCareerAD4 = 4,
  kCareerF9F = 5,
  kCareerYak9 = 6,
  kCareerMig15 = 7,
  kTrainerT6 = 8,
  kTrainerT33 = 9,
  kTrainerYak18 = 10,
  kTrainerMig15Uti = 11,
};
using enum CareerAircraftCode;

// A code as the number a table's index holds, and back: the only ways
// between a career aircraft code and a plain number.
constexpr int32_t CareerAircraftNumber(CareerAircraftCode code) { return static_cast<int32_t>(code); }
constexpr CareerAircraftCode CareerAircraftOfNumber(int32_t number) { return static_cast<CareerAircraftCode>(number); }

// The career aircraft are the codes before the first trainer.
inline constexpr int32_t kNumCareerAircraft = CareerAircraftNumber(kTrainerT6);
// The highest code the menus may choose for a record: the last trainer.
inline constexpr CareerAircraftCode kMaxChosenAircraft = kTrainerMig15Uti;

// The type each trainer flies as in a mission, in the order of their codes.
inline constexpr AircraftTypeCode kTrainerTypes[] = {kT6TypeCode, kT33TypeCode, kYak18TypeCode, kMig15UtiTypeCode};
static_assert(std::size(kTrainerTypes) == size_t(CareerAircraftNumber(kMaxChosenAircraft) - kNumCareerAircraft + 1),
              "a type for each trainer");

// The facts of one career aircraft and the tour that flies it. Its mission
// files, kneeboards and maps are named from the stem ("F51msn8.ssv",
// "F51kneetxt8.bmp", "F51map8.bmp"), its pictures stand in its art folder.
// The tour has its number of missions, the flight line page of its air base
// and the movie that opens it (kNoPage for the Navy's, which has neither).
struct CareerAircraft {
  CareerAircraftCode Code;
  AircraftTypeCode Type;  // the type it flies as in a mission
  ServiceId Service;      // whose tours fly it
  const char* ArtFolder;
  const char* FileStem;
  int32_t Missions;
  PageId FlightLine;
  PageId TourMovie;
};

// A service's rows stand in the order of its tours.
inline constexpr CareerAircraft kCareerAircraft[kNumCareerAircraft] = {
    {kCareerF51, kF51TypeCode, kAirForceService, "f51", "F51", 8, F51_FLTLINE_PAGE_ID, F51_SCENE_PAGE_ID},
    {kCareerF80, kF80TypeCode, kAirForceService, "f80", "F80", 7, F80_FLTLINE_PAGE_ID, F80_SCENE_PAGE_ID},
    {kCareerF86, kF86TypeCode, kAirForceService, "F86", "F86", 10, F86_FLTLINE_PAGE_ID, F86_SCENE_PAGE_ID},
    {kCareerF4U, kF4UTypeCode, kNavyService, "F4U", "F4U", 8, kNoPage, kNoPage},
    {kCareerAD4, kAD4TypeCode, kNavyService, "AD4", "AD4", 7, kNoPage, kNoPage},
    {kCareerF9F, kF9FTypeCode, kNavyService, "F9F", "F9F", 10, kNoPage, kNoPage},
    {kCareerYak9, kYak9TypeCode, kSovietService, "yak", "YAK9", 10, YAK_FLTLINE_PAGE_ID, YAK_SCENE_PAGE_ID},
    {kCareerMig15, kMig15TypeCode, kSovietService, "mig15", "MIG15", 10, MIG_FLTLINE_PAGE_ID, MIG_SCENE_PAGE_ID},
};

static_assert([] {
  for (int32_t row = 0; row < kNumCareerAircraft; ++row) {
    if (CareerAircraftNumber(kCareerAircraft[row].Code) != row) return false;
  }
  return true;
}(), "each career aircraft's row stands at the index of its code");

// Whether the code is one of the career aircraft (not a trainer, not none).
constexpr bool IsCareerAircraft(CareerAircraftCode code) {
  return CareerAircraftNumber(code) >= 0 && CareerAircraftNumber(code) < kNumCareerAircraft;
}

// The row of a career aircraft; the code must be one (IsCareerAircraft).
constexpr const CareerAircraft& CareerAircraftEntry(CareerAircraftCode code) {
  return kCareerAircraft[CareerAircraftNumber(code)];
}

// The type a career aircraft or a trainer flies as; the first career
// aircraft's for any other code.
constexpr AircraftTypeCode FlownType(CareerAircraftCode aircraft) {
  if (aircraft >= kTrainerT6 && aircraft <= kMaxChosenAircraft) {
    return kTrainerTypes[CareerAircraftNumber(aircraft) - kNumCareerAircraft];
  }
  return CareerAircraftEntry(IsCareerAircraft(aircraft) ? aircraft : kCareerF51).Type;
}

// How many tours a service's career has: one per aircraft it flies.
constexpr int32_t CareerTourCount(ServiceId service) {
  int32_t tours = 0;
  for (const CareerAircraft& aircraft : kCareerAircraft) tours += aircraft.Service == service ? 1 : 0;
  return tours;
}

// Whether the tour is one of the service's.
constexpr bool IsCareerTour(ServiceId service, int32_t tour) { return tour >= 0 && tour < CareerTourCount(service); }

// The career aircraft of a service's tour; a tour past the last, or before
// the first, flies the last tour's aircraft. kNoAircraft for a service
// without tours.
constexpr CareerAircraftCode CareerAircraftOfTour(ServiceId service, int32_t tour) {
  const int32_t tours = CareerTourCount(service);
  const int32_t wanted = tour >= 0 && tour < tours ? tour : tours - 1;
  int32_t seen = 0;
  for (const CareerAircraft& aircraft : kCareerAircraft) {
    if (aircraft.Service != service) continue;
    if (seen++ == wanted) return aircraft.Code;
  }
  return kNoAircraft;
}

// The tour of its service that a career aircraft flies.
constexpr int32_t TourOfCareerAircraft(CareerAircraftCode code) {
  int32_t tour = 0;
  for (const CareerAircraft& aircraft : kCareerAircraft) {
    if (aircraft.Code == code) return tour;
    if (aircraft.Service == CareerAircraftEntry(code).Service) ++tour;
  }
  return tour;
}

// The row of a service's tour (the last tour's for a tour outside them); the
// service must have tours.
constexpr const CareerAircraft& CareerTour(ServiceId service, int32_t tour) {
  return CareerAircraftEntry(CareerAircraftOfTour(service, tour));
}

// The missions of each of the service's tours, as a record counts them.
template <int32_t kTours>
constexpr std::array<int32_t, kTours> MissionsPerTour(ServiceId service) {
  std::array<int32_t, kTours> missions{};
  for (int32_t tour = 0; tour < kTours; ++tour) missions[std::size_t(tour)] = CareerTour(service, tour).Missions;
  return missions;
}

// The missions of the tours before `tour`.
constexpr int32_t MissionsBeforeTour(ServiceId service, int32_t tour) {
  int32_t missions = 0;
  for (int32_t earlier = 0; earlier < tour; ++earlier) missions += CareerTour(service, earlier).Missions;
  return missions;
}
