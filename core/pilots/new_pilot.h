#pragma once
// What a pilot just named on the logon page starts with, one row per
// service: his tour, his rank and the medal he holds (with the letter that
// announces it). He has completed the missions of the tours before his own.
// The records (a new CAFPlayerData and the like) and the data set's writer
// (writers::NewPilot) both start a pilot from these rows.

#include <cstdint>
#include <iterator>

#include "core/pilots/career_aircraft.h"
#include "core/pilots/medals.h"
#include "core/service_id.h"

struct NewPilotStart {
  ServiceId Service;
  TourIndex Tour;
  int32_t Rank;
  MedalIndex Medal;  // kNoMedal: none, and no letter
};

// The US Air Force takes its new pilots onto its last tour, at the rank
// its pilots hold there.
inline constexpr NewPilotStart kNewPilots[] = {
    {kAirForceService, LastTour(kAirForceService), 2, kNationalDefenseMedal},
    {kNavyService, kFirstTour, 0, kNationalDefenseMedal},
    {kSovietService, kFirstTour, 0, kNoMedal},
};

// The row of a service with a player file (the Soviet row for any other).
constexpr const NewPilotStart& NewPilotOf(ServiceId service) {
  for (const NewPilotStart& start : kNewPilots)
    if (start.Service == service) return start;
  return kNewPilots[std::size(kNewPilots) - 1];
}

// The missions a new pilot of the service has completed.
constexpr int32_t NewPilotCompletedMissions(ServiceId service) {
  return MissionsBeforeTour(service, NewPilotOf(service).Tour);
}
