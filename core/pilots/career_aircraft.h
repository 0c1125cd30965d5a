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

enum CareerAircraftCode : int32_t {
  kCareerF51,
  kCareerF80,
  kCareerF86,
  kCareerF4U,
  kCareerAD4,
  kCareerF9F,
  kCareerYak9,
  kCareerMig15,
  kNumCareerAircraft
};

// The trainers a record borrows for a training flight, numbered on from the
// career aircraft; the ground-attack lessons fly career aircraft.
enum TrainerAircraftCode : int32_t {
  kTrainerT6 = kNumCareerAircraft,
  kTrainerT33,
  kTrainerYak18,
  kTrainerMig15Uti,
};

// The highest code the menus may choose for a record: the last trainer.
inline constexpr int32_t kMaxChosenAircraft = kTrainerMig15Uti;
// A record that holds no aircraft: below every code, so no choice sets it.
inline constexpr int32_t kNoAircraft = -1;

// The type each trainer flies as in a mission, in the order of their codes.
inline constexpr AircraftTypeCode kTrainerTypes[] = {kT6TypeCode, kT33TypeCode, kYak18TypeCode, kMig15UtiTypeCode};
static_assert(std::size(kTrainerTypes) == size_t(kMaxChosenAircraft - kNumCareerAircraft + 1),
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
  for (int32_t code = 0; code < kNumCareerAircraft; ++code) {
    if (kCareerAircraft[code].Code != code) return false;
  }
  return true;
}(), "each career aircraft's row stands at the index of its code");

constexpr bool IsCareerAircraft(int32_t code) { return code >= 0 && code < kNumCareerAircraft; }

// The type a career aircraft or a trainer flies as; the first career
// aircraft's for any other code.
constexpr AircraftTypeCode FlownType(int32_t aircraft) {
  if (aircraft >= kNumCareerAircraft && aircraft <= kMaxChosenAircraft) return kTrainerTypes[aircraft - kNumCareerAircraft];
  return kCareerAircraft[IsCareerAircraft(aircraft) ? aircraft : 0].Type;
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
// the first, flies the last tour's aircraft. kNumCareerAircraft for a service
// without tours.
constexpr int32_t CareerAircraftOfTour(ServiceId service, int32_t tour) {
  const int32_t tours = CareerTourCount(service);
  const int32_t wanted = tour >= 0 && tour < tours ? tour : tours - 1;
  int32_t seen = 0;
  for (const CareerAircraft& aircraft : kCareerAircraft) {
    if (aircraft.Service != service) continue;
    if (seen++ == wanted) return aircraft.Code;
  }
  return kNumCareerAircraft;
}

// The row of a service's tour (the last tour's for a tour outside them); the
// service must have tours.
constexpr const CareerAircraft& CareerTour(ServiceId service, int32_t tour) {
  return kCareerAircraft[CareerAircraftOfTour(service, tour)];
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
