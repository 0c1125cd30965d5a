// The tailplane with its load-factor pitch loop, and the fin with its
// rudder.

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/units.h"
#include "flight/full/components.h"
#include "flight/full/full_math.h"
#include "sim/plane/plane_math.h"
#include "sim/plane/plane_object.h"

using namespace full_math;
using plane_math::Plus;
using plane_math::Row;
using plane_math::Times;

namespace {

constexpr float kTailArea = 48.12f;  // ft^2, every class
// The speed (ft/s) below which the demanded pitch rate takes this one: at
// rest the loop's step still sits at its limit, with no division by zero.
constexpr float kLeastLoopSpeed = 1.0f;

// The tail's blend from the pitch command (0) to the loop (1).
float LoopShare(const CPlaneObject& p, float q) {
  if (q <= p.fPitchLoopQLow) return 0;
  if (q >= p.fPitchLoopQHigh) return 1;
  return (q - p.fPitchLoopQLow) / (p.fPitchLoopQHigh - p.fPitchLoopQLow);
}

float LoadGain(const CPlaneObject& p) {
  if (p.fPitchCmd > 0) return p.fPullLoadGain;
  if (p.fPitchCmd < 0) return p.fPushLoadGain;
  return 0;
}

// Banked by phi, about cos phi: the load factor that holds the flight
// path's curvature at 0.
float PathLoad(const CPlaneObject& p) {
  const Vec3 c = Cross(Unit(p.vVelocity), Row(p.mOrient, 1));
  float length = Vec3Length(c);
  if (length < 1e-8f) length = 1e-8f;
  return c.z / length;
}

// Integrates the pitch-rate error into fPitchLoopElevator; a step that is
// not a number leaves the elevator where it was.
void StepPitchLoop(CPlaneObject& p, float q) {
  const float demandedLoad = 1 + LoadGain(p) * p.fPitchCmd;
  const float gainScale = q < p.fPitchLoopQRef ? 1.0f : p.fPitchLoopQRef / q;
  const float speed = std::max(p.fSpeed, kLeastLoopSpeed);
  const float demandedRate = kGravity * (demandedLoad - PathLoad(p)) / speed;
  const float limit = p.fPitchLoopStepLimit;
  const float step = std::clamp((demandedRate - p.vRates.y) * p.fPitchLoopGain * gainScale, -limit, limit);
  const float next = std::clamp(p.fPitchLoopElevator + step, -1.0f, 1.0f);
  if (std::isfinite(next)) p.fPitchLoopElevator = next;
  if (!std::isfinite(p.fPitchLoopElevator)) p.fPitchLoopElevator = 0;
}

}  // namespace

ComponentOutput TailplaneForces(const Tailplane& tail, CPlaneObject& p) {
  const Vec3 arm{tail.arm, 0, 0};
  const Vec3 u = LocalWind(p.vBodyVelocity, p.vRates, arm);
  const float v = WindSpeed(u);
  const float q = 0.5f * p.fAirDensity * v * v;
  const float share = LoopShare(p, q);
  StepPitchLoop(p, q);

  const float input = (1 - share) * p.fPitchCmd + share * p.fPitchLoopElevator;
  const float delta = input * tail.deflection * kDegreesToRadians;
  const float d = DeflectionShare(delta);
  const float at = SafeAsin(-u.z / v);
  const float a1 = at - (0.54f * (at + 2 * kDegreesToRadians) + 0.02182f);
  const float slope = 1.0361f * p.fMach + 4.25806f;
  const float cl = 6.1593f * (a1 + 0.0158f) + 0.32f * slope * a1 * d + 1.53f * 0.16235611f * slope * delta;
  const float cd = cl * cl / (std::numbers::pi_v<float> * 1.60314012f) + tail.cd0;

  const Vec3& vb = p.vBodyVelocity;
  const Vec3 liftDir = Unit({vb.z, 0, -vb.x});
  const Vec3 dragDir = Unit(Times(vb, -1));
  ComponentOutput out;
  out.force = Plus(Times(liftDir, cl * q * kTailArea), Times(dragDir, cd * q * kTailArea));
  out.moment = Cross(arm, out.force);
  if (tail.pitchDamper && p.vBodyAccel.z < 0 && p.vBodyAccel.z > -2 * kGravity) {
    const float load = LoadGain(p) * p.fPitchCmd + p.vBodyAccel.z / kGravity;
    out.moment.y -= p.vBaseInertia.y * p.vRates.y * p.fPitchDampGain * (1 - 0.01f * load * load);
  }
  return out;
}

ComponentOutput FinForces(const Fin& fin, const CPlaneObject& p) {
  const Vec3 u = LocalWind(p.vBodyVelocity, p.vRates, fin.arm);
  const float v = WindSpeed(u);
  const float q = 0.5f * p.fAirDensity * v * v;
  const float beta = SafeAsin(u.y / v);
  const Vec3& vb = p.vBodyVelocity;
  const Vec3 sideDir = Unit({-vb.y, vb.x, 0});
  const Vec3 dragDir = Unit(Times(vb, -1));
  const float slope = 0.151145f * p.fMach + 2.14822f;
  float rudder = p.fYawCmd * fin.deflection * kDegreesToRadians;
  if (fin.yawRateTerm) rudder -= kDegreesToRadians * p.vRates.z;
  const float dn = DeflectionShare(rudder);
  const float cy = slope * beta * (1 + 0.41f * dn) + 1.09f * 0.16235638f * slope * rudder;
  const float cd = cy * cy / fin.induced + fin.cd0;
  ComponentOutput out;
  out.force = Plus(Times(sideDir, cy * q * fin.area), Times(dragDir, cd * q * fin.area));
  out.moment = Cross(fin.arm, out.force);
  return out;
}
