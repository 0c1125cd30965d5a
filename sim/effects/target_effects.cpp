/*
 * Starts both effects through the shared effect starters and reaches the target group class by a
 * static function pointer, which stays unset by this code until InstallTargetEffects runs.
 */
#include "sim/effects/target_effects.h"

#include "render/targets/target_group_object.h"
#include "sim/effects/effect_starts.h"

void StartTargetDestroyedEffects(CTargetGroupObject& object, const CTarget& target) {
  // z runs down, so the subtraction raises the foot: -100 becomes -100.25.
  const Vec3 foot{target.worldPosition.x, target.worldPosition.y, target.worldPosition.z - 0.25f};
  StartSmokeColumn(object, object.pWorld, foot, 3.0f, target.effectScale);
  constexpr float kLevel[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  StartOrdnanceEffect(object, object.pWorld, kOrdnanceFireEffect, target.centre, kLevel, {0, 0, 0},
                      CTargetGroupObject::kExplosionOwner, target.effectScale);
}

void InstallTargetEffects() { CTargetGroupObject::StartDestroyedEffects = StartTargetDestroyedEffects; }
