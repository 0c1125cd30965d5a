#pragma once
// The messages a mission file carries (timed messages, AI waypoint and route
// messages) reach the bus only in the classes a mission may post: control
// input, sound cues, AI commands and mission events. Any other class, above
// all a system or set-up request, is never posted from mission data.

#include <cstdint>

#include "core/process_ids.h"

inline constexpr uint32_t kMissionPostableClasses =
    CONTROL_MESSAGE_CLASS | SOUND_CUE_MESSAGE_CLASS | AI_COMMAND_MESSAGE_CLASS | MISSION_EVENT_MESSAGE_CLASS;

// 1 when every bit of the class is one a mission may post (and there is one).
inline bool MissionMayPost(int32_t msgClass) {
  const auto bits = static_cast<uint32_t>(msgClass);
  return bits != 0 && (bits & ~kMissionPostableClasses) == 0;
}
