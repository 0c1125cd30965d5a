/*
 * Copies the mission's time of day and clouds into the game for the sky. For a training flight the
 * page's choices are first written into the mission's own environment, so the mission changes too.
 */
#include "sim/builder/flight_environment.h"

#include "core/game.h"
#include "sim/mission_file.h"

namespace {

constexpr int kTimeChoiceEntry = 29, kCloudChoiceEntry = 30;
constexpr float kCloudBases[4] = {1000.0f, 3000.0f, 6000.0f, 10000.0f};
constexpr float kCloudDepth = 2000.0f;

// The training page's time choice 0..3 as the file's time of day.
int32_t TrainingTimeOfDay(int32_t choice) {
  // Traced through SkyTimeOf, choices 0 to 3 give day, dusk, night and dawn; any other choice
  // gives day.
  constexpr int32_t kTimes[4] = {1, 2, 3, 0};
  return choice >= 0 && choice < 4 ? kTimes[choice] : 1;
}

// The file's time of day as the sky's time: 0 day, 1 dusk, 2 dawn, 3 night.
int32_t SkyTimeOf(int32_t timeOfDay) {
  constexpr int32_t kSkyTimes[4] = {2, 0, 1, 3};
  return timeOfDay >= 0 && timeOfDay < 4 ? kSkyTimes[timeOfDay] : 0;
}

void ApplyTrainingChoices(const CGame& game, MsnEnvironment& environment) {
  environment.TimeOfDay = TrainingTimeOfDay(game.CCombatSettings[kTimeChoiceEntry]);
  const int32_t clouds = game.CCombatSettings[kCloudChoiceEntry];
  // Choice 2 gives a base of 3000 and a top of 5000. Choice 0 keeps the mission's cloud flag and
  // base, but the top is still recomputed.
  if (clouds > 0) environment.bClouds = 1;
  if (clouds >= 1 && clouds <= 4) environment.CloudBase = kCloudBases[clouds - 1];
  environment.CloudTop = environment.CloudBase + kCloudDepth;
}

}  // namespace

void ApplyEnvironment(CGame& game, CMissionFile& mission, bool training) {
  MsnEnvironment& environment = mission.Environment;
  if (training) {
    game.bTraining = 1;
    ApplyTrainingChoices(game, environment);
  }
  game.SkyTime = SkyTimeOf(environment.TimeOfDay);
  game.bClouds = environment.bClouds;
  game.CloudBase = environment.CloudBase;
  game.CloudTop = environment.CloudTop;
  game.bTraining = training ? 1 : 0;
}
