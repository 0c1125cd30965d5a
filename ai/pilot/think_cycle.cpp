#include "ai/pilot/think_cycle.h"

#include <algorithm>

#include "ai/combat/gun_sight.h"
#include "ai/pilot/ai_pilot.h"
#include "render/world/world.h"
#include "sim/plane/plane_math.h"
#include "sim/plane/plane_object.h"

using namespace plane_math;

namespace {

constexpr float kGunLineDrop = 0.0436f;  // the gun line's tilt below the nose
constexpr float kNearestGunRange = 50;   // ft
constexpr float kNearestAimedRange = 20, kFarthestAimedRange = 2000;
constexpr float kSkilledShot = 2.5f;
constexpr float kFriendClearance = 100;  // ft either side of the line of fire
constexpr int32_t kShortOfRounds = 100;
constexpr float kLeaderThrottleMin = 0.05f, kLeaderThrottleMax = 0.95f;
constexpr float kVectorModeRange = 10000;   // ft from the camera plane
constexpr float kFarLeaderRange = 10560;     // ft: the second F-86 closes up on a leader farther out
constexpr float kOverrunClearance = 100;     // ft beside its leader's line for a plane overrunning its station

void CountToReplan(CAIPilotTactics& pilot, CPlaneObject& plane) {
  if (pilot.nReplanCount < pilot.nReplanPeriod) {
    ++pilot.nReplanCount;
  } else {
    pilot.Replan(plane);
    pilot.nReplanCount = 0;
  }
}

// A wingman whose leader is destroyed takes over its plan and follows the
// leader's own leader.
void ReplaceDestroyedLeader(CAIPilotTactics& pilot, CPlaneObject& plane) {
  CPlaneObject* leader = plane.pLeader;
  if (!leader || !IsDestroyed(*leader)) return;
  if (leader->pAIPilot) CAIPilot::CopyFlightPlan(pilot, *leader->pAIPilot);
  plane.pLeader = leader->pLeader;
}

// A friendly aircraft ahead along the unit direction, no farther than the
// target and within the clearance of that line: rounds fired along it could
// hit the friend first.
bool FriendInLineOfFire(const CAIPilot& pilot, const CPlaneObject& plane, const Vec3& along, float range) {
  for (const CPlaneObject* other : pilot.apSlotPlane) {
    if (!other || other == &plane || other->nSide != plane.nSide || IsDestroyed(*other)) continue;
    const Vec3 d = Minus(other->vPosition, plane.vPosition);
    const float ahead = Vec3Dot(d, along);
    if (ahead <= 0 || ahead > range) continue;
    if (Vec3Length(Minus(d, Times(along, ahead))) < kFriendClearance) return true;
  }
  return false;
}

// Fires the fixed guns when the target lies inside the gun cone and range;
// the multi-engine group also fires its turrets at any target near enough.
// Neither fires while a friend lies in the line of fire. The cone lies
// round the gun line, a little below the nose, where the close pursuit,
// holding the nose on the point from which the rounds meet the target,
// brings the target.
void TestGuns(const CAIPilotTactics& pilot, CPlaneObject& plane, bool multiEngine) {
  CPlaneObject* target = pilot.pTarget;
  if (!target) return;
  const Vec3 d = Minus(target->vPosition, plane.vPosition);
  const float r = std::max(Vec3Length(d), 1e-8f);
  const Vec3 u = Times(d, 1 / r);
  const Vec3 gunLine = Plus(Row(plane.mOrient, 0), Times(Row(plane.mOrient, 2), kGunLineDrop));
  float s = (3 - plane.fSkill) * 0.02f + 0.09f;
  if (plane.fSkill > kSkilledShot && plane.nAmmo < kShortOfRounds) s *= 0.5f;
  if (Vec3Dot(u, gunLine) > 1 - s * s && r > kNearestGunRange && r < kFarthestGunRange &&
      !FriendInLineOfFire(pilot, plane, Unit(gunLine), r))
    plane.AIFireGuns();
  if (multiEngine && r > kNearestAimedRange && r < kFarthestAimedRange && !FriendInLineOfFire(pilot, plane, u, r))
    plane.AIAimedFire(target);
}

void CentreControls(CPlaneObject& plane) {
  plane.fStickX = plane.fStickY = plane.fRudder = 0;
  plane.fAutopilot = 1.0f;
}

// The formation tactic's reference plane leads the plane.
void TakeFormationLeader(const CAIPilotTactics& pilot, CPlaneObject& plane) {
  const int32_t slot = pilot.nFormationSlot;
  if (slot >= 0 && slot < CAIPilot::kNumSlots && pilot.apSlotPlane[slot]) plane.pLeader = pilot.apSlotPlane[slot];
}

// The station moved across its leader's line to the plane's own side of it,
// at least kOverrunClearance feet out: level with the station fore and aft,
// beside the leader on the line the plane holds.
Vec3 ClearOfLeader(const CPlaneObject& plane, const CPlaneObject& leader) {
  const Vec3 across = Row(leader.mOrient, 1);
  const float right = Vec3Dot(Minus(plane.vPosition, leader.vPosition), across);
  const float stationRight = Vec3Dot(Minus(plane.vTargetPoint, leader.vPosition), across);
  const float wanted = right < 0 ? std::min(right, -kOverrunClearance) : std::max(right, kOverrunClearance);
  return Plus(plane.vTargetPoint, Times(across, wanted - stationRight));
}

// The point the follow-the-leader law steers to. A plane that has overrun a
// nearby station (its leader slowing faster than it can) brakes back to it
// on its own side of its leader's line, clear of it, rather than steering
// across its leader's path to the station's side.
Vec3 SteeringPoint(const CPlaneObject& plane, float reach) {
  const Vec3 d = Minus(plane.vTargetPoint, plane.vPosition);
  const float r = Vec3Length(d);
  const bool overrun = Vec3Dot(Row(plane.mOrient, 0), d) < 0 && r < plane.fSteerNearRange;
  if (overrun && plane.pLeader) return ClearOfLeader(plane, *plane.pLeader);
  return r > reach ? Plus(plane.vPosition, Times(Unit(d), reach)) : plane.vTargetPoint;
}

// Follow the leader: steer to the plane's station, clipped to `reach` feet
// ahead; the bank angle is taken off the stick while the station lies ahead.
void FlyToSteeringPoint(CAIPilotTactics& pilot, CPlaneObject& plane, float reach) {
  const Vec3 d = Minus(plane.vTargetPoint, plane.vPosition);
  const Vec3 point = SteeringPoint(plane, reach);
  CentreControls(plane);
  const float ahead = Vec3Dot(Row(plane.mOrient, 0), d);
  float roll = 0, pitch = 0, heading = 0;
  plane.GetAttitude(roll, pitch, heading);
  const SteerResult s = pilot.SteerToward(plane, point, plane.vTargetVelocity, Row(plane.mLeaderOrient, 0),
                                          Row(plane.mLeaderOrient, 1));
  plane.fStickX = ahead > 0 ? s.stickX - roll : s.stickX;
  plane.fStickY = s.stickY;
  plane.fThrottle = s.throttle;
}

void RunGroundAttack(CAIPilotTactics& pilot, CPlaneObject& plane, bool multiEngine) {
  if (multiEngine) {
    pilot.AttackRun(pilot.vStrikePoint, pilot.vStrikeDir, plane, pilot.nWeaponKind);
  } else if (pilot.nTactic == CAIPilot::kStrike) {
    pilot.ReleaseStores(pilot.vStrikePoint, pilot.vStrikeDir, plane, pilot.nWeaponKind);
  } else {
    pilot.PullOffTarget(plane);
  }
}

// The routine of the tactic state. The second F-86 entry's cycle runs the
// states it shares through here too.
void Dispatch(CAIPilotTactics& pilot, CPlaneObject& plane, const ThinkTraits& traits) {
  switch (pilot.nTactic) {
    case CAIPilot::kOrbit: pilot.Orbit(plane); break;
    case CAIPilot::kAttack:
    case CAIPilot::kAttackHard: pilot.Attack(plane, pilot.pTarget); break;
    case CAIPilot::kBreakAway: pilot.BreakAway(plane); break;
    case CAIPilot::kExtend: pilot.Extend(plane); break;
    case CAIPilot::kRoute: pilot.FlyRoute(plane); break;
    case CAIPilot::kFormation:
      CentreControls(plane);
      TakeFormationLeader(pilot, plane);
      pilot.FlyFormation(plane);
      break;
    case CAIPilot::kFollowLeader: FlyToSteeringPoint(pilot, plane, traits.steeringPointReach); break;
    case CAIPilot::kTakeOff: pilot.TakeOff(plane); break;
    case CAIPilot::kLanding: pilot.FlyLandingPattern(plane); break;
    case CAIPilot::kClimbOut: pilot.ClimbOut(plane); break;
    case CAIPilot::kStrike:
    case CAIPilot::kPullOff: RunGroundAttack(pilot, plane, traits.multiEngine); break;
    default: pilot.LevelOff(plane); break;
  }
}

float CameraDistance(const CPlaneObject& plane) {
  const CWorldObject* camera = plane.pWorld ? plane.pWorld->pCameraObject : nullptr;
  return camera ? Vec3Length(Minus(plane.vPosition, camera->vPosition)) : 0.0f;
}

// The second F-86 entry's follow-the-leader: far out it attacks toward its
// leader, near it keeps station by force; without a leader it levels off.
void CloseOnLeader(CAIPilotTactics& pilot, CPlaneObject& plane) {
  CPlaneObject* leader = plane.pLeader;
  if (!leader) {
    pilot.LevelOff(plane);
    return;
  }
  plane.bVectorMode = 1;
  if (Vec3Length(Minus(leader->vPosition, plane.vPosition)) > kFarLeaderRange) {
    pilot.Attack(plane, leader);
    return;
  }
  CentreControls(plane);
  pilot.HoldStation(plane);
}

}  // namespace

bool IsDestroyed(const CPlaneObject& plane) { return plane.fDamage > plane.fStrength; }

void RunThinkCycle(CAIPilotTactics& pilot, CPlaneObject& plane, const ThinkTraits& traits) {
  pilot.fAttackSpeed = traits.attackSpeed;
  CountToReplan(pilot, plane);
  plane.bVectorMode = 0;
  for (int32_t step = 0; step < traits.leaderLossSteps; ++step) ReplaceDestroyedLeader(pilot, plane);
  TestGuns(pilot, plane, traits.multiEngine);
  if (plane.fControlMode <= 1.0f) {
    plane.fAutopilot = 0;
    Dispatch(pilot, plane, traits);
  }
  if (pilot.nFlightPos == 1 && !plane.bOnGround)
    plane.fThrottle = std::clamp(plane.fThrottle, kLeaderThrottleMin, kLeaderThrottleMax);
}

void RunSecondF86Cycle(CAIPilotTactics& pilot, CPlaneObject& plane) {
  CountToReplan(pilot, plane);
  plane.bVectorMode = CameraDistance(plane) > kVectorModeRange ? 1 : 0;
  if (plane.fControlMode > 1.0f) return;
  plane.fAutopilot = 0;
  switch (pilot.nTactic) {
    case CAIPilot::kBreakAway:
    case CAIPilot::kExtend: break;
    case CAIPilot::kFormation:
      CentreControls(plane);
      TakeFormationLeader(pilot, plane);
      plane.Autopilot();
      break;
    case CAIPilot::kFollowLeader: CloseOnLeader(pilot, plane); break;
    default: {
      constexpr ThinkTraits kFighter{0, false, 0, 0};
      Dispatch(pilot, plane, kFighter);
    }
  }
}
