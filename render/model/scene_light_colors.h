#pragma once
// The ambient and sun colours last set on the scene: ambient red, green,
// blue, then sun red, green, blue; the low byte of each slot is the colour.
// Materials that follow the light (terrain and sky) tint themselves by it.

#include <cstdint>

extern int32_t SceneLightColors[6];
