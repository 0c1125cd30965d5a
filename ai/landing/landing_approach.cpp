// The way in: navigation round the field to the approach side (sub-state
// -1), the run-in along the plane's echelon line (0) and the pass over the
// break point until the plane's turn to break comes (1). A wingman close to
// its AI-flown leader keeps station on it instead of navigating.

#include <algorithm>
#include <cmath>

#include "ai/pilot/ai_pilot.h"
#include "ai/landing/landing_frame.h"
#include "core/units.h"
#include "sim/plane/plane_math.h"
#include "sim/plane/plane_object.h"

using plane_math::Cross;
using plane_math::Minus;
using plane_math::Plus;
using plane_math::Row;
using plane_math::Times;
using plane_math::Unit;

namespace {

constexpr float kNoLeaderRange = 20000;    // ft, the station range without a leader
constexpr float kStationRange = 2640;      // ft, half a mile
constexpr float kNavigationDistance = 8 * kFeetPerMile;
constexpr float kClimbPerFoot = 0.01894f;  // 100 ft per mile beyond 10,000 ft
constexpr float kLevelRange = 10000;       // ft
constexpr float kStartAlignment = 0.92f;
constexpr float kStartRange = 12 * kFeetPerMile;
constexpr float kRunInAhead = 1000;        // ft ahead on the echelon line
constexpr float kBreakRange = 1000;        // ft
constexpr float kBreakAlignment = 0.915f;
constexpr float kLinedUpAlignment = 0.91f;
constexpr float kPassAhead = 500;          // ft
constexpr float kBreakCentreDrop = 100;    // ft below pattern height

float DistanceToStation(const CPlaneObject& plane, bool leaderCounts) {
  return leaderCounts ? Vec3Length(Minus(plane.vTargetPoint, plane.vPosition)) : kNoLeaderRange;
}

// The formation branch: the station on the leader, its velocity and axes.
LandingAim KeepStation(const CPlaneObject& plane) {
  LandingAim aim;
  aim.A = plane.vTargetPoint;
  aim.vD = plane.vTargetVelocity;
  aim.N = Row(plane.mLeaderOrient, 0);
  aim.W = Row(plane.mLeaderOrient, 1);
  Vec3 r = Minus(aim.A, plane.vPosition);
  const float length = Vec3Length(r);
  if (length > 1000) r = Times(r, 1000 / length);
  aim.V = Vec3Length(plane.pLeader->vVelocity) + 0.03f * (Vec3Dot(Row(plane.mOrient, 0), r) - 120);
  return aim;
}

// The navigation target height: pattern height near the field, 100 ft per
// mile higher beyond 10,000 ft.
float TargetHeight(const LandingFrame& f) {
  return f.dist > kLevelRange ? f.P.z - f.H - kClimbPerFoot * (f.dist - kLevelRange) : f.zPat;
}

LandingAim Navigate(const CAIPilot& pilot, const CPlaneObject& plane, const LandingFrame& f) {
  const Vec3& pos = plane.vPosition;
  const Vec3 u = Unit({f.toP.x, f.toP.y, 0});
  const float k = 2 - 2 * Vec3Dot(u, f.dH);
  LandingAim aim;
  aim.A = Minus(f.P, Plus(Times(u, kNavigationDistance), Times(f.dH, k * kFeetPerMile)));
  aim.A.z = TargetHeight(f);
  aim.A.z = std::min(aim.A.z, pos.z + 2000);
  aim.A.z = std::max(aim.A.z, -20000.0f);
  aim.A.z = std::max(aim.A.z, pos.z - 1000);
  aim.V = pilot.fRunInSpeed;
  const Vec3 c = Unit(Cross(f.dH, u));
  const Vec3 b = Cross(c, u);
  aim.vD = Times(b, aim.V);
  aim.N = Unit(b);
  aim.W = Unit(Cross(b, {0, 0, -1}));
  return aim;
}

}  // namespace

LandingAim NavigateToInitialPoint(CAIPilot& pilot, CPlaneObject& plane, const LandingFrame& f) {
  const CPlaneObject* leader = plane.pLeader;
  const bool formation =
      DistanceToStation(plane, leader != nullptr) <= kStationRange && leader->fControlMode <= 1.0f;
  const LandingAim aim = formation ? KeepStation(plane) : Navigate(pilot, plane, f);
  Vec3 initialPoint = Plus(f.P, Times(f.Rt, f.lat));
  initialPoint.z = -f.H;
  if (Vec3Dot(Unit(Minus(initialPoint, plane.vPosition)), f.dH) > kStartAlignment && f.dist < kStartRange) {
    pilot.nLandingStep = 0;
  }
  return aim;
}

LandingAim RunIn(CAIPilot& pilot, CPlaneObject& plane, const LandingFrame& f) {
  const CPlaneObject* leader = plane.pLeader;
  const bool aiLeader = leader && leader->fControlMode < 1.0f;
  LandingAim aim;
  if (DistanceToStation(plane, aiLeader) <= kStationRange) {
    aim = KeepStation(plane);
  } else {
    const float along = std::fabs(f.toP.x * f.dH.x + f.toP.y * f.dH.y);
    aim.A = Plus(Plus(f.P, Times(f.dH, kRunInAhead - along)), Times(f.Rt, f.lat));
    aim.A.z = std::min(TargetHeight(f), plane.vPosition.z + 500);
    aim.V = pilot.fRunInSpeed;
    aim.vD = Times(f.dH, aim.V);
    aim.N = f.dH;
    aim.W = LevelWing(f.dH);
  }
  Vec3 breakPoint = Plus(f.P, Times(f.Rt, f.lat));
  breakPoint.z = f.zPat;
  const Vec3 toBreak = Minus(breakPoint, plane.vPosition);
  const float c = Vec3Dot(Unit(toBreak), f.dH);
  if (Vec3Length(toBreak) < kBreakRange && c < kBreakAlignment) {
    pilot.fBreakTime = float(plane.FrameTime);
    pilot.nLandingStep = 1;
  }
  if (c < kLinedUpAlignment && pilot.nLandingStep == 0) pilot.nLandingStep = -1;
  return aim;
}

LandingAim PassBreakPoint(CAIPilot& pilot, CPlaneObject& plane, const LandingFrame& f) {
  const Vec3& vel = plane.vVelocity;
  LandingAim aim;
  aim.A = Plus(plane.vPosition, Times(Unit({vel.x, vel.y, 0}), kPassAhead));
  aim.A.z = f.zPat - vel.z;
  aim.V = pilot.fRunInSpeed;
  aim.vD = Times(f.dH, aim.V);
  aim.N = Row(plane.mOrient, 0);
  aim.W = Row(plane.mOrient, 1);
  const float wait = pilot.fBreakDelay + float(f.n - 1) * pilot.fBreakInterval;
  if (float(plane.FrameTime) > pilot.fBreakTime + wait) {
    pilot.vBreakCentre = Plus(plane.vPosition, Times(f.L, f.R));
    pilot.vBreakCentre.z = f.zPat + kBreakCentreDrop;
    pilot.nLandingStep = 2;
  }
  return aim;
}
