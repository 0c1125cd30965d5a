// The mission files that custom combat, modem games, the programmer's test
// flight and the training flights read.

#include <algorithm>
#include <filesystem>
#include <string>

#include "sim/training_flight.h"
#include "tools/mkdata/dataset_step.h"
#include "tools/writers/mission_writer.h"
#include "tools/writers/stand_in_missions.h"

namespace {

// The training missions, by the names the flight builder asks for
// ("Training\\NavTrainT6.ssv"), in the Missions folder.
bool WriteTrainingMissions(const std::filesystem::path& root, std::string& error) {
  for (int32_t mode = 3; mode <= 10; ++mode) {
    std::string name = TrainingMissionFile(mode);
    std::replace(name.begin(), name.end(), '\\', '/');
    if (!writers::WriteMission(root / "Missions" / name, writers::TrainingMission(mode), error)) return false;
  }
  return true;
}

bool WriteMissions(const std::filesystem::path& root, std::string& error) {
  return writers::WriteMission(root / "Missions" / "CCombat.ssv", writers::CustomCombatMission(), error) &&
         writers::WriteMission(root / "Missions" / "Modem.ssv", writers::ModemMission(), error) &&
         writers::WriteMission(root / "Missions" / "Testin.ssv", writers::TestMission(), error) &&
         WriteTrainingMissions(root, error);
}

}  // namespace

KELVO_DATASET_STEP(40, "missions", WriteMissions);
