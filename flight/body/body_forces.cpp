/*
 * Computes the force and moment on a plane treated as one body, from its class's constants and the
 * plane's commands, velocity and attitude. A scratch record passes through a fixed chain of steps:
 * the wind gives the directions of lift and side force, and the angle of attack gives the lift
 * coefficient that drag needs and the tilt of thrust and ground force. The chain also writes to
 * the plane, setting base mass, angle of attack and ground contact. Contact is found after thrust,
 * so thrust sees the flag as it stood when the call began, while braking sees the new one.
 */
#include "flight/body/body_forces.h"

#include <algorithm>
#include <cmath>

#include "render/world/world.h"
#include "sim/plane/flight_model.h"
#include "sim/plane/plane_math.h"
#include "sim/plane/plane_object.h"

using plane_math::Plus;
using plane_math::Row;
using plane_math::Times;

namespace {

constexpr float kCarrierDeckHeight = 55.0f;  // ft above the surface below it

// A divisor that may be zero, kept at least 1e-8 in size with its sign.
float SafeDivisor(float d) {
  if (d >= 0 && d < 1e-8f) return 1e-8f;
  if (d < 0 && d > -1e-8f) return -1e-8f;
  return d;
}

Vec3 Cross(const Vec3& a, const Vec3& b) {
  Vec3 out;
  Vec3Cross(out, a, b);
  return out;
}

bool Finite(const Vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

float ArrestFactor(ArrestLaw law, int32_t n) {
  switch (law) {
    case ArrestLaw::Navy:
      // Place 1 gives 0.25 weights and place 4 gives 2.5; the Mustang law below gives 1.1 and 1.4
      // for the same places.
      return 0.25f + 0.75f * float(n - 1);
    case ArrestLaw::Mustang:
      return 1.0f + 0.1f * float(n);
    case ArrestLaw::None:
      break;
  }
  return 0;
}

// What one call works with and builds up.
struct Step {
  const BodyConstants& body;
  CPlaneObject& p;
  float speed = 0;  // V = |vBodyVelocity|
  float clMax = 0;
  Vec3 wind{};  // unit relative wind
  Vec3 liftDir{};
  Vec3 sideDir{};
  float demandLoad = 0;  // c_n
  float alphaCmd = 0;
  float alpha = 0;
  float cl = 0;
  Vec3 lift{}, drag{}, side{}, thrust{}, ground{};
  Vec3 moment{};
};

void FindRelativeWind(Step& s) {
  Vec3 w = Times(s.p.vBodyVelocity, -1);
  // Nearly at rest the direction would be meaningless, so the wind is taken from dead ahead. Lift
  // then points along -z, which is up.
  if (Vec3Length(w) < 1.0f) w = {-1, 0, 0};
  Vec3Normalize(s.wind, w);
  const float xz = SafeDivisor(std::sqrt(w.x * w.x + w.z * w.z));
  s.liftDir = {-w.z / xz, 0, w.x / xz};
  s.sideDir = Cross(s.liftDir, s.wind);
}

void DemandLoadAndAlpha(Step& s) {
  const CPlaneObject& p = s.p;
  const float c = p.fPitchCmd;
  s.demandLoad = c > 0 ? c * s.body.pullLoad : c * s.body.pushLoad;
  const float demandCl = (s.demandLoad + 1) * p.fMass * kGravity / SafeDivisor(p.fDynPressure * s.body.wingArea);
  // The inverse of the lift line in FindAlpha, as 0.1745 is about 1 / 5.731. A coefficient of 1.1
  // gives 0.9 * 0.1745 = 0.157 rad. With clMax at 1.9 the negative end would be -0.366 and is held
  // at -0.35.
  s.alphaCmd = std::clamp((std::clamp(demandCl, -s.clMax, s.clMax) - 0.2f) * 0.1745f, -0.35f, 0.35f);
}

void FindAlpha(Step& s) {
  const CPlaneObject& p = s.p;
  Vec3 along;
  Vec3Normalize(along, p.vVelocity);
  s.alpha = Vec3Dot(along, Cross(Row(p.mOrient, 0), Row(p.mOrient, 1)));
  s.cl = std::clamp(5.731f * s.alpha + 0.2f, -s.clMax, s.clMax);
}

void PitchMoment(Step& s) {
  const float v = s.speed;
  const float q = s.p.vRates.y;
  // The pitch command has no effect below 80 ft/s, starts there at 0.4 and reaches full strength
  // at 200 ft/s.
  float kp = std::min(0.005f * v, 1.0f);
  if (kp < 0.4f) kp = 0;
  const float vc = std::max(v, 10.0f);
  s.moment.y = kp * (10 * (s.alphaCmd - s.alpha) - 3 * (q - s.demandLoad * kGravity / vc));
  if (v > 50) s.moment.y -= (50 / v) * q;
}

void LiftDragAndSide(Step& s) {
  const CPlaneObject& p = s.p;
  const BodyConstants& b = s.body;
  const float dynPressure = p.fDynPressure;
  s.lift = Times(s.liftDir, dynPressure * s.cl * b.wingArea);
  // For the T-6 at zero lift and without Mach rise, the drag area is 253 * 0.005 + 8.335 = 9.6
  // ft^2, and 19.6 with the gear down.
  const float drag = dynPressure * (b.wingArea * (b.cd0 + DragRise(p.fMach, b.criticalMach) + b.induced * s.cl * s.cl) +
                                    b.gearArea * p.fGear + b.bodyArea);
  s.drag = Times(s.wind, drag);
  const float noseDown = p.mOrient[0][2];
  // Holds back a dive with the throttle closed: at 30 degrees nose down and idle this adds 0.375
  // weights of drag, at full throttle none.
  if (noseDown > 0) s.drag = Plus(s.drag, Times(s.wind, 0.75f * (1 - p.fThrottle) * noseDown * p.fMass * kGravity));
  s.side = Times(s.sideDir, -30 * p.vBodyVelocity.y);
}

float EngineAltitudeOf(const BodyConstants& b, const CPlaneObject& p) {
  return b.engine.altitude == EngineAltitude::StoredAltitude ? p.fAltitude : -p.vPosition.z;
}

void Thrust(Step& s) {
  CPlaneObject& p = s.p;
  const BodyConstants& b = s.body;
  float t = EngineThrust(b.engine, p.fThrottle, s.speed, EngineAltitudeOf(b, p), p.bOnGround != 0);
  if (!b.noFuelCutOff && p.fFuel < 1.0f && p.fExtFuel < 1.0f) {
    t = 0;
    p.bEmergencyPower = 0;
  }
  const float a = s.alpha;
  // Above 10 ft/s part of the thrust turns upward with the angle of attack: at a = 0.1, 0.99 t
  // acts forward and 0.1 t up.
  s.thrust = s.speed > 10 ? Vec3{t * (1 - a * a), 0, -t * a} : Vec3{t, 0, 0};
  if (b.flatThrustOnGround && p.bOnGround) s.thrust.z = 0;
}

void RollAndYaw(Step& s) {
  const CPlaneObject& p = s.p;
  const float gain = RollGain(s.body.roll, p.fDynPressure);
  s.moment.x = 3 * (gain * p.fRollCmd - p.vRates.x) * p.vInertia.y - 0.01f * p.vInertia.y * p.vBodyVelocity.y;
  // Rudder authority fades to nothing at 100 ft/s unless the class keeps it at all speeds, while
  // the sideslip and yaw damping terms grow in its place.
  const float ky = std::min(0.01f * s.speed, 1.0f);
  const float rudder = (p.fYawCmd > -0.1f && p.fYawCmd < 0.1f) ? 0.0f : p.fYawCmd;
  const float steer = rudder - 3 * p.vRates.z;
  s.moment.z += (s.body.rudderAtAllSpeeds ? 1.0f : 1 - ky) * steer +
                ky * (0.1f * p.vInertia.z * p.vBodyVelocity.y * ky - p.vRates.z);
}

// Height (ft) of the ground probe above the surface, the carrier deck
// counted for the carrier classes.
float ProbeHeight(const Step& s) {
  const CPlaneObject& p = s.p;
  const BodyConstants& b = s.body;
  Vec3 probe = p.vPosition;
  probe.z += s.speed < b.probeSlowSpeed ? b.probeDepthSlow : b.probeDepth;
  float height = 0;
  Vec3 normal;
  p.pWorld->GetGroundHeight(probe, height, normal);
  if (b.arrest != ArrestLaw::None && p.bOverCarrier) height -= kCarrierDeckHeight;
  return height;
}

// Wheels on the surface: normal force, rolling friction and the levelling
// moments, only while the probe is below the surface.
void GroundContact(Step& s) {
  CPlaneObject& p = s.p;
  const BodyConstants& b = s.body;
  p.bOnGround = 0;
  if (p.fGear == 0) return;
  const float height = ProbeHeight(s);
  // Written as a negation so that a NaN height also counts as no contact.
  if (!(height < 0)) return;
  p.bOnGround = 1;
  const float weight = p.fBaseMass * kGravity;
  const float a = s.alpha;
  const float ca = std::max(1 - a * a, 0.7071f);
  // Negative means upward. With no sink and a = 0, a probe 5 ft under the surface gives 0.2 * -5 =
  // -1 base weight, the resting depth. Sinking adds to the push; a fast rise can turn it into a
  // pull, which boundedGroundForce cuts off below.
  const float normal = (0.2f / ca) * (height - p.vVelocity.z) * weight;
  // The push (normal is negative) leans forward in body axes by the angle
  // of attack, as the surface's up axis does under a raised nose, so that
  // it holds against gravity's pull back along the body.
  s.ground = {-normal * a, 0, normal * (1 - a * a)};
  if (b.boundedGroundForce) s.ground.z = std::min(s.ground.z, 0.0f);
  // Friction fades out below 10 ft/s, so it does not shove a standing aircraft.
  const float kf = std::min(0.1f * s.speed, 1.0f);
  s.ground = Plus(s.ground, Times(s.wind, (0.05f + 0.4f * p.fBrakes) * kf * weight));
  if (b.boundedGroundForce) {
    const float length = Vec3Length(s.ground);
    if (length > 20 * weight) s.ground = Times(s.ground, 20 * weight / length);
  }
  const float noseDown = p.mOrient[0][2];
  // Turns the nose until noseDown equals brakePitch * fBrakes - groundPitchBias, more weakly as
  // speed nears 150 ft/s. For the T-6 that is -0.2, or -0.185 at full brakes, so braking lowers
  // the nose a little.
  const float m =
      s.speed < 150 ? 0.1f * (150 - s.speed) * (noseDown + b.groundPitchBias - b.brakePitch * p.fBrakes) : 0;
  s.moment.y += std::clamp(m - p.vRates.y, b.groundPitchLo, b.groundPitchHi);
  s.moment.x += -20 * p.mOrient[1][2] - p.vRates.x;
}

void Brakes(Step& s) {
  const CPlaneObject& p = s.p;
  // Needs the contact flag that GroundContact has just set. Any brake setting above zero brings
  // the full 0.4 weights of drag here and cuts the thrust.
  if (p.fBrakes == 0 || !p.bOnGround) return;
  const float weight = p.fBaseMass * kGravity;
  const float kb = std::min(Vec3Length(p.vVelocity), 1.0f);
  s.drag = Plus(s.drag, Times(s.wind, 0.4f * weight * kb));
  if (s.body.arrest != ArrestLaw::None && p.bOverCarrier) {
    s.drag = Plus(s.drag, Times(s.wind, ArrestFactor(s.body.arrest, p.FlightPosition) * weight * kb));
    s.lift = {0, 0, 0};
  }
  s.thrust = {0, 0, 0};
}

}  // namespace

float RollGain(RollLaw law, float dynPressure) {
  const float top = law == RollLaw::UpTo1_5 ? 1.5f : 3.0f;
  // The pieces meet at both ends: for UpTo3 the gain is 1 at a pressure of 10, 2 at 105 and 3 at
  // 200.
  if (dynPressure < 10) return top / 30 * dynPressure;
  if (dynPressure > 200) return top;
  return top / 3 + (dynPressure - 10) * (top * 2 / 3) / 190;
}

void BodyForces(const BodyConstants& body, CPlaneObject& plane, Vec3& force, Vec3& moment, float& massShare,
                Vec3& inertiaShare) {
  plane.vBaseInertia = {1, 1, 1};
  plane.fBaseMass = body.mass;
  Step s{body, plane};
  s.speed = Vec3Length(plane.vBodyVelocity);
  s.clMax = 1.1f + 0.8f * plane.fFlaps;
  FindRelativeWind(s);
  DemandLoadAndAlpha(s);
  FindAlpha(s);
  PitchMoment(s);
  LiftDragAndSide(s);
  Thrust(s);
  plane.fAlpha = std::isfinite(s.alpha) ? s.alpha : 0.0f;
  RollAndYaw(s);
  GroundContact(s);
  Brakes(s);
  force = Plus(Plus(Plus(s.drag, s.lift), Plus(s.side, s.thrust)), s.ground);
  moment = s.moment;
  // One bad component discards both vectors for this call, so a NaN never reaches the plane's
  // sums.
  if (!Finite(force) || !Finite(moment)) {
    force = {0, 0, 0};
    moment = {0, 0, 0};
  }
  massShare = 0;
  inertiaShare = {1, 1, 1};
}

// Adds to what vForce and vMoment already hold and drops the mass and inertia shares, which
// BodyForces returns as fixed values.
void AddBodyForces(const BodyConstants& body, CPlaneObject& plane) {
  Vec3 force, moment, inertia;
  float mass = 0;
  BodyForces(body, plane, force, moment, mass, inertia);
  plane.vForce = Plus(plane.vForce, force);
  plane.vMoment = Plus(plane.vMoment, moment);
}
