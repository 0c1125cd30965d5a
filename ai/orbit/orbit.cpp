// Tactic 0: the orbit. The plane flies a racetrack of left turns round
// vOrbitCentre (up the right-hand leg, down the left-hand one) at the orbit
// speed, and hands over to the landing pattern while it is within 50,000 ft
// of its landing point with fuel above its reserve.


#include "ai/orbit/orbit_track.h"
#include "ai/pilot/ai_pilot.h"
#include "ai/steering/steering_math.h"
#include "core/units.h"
#include "sim/plane/plane_math.h"
#include "sim/plane/plane_object.h"

using plane_math::Cross;
using plane_math::Minus;
using plane_math::Plus;
using plane_math::Times;
using plane_math::Unit;

namespace {

constexpr float kHandOverRange = 50000;  // ft
constexpr float kLegLead = 100;          // ft along the leg
constexpr float kMaxAimRange = 2000;     // ft
constexpr float kTurnFactor = 0.031085f;      // 1/g
constexpr Vec3 kDown{0, 0, 1};

struct OrbitAim {
  Vec3 A, vD, N, W;
};

OrbitAim AimOnTrack(const Vec3& pos, const Vec3& centre, const Vec3& axis, const OrbitTrack& track, float V) {
  const Vec3 side{-axis.y, axis.x, 0};
  const Vec3 rel = Minus(pos, centre);
  const float s = Vec3Dot(rel, axis), q = Vec3Dot(rel, side);
  const float speed = V * kMissionFeetPerSecondPerMph<float>;
  if (-track.halfLeg < s && s < track.halfLeg) {
    const float sign = q > 0 ? 1.0f : -1.0f;
    const Vec3 along = Times(axis, sign);
    const Vec3 across = Times(side, sign);
    return {Plus(Plus(centre, Times(across, track.radius)), Times(axis, s + sign * kLegLead)), Times(along, speed),
            along, across};
  }
  // The end turn aims at the nearest point of its circle, which lies at the
  // orbit's height like the legs: a plane that sinks or climbs in the turn is
  // steered back to that height there, not only once it is on a leg (and a
  // racetrack without legs would have nothing to hold its height at all).
  const Vec3 end = Plus(centre, Times(axis, s > 0 ? track.halfLeg : -track.halfLeg));
  const Vec3 fromEnd = Minus(pos, end);
  const Vec3 outward = Unit({fromEnd.x, fromEnd.y, 0});
  const Vec3 t = Unit(Cross(outward, kDown));
  const float k = speed * speed / steering::SafeDivisor(track.radius) * kTurnFactor;
  return {Plus(end, Times(outward, track.radius)), Times(t, speed), t,
          Unit(Minus(Unit(Cross(kDown, t)), Times(kDown, k)))};
}

}  // namespace

void CAIPilotTactics::Orbit(CPlaneObject& plane) {
  const Vec3& pos = plane.vPosition;
  if (Vec3Length(Minus(pos, vLandingPoint)) < kHandOverRange && plane.fFuel > fBingoFuel) {
    FlyLandingPattern(plane);
    return;
  }
  const OrbitTrack track = MakeOrbitTrack(fOrbitSpeed, fOrbitLoad, fOrbitPeriod);
  if (fOrbitLoad < kMinOrbitLoad) fOrbitLoad = kMinOrbitLoad;
  fOrbitPeriod = track.period;
  OrbitAim aim = AimOnTrack(pos, vOrbitCentre, Unit({fOrbitDirX, fOrbitDirY, 0}), track, fOrbitSpeed);
  const Vec3 toAim = Minus(aim.A, pos);
  if (Vec3Length(toAim) > kMaxAimRange) {
    const Vec3 u = Unit(toAim);
    aim = {Plus(pos, Times(u, kMaxAimRange)), Times(u, fOrbitSpeed * kMissionFeetPerSecondPerMph<float>), u,
           Unit(Cross(kDown, u))};
  }
  const SteerResult steer = SteerToward(plane, aim.A, aim.vD, aim.N, aim.W);
  plane.fStickX = steer.stickX - plane.vRates.x;
  plane.fStickY = steer.stickY - plane.vRates.y;
  plane.fThrottle = steer.throttle;
}
