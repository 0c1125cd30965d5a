#pragma once
// The career's own aircraft numbering: the code a pilot record keeps in
// CurAircraft while he flies a tour, one per aircraft a service's tours fly.
// The code picks the tour's mission files, kneeboards and moving maps; the
// training flights' trainers take the codes after these eight. A record's
// tour is stored in the player files and picks its row by the code, so a
// row's code never changes once written.

#include <cstdint>

#include "core/aircraft_type_table.h"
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

// The facts of one career aircraft. Its mission files, kneeboards and maps
// are named from the stem ("F51msn8.ssv", "F51kneetxt8.bmp", "F51map8.bmp"),
// its pictures stand in its art folder.
struct CareerAircraft {
  CareerAircraftCode Code;
  AircraftTypeCode Type;  // the type it flies as in a mission
  ServiceId Service;      // whose tours fly it
  const char* ArtFolder;
  const char* FileStem;
};

// A service's rows stand in the order of its tours.
inline constexpr CareerAircraft kCareerAircraft[kNumCareerAircraft] = {
    {kCareerF51, kF51TypeCode, kAirForceService, "f51", "F51"},
    {kCareerF80, kF80TypeCode, kAirForceService, "f80", "F80"},
    {kCareerF86, kF86TypeCode, kAirForceService, "F86", "F86"},
    {kCareerF4U, kF4UTypeCode, kNavyService, "F4U", "F4U"},
    {kCareerAD4, kAD4TypeCode, kNavyService, "AD4", "AD4"},
    {kCareerF9F, kF9FTypeCode, kNavyService, "F9F", "F9F"},
    {kCareerYak9, kYak9TypeCode, kSovietService, "yak", "YAK9"},
    {kCareerMig15, kMig15TypeCode, kSovietService, "mig15", "MIG15"},
};

static_assert([] {
  for (int32_t code = 0; code < kNumCareerAircraft; ++code) {
    if (kCareerAircraft[code].Code != code) return false;
  }
  return true;
}(), "each career aircraft's row stands at the index of its code");

constexpr bool IsCareerAircraft(int32_t code) { return code >= 0 && code < kNumCareerAircraft; }

// How many tours a service's career has: one per aircraft it flies.
constexpr int32_t CareerTourCount(ServiceId service) {
  int32_t tours = 0;
  for (const CareerAircraft& aircraft : kCareerAircraft) tours += aircraft.Service == service ? 1 : 0;
  return tours;
}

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
