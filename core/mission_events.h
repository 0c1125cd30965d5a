#pragma once
// The mission events (MISSION_EVENT_MESSAGE_CLASS) that the mission director
// reads: value 1 an int32, value 2 posted as a float and read back truncated
// to an integer. Object numbers: aircraft by
// slot 0-15, ships 500-504, ground objects by their targets-database number;
// killers also 99 (flak bursts and exploding ground targets) and 999, a value
// no object of the flight uses, which ends the flight at once when the human
// pilot is its victim.

#include <cstdint>

#include "core/process.h"
#include "core/process_ids.h"

enum MissionEventId : int32_t {
  kEventDestroyed = 1,       // killer, victim
  kEventScripted = 2,        // aircraft slot, a value (mission data only)
  kEventZoneEntered = 3,     // aircraft slot, map zone 0-9
  kEventWounded = 4,         // aircraft slot, aircraft slot
  kEventScriptedLists = 5,   // a value, a value (mission data only)
  kEventFlightOver = 6,      // aircraft slot, aircraft slot: no end kind
  kEventRescuedLand = 11,    // aircraft slot, aircraft slot
  kEventRescuedWater = 12,   // aircraft slot, aircraft slot
  kEventCaptured = 13,       // aircraft slot, aircraft slot
  kEventBorderCrossed = 14,  // aircraft slot, -1
  kEventLanded = 15,         // aircraft slot, landing zone (20 and up)
  kEventHeavyDamage = 19,    // what hit it, aircraft slot
  kEventTimedMsgsOff = 20,   // aircraft slot, aircraft slot
  kEventPutDown = 22,        // aircraft slot, aircraft slot
};

inline constexpr int32_t kFlakKiller = 99;
inline constexpr int32_t kReservedKiller = 999;

// Value 2 of a mission event as it is posted: the number as a float.
inline MessageValue EventValue2(int32_t number) { return MessageValue::FromFloat(static_cast<float>(number)); }
