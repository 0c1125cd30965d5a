/*
 * Builds fixed pilot records for a service by starting from a new pilot and overwriting career
 * fields. Experienced pilots go through one helper that keeps their mission counts consistent,
 * then receive rank and honours individually.
 */
#include "tools/writers/stand_in_pilots.h"

namespace writers {
namespace {

// A pilot well into a career: `completed` missions flown, the last
// `mission` - 1 of them on this tour, most of them successful, with victories.
PilotRecord Veteran(int service, const char* name, int32_t tour, int32_t mission, int32_t completed) {
  // Pass `completed` of at least 1, or the success count goes negative, and no less than `mission`
  // - 1. The ace's 6 and 20 mean five missions on this tour, fifteen before it, 19 successes and
  // 40 victories.
  PilotRecord pilot = NewPilot(service, name);
  pilot.aircraft = TourOfNumber(tour);
  pilot.CurMsnNum = mission;
  pilot.num_CompleteMsns = completed;
  pilot.num_SucessMsns = completed - 1;
  pilot.num_vics = 2 * completed;
  pilot.TrainingStatus = 1;
  return pilot;
}

std::vector<PilotRecord> AirForcePilots() {
  PilotRecord rookie = NewPilot(kAirForce, "Ben Kowalski");
  PilotRecord ace = Veteran(kAirForce, "Joe Hartley", 2, 6, 20);
  ace.rank = 3;
  ace.wings = 1;
  ace.NoseArt = 4;
  ace.Award(kAirMedal);
  ace.SetDevices(kAirMedal, 2);
  ace.QueueMail(kFirstTransferMail);
  PilotRecord retired = Veteran(kAirForce, "Walt Emory", 2, 10, 25);
  retired.rank = 3;
  retired.wings = 1;
  retired.RetirementStatus = 1;
  return {rookie, ace, retired};
}

std::vector<PilotRecord> NavyPilots() {
  PilotRecord pilot = Veteran(kNavy, "Tom Reyes", 1, 3, 10);
  pilot.rank = 1;
  return {NewPilot(kNavy, "Hal Brennan"), pilot};
}

std::vector<PilotRecord> SovietPilots() {
  PilotRecord rookie = NewPilot(kSoviet, "Pavel Orlov");
  PilotRecord veteran = Veteran(kSoviet, "Irina Sokolova", 1, 4, 13);
  veteran.rank = 2;
  veteran.Award(kRedStar1);
  return {rookie, veteran};
}

}  // namespace

std::vector<PilotRecord> StandInPilots(int service) {
  switch (service) {
    case kAirForce:
      return AirForcePilots();
    case kNavy:
      return NavyPilots();
    // Any value other than the air force or navy gets the Soviet list, never an empty one.
    default:
      return SovietPilots();
  }
}

}  // namespace writers
