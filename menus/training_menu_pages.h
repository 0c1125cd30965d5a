#pragma once
// The training menu (39) and the training text page (51) of the logged-on
// US Air Force or Soviet pilot. Page 39 shows the training that the training
// choice page or the last training flight queued (a kind-2 request:
// "navigation", "takeoff", "ground attack", "carrier qual"), its trainer,
// and lets the player choose the time of day, a cloud layer (by day only),
// for takeoff a primary or an advanced trainer once the pilot is trained,
// and for US Air Force ground attack napalm, bombs or rockets. Page 51 shows
// the training's briefing text. The "confirm" lever of either page starts
// the flight: the pilot advances to the chosen trainer and the game mode
// (3-10) names the training flight. After every event page 39 publishes its
// weather: the time code and the cloud code (1,000 ft published as 3,000 ft)
// into the custom-combat block's time-of-day and cloud entries, and the sky
// picture. The trips to page 51 and to the set-up page leave a "DUMMY"
// request, so page 39 keeps its choices when the player comes back. Both
// pages act only for services 1 and 3.

#include <cstdint>

#include "core/training_lessons.h"

class CGame;
class CMenuPage;
struct HotSpotHit;

// The choices, kept for the whole run.
struct TrainingMenuState {
  LessonKind TrainingType = kNavigation;
  int32_t TrainTimeOfDay = 0;  // 0 day, 1 dusk, 2 night, 3 dawn
  int32_t TrainClouds = 0;     // 0 clear, 1 1,000 ft, 2 3,000 ft, 3 6,000 ft, 4 10,000 ft
  int32_t bTrainerChoice = 0;  // the primary and advanced buttons are offered
  LessonKind TextTrainingType = kNavigation;  // page 51's
};
TrainingMenuState& TrainingChoices();

void def_TrainingMenu(CMenuPage* page);
void def_TrainingText(CMenuPage* page);
int sel_TrainingMenu(int32_t event, HotSpotHit* spot, CMenuPage* page, CGame* game);
int sel_TrainingText(int32_t event, HotSpotHit* spot, CMenuPage* page, CGame* game);
