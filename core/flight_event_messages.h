#pragma once
// The stick effects of the flight (FLIGHT_EVENT_MESSAGE_CLASS) that the
// force-feedback process plays: value 1 an int32, value 2 float bits. The
// plane's force-feedback monitor, its update and control messages and the
// set-up process post them.

#include <cstdint>

#include "core/process_ids.h"

inline constexpr int32_t kThumpEffect = 1;       // the gear or flaps have finished moving
inline constexpr int32_t kTurbulenceEffect = 2;  // value 2: the level
inline constexpr int32_t kImpactEffect = 3;      // value 1: heading at the hit, hundredths of a degree; 0 a crash
inline constexpr int32_t kGroundBumpEffect = 4;
inline constexpr int32_t kStallBuffetEffect = 5;
inline constexpr int32_t kVibrationEffect = 6;  // value 2: the throttle or 1.0
inline constexpr int32_t kFlightStartEffect = 7;
inline constexpr int32_t kBackToMenusEffect = 8;  // every effect stops
inline constexpr int32_t kTakeOffChangeEffect = 9;
inline constexpr int32_t kSwitchClickEffect = 10;
inline constexpr int32_t kBellySlideEffect = 11;
