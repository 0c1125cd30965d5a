// kelvo-test-mission OUTDIR KIND SERVICE AIRCRAFT NUMBER: writes career
// mission NUMBER of the pilot record's AIRCRAFT code (0..7) of SERVICE (1 US
// Air Force, 2 US Navy, 3 Soviet air force) into the data set at OUTDIR in
// place of the stand-in one, changed for a program test by KIND:
//   won        scripted to win itself, for the runs that need a won mission
//              without flying it;
//   patrolled  the enemy pair waiting two miles beyond the patrol point, for
//              the runs that fly a sortie's first minute without meeting it;
//   target     the player alone 8,000 ft higher and one unarmed enemy of
//              the lowest skill flying beside him, for the runs that fly a
//              fight by the keys;
//   astern     that enemy a slower propeller aircraft 20 degrees off the
//              player's nose, flying a track that a turn onto it puts him
//              behind, for the runs that shoot it down by the keys;
//   at=N,E     the whole flight moved so that the player starts N feet north
//              and E feet east, for the runs that bail out over the sea.

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>

#include "core/service_id.h"
#include "tools/writers/mission_writer.h"
#include "tools/writers/stand_in_missions.h"

namespace {

const writers::StandInCareer* FindCareer(ServiceId service, CareerAircraftCode aircraft) {
  for (const writers::StandInCareer& career : writers::StandInCareers()) {
    if (career.service == service && career.aircraft == aircraft) return &career;
  }
  return nullptr;
}

using MissionMaker = std::function<CMissionFile(ServiceId service, CareerAircraftCode aircraft, int32_t number)>;

// "at=N,E": the start's north and east in feet.
bool ReadStart(const char* kind, double& north, double& east) {
  char end = 0;
  return std::sscanf(kind, "at=%lf,%lf%c", &north, &east, &end) == 2 && std::isfinite(north) &&
         std::isfinite(east);
}

MissionMaker MakerOfKind(const char* kind) {
  if (std::strcmp(kind, "won") == 0) return writers::WonCareerMission;
  if (std::strcmp(kind, "patrolled") == 0) return writers::PatrolledCareerMission;
  if (std::strcmp(kind, "target") == 0) return writers::TargetCareerMission;
  if (std::strcmp(kind, "astern") == 0) return writers::AsternCareerMission;
  double north = 0, east = 0;
  if (ReadStart(kind, north, east)) {
    return [north, east](ServiceId service, CareerAircraftCode aircraft, int32_t number) {
      return writers::MovedCareerMission(service, aircraft, number, north, east);
    };
  }
  return nullptr;
}

int Usage() {
  std::fprintf(stderr, "usage: kelvo-test-mission OUTDIR won|patrolled|target|astern|at=N,E SERVICE AIRCRAFT NUMBER\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 6) return Usage();
  const MissionMaker make = MakerOfKind(argv[2]);
  const ServiceId service = ServiceOfNumber(std::atoi(argv[3]));
  const CareerAircraftCode aircraft = CareerAircraftOfNumber(std::atoi(argv[4]));
  const int32_t number = std::atoi(argv[5]);
  const writers::StandInCareer* career = FindCareer(service, aircraft);
  if (!make || !career || number < 1 || number > career->missions) return Usage();
  std::string error;
  const std::filesystem::path path = std::filesystem::path(argv[1]) / writers::CareerMissionPath(*career, number);
  if (!writers::WriteMission(path, make(service, aircraft, number), error)) {
    std::fprintf(stderr, "kelvo-test-mission: %s\n", error.c_str());
    return 1;
  }
  return 0;
}
