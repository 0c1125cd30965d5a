// Every mission file the flight builder can ask for: custom combat, modem,
// the programmer's test flight, each career mission of each service and
// aircraft, and the training lessons.

#include <filesystem>

#include "tools/mkdata/dataset_step.h"
#include "tools/writers/mission_writer.h"
#include "tools/writers/stand_in_missions.h"

namespace {

bool WriteMissions(const std::filesystem::path& root, std::string& error) {
  for (const writers::MissionFileSource& file : writers::StandInMissionSources()) {
    if (!writers::WriteMission(root / file.path, file.make(), error)) return false;
  }
  return true;
}

}  // namespace

KELVO_DATASET_STEP(27, "missions", WriteMissions);
