#pragma once
// Physical constants and unit conversions the simulation, the flight
// models, the AI, the instruments and the data set's writers share, each
// written once. Lengths are in feet, times in seconds.

// The acceleration of gravity, ft/s/s.
inline constexpr float kGravity = 32.17405f;

// Degrees to radians and back.
inline constexpr float kDegreesToRadians = 0.017453292f;
inline constexpr float kRadiansToDegrees = 57.29578f;

// Feet in a statute mile and seconds in an hour.
inline constexpr float kFeetPerMile = 5280.0f;
inline constexpr float kSecondsPerHour = 3600.0f;

// Miles an hour to feet a second and back.
inline constexpr float kFeetPerSecondPerMph = kFeetPerMile / kSecondsPerHour;
inline constexpr float kMphPerFeetPerSecond = kSecondsPerHour / kFeetPerMile;

// The factor, rounded to four places, that turns the miles an hour of the
// mission data (a slot's start speed, its route's and its orbit's speeds)
// into feet a second. Every machine of a network session starts its
// aircraft by it, the AI flies routes and orbits by it, the mission check
// bounds a slot's speeds by it and the data set's writers lay out their
// missions by it, so that all of them agree on where an aircraft flies;
// speeds shown in mph use the exact factor above. Given in both precisions,
// each the nearest to 1.4667: the flight code flies floats, the writers
// place aircraft in doubles.
template <typename Real>
inline constexpr Real kMissionFeetPerSecondPerMph = Real(1.4667);

// Knots of a 6080-ft nautical mile: the airspeed dial, the cockpit's speed
// readout and the training coach count speeds in them.
inline constexpr float kFeetPerNauticalMile = 6080.0f;
inline constexpr float kKnotsPerFeetPerSecond = kSecondsPerHour / kFeetPerNauticalMile;
inline constexpr float kFeetPerSecondPerKnot = kFeetPerNauticalMile / kSecondsPerHour;

// A knot counted as 1.15 miles an hour (a nautical mile of 6072 ft): the
// nav-point jump's 250 knots and the K key's aircraft report count so.
inline constexpr float kMphPerKnot = 1.15f;
