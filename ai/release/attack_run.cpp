// Tactics 12 and 13 of the multi-engine types: the level bombing run. The
// bomber flies the attack line toward the strike point at 5000 ft above it
// and 293 ft/s, descending at most 100 ft below its present height at a
// time, and drops its bombs in pairs every 0.25 s while within 5025 ft of
// the point above the target.

#include <algorithm>

#include "ai/pilot/ai_pilot.h"
#include "ai/release/store_pairs.h"
#include "core/execute_list.h"
#include "sim/plane/plane_math.h"
#include "sim/plane/plane_object.h"

using plane_math::Minus;
using plane_math::Times;
using plane_math::Unit;

namespace {

constexpr float kRunHeight = 5000;      // ft above the strike point
constexpr float kMaxRange = 26400;      // ft, 5 miles
constexpr float kReleaseRange = 5025;   // ft
constexpr float kAimInside = 10;        // ft nearer than the plane
constexpr float kMaxDescent = 100;      // ft below the plane
constexpr float kRunSpeed = 293;        // ft/s
constexpr float kPairInterval = 0.25f;  // s

}  // namespace

void CAIPilotTactics::AttackRun(const Vec3& strikePoint, const Vec3& strikeDir, CPlaneObject& plane, int32_t) {
  const Vec3& pos = plane.vPosition;
  const Vec3 line = Vec3Length(strikeDir) > 0.5f ? strikeDir : Minus(strikePoint, pos);
  const Vec3 u = Unit({line.x, line.y, 0});
  Vec3 over = strikePoint;
  over.z = strikePoint.z - kRunHeight;
  const float r = std::min(Vec3Length(Minus(over, pos)), kMaxRange);
  Vec3 A{strikePoint.x - u.x * (r - kAimInside), strikePoint.y - u.y * (r - kAimInside), over.z};
  if (over.z > pos.z + kMaxDescent) A.z = pos.z + kMaxDescent;
  const SteerResult steer = SteerToward(plane, A, Times(u, kRunSpeed), u, Unit({-u.y, u.x, 0}));
  plane.fStickX = steer.stickX;
  plane.fStickY = steer.stickY;
  const float excess = plane.fSpeed - kRunSpeed;
  plane.fThrottle = std::max(excess > 0 ? steer.throttle - 0.01f * excess : steer.throttle, 0.0f);
  if (r < kReleaseRange) ReleaseBombPair(plane, float(plane.pExecuteList->FrameTime), kPairInterval);
}
