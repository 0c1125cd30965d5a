/*
 * Makes a new course-holding pilot whatever the plane; the caller receives ownership.
 */
#include "ai/ai_pilot_table.h"

#include "ai/course_hold_pilot.h"

CAIPilot* MakeAIPilot(CPlaneObject* plane) { return new CCourseHoldPilot; }
