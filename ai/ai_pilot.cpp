/*
 * Levels the wings and stops climb or sink through the shared SteerToHold law.
 */
#include "ai/ai_pilot.h"

#include "ai/hold_steering.h"

void CAIPilot::FlyLevel(CPlaneObject* plane) { SteerToHold(*plane, 0.0f, 0.0f); }
