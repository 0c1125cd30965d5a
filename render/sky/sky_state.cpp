/*
 * Turns the viewer's height and the time of day into a sky state, and a state into its light and
 * fog. ChooseSkyState compares the camera's altitude with the cloud deck and fills a SkyChoice,
 * whose State is in the numbering that LightingOfSkyState takes. The plain forms are the same
 * states raised by kSkyPlainOffset, which is added last here and taken off before the lookup.
 */
#include "render/sky/sky_state.h"

#include "core/game.h"

namespace {

constexpr float kCellFeet = 26400.0f;

constexpr SkyLighting kClear[4] = {
    {140, {255, 255, 255}, {255, 255, 255}, {0, -1, 3}, 79200, 100320, {200, 200, 200}, {155, 179, 255}},
    {70, {211, 143, 88}, {147, 147, 147}, {0, 1, 1}, 79200, 100320, {0, 0, 0}, {155, 179, 255}},
    {80, {198, 190, 150}, {180, 180, 180}, {0, -1, 1}, 79200, 100320, {0, 0, 0}, {155, 179, 255}},
    {60, {15, 56, 78}, {55, 55, 55}, {0, -1, 3}, 79200, 100320, {0, 0, 0}, {0, 17, 37}},
};
constexpr SkyLighting kBelowDeck = {90, {90, 90, 90}, {90, 90, 90}, {0, 0, 1}, 0, 50000, {140, 132, 148}, {0, 0, 0}};
constexpr SkyLighting kInsideDeck = {90, {128, 128, 128}, {100, 100, 100}, {0, -1, 3}, 0, 150, {140, 132, 148}, {0, 0, 0}};
constexpr SkyLighting kAboveDeck = {200, {255, 255, 255}, {255, 255, 255}, {0, -1, 3}, 79200, 100320, {200, 200, 200},
                                    {0, 0, 0}};

// A coordinate truncated toward zero to a whole number of cells.
float SnapToCell(float value) { return float(int32_t(value / kCellFeet)) * kCellFeet; }

}  // namespace

// Plain state 22 drops to 2 and gets kClear[2]. States 4 to 7, and numbers not tested for here,
// end at kBelowDeck.
const SkyLighting& LightingOfSkyState(int32_t state) {
  if (state >= kSkyPlainOffset) state -= kSkyPlainOffset;
  if (state >= 0 && state < 4) return kClear[state];
  if (state == kSkyInsideDeck) return kInsideDeck;
  if (state == kSkyAboveDeck) return kAboveDeck;
  return kBelowDeck;
}

SkyChoice ChooseSkyState(const CGame& game, const float* camera, float domeDown) {
  SkyChoice choice;
  // z points down, so altitude is minus z. An altitude equal to CloudBase counts as inside the
  // deck, and one equal to CloudTop as above it.
  const float altitude = -camera[2];
  choice.DomePosition[0] = camera[0];
  choice.DomePosition[1] = camera[1];
  if (game.bClouds && altitude >= game.CloudBase) {
    if (altitude >= game.CloudTop) {
      choice.State = kSkyAboveDeck;
      choice.DeckVariant = kSkyDeckFromAbove;
      choice.DomePosition[2] = -game.CloudTop;
      choice.DeckPosition[2] = -game.CloudTop;
    } else {
      choice.State = kSkyInsideDeck;
      choice.DomePosition[2] = camera[2];
    }
  } else if (game.bClouds) {
    choice.bSkyFog = 1;
    choice.DeckVariant = kSkyDeckFromBelow;
    choice.DeckPosition[2] = -game.CloudBase;
    const float base = game.CloudBase;
    choice.State = base == 1000.0f ? 4 : base == 3000.0f ? 5 : base == 6000.0f ? 6 : kSkyBelowDeckOther;
  } else {
    choice.State = game.SkyTime;
    choice.DomePosition[2] = domeDown;
  }
  if (choice.DeckVariant >= 0) {
    // The deck moves in whole cells: with the camera at 30000 it stands at 26400, and at -20000 it
    // stands at 0.
    choice.DeckPosition[0] = SnapToCell(camera[0]);
    choice.DeckPosition[1] = SnapToCell(camera[1]);
  }
  if (!game.bDetailedSky) {
    choice.State += kSkyPlainOffset;
    // No deck must stay -1; adding 20 would make it 19, which no longer reads as none.
    if (choice.DeckVariant >= 0) choice.DeckVariant += kSkyPlainOffset;
  }
  return choice;
}
