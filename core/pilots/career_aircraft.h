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
#include <initializer_list>

#include "core/aircraft_type_table.h"
#include "core/page_ids.h"
#include "core/pilots/mail_ids.h"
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

// A tour of a service's career, counted from kFirstTour in the order of the
// service's rows below: the record's tour, which the player file stores as
// its "aircraft" field (kNoTour where there is no record). A TourIndex is an enum class, so neither a career
// aircraft code nor a plain number passes for one; `TourOfNumber` turns a
// number read from a file into one and `TourNumber` one back.
enum class TourIndex : int32_t { kNoTour = -1, kFirstTour = 0 };
using enum TourIndex;

constexpr int32_t TourNumber(TourIndex tour) { return static_cast<int32_t>(tour); }
constexpr TourIndex TourOfNumber(int32_t number) { return static_cast<TourIndex>(number); }

// The most missions a tour has: the records keep a flag per mission 1..10.
inline constexpr int32_t kMaxTourMissions = 10;

// Some of a tour's mission numbers (1..kMaxTourMissions), such as those whose
// briefing offers recon photos.
class MissionSet {
 public:
  constexpr MissionSet(std::initializer_list<int32_t> missions) {
    for (int32_t mission : missions) bits_ |= Bit(mission);
  }
  constexpr bool Has(int32_t mission) const { return (bits_ & Bit(mission)) != 0; }
  // The highest mission of the set, 0 for none.
  constexpr int32_t Last() const {
    for (int32_t mission = kMaxTourMissions; mission >= 1; --mission)
      if (Has(mission)) return mission;
    return 0;
  }

 private:
  static constexpr uint32_t Bit(int32_t mission) {
    return mission >= 1 && mission <= kMaxTourMissions ? uint32_t{1} << mission : 0;
  }
  uint32_t bits_ = 0;
};

// Whether the pilot of a tour may have nose art painted on his aircraft
// (and its flight line shows it).
enum NoseArtChoice : int32_t { kPlainNose, kNoseArtAllowed };

// The facts of one career aircraft and the tour that flies it. Its mission
// files, kneeboards and maps are named from the stem ("F51msn8.ssv",
// "F51kneetxt8.bmp", "F51map8.bmp"), its pictures stand in its art folder.
// The tour has its number of missions, the missions whose briefing offers
// recon photos, the flight line page of its air base and the movie that
// opens it (kNoPage for the Navy's, which has neither), the letter that
// moves its pilot on to the next tour when its last mission is flown
// (kNoMail on a service's last tour, which has no next), and whether its
// aircraft carries nose art. A service's last tour is its last row.
struct CareerAircraft {
  CareerAircraftCode Code;
  AircraftTypeCode Type;  // the type it flies as in a mission
  ServiceId Service;      // whose tours fly it
  const char* ArtFolder;
  const char* FileStem;
  int32_t Missions;
  MissionSet ReconMissions;
  PageId FlightLine;
  PageId TourMovie;
  MailId TransferLetter;
  NoseArtChoice NoseArt;
};

// A service's rows stand in the order of its tours.
inline constexpr CareerAircraft kCareerAircraft[kNumCareerAircraft] = {
    {kCareerF51, kF51TypeCode, kAirForceService, "f51", "F51", 8, {1, 2, 6, 8}, F51_FLTLINE_PAGE_ID, F51_SCENE_PAGE_ID,
     kFirstTransferMail, kPlainNose},
    {kCareerF80, kF80TypeCode, kAirForceService, "f80", "F80", 7, {4, 5, 7}, F80_FLTLINE_PAGE_ID, F80_SCENE_PAGE_ID,
     kSecondTransferMail, kNoseArtAllowed},
    {kCareerF86, kF86TypeCode, kAirForceService, "F86", "F86", 10, {8}, F86_FLTLINE_PAGE_ID, F86_SCENE_PAGE_ID, kNoMail,
     kNoseArtAllowed},
    {kCareerF4U, kF4UTypeCode, kNavyService, "F4U", "F4U", 8, {}, kNoPage, kNoPage, kFirstTransferMail, kPlainNose},
    {kCareerAD4, kAD4TypeCode, kNavyService, "AD4", "AD4", 7, {}, kNoPage, kNoPage, kSecondTransferMail, kPlainNose},
    {kCareerF9F, kF9FTypeCode, kNavyService, "F9F", "F9F", 10, {}, kNoPage, kNoPage, kNoMail, kPlainNose},
    {kCareerYak9, kYak9TypeCode, kSovietService, "yak", "YAK9", 10, {2, 4, 5, 7}, YAK_FLTLINE_PAGE_ID,
     YAK_SCENE_PAGE_ID, kFirstTransferMail, kPlainNose},
    {kCareerMig15, kMig15TypeCode, kSovietService, "mig15", "MIG15", 10, {8}, MIG_FLTLINE_PAGE_ID, MIG_SCENE_PAGE_ID,
     kNoMail, kPlainNose},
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
constexpr bool IsCareerTour(ServiceId service, TourIndex tour) {
  return TourNumber(tour) >= 0 && TourNumber(tour) < CareerTourCount(service);
}

// A service's last tour; the service must have tours.
constexpr TourIndex LastTour(ServiceId service) { return TourOfNumber(CareerTourCount(service) - 1); }

// The tour after `tour`; after the last, the first again.
constexpr TourIndex TourAfter(ServiceId service, TourIndex tour) {
  return tour == LastTour(service) ? kFirstTour : TourOfNumber(TourNumber(tour) + 1);
}

// The row of a service's tour, or null for a tour that is not one of the
// service's.
constexpr const CareerAircraft* FindCareerTour(ServiceId service, TourIndex tour) {
  int32_t seen = 0;
  for (const CareerAircraft& aircraft : kCareerAircraft) {
    if (aircraft.Service != service) continue;
    if (seen++ == TourNumber(tour)) return &aircraft;
  }
  return nullptr;
}

// The row of a service's tour (the last tour's for a tour outside them); the
// service must have tours.
constexpr const CareerAircraft& CareerTour(ServiceId service, TourIndex tour) {
  return *FindCareerTour(service, IsCareerTour(service, tour) ? tour : LastTour(service));
}

// The career aircraft of a service's tour; a tour past the last, or before
// the first, flies the last tour's aircraft. kNoAircraft for a service
// without tours.
constexpr CareerAircraftCode CareerAircraftOfTour(ServiceId service, TourIndex tour) {
  return CareerTourCount(service) == 0 ? kNoAircraft : CareerTour(service, tour).Code;
}

// The tour of its service that a career aircraft flies.
constexpr TourIndex TourOfCareerAircraft(CareerAircraftCode code) {
  int32_t tour = 0;
  for (const CareerAircraft& aircraft : kCareerAircraft) {
    if (aircraft.Code == code) break;
    if (aircraft.Service == CareerAircraftEntry(code).Service) ++tour;
  }
  return TourOfNumber(tour);
}

// The missions of the tours before `tour`.
constexpr int32_t MissionsBeforeTour(ServiceId service, TourIndex tour) {
  int32_t missions = 0;
  for (int32_t earlier = 0; earlier < TourNumber(tour); ++earlier)
    missions += CareerTour(service, TourOfNumber(earlier)).Missions;
  return missions;
}

// The missions of all the service's tours.
constexpr int32_t CareerMissionCount(ServiceId service) {
  return MissionsBeforeTour(service, TourOfNumber(CareerTourCount(service)));
}

// Every tour's missions fit the records' mission flags, its recon missions
// are among them, and only a service's last tour has no transfer letter.
static_assert([] {
  for (const CareerAircraft& aircraft : kCareerAircraft) {
    const bool last = &aircraft == &CareerTour(aircraft.Service, LastTour(aircraft.Service));
    if (aircraft.Missions < 1 || aircraft.Missions > kMaxTourMissions) return false;
    if (aircraft.ReconMissions.Last() > aircraft.Missions) return false;
    if ((aircraft.TransferLetter == kNoMail) != last) return false;
  }
  return true;
}(), "a tour's missions, recon missions and transfer letter fit its place among its service's tours");
