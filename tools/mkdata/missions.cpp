// The mission files that custom combat, modem games and the programmer's
// test flight read.

#include <filesystem>

#include "tools/mkdata/dataset_step.h"
#include "tools/writers/mission_writer.h"
#include "tools/writers/stand_in_missions.h"

namespace {

bool WriteMissions(const std::filesystem::path& root, std::string& error) {
  return writers::WriteMission(root / "Missions" / "CCombat.ssv", writers::CustomCombatMission(), error) &&
         writers::WriteMission(root / "Missions" / "Modem.ssv", writers::ModemMission(), error) &&
         writers::WriteMission(root / "Missions" / "Testin.ssv", writers::TestMission(), error);
}

}  // namespace

KELVO_DATASET_STEP(40, "missions", WriteMissions);
