// Sub-state 5: the final approach along the glide path with the drift taken
// out, the flare below 100 ft, the touchdown, the roll-out to this plane's
// stopping point, the turn-off and the taxi, nose toward its parking point,
// where it stops on its brakes. Over the carrier deck the plane stops at
// once.

#include <algorithm>

#include "ai/pilot/ai_pilot.h"
#include "ai/landing/landing_frame.h"
#include "sim/plane/plane_math.h"
#include "sim/plane/plane_object.h"

using plane_math::Minus;
using plane_math::Plus;
using plane_math::Row;
using plane_math::Times;
using plane_math::Unit;

namespace {

constexpr float kFlapRate = 0.001f;  // per call
constexpr float kGlideLead = 100;    // ft further along the glide path
constexpr float kShortFinal = 2640;  // ft
constexpr float kMinFinalSink = 200; // ft below pattern height, the highest aim on short final
constexpr float kMaxAimDrop = 200;   // ft below the plane
constexpr float kFlareHeight = 100;  // ft
constexpr float kTouchdownHeight = 10;
constexpr float kRollingSpeed = 35;  // ft/s
constexpr float kRollOutStart = 950; // ft from the landing point
constexpr float kParkAhead = 300, kParkRight = 100;
constexpr float kSlowRange = 100, kTurnOffRange = 50, kParkRange = 35;
constexpr float kSlowSpeed = 12, kTaxiSpeed = 8;

void Stop(CPlaneObject& plane) {
  plane.fBrakes = 1.0f;
  plane.fRudder = 0;
  plane.fThrottle = 0;
}

// The glide path's aim, drift taken off, flare and touchdown.
void Approach(const CAIPilot& pilot, CPlaneObject& plane, const LandingFrame& f, LandingAim& aim, Vec3& g) {
  if (plane.fFlaps < 1.0f) plane.fFlaps += kFlapRate;
  const Vec3& pos = plane.vPosition;
  const Vec3& vel = plane.vVelocity;
  float s = -1;
  if (Vec3Dot(f.dN, f.toP) < 0) {
    g.z = 0;
    s = 1;
  }
  const Vec3 G = Plus(Plus(f.P, Times(g, s * f.dist)), Times(f.dN, kGlideLead));
  const Vec3 drift = Minus(vel, Times(f.dN, Vec3Dot(vel, pilot.vRunwayDir)));
  aim.A = Minus(G, Times(drift, pilot.fDriftLead));
  aim.A.z = 2 * aim.A.z - pos.z;
  if (f.dist < kShortFinal && aim.A.z < f.zPat + kMinFinalSink) aim.A.z = f.zPat + kMinFinalSink;
  aim.A.z = std::min(aim.A.z, pos.z + kMaxAimDrop);
  aim.V = pilot.fFinalSpeed;
  if (pos.z > f.P.z - kFlareHeight) aim.A.z = plane.bVectorMode ? f.P.z : aim.A.z - 2 * vel.z;
  if (pos.z > f.P.z - kTouchdownHeight) {
    aim.A.z = f.P.z;
    aim.V = pilot.fFinalSpeed * (plane.bOnGround ? 0.3f : 0.8f);
  }
}

// On the runway: fix the stopping and parking points once, slow down near
// the stopping point, turn off to the parking point and stop there.
void RollOut(CAIPilot& pilot, CPlaneObject& plane, const LandingFrame& f, LandingAim& aim) {
  if (!pilot.bTaxiing) aim.V = std::min(aim.V, kRollingSpeed);
  if (f.dist > kRollOutStart && !pilot.bRollOutSet) {
    const Vec3 nose = Row(plane.mOrient, 0), wing = Row(plane.mOrient, 1);
    pilot.vRollOutPoint = Plus(f.P, Times(nose, RollOutDistance(f.n)));
    pilot.vRollOutPoint.z = f.P.z;
    pilot.vParkPoint = Plus(pilot.vRollOutPoint, Plus(Times(nose, kParkAhead), Times(wing, kParkRight)));
    pilot.vParkPoint.z = f.P.z;
    pilot.bRollOutSet = 1;
  }
  pilot.fRollOutDist = Vec3Length(Minus(pilot.vRollOutPoint, plane.vPosition));
  pilot.fParkDist = Vec3Length(Minus(pilot.vParkPoint, plane.vPosition));
  if (!pilot.bRollOutSet) return;
  if (!pilot.bTaxiing && pilot.fRollOutDist > kTurnOffRange && pilot.fRollOutDist < kSlowRange) aim.V = kSlowSpeed;
  if (!pilot.bTaxiing && !pilot.bParked && pilot.fRollOutDist <= kTurnOffRange) {
    aim.A = pilot.vParkPoint;
    aim.V = kTaxiSpeed;
    pilot.bTaxiing = 1;
  }
  if (pilot.bTaxiing && pilot.fParkDist < kParkRange) pilot.bParked = 1;
  if (pilot.bParked) Stop(plane);
}

// The taxi's nose and motion point at the parking point. Held on the
// runway's heading, the steering law's heading match would keep the nose
// there, and the aim offset of a point 100 ft aside alone gives the fighters'
// small offset gains a rudder whose squared command lies inside the
// simplified model's rudder dead zone: the plane would roll on past its
// parking point and stop abeam it.
Vec3 TaxiHeading(const CAIPilot& pilot, const CPlaneObject& plane) {
  const Vec3 toPark = Minus(pilot.vParkPoint, plane.vPosition);
  return Unit({toPark.x, toPark.y, 0});
}

}  // namespace

LandingAim FinalToParking(CAIPilot& pilot, CPlaneObject& plane, const LandingFrame& f) {
  RequestGearDown(plane);
  LandingAim aim{plane.vPosition, 0, {0, 0, 0}, f.dN, LevelWing(f.dN)};
  Vec3 g = f.dN;
  if (!pilot.bTaxiing) Approach(pilot, plane, f, aim, g);
  if (plane.bOverCarrier) {
    Stop(plane);
    pilot.bTaxiing = pilot.bParked = pilot.bRollOutSet = 1;
  } else if (plane.bOnGround) {
    RollOut(pilot, plane, f, aim);
  }
  if (pilot.bTaxiing && !pilot.bParked) {
    aim.A = pilot.vParkPoint;
    aim.V = kTaxiSpeed;
    g = TaxiHeading(pilot, plane);
  }
  aim.vD = Times(g, aim.V);
  aim.N = g;
  aim.W = LevelWing(g);
  return aim;
}
