#pragma once
// How fast a number from outside the program may say an aircraft flies (a
// mission slot's start and route speeds, a peer's plane states): up to its
// type's top speed with a margin. The mission file's check and the network
// session's check of a peer's states both bound speeds by it.

#include "core/aircraft_type_table.h"

// The margin over a type's top speed: a peer's clock may run up to 5 % slow,
// so that the speeds its stamps give run that much fast.
inline constexpr float kTopSpeedMargin = 1.1f;

// The fastest an aircraft of the type (the default row's for a code outside
// the table) is believed to fly, ft/s.
constexpr float FastestBelieved(AircraftTypeCode code) { return AircraftTypeEntry(code).TopSpeed * kTopSpeedMargin; }
