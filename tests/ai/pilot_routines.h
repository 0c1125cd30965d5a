#pragma once
// The flying routines of a plane's AI pilot. The plane holds its pilot as the
// record the simulation sees; every pilot the AI pilot table makes is a
// CAIPilotTactics, and a test that calls a routine reaches it through here
// (a pilot of another class throws std::bad_cast).

#include "ai/pilot/ai_pilot.h"
#include "sim/plane/plane_object.h"

namespace kelvo_test {

inline CAIPilotTactics& PilotRoutines(CPlaneObject& plane) { return dynamic_cast<CAIPilotTactics&>(*plane.pAIPilot); }

}  // namespace kelvo_test
