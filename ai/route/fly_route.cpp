// Tactic 5: the route. The plane flies a closed list of points, each with a
// speed and an optional message posted on arrival within 2000 ft; the aim
// lies 100 ft ahead on the present flight path, pulled toward the point's
// side and given the route's slope (at most 0.5 up or down).

#include <algorithm>

#include "ai/pilot/ai_pilot.h"
#include "ai/pilot/mission_post.h"
#include "ai/route/route_geometry.h"
#include "core/units.h"
#include "sim/plane/plane_math.h"
#include "sim/plane/plane_object.h"

using plane_math::Cross;
using plane_math::Minus;
using plane_math::Plus;
using plane_math::Row;
using plane_math::Times;
using plane_math::ToBody;
using plane_math::Unit;

namespace {

constexpr float kArrivalRange = 2000;     // ft
constexpr float kFlapBleed = 0.001f;      // per call
// The demanded motion counts a mile an hour as 1.468 ft/s, a rounding of
// its own: the aim flies the route's speed by the mission speed factor.
constexpr float kDemandMph = 1.468f;
constexpr float kMinAlignment = 0.75f;    // floor of the nose's alignment with the route
constexpr float kAimDistance = 100;       // ft ahead on the flight path

void CleanUp(CPlaneObject& plane) {
  if (plane.fFlaps > 0) plane.fFlaps = std::max(plane.fFlaps - kFlapBleed, 0.0f);
  if (plane.fGear > 0) {
    plane.bGearRequest = 0;
    plane.fGearDirection = -1.0f;
    plane.bGearMoving = 1;
  }
}

}  // namespace

void CAIPilotTactics::FlyRoute(CPlaneObject& plane) {
  CleanUp(plane);
  const int32_t count = std::min(nRouteCount, kNumRoutePoints);
  if (count <= 0) {
    nRouteIndex = 0;
    LevelOff(plane);
    return;
  }
  if (nRouteIndex < 0 || nRouteIndex >= count) nRouteIndex = 0;
  const Vec3& position = plane.vPosition;
  if (Vec3Length(Minus(vRoutePoint[nRouteIndex], position)) < kArrivalRange) {
    const int32_t i = nRouteIndex;
    PostMissionMessage(plane, nRouteMsgClass[i], nRouteMsgId[i], nRouteMsgValue1[i], nRouteMsgValue2[i]);
    nRouteIndex = (i + 1) % count;
  }
  const Vec3 toPoint = Unit(Minus(vRoutePoint[nRouteIndex], position));
  const float speed = fRouteSpeed[nRouteIndex];
  const Vec3 flightPath = Unit(plane.vVelocity);
  plane.vDemandVector =
      ToBody(plane.mOrient, Times(Plus(toPoint, Times(flightPath, 2)), speed * kDemandMph / 3));
  if (plane.bVectorMode == 1) return;

  vRouteDir = LimitedRouteSlope(toPoint);
  const Vec3& route = vRouteDir;
  const Vec3 nose = Row(plane.mOrient, 0), wing = Row(plane.mOrient, 1);
  const float alignment = std::max(Vec3Dot(nose, route), kMinAlignment);
  const float shift = (Vec3Dot(wing, route) > 0 ? 1.0f : -1.0f) * (1 - alignment);
  const Vec3 aim = Times({flightPath.x + shift * wing.x, flightPath.y + shift * wing.y, route.z}, kAimDistance);
  const Vec3 forward = Unit(aim);
  const Vec3 levelRight = Unit(Cross(forward, {0, 0, -1}));
  const Vec3 right = Unit(Plus(levelRight, Times(Cross(forward, levelRight), shift)));
  const SteerResult steer = SteerToward(plane, Plus(position, aim),
                                        Times(forward, speed * kMissionFeetPerSecondPerMph<float>), forward, right);
  float roll = 0, pitch = 0, heading = 0;
  plane.GetAttitude(roll, pitch, heading);
  plane.fStickX = steer.stickX - 3 * plane.vRates.x - roll;
  plane.fStickY = steer.stickY - 2 * plane.vRates.y;
  plane.fThrottle = steer.throttle;
}
