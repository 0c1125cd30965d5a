#pragma once
// The messages that mission data asks an AI pilot to post on arriving at a
// waypoint or a route point.

#include <cstdint>

class CPlaneObject;

// Posts the message from the plane when its class is one that a mission
// may post (sim/mission_messages.h); any other class, a negative one among
// them, posts nothing.
void PostMissionMessage(CPlaneObject& plane, int32_t msgClass, int32_t id, int32_t value1, int32_t value2);
