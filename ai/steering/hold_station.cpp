// Station keeping on the leader by a direct force: the demanded body-axis
// motion toward the station becomes the force sum, and the stores follow the
// leader's.

#include <algorithm>

#include "ai/pilot/ai_pilot.h"
#include "ai/steering/steering_math.h"
#include "sim/plane/plane_object.h"

using namespace plane_math;

namespace {

constexpr float kSpeedShareLimit = 0.8f;
constexpr float kForcePerSpeedError = 0.0001f;  // per slug

// A store the leader has used up goes from the plane too.
void FollowLeaderStores(CPlaneObject& plane, const CPlaneObject& leader) {
  if (leader.nDropTanks <= 0 && plane.nDropTanks > 0) plane.DropTanks();
  if (leader.nBombs <= 0 && plane.nBombs > 0) plane.ReleaseBombs();
  if (leader.nRockets <= 0 && plane.nRockets > 0) plane.FireRockets(1);
}

}  // namespace

void CAIPilotTactics::HoldStation(CPlaneObject& plane) {
  const Vec3 e = Plus(Minus(plane.vTargetPoint, plane.vPosition), Minus(plane.vTargetVelocity, plane.vVelocity));
  const Vec3 u = Unit(e);
  const float speed = Vec3Length(plane.vVelocity);
  const float share = std::clamp(Vec3Dot(Row(plane.mOrient, 0), e) / steering::SafeDivisor(5 * speed),
                                 -kSpeedShareLimit, kSpeedShareLimit);
  plane.vDemandVector = Times(ToBody(plane.mOrient, u), Vec3Length(plane.vTargetVelocity) * (1 + share));
  plane.vForce = Times(Minus(plane.vDemandVector, plane.vBodyVelocity), plane.fBaseMass * kForcePerSpeedError);
  if (plane.pLeader) FollowLeaderStores(plane, *plane.pLeader);
}
