#include "sim/builder/mission_path.h"

#include "core/game_mode.h"
#include "core/pilots/current_pilot.h"
#include "core/pilots/player_data.h"
#include "core/game.h"

namespace {

constexpr const char* kMissionFolder = ".\\Missions\\";
constexpr const char* kServiceFolders[4] = {nullptr, "AirForce\\", ".AirForce\\", "Soviet\\"};
constexpr const char* kCareerPrefixes[8] = {"F51msn", "F80msn",  "F86msn", "F4Umsn",
                                            "AD4msn", "F9Fmsn", "YAK9msn", "MIG15msn"};
constexpr const char* kTrainingFiles[8] = {
    "Training\\NavTrainYak18.ssv", "Training\\NavTrainT6.ssv",   "Training\\TOTrainYak18.ssv",
    "Training\\TOTrainMIG15.ssv",  "Training\\TOTrainT6.ssv",    "Training\\TOTrainT33.ssv",
    "Training\\GATrainYak9.ssv",   "Training\\GATrainF51.ssv",
};

// A career pilot without a record or on an aircraft without a prefix forms
// no file name.
std::string CareerPath(const CGame& game) {
  const CPlayerData* pilot = CurrentPilot(game);
  if (!pilot || pilot->CurAircraft < 0 || pilot->CurAircraft > 7) return kDefaultMissionPath;
  return std::string(kMissionFolder) + kServiceFolders[ServiceNumber(game.Service)] +
         kCareerPrefixes[pilot->CurAircraft] + std::to_string(pilot->CurMsnNum) + ".ssv";
}

}  // namespace

std::optional<CareerSortie> CurrentCareerSortie(const CGame& game) {
  const CPlayerData* pilot = CurrentPilot(game);
  if (!pilot) return std::nullopt;
  return CareerSortie{pilot->CurAircraft, pilot->CurMsnNum};
}


std::string MissionPath(const CGame& game) {
  const GameModeId mode = game.GameMode;
  if (IsTrainingMode(mode)) return std::string(kMissionFolder) + kTrainingFiles[TrainingModeIndex(mode)];
  switch (mode) {
    case kCareerMode: return CareerPath(game);
    case kCustomCombatMode: case kQuickCustomCombatMode: case kNetworkMode: return std::string(kMissionFolder) + "CCombat.ssv";
    case kTestFlightMode: return std::string(kMissionFolder) + "Testin.ssv";
    case kModemMode: return std::string(kMissionFolder) + "Modem.ssv";
    default: return kDefaultMissionPath;
  }
}
