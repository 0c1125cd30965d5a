#include "ai/pilot/ai_pilot.h"

void CAIPilot::Replan(CPlaneObject& plane) {}
