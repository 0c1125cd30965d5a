/*
 * Gives the base pilot plain combat behaviour: attack, breakaway and extension just level off,
 * whatever the target, and the attack pass hands its arguments unchanged to SteerToward.
 */
#include "ai/pilot/ai_pilot.h"

void CAIPilot::Attack(CPlaneObject& plane, CPlaneObject* target) { LevelOff(plane); }
SteerResult CAIPilot::AttackPass(CPlaneObject& plane, const Vec3& point, const Vec3& pointVelocity,
                                 const Vec3& refForward, const Vec3& refRight) {
  return SteerToward(plane, point, pointVelocity, refForward, refRight);
}
void CAIPilot::BreakAway(CPlaneObject& plane) { LevelOff(plane); }
void CAIPilot::Extend(CPlaneObject& plane) { LevelOff(plane); }
