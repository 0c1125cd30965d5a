// Nav points: the passing test that moves a plane on past its next nav point,
// the jump request of the human pilot with its checks, the jump itself,
// which every plane of the flight makes to the same nav point, and the aim
// of the autopilot of a human pilot who leads: his next nav point, and
// after the last one the heading he had.

#include <algorithm>
#include <cmath>

#include "core/ai_commands.h"
#include "core/control_messages.h"
#include "core/mission_events.h"
#include "core/process_ids.h"
#include "core/units.h"
#include "render/world/world.h"
#include "sim/plane/ai_pilot.h"
#include "sim/plane/control_input.h"
#include "sim/plane/overlay_map.h"
#include "sim/plane/plane_frame.h"
#include "sim/plane/plane_math.h"
#include "sim/plane/plane_object.h"

namespace {

constexpr int32_t kLastNavPoint = CPlaneObject::kNumWarpPoints - 1;
constexpr int32_t kAllPassed = CPlaneObject::kNumWarpPoints;
constexpr float kPassingRange = 20 * kFeetPerMile;
constexpr float kEnemyRange = kFeetPerMile;
constexpr float kNoPoint = 0.1f;
// 250 knots (421.68 ft/s), counted as 1.15 mph each at the mission speed factor.
constexpr float kJumpSpeed = 250 * kMphPerKnot * kMissionFeetPerSecondPerMph<float>;
// The autopilot aims 3 miles out, at most 60 degrees off the nose.
constexpr float kAimDistance = 3 * kFeetPerMile;
constexpr float kPi = 3.14159265f;
constexpr float kMaxAimOff = kPi / 3;

struct Vec2 {
  float x, y;
};

Vec2 Unit(Vec2 v) {
  const float length = std::max(std::sqrt(v.x * v.x + v.y * v.y), 1e-8f);
  return {v.x / length, v.y / length};
}

Vec2 Minus(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }

bool PointExists(const CPlaneObject& plane, int32_t i) {
  return !(std::fabs(plane.WarpX[i]) < kNoPoint && std::fabs(plane.WarpY[i]) < kNoPoint);
}

float DistanceTo(const CPlaneObject& plane, int32_t i) {
  const float dx = plane.WarpX[i] - plane.vPosition.x, dy = plane.WarpY[i] - plane.vPosition.y;
  return std::sqrt(dx * dx + dy * dy + plane.vPosition.z * plane.vPosition.z);
}

// The plane has passed N when, seen from the world origin, it lies beyond
// N from where the last nav point was.
bool HasPassed(const CPlaneObject& plane, Vec2 n) {
  const Vec2 uN = Unit(n), uF = Unit({plane.WarpFrom[0], plane.WarpFrom[1]});
  const Vec2 uP = Unit({plane.vPosition.x, plane.vPosition.y});
  const Vec2 a = Unit(Minus(uN, uF)), b = Unit(Minus(uN, uP));
  return a.x * b.x + a.y * b.y < 0;
}

// Every aircraft of another side within a mile shows the message once.
bool EnemyNear(CPlaneObject& plane) {
  bool near = false;
  ObjectListNode* list = plane.pWorld->GetObjectsOfKind(kKindAircraft);
  for (ObjectListNode* node = list; node; node = node->pNext) {
    const auto* other = static_cast<const CPlaneObject*>(node->pObject);
    if (other->nSide == plane.nSide) continue;
    const Vec3 d{other->vPosition.x - plane.vPosition.x, other->vPosition.y - plane.vPosition.y,
                 other->vPosition.z - plane.vPosition.z};
    if (Vec3Length(d) < kEnemyRange) {
      QueueMessage(plane, kMsgJumpEnemyNear);
      near = true;
    }
  }
  CWorld::FreeObjectList(&list);
  return near;
}

// The checks of a jump request in their order; true when one refused it.
// Without a nav point ahead (none left, or the one where the plane is)
// there is nowhere to jump.
bool JumpRefused(CPlaneObject& plane, bool pointAhead, float d) {
  bool refused = false;
  if (!pointAhead) {
    refused = true;
    plane.bWarpRequest = 0;
  }
  if (plane.bOnGround) {
    refused = true;
    plane.bWarpRequest = 0;
    QueueMessage(plane, kMsgJumpOnGround);
  }
  if (EnemyNear(plane)) refused = true;
  if (!refused && plane.fFuel - d / plane.fCruiseSpeed * plane.fCruiseFuelFlow + plane.fExtFuel < 0) {
    refused = true;
    QueueMessage(plane, kMsgJumpNoFuel);
  }
  plane.bWarpRequest = 0;
  if (plane.fDamage > 0.25f * plane.fStrength) {
    refused = true;
    QueueMessage(plane, kMsgJumpDamaged);
  }
  return refused;
}

void BurnFuel(CPlaneObject& plane, float burn) {
  if (burn > plane.fExtFuel) {
    plane.fFuel -= burn - plane.fExtFuel;
    plane.fExtFuel = 0;
  } else {
    plane.fExtFuel -= burn;
  }
}

void RetractForCruise(CPlaneObject& plane) {
  if (plane.fGear > 0) {
    plane.bGearRequest = 0;
    plane.fGear = 0;
    plane.fGearDirection = -1;
    plane.bGearMoving = 1;
  }
  if (plane.fFlaps > 0) plane.fFlaps = 0;
}

// The AI pilot starts on the nav point's waypoint and route point and sets
// up that waypoint's tactic. Indices outside the pilot's tables start
// nothing.
void StartPilotAt(CPlaneObject& plane, int32_t i) {
  CAIPilot* pilot = plane.pAIPilot;
  const int32_t w = plane.WarpWaypoint[i];
  if (!pilot || w < 0 || w >= CAIPilot::kNumWaypoints) return;
  pilot->nWaypoint = w;
  pilot->nWaypointTactic = pilot->aWaypoints[w].nTactic;
  const int32_t route = plane.WarpRoutePoint[i];
  if (route >= 0 && route < CAIPilot::kNumRoutePoints) pilot->nRouteIndex = route;
  pilot->SetUpTactic(plane);
}

void ArriveAt(CPlaneObject& plane, int32_t i) {
  PutLevel(plane, plane.WarpHeading[i] * kDegreesToRadians, kJumpSpeed);
  MoveTo(plane, plane.WarpX[i], plane.WarpY[i], plane.WarpZ[i]);
  plane.WarpFrom[0] = plane.WarpX[i];
  plane.WarpFrom[1] = plane.WarpY[i];
  StartPilotAt(plane, i);
}

// A nav point where the last one was passed (on the first check, where the
// flight started) is no place to go: seen from there it could never be
// passed, so the passing test and the autopilot pass over it.
bool IsWhereTheLastOneWas(const CPlaneObject& plane, int32_t i) {
  return std::fabs(plane.WarpX[i] - plane.WarpFrom[0]) < kNoPoint &&
         std::fabs(plane.WarpY[i] - plane.WarpFrom[1]) < kNoPoint;
}

// The first nav point from the current one on that is somewhere to go, or
// -1 when none is left.
int32_t NextPlaceToGo(const CPlaneObject& plane) {
  for (int32_t i = std::max(plane.WarpIndex, 0); i < kAllPassed; ++i) {
    if (PointExists(plane, i) && !IsWhereTheLastOneWas(plane, i)) return i;
  }
  return -1;
}

Vec3 LevelHeadingOf(const CPlaneObject& plane) {
  const Vec3 horizontal{plane.mOrient[0][0], plane.mOrient[0][1], 0};
  return Vec3Length(horizontal) > 1e-3f ? plane_math::Unit(horizontal) : Vec3{1, 0, 0};
}

// The level direction the autopilot flies: toward the point, but never more
// than kMaxAimOff off the nose, so that a point abeam or behind is turned
// toward steadily (one dead astern to the right).
Vec3 AimDirection(const Vec3& nose, const Vec3& toPoint) {
  const float off = std::atan2(nose.x * toPoint.y - nose.y * toPoint.x, Vec3Dot(nose, toPoint));
  const float turn = std::fabs(off) < kMaxAimOff ? off : (off < 0 && off > -kPi + 1e-3f ? -kMaxAimOff : kMaxAimOff);
  const float c = std::cos(turn), s = std::sin(turn);
  return {nose.x * c - nose.y * s, nose.x * s + nose.y * c, 0};
}

// With nowhere left to go, the autopilot keeps the level heading the nose
// had when it found none ahead (as it was engaged, or as it passed the last
// nav point) and turns back to it: a target that followed the nose would
// leave it in whatever turn it was in. Off, it keeps no course.
Vec3 HeldCourse(CPlaneObject& plane, const Vec3& nose) {
  if (!(plane.fAutopilot > 0)) {
    plane.vApCourse = {0, 0, 0};
    return nose;
  }
  if (Vec3Length(plane.vApCourse) < 0.5f) plane.vApCourse = nose;
  return AimDirection(nose, plane.vApCourse);
}

}  // namespace

void AimAtNextNavPoint(CPlaneObject& plane) {
  const int32_t i = NextPlaceToGo(plane);
  const Vec3 nose = LevelHeadingOf(plane);
  Vec3 ahead = nose;
  float z = plane.vPosition.z;
  if (i >= 0) {
    plane.vApCourse = {0, 0, 0};
    const Vec3 toPoint{plane.WarpX[i] - plane.vPosition.x, plane.WarpY[i] - plane.vPosition.y, 0};
    if (Vec3Length(toPoint) > 1.0f) ahead = AimDirection(nose, plane_math::Unit(toPoint));
    z = plane.WarpZ[i];
  } else {
    ahead = HeldCourse(plane, nose);
  }
  Vec3 target = plane_math::Plus(plane.vPosition, plane_math::Times(ahead, kAimDistance));
  target.z = z;
  plane.vTargetPoint = target;
  plane.vTargetVelocity = plane_math::Times(ahead, plane.fCruiseSpeed);
  plane_math::SetRow(plane.mLeaderOrient, 0, ahead);
  plane_math::SetRow(plane.mLeaderOrient, 1, {-ahead.y, ahead.x, 0});
  plane_math::SetRow(plane.mLeaderOrient, 2, {0, 0, 1});
}

void CPlaneObject::CheckNavProgress() {
  if (WarpIndex < 0 || WarpIndex >= kAllPassed) return;
  if (WarpFrom[0] > 28.9f && WarpFrom[0] < 29.1f && WarpFrom[1] > 36.9f && WarpFrom[1] < 37.1f) {
    WarpFrom[0] = vPosition.x;
    WarpFrom[1] = vPosition.y;
  }
  const int32_t next = NextPlaceToGo(*this);
  if (next >= 0 && HasPassed(*this, {WarpX[next], WarpY[next]}) && DistanceTo(*this, next) < kPassingRange) {
    WarpFrom[0] = WarpX[next];
    WarpFrom[1] = WarpY[next];
    WarpIndex = next + 1;
  }
  if (!bWarpRequest) return;
  // The jump goes where the passing test and the autopilot go next.
  const int32_t ahead = NextPlaceToGo(*this);
  if (JumpRefused(*this, ahead >= 0, ahead >= 0 ? DistanceTo(*this, ahead) : 0.0f)) {
    bWarpRequest = 0;
  } else {
    StartWarp();
  }
}

// The cockpit says the jump when it is made, not when it is asked for: a
// request refused, or one past the last nav point, promises none.
void CPlaneObject::StartWarp() {
  const int32_t i = std::max(NextPlaceToGo(*this), 0);
  QueueMessage(*this, kMsgNavJumpMade);
  const MessageValue code = MessageValue::FromFloat(float(NavJumpValue));
  Post(AI_COMMAND_MESSAGE_CLASS, kJumpCommand, MessageValue::FromInt(i), code);
  Post(CONTROL_MESSAGE_CLASS, kJumpToNavPoint, MessageValue::FromInt(i), code);
  PostEvent(*this, kEventTimedMsgsOff);
  bWarpRequest = 0;
}

void CPlaneObject::WarpToNavPoint(int32_t point) {
  if (point < 0) return;
  const int32_t i = std::min(point, kLastNavPoint);
  if (!PointExists(*this, i)) return;
  const float d = DistanceTo(*this, i);
  RetractForCruise(*this);
  const float flightTime = d / fCruiseSpeed;
  if (fDamage >= fStrength) bWarpRequest = 0;
  BurnFuel(*this, fCruiseFuelFlow * flightTime);
  if (fStrength > fDamage) ArriveAt(*this, i);
  WarpIndex = std::min(i + 1, kLastNavPoint);
  bWarpRequest = 0;
}
