#pragma once
// The sight of an AI plane's fixed guns. The guns of most types point a
// little below the nose, leave below it, and their rounds fall on their way,
// so a pilot holding the nose on a target sends the rounds under it. The
// sight gives the point on which to hold the nose instead: the target moved
// up by the guns' line below the nose at the target's distance and by the
// rounds' fall. The close pursuit flies its nose onto this point, which
// brings the target onto the gun line below the nose, round which the think
// cycle's gun cone lies.

#include "core/vec3.h"

class CPlaneObject;

// The AI fires its fixed guns only at targets nearer than this; the guns'
// line and the rounds' fall are reckoned over this range at most.
constexpr float kFarthestGunRange = 800;  // ft

// The mean of the plane's fixed (not turret) guns in body axes; a plane
// without any is sighted along its nose from its reference point.
struct GunSight {
  Vec3 muzzle{0, 0, 0};     // ft
  Vec3 direction{1, 0, 0};  // unit
  float muzzleSpeed = 0;    // ft/s; 0 without fixed guns
};
GunSight SightOf(const CPlaneObject& plane);

// The point on which the plane holds its nose for the rounds of its fixed
// guns to meet a target at `target`; a target behind the wing line is its
// own point.
Vec3 NoseAimPoint(const CPlaneObject& plane, const GunSight& sight, const Vec3& target);
