#pragma once
// The sky's states: which dome and cloud-deck variants show for the viewer's
// height against the cloud deck and the time of day, where they stand, and
// the light and fog of each state. Positions are simulation axes (x north,
// y east, z down).

#include <cstdint>

class CGame;

enum : int32_t {
  kSkyBelowDeck1000 = 4,
  kSkyBelowDeckOther = 7,
  kSkyDeckFromBelow = 8,
  kSkyDeckFromAbove = 9,
  kSkyInsideDeck = 10,
  kSkyAboveDeck = 11,
  kSkyPlainOffset = 20,  // plain background instead of the dome
};

struct SkyLighting {
  int32_t Ambient;
  int32_t SunHardware[3];
  int32_t SunSoftware[3];
  float SunDirection[3];  // north, east, down
  float FogStart, FogEnd;
  int32_t FogColor[3];
  int32_t Background[3];  // drawn instead of the dome in the plain forms
};

// The light and fog of a state (0-7, 10, 11; the plain forms by their base).
const SkyLighting& LightingOfSkyState(int32_t state);

struct SkyChoice {
  int32_t State = 0;
  int32_t DeckVariant = -1;  // -1: no deck
  float DomePosition[3] = {0, 0, 0};
  float DeckPosition[3] = {0, 0, 0};
  int32_t bSkyFog = 0;
};

// The state for a viewer at `camera`; the dome keeps `domeDown` as its
// height in a clear sky.
SkyChoice ChooseSkyState(const CGame& game, const float* camera, float domeDown);
