/*
 * Maps the game's mode to the path of the mission file to fly. MissionPath takes training modes
 * first and then switches on the rest; career mode goes through the current pilot's record, and a
 * mode without a file of its own gets kDefaultMissionPath. The two helpers that name files below
 * the mission folder return an empty string when they can form no name.
 */
#include "sim/builder/mission_path.h"

#include <iterator>

#include "core/game_mode.h"
#include "core/pilots/career_aircraft.h"
#include "core/pilots/current_pilot.h"
#include "core/pilots/player_data.h"
#include "core/training_lessons.h"
#include "core/game.h"

namespace {

constexpr const char* kMissionFolder = ".\\Missions\\";
// Indexed by ServiceNumber. Entry 0 is null, so service number 0 has no folder and forms no career
// file name.
constexpr const char* kServiceFolders[4] = {nullptr, "AirForce\\", ".AirForce\\", "Soviet\\"};

// A career pilot without a record or on an aircraft without a prefix forms
// no file name.
std::string CareerPath(const CGame& game) {
  const CPlayerData* pilot = CurrentPilot(game);
  const std::string file = pilot ? CareerMissionFile(game.Service, pilot->CurAircraft, pilot->CurMsnNum) : "";
  return file.empty() ? kDefaultMissionPath : kMissionFolder + file;
}

}  // namespace

std::optional<CareerSortie> CurrentCareerSortie(const CGame& game) {
  const CPlayerData* pilot = CurrentPilot(game);
  if (!pilot) return std::nullopt;
  return CareerSortie{pilot->CurAircraft, pilot->CurMsnNum};
}

std::string CareerMissionFile(ServiceId service, CareerAircraftCode aircraft, int32_t number) {
  const int32_t folder = ServiceNumber(service);
  // The range test comes first, so a service number outside 0 to 3 gives an empty name instead of
  // reading past the table.
  if (folder < 0 || folder >= int32_t(std::size(kServiceFolders)) || !kServiceFolders[folder]) return "";
  if (!IsCareerAircraft(aircraft)) return "";
  return kServiceFolders[folder] + std::string(CareerAircraftEntry(aircraft).FileStem) + "msn" + std::to_string(number) +
         ".ssv";
}

std::string TrainingMissionFile(GameModeId mode) {
  return IsTrainingMode(mode) ? LessonOfMode(mode).MissionFile : "";
}

std::string MissionPath(const CGame& game) {
  const GameModeId mode = game.GameMode;
  if (IsTrainingMode(mode)) return kMissionFolder + TrainingMissionFile(mode);
  switch (mode) {
    case kCareerMode: return CareerPath(game);
    case kCustomCombatMode: case kQuickCustomCombatMode: case kNetworkMode:
      return std::string(kMissionFolder) + kCustomCombatMissionFile;
    case kTestFlightMode: return std::string(kMissionFolder) + kTestMissionFile;
    case kModemMode: return std::string(kMissionFolder) + kModemMissionFile;
    default: return kDefaultMissionPath;
  }
}
