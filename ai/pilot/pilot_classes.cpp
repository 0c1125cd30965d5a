/*
 * Binds each pilot class to its think cycle. Every Think but CF86bAIPilot's hands RunThinkCycle
 * the pilot, the plane and four settings, so these classes run the same code and differ here only
 * in numbers. The settings are matched by position, in the order the comment below gives. Think
 * dereferences its plane at once, so it must not be null.
 */
#include "ai/pilot/pilot_classes.h"

#include "ai/pilot/think_cycle.h"

namespace {

// Attack speed (ft/s), group, destroyed leaders passed over per call and the
// reach of the follow-the-leader point (ft).
constexpr float kReach = 2000, kLongReach = 20000;
// Names for the bool in second place. Read the group from each line instead of inferring it from
// the aircraft: CF82AIPilot is kFighter, CIL10AIPilot kMultiEngine.
constexpr bool kFighter = false, kMultiEngine = true;

}  // namespace

void CF86AIPilot::Think(CPlaneObject* plane) { RunThinkCycle(*this, *plane, {600, kFighter, 1, kReach}); }

void CF51AIPilot::Think(CPlaneObject* plane) { RunThinkCycle(*this, *plane, {528, kFighter, 1, kReach}); }

void CF9FAIPilot::Think(CPlaneObject* plane) { RunThinkCycle(*this, *plane, {499, kFighter, 1, kReach}); }

void CF80AIPilot::Think(CPlaneObject* plane) { RunThinkCycle(*this, *plane, {469, kFighter, 1, kReach}); }

// The one list here that lets two destroyed leaders be passed over in a call instead of one.
void CAD4AIPilot::Think(CPlaneObject* plane) { RunThinkCycle(*this, *plane, {367, kFighter, 2, kReach}); }

void CF4UAIPilot::Think(CPlaneObject* plane) { RunThinkCycle(*this, *plane, {469, kFighter, 1, kReach}); }

// Apart from the reach, ten times the usual 2000 ft, these are CF51AIPilot's settings.
void CMig15AIPilot::Think(CPlaneObject* plane) { RunThinkCycle(*this, *plane, {528, kFighter, 1, kLongReach}); }

void CYak9AIPilot::Think(CPlaneObject* plane) { RunThinkCycle(*this, *plane, {411, kFighter, 1, kReach}); }

void CF82AIPilot::Think(CPlaneObject* plane) { RunThinkCycle(*this, *plane, {469, kFighter, 1, kReach}); }

void CF94AIPilot::Think(CPlaneObject* plane) { RunThinkCycle(*this, *plane, {600, kFighter, 1, kReach}); }

void CF84AIPilot::Think(CPlaneObject* plane) { RunThinkCycle(*this, *plane, {528, kFighter, 1, kReach}); }

void CB29AIPilot::Think(CPlaneObject* plane) { RunThinkCycle(*this, *plane, {367, kMultiEngine, 1, kReach}); }

void CB26AIPilot::Think(CPlaneObject* plane) { RunThinkCycle(*this, *plane, {440, kMultiEngine, 1, kReach}); }

void CC54AIPilot::Think(CPlaneObject* plane) { RunThinkCycle(*this, *plane, {279, kMultiEngine, 1, kReach}); }

void CC119AIPilot::Think(CPlaneObject* plane) { RunThinkCycle(*this, *plane, {293, kMultiEngine, 1, kReach}); }

// Has a cycle of its own and passes no settings, so the list in CF86AIPilot's Think is not handed
// on to it.
void CF86bAIPilot::Think(CPlaneObject* plane) { RunSecondF86Cycle(*this, *plane); }

void CRB45AIPilot::Think(CPlaneObject* plane) { RunThinkCycle(*this, *plane, {367, kMultiEngine, 1, kReach}); }

// The slowest attack speed of the lists: 150 ft/s is about 102 mph, against 409 mph for the 600 at
// the top.
void CT6AIPilot::Think(CPlaneObject* plane) { RunThinkCycle(*this, *plane, {150, kFighter, 1, kReach}); }

void CPBM5AIPilot::Think(CPlaneObject* plane) { RunThinkCycle(*this, *plane, {305, kMultiEngine, 1, kReach}); }

// Shares the fighters' 528 ft/s, yet goes through the cycle as kMultiEngine.
void CF3DAIPilot::Think(CPlaneObject* plane) { RunThinkCycle(*this, *plane, {528, kMultiEngine, 1, kReach}); }

void CF2HAIPilot::Think(CPlaneObject* plane) { RunThinkCycle(*this, *plane, {528, kFighter, 1, kReach}); }

void CF7FAIPilot::Think(CPlaneObject* plane) { RunThinkCycle(*this, *plane, {499, kFighter, 1, kReach}); }

void CLa7AIPilot::Think(CPlaneObject* plane) { RunThinkCycle(*this, *plane, {528, kFighter, 1, kReach}); }

void CIL10AIPilot::Think(CPlaneObject* plane) { RunThinkCycle(*this, *plane, {323, kMultiEngine, 1, kReach}); }

void CTu2AIPilot::Think(CPlaneObject* plane) { RunThinkCycle(*this, *plane, {367, kMultiEngine, 1, kReach}); }
