// The full model's powerplant: base mass and inertia, engine thrust,
// propeller drag, the fuselage's drag, lift and side force, the wheels,
// ground steering, the yaw damper and the engine gauges.

#include <algorithm>
#include <cmath>

#include "flight/full/components.h"
#include "flight/full/full_math.h"
#include "sim/plane/plane_math.h"
#include "sim/plane/plane_object.h"

using namespace full_math;
using plane_math::Plus;
using plane_math::Times;

namespace {

// ft^2 of drag added by a stopped engine's windmilling intake (F-80).
constexpr float kStoppedEngineDrag = 6.0f;

bool IsPropeller(EngineKind kind) { return kind != EngineKind::Jet; }

bool BrakingOnGround(const CPlaneObject& p) { return p.bOnGround != 0 && p.fBrakes > 0; }

float JetThrust(const Powerplant& e, const CPlaneObject& p, float speed) {
  float h = -p.vPosition.z;
  // At up to 100 ft/s a height below 0 counts as 0; faster than that, the negative height goes
  // into the formula.
  if (h < 0 && speed <= 100) h = 0;
  const float t = (e.a * h + e.b * std::min(speed, 1019.0f) + e.c) * p.fThrottle + e.d;
  return e.cap > 0 ? std::min(t, e.cap) : t;
}

// Power (hp) of a piston engine falling off with height h up to a ceiling.
float Power(float seaLevel, float lapse, float ceiling, float h) {
  // The cap matters below sea level, where a negative h would raise the power. With the Mustang's
  // numbers, 10000 ft gives 4000 - 286 = 3714 hp, and 30000 ft or more gives 0.
  return h < ceiling ? std::min(seaLevel - lapse * h, seaLevel) : 0.0f;
}

float YakThrust(const CPlaneObject& p, float speed) {
  const float h = -p.vPosition.z;
  float t;
  // Power over speed cannot serve near rest, so at 120 ft/s and below a quadratic in speed takes
  // over; at speed 0 it leaves c times the throttle.
  if (speed > 120) {
    t = Power(2450, 0.02449f, 26200, h) * 550 * p.fThrottle / speed;
  } else {
    const float hp = std::max(h, 0.0f);
    const bool low = hp < 10000;
    const float a = low ? 1.2e-05f * hp - 1.77942f : -1.65744f;
    const float b = low ? 238.42f - 1.48689e-03f * hp : 223.55115f;
    const float c = low ? 5318.743f - 0.5f * hp : 4481.607f;
    t = ((a * speed + b) * speed + c) * p.fThrottle;
  }
  t *= 0.8326531f;
  return BrakingOnGround(p) ? 0.2f * t : t;
}

float Thrust(const Powerplant& e, CPlaneObject& p, float speed) {
  const float h = -p.vPosition.z;
  float t = 0;
  switch (e.engine) {
    case EngineKind::Jet:
      t = JetThrust(e, p, speed);
      break;
    case EngineKind::Mustang:
      t = Power(4000, 0.0286f, 30000, h) * 550 * p.fThrottle / std::max(speed, 100.0f);
      if (BrakingOnGround(p)) t *= 0.2f;
      if (!p.bEmergencyPower) t = 0;
      break;
    case EngineKind::Yak:
      t = YakThrust(p, speed);
      break;
    case EngineKind::Texan:
      t = (1100 - 0.0286f * h) * 550 * p.fThrottle / std::max(speed, 100.0f);
      break;
  }
  // Both tanks must be under 1 to stop the engine. Clearing bEmergencyPower here also reaches the
  // fuselage drag, which treats the cleared flag as a stopped engine.
  if (p.fFuel < 1.0f && p.fExtFuel < 1.0f) {
    t = 0;
    p.bEmergencyPower = 0;
  }
  return t;
}

float PropellerDrag(const Powerplant& e, const CPlaneObject& p, float speed) {
  // s0 is the speed up to which the propeller adds no drag. With the throttle closed it is 120, so
  // at 200 ft/s the drag is 80 times propDrag; opening the throttle moves s0 halfway toward
  // fWindSpeed + fRefSpeedB.
  float s0 = 120 + 0.5f * p.fThrottle * (p.fWindSpeed + p.fRefSpeedB - 120);
  float vd = std::max(speed, 100.0f);
  if (e.engine == EngineKind::Yak) {
    // mOrient[0][2] is the downward part of the nose axis, so a dive raises the Yak's threshold
    // and a climb lowers it, though not under 120.
    s0 = std::max(s0 * (1 + p.mOrient[0][2]), 120.0f);
    vd = speed;
  }
  return s0 < vd ? e.propDrag * (vd - s0) : 0.0f;
}

float MachRise(float mach) { return mach > 0.774f ? mach - 0.774f : 0.0f; }

// X of the fuselage drag, before the stopped engine's doubling.
float BodyDragArea(const Powerplant& e, const CPlaneObject& p) {
  switch (e.bodyDragRule) {
    case BodyDrag::MachRise:
      return e.bodyDrag + MachRise(p.fMach);
    case BodyDrag::StopDouble:
      return e.bodyDrag + (p.bEmergencyPower ? 0.0f : kStoppedEngineDrag) + MachRise(p.fMach);
    case BodyDrag::Fixed:
      break;
  }
  return e.bodyDrag;
}

// Directions of the relative wind: the unit wind, the fuselage's lift
// direction in the plane of symmetry and its side direction.
struct Wind {
  float q = 0;
  Vec3 unit{}, lift{}, side{};
};

// Must run before the fuselage lift and side force, which use the fAlpha and fBeta it writes. In
// straight flight along the nose, lift points to -z (up) and side to +y (right). A slip to the
// right makes fBeta negative, so the side force pushes back to the left.
Wind RelativeWind(CPlaneObject& p) {
  const Vec3& vb = p.vBodyVelocity;
  const Vec3 w = Times(vb, -1);
  const float speed = WindSpeed(w);
  Wind out;
  out.q = 0.5f * p.fAirDensity * speed * speed;
  // The floor keeps s and c finite when the plane has no speed in its plane of symmetry.
  const float xz = std::max(std::hypot(vb.x, vb.z), 1e-8f);
  const float s = vb.z / xz, c = -vb.x / xz;
  out.lift = {s, 0, c};
  out.unit = Unit(w);
  const Vec3& u = out.unit;
  out.side = Unit({-u.y * c, u.x * c - u.z * s, u.y * s});
  p.fAlpha = SafeAsin(vb.z / speed);
  p.fBeta = SafeAsin(-vb.y / speed);
  return out;
}

// Each gauge closes a fixed share of its gap per call, 0.1% for the temperature and 1% for the
// pressures, so the pace follows the call rate. At full throttle the temperature heads for 110 at
// fWindSpeed or faster, and for 80 at rest.
void MoveGauges(CPlaneObject& p, float speed) {
  const float lowSpeed = std::clamp(1 - speed / std::max(p.fWindSpeed, 1.0f), 0.0f, 1.0f);
  p.fEngineTemp = 0.999f * p.fEngineTemp + 0.001f * (70 + 40 * p.fThrottle - 30 * lowSpeed);
  p.fOilPressure = 0.99f * p.fOilPressure + 0.01f * (65 + 35 * p.fEngineLevel);
  p.fFuelPressure = 0.99f * p.fFuelPressure + 0.01f * (15.2f + 5.2f * p.fThrottle);
}

}  // namespace

ComponentOutput PowerplantForces(const Powerplant& e, CPlaneObject& p) {
  // Mass and inertia come first because the ground steering and the yaw damper below scale with
  // them.
  p.fBaseMass = e.baseMass;
  p.vBaseInertia = e.baseInertia;
  ComponentOutput out;
  const float speed = Vec3Length(p.vVelocity);
  float bodyDrag = BodyDragArea(e, p);  // with the engine flag as it came in
  float thrust = Thrust(e, p, speed);
  const Wind wind = RelativeWind(p);

  // z points down, so -20 means climbing at 20 ft/s: a faster climb skips the wheels unless the
  // last step had contact. In the other branch bOnGround is already 0.
  if ((p.fGear > 0 && p.vVelocity.z > -20) || p.bOnGround) {
    UndercarriageForces(e, p, wind.q, wind.unit, out);
  } else {
    out.force = GearDrag(p, wind.q, wind.unit);
  }
  // Assigned, not added, so it replaces any yaw moment from the wheels. It vanishes at a yaw rate
  // of a tenth of rudder times throttle.
  if (p.bOnGround) out.moment.z = (p.fRudder * p.fThrottle - 10 * p.vRates.z) * p.fBaseMass * 10;
  // This writes the plane's throttle, not just this step's thrust; at 0.25 the test fails on the
  // next step unless the throttle is raised again.
  if (e.brakeHold && p.bOnGround && speed < 10 && p.fThrottle > 0.5f && p.fBrakes > 0) {
    thrust *= 0.25f;
    p.fThrottle = 0.25f;
  }
  float propDrag = 0;
  if (IsPropeller(e.engine)) {
    propDrag = PropellerDrag(e, p, speed);
    if (e.engine != EngineKind::Yak && BrakingOnGround(p)) thrust *= 0.2f;
  }
  out.force.x += thrust - propDrag;

  // Thrust may have cleared the flag after bodyDrag was read. On that step an X of 4 becomes 8; on
  // later stopped steps the extra 6 is in, giving 20 before any Mach rise.
  if (e.bodyDragRule == BodyDrag::StopDouble && !p.bEmergencyPower) bodyDrag *= 2;
  out.force = Plus(out.force, Times(wind.unit, (bodyDrag + e.brakeDrag * p.fBrakes) * p.fDynPressure));
  const float k = 1.9f + 0.5f * p.fMach;
  out.force = Plus(out.force, Plus(Times(wind.lift, k * p.fAlpha * wind.q), Times(wind.side, k * p.fBeta * wind.q)));

  // So far moment.y comes from the undercarriage alone, and negative is nose down; keeping a
  // quarter of it holds back nosing over under braking.
  if (IsPropeller(e.engine) && BrakingOnGround(p) && out.moment.y < 0) out.moment.y *= 0.25f;
  // A negative yawDamper opposes the yaw rate; a positive one would feed it.
  out.moment.z += e.yawDamper * p.vRates.z * p.vBaseInertia.z;
  MoveGauges(p, speed);
  return out;
}
