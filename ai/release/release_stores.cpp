// Tactic 12 of the fighters: the dive attack. After its wait the plane dives
// on the strike point along the attack direction, 40 degrees down with bombs
// or rockets and 20 degrees with napalm or guns, aiming beyond the target
// with bombs; below 2500 ft above the ground it lets go of its rockets, then
// its bombs, then its napalm, a pair at a time.

#include <algorithm>

#include "ai/pilot/ai_pilot.h"
#include "ai/release/store_pairs.h"
#include "core/execute_list.h"
#include "sim/plane/plane_math.h"
#include "sim/plane/plane_object.h"

using plane_math::Cross;
using plane_math::Minus;
using plane_math::Plus;
using plane_math::Row;
using plane_math::Times;
using plane_math::Unit;

namespace {

enum WeaponKind : int32_t { kBombs = 0, kRockets = 1 };

constexpr float kSteepDive = 0.8391f;      // tan 40 degrees
constexpr float kShallowDive = 0.36397f;   // tan 20 degrees
constexpr float kAimInside = 100;          // ft nearer the target than the plane
constexpr float kAimRange = 1000;          // ft
constexpr float kMaxHeightAboveTarget = 8000;
constexpr float kReleaseHeight = 2500;     // ft above the ground
constexpr float kPairInterval = 0.125f;    // s

Vec3 DiveDirection(const Vec3& strikePoint, const Vec3& strikeDir, const Vec3& pos, int32_t weaponKind) {
  Vec3 d = Vec3Length(strikeDir) > 0.5f ? strikeDir : Minus(strikePoint, pos);
  const float horizontal = Vec3Length({d.x, d.y, 0});
  const bool steep = weaponKind == kBombs || weaponKind == kRockets;
  d.z = horizontal * (steep ? kSteepDive : kShallowDive);
  return Unit(d);
}

// The point of the dive line through the aim point that lies 100 ft nearer
// the target than the plane.
Vec3 DiveAim(const Vec3& strikePoint, const Vec3& d, const Vec3& pos, int32_t weaponKind, float bombLead) {
  Vec3 aimPoint = strikePoint;
  if (weaponKind == kBombs) aimPoint = Plus(strikePoint, Times(Unit({d.x, d.y, 0}), bombLead));
  aimPoint.z = strikePoint.z;
  return Minus(aimPoint, Times(d, Vec3Length(Minus(aimPoint, pos)) - kAimInside));
}

void ReleaseWhatIsLeft(CPlaneObject& plane) {
  if (!(plane.fHeightAboveGround < kReleaseHeight)) return;
  const float t = float(plane.pExecuteList->FrameTime);
  if (ReleaseRocketPair(plane, t, kPairInterval)) return;
  if (ReleaseBombPair(plane, t, kPairInterval)) return;
  ReleaseNapalmPair(plane, t, kPairInterval);
}

}  // namespace

void CAIPilotTactics::ReleaseStores(const Vec3& strikePoint, const Vec3& strikeDir, CPlaneObject& plane, int32_t weaponKind) {
  if (nTacticTimer > 0) {
    --nTacticTimer;
    LevelOff(plane);
    return;
  }
  const Vec3& pos = plane.vPosition;
  Vec3 d = DiveDirection(strikePoint, strikeDir, pos, weaponKind);
  Vec3 A = DiveAim(strikePoint, d, pos, weaponKind, fBombLead);
  if (!plane.bVectorMode) {
    const Vec3 nose = Row(plane.mOrient, 0);
    const Vec3 w = Minus(A, pos);
    const Vec3 u = Unit(w);
    if (Vec3Length(w) > kAimRange) {
      A = Plus(pos, Times(u, kAimRange * (2 - Vec3Dot(u, nose))));
    } else {
      A.z -= 1;
    }
    if (A.z < strikePoint.z - kMaxHeightAboveTarget) {
      A.z = strikePoint.z - kMaxHeightAboveTarget;
      d = Unit(Minus(A, pos));
    }
    if (A.z < pos.z) {
      A.z = pos.z;
      d = Unit(Minus(A, pos));
    }
    const SteerResult steer = SteerToward(plane, A, Times(d, fStrikeSpeedLimit), d, Unit(Cross(nose, d)));
    plane.fStickX = steer.stickX - plane.vRates.x * fStrikeRollDamp;
    plane.fStickY = steer.stickY;
    const float excess = plane.fSpeed - fStrikeSpeedLimit;
    plane.fThrottle = excess > 0 ? steer.throttle - 0.01f * excess : steer.throttle;
  }
  ReleaseWhatIsLeft(plane);
}
