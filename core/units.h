#pragma once
// Physical constants and unit conversions the simulation, the flight
// models, the AI, the instruments and the data set's writers share, each
// written once. Lengths are in feet, times in seconds.

// The acceleration of gravity, ft/s/s.
inline constexpr float kGravity = 32.17405f;

// Degrees to radians and back.
inline constexpr float kDegreesToRadians = 0.017453292f;
inline constexpr float kRadiansToDegrees = 57.29578f;

// Knots in one foot per second.
inline constexpr float kKnotsPerFootPerSecond = 0.59210527f;
