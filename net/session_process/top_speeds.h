#pragma once
// How fast each aircraft type flies at most, as its own flight model flies
// it (kelvo-envelope's steepest dives at full throttle, rounded up): the
// jets near Mach 0.8, where their wings' drag rise holds them, the
// propeller aircraft faster, since nothing holds their dives.

#include <cstdint>

// The fastest any type flies, ft/s.
inline constexpr float kFastestOfAllTypes = 1480.0f;

// The top speed of the type of the number (a type code's number), ft/s;
// kFastestOfAllTypes for the test track, the types of no flight model of
// their own and a number that names no type.
float TopSpeedOf(int32_t typeNumber);
