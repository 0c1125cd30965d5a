#pragma once
// Page 10, "ACINFO": one of 25 aircraft as a turning model in the page's
// window beside its picture and text. On entry a new world and viewer are
// made and the viewer circles the model; knobs set its pitch and heading
// and the camera distance once "reset" has stopped the circling; arrows and
// the list of all aircraft (page 16) choose the aircraft. Every way out
// clears the game's bAircraftInfo, and the viewer then deletes itself and
// its world. The page state below lasts for the run.

#include <cstdint>

class CMenuPage;
struct HotSpotHit;

// Degrees and feet.
struct ACInfoPageState {
  int32_t InfoCode = 0;
  float BaseDistance = -45.0f;
  float InfoPitch = 0.0f;
  float InfoHeading = 0.0f;
  float DistanceOffset = 0.0f;
};
extern ACInfoPageState ACInfoState;

void def_ACINFO(CMenuPage* page);
// Events 1 (click), 2 (hover) and 3 (entered); 0 when entering failed (no
// texture archive: the page shows no model), else 1.
int sel_ACINFO(int32_t event, HotSpotHit* spot, CMenuPage* page);
