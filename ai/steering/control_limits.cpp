/*
 * Caps an AI-flown plane's commands by damage and skill, first raising the damage limit to at
 * least 1 so that it can serve as a divisor.
 */
#include "ai/steering/control_limits.h"

#include <algorithm>

#include "ai/pilot/ai_pilot.h"
#include "sim/plane/plane_math.h"
#include "sim/plane/plane_object.h"

float RaiseDamageLimit(CPlaneObject& plane) {
  if (plane.fStrength < 1.0f) plane.fStrength = 1.0f;
  return plane.fStrength;
}

void LimitControls(const CAIPilot& pilot, CPlaneObject& plane, SteerResult& result) {
  const float limit = RaiseDamageLimit(plane);
  if (plane.fControlMode >= 1.0f) return;
  // With limit 4 and damage 2, left is 0.5, health 0.225 and the stick limit 0.325, unless a lower
  // skill limit applies.
  const float left = std::max((limit - plane.fDamage) / limit, 0.0f);
  const float health = 0.9f * left * left;
  const bool fighting = pilot.nTactic >= CAIPilot::kAttack && pilot.nTactic <= CAIPilot::kExtend;
  const float skillLimit = fighting ? 0.25f + 0.25005f * plane.fSkill : 1.0f;
  const float stickLimit = std::min(health + 0.1f, skillLimit);
  result.stickX = plane_math::Clamp(result.stickX, stickLimit);
  result.stickY = plane_math::Clamp(result.stickY, stickLimit);
  result.throttle = std::min(result.throttle, health + 0.1f);
}
