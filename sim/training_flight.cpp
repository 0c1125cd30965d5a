/*
 * Looks up a training mode's mission file and overwrites parts of an already loaded mission with
 * the player's settings. Time and clouds are applied whatever the mode, the weapon load just in
 * ground attack.
 */
#include "sim/training_flight.h"

#include "core/game.h"
#include "sim/mission_file.h"

namespace {

constexpr int32_t kFirstTrainingMode = 3;
// Indexed by mode minus 3, so the order is fixed: mode 5 gives index 2, TOTrainYak18. The
// ground-attack files must stay last, from mode 9 on.
constexpr const char* kMissionFiles[] = {
    "Training\\NavTrainYak18.ssv", "Training\\NavTrainT6.ssv",   "Training\\TOTrainYak18.ssv",
    "Training\\TOTrainMIG15.ssv",  "Training\\TOTrainT6.ssv",    "Training\\TOTrainT33.ssv",
    "Training\\GATrainYak9.ssv",   "Training\\GATrainF51.ssv"};
constexpr int32_t kNumTrainingModes = sizeof kMissionFiles / sizeof kMissionFiles[0];
constexpr int32_t kFirstGroundAttackMode = 9;
// The mission's time code of each training time: day, dusk, night, dawn.
constexpr int32_t kEnvironmentTime[] = {1, 2, 3, 0};
constexpr int32_t kDayEnvironment = 1;
constexpr float kCloudBases[] = {1000.0f, 3000.0f, 6000.0f, 10000.0f};
constexpr float kCloudDepth = 2000.0f;
constexpr int32_t kPlayer = 0;

template <typename T, int N>
bool InRange(int32_t index, const T (&)[N]) {
  return index >= 0 && index < N;
}

}  // namespace

const char* TrainingMissionFile(int32_t gameMode) {
  const int32_t index = gameMode - kFirstTrainingMode;
  return index >= 0 && index < kNumTrainingModes ? kMissionFiles[index] : nullptr;
}

void SetupTrainingMission(const CGame& game, CMissionFile& mission) {
  MsnEnvironment& environment = mission.Environment;
  const int32_t time = game.CCombatSettings[CGame::kMsnTimeOfDay];
  environment.TimeOfDay = InRange(time, kEnvironmentTime) ? kEnvironmentTime[time] : kDayEnvironment;
  // Setting 0 becomes -1, out of range, and means no clouds; setting 2 becomes index 1, base 3000
  // and top 5000.
  const int32_t layer = game.CCombatSettings[CGame::kVisibility] - 1;
  environment.bClouds = InRange(layer, kCloudBases) ? 1 : 0;
  if (environment.bClouds) {
    environment.CloudBase = kCloudBases[layer];
    environment.CloudTop = environment.CloudBase + kCloudDepth;
  }
  // The file lookup serves as the upper bound: mode 11 has no file, so its slots are left alone.
  if (game.GameMode < kFirstGroundAttackMode || !TrainingMissionFile(game.GameMode)) return;
  for (MsnSlot& slot : mission.Slots) {
    if (slot.Controller != kPlayer) continue;
    slot.Ammo = game.TrainingStores[CGame::kTrainAmmo];
    slot.Rockets = game.TrainingStores[CGame::kTrainRockets];
    slot.BombLoad = game.TrainingStores[CGame::kTrainStores];
  }
}
