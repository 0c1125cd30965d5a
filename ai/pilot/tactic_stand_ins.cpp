// Stand-in tactic routines: each flies the plane wings level, nose level at
// its present speed (LevelOff). A routine's own file replaces its line here.

#include "ai/pilot/ai_pilot.h"

void CAIPilot::Orbit(CPlaneObject& plane) { LevelOff(plane); }
void CAIPilot::FlyRoute(CPlaneObject& plane) { LevelOff(plane); }
void CAIPilot::FlyFormation(CPlaneObject& plane) { LevelOff(plane); }
void CAIPilot::TakeOff(CPlaneObject& plane) { LevelOff(plane); }
void CAIPilot::FlyLandingPattern(CPlaneObject& plane) { LevelOff(plane); }
void CAIPilot::ReleaseStores(const Vec3&, const Vec3&, CPlaneObject& plane, int32_t) { LevelOff(plane); }
void CAIPilot::AttackRun(const Vec3&, const Vec3&, CPlaneObject& plane, int32_t) { LevelOff(plane); }
