// The steering law toward a moving target point (a waypoint, a station
// behind a leader, a target aircraft): a far law that turns toward the
// point at full throttle, a short transition law, and two close laws, the
// station variant with a lead time and the pursuit variant without. Each
// yields rates for the four controls, scaled by the engagement fAutopilot;
// the close laws also yield an assisting force.

#include <algorithm>
#include <cmath>

#include "core/units.h"
#include "sim/plane/ai_pilot.h"
#include "sim/plane/plane_math.h"
#include "sim/plane/plane_object.h"

using plane_math::Clamp;
using plane_math::Cross;
using plane_math::Minus;
using plane_math::Plus;
using plane_math::Row;
using plane_math::Times;
using plane_math::Unit;

namespace {

// The transition law serves only distances above 19,999 and up to 20,000 ft.
constexpr float kFarRange = 20000.0f, kTransitionRange = 19999.0f;
constexpr float kStationRange = 10560.0f, kFullThrottleRange = 21120.0f;
// Stays below the 0.9 that PilotOverride tests for, so the autopilot's own stick output cannot
// switch it off.
constexpr float kMaxStick = 0.89f;
// The pursuit throttle rate starts from 0: a pure rate controller on the
// speed error and the assist force.
constexpr float kPursuitThrottleStart = 0.0f;

// Indices into the plane's ApGains, so the order is the array's layout. kThrottleInt is no gain
// but the running throttle integral, which StationLaw writes back.
enum Gain {
  kLeadTime, kCrossGain, kRollAimGain, kBankDamp, kRefBankGain, kNearRange, kRollRateDamp, kPitchAimGain,
  kPitchDamp, kVelAlignGain, kPitchRateDamp, kSideslipGain, kYawRateDamp, kThrottleAimGain, kAccelDamp,
  kRefSpeedBlend, kSpeedGain, kThrottleInt, kIntGain, kBrakeLead,
};

float Dot(const Vec3& a, const Vec3& b) { return Vec3Dot(a, b); }
float Clamp1(float x) { return Clamp(x, 1.0f); }

// What every law starts from.
struct Situation {
  // D runs from the plane to the target point and u is its unit vector. DV is target velocity
  // minus own, so it points against u while the plane closes in. R and L are rows of the plane's
  // and the leader's orientation.
  Vec3 D, DV, u, Rx, Ry, Rz, Lx, Ly;
  float d, sT, speed, roll, pitch, p, q, r, v, ax;
};

// cx and cy are added to fStickX and fStickY, ct to the throttle and cr to the rudder. The force
// stays zero in the laws that do not set it.
struct Rates {
  float cx = 0, cy = 0, ct = 0, cr = 0;
  Vec3 force{0, 0, 0};  // body axes
};

Rates FarLaw(const Situation& s) {
  const float dp = Dot(s.u, s.Rx);
  // n is the way to turn. For a point ahead it is the part of u across the nose; behind, that part
  // would shrink toward zero, so the full side axis is used. Nearly dead astern the side is fixed,
  // so that it cannot flip from call to call.
  Vec3 n;
  if (dp >= 0) {
    n = Minus(s.u, Times(s.Rx, dp));
  } else if (dp >= -0.9f) {
    n = Dot(s.Ry, s.u) >= 0 ? s.Ry : Times(s.Ry, -1);
  } else {
    n = s.Ry;
  }
  // Levels the wings as the nose comes onto the point: the roll factor is 0.1 up to dp 0.5 and 1.0
  // at dp 0.95, which leaves the plane free to bank in the turn.
  const float k = std::max((dp - 0.5f) * 2, 0.0f);
  Rates out;
  out.cx = Clamp(Dot(s.Ry, n) - (k + 0.1f) * s.roll - s.p, 2);
  out.cy = Clamp(Dot(s.Rz, n) * -1.5f - s.q - 2 * s.pitch, 2);
  out.ct = 1.0f;
  out.cr = Clamp(s.v * 0.01f - s.r, 2);
  return out;
}

Rates TransitionLaw(const Situation& s) {
  // The closing speed allowed: 400 ft/s at 20,000 ft dead ahead. Closing at 410 moves the aim 10 *
  // 20,000 * 0.01 = 2,000 ft sideways, which lengthens the path.
  const float a = Dot(s.u, s.Rx) * s.d * 0.02f;
  const float closing = -Dot(s.DV, s.u);
  Vec3 aim = s.D;
  if (a < closing) aim = Plus(s.D, Times(Unit({-s.u.y, s.u.x, 0}), (closing - a) * s.d * 0.01f));
  const Vec3 ua = Unit(aim);
  const Vec3 b = Minus(ua, Times(s.Rx, Dot(ua, s.Rx)));
  const float k = std::max(Dot(ua, s.Rx) * 0.5f + 0.25f, 0.0f);
  Rates out;
  out.cx = Clamp(Dot(s.Ry, b) + Dot(s.Ry, Unit(s.DV)) * 0.5f - s.p * 0.25f - s.roll * k, 2);
  out.cy = Clamp(Dot(s.Rz, b) * -1.5f - s.q - s.pitch, 2);
  out.ct = Clamp((s.sT - s.speed + a) * 0.04f, 1);
  out.cr = Clamp(s.v * 0.01f - s.r, 2);
  return out;
}

// DV, scaled up to length 1 when shorter.
Vec3 ClosingDirection(const Vec3& dv) { return Vec3Length(dv) < 1 ? Unit(dv) : dv; }

Rates StationLaw(CPlaneObject& plane, const Situation& s) {
  float* g = plane.ApGains;
  const float lead = g[kLeadTime];
  const Vec3 n = ClosingDirection(s.DV);
  Vec3 offset{0, 0, 0};
  const float alongNose = Dot(s.Rx, n);
  // Closing at more than 300 ft/s along the nose swings the aim aside. At 400 ft/s, 5,280 ft out
  // and with a lead of 1 s the offset is about 300 ft; it fades to nothing at kStationRange.
  if (alongNose < -300 && s.d <= kStationRange) {
    offset = Times(Unit({s.u.y, -s.u.x, 0}), (alongNose + 300) * lead * (kStationRange - s.d) * 0.0001894f * 3.0f);
  }
  const Vec3 aim = Plus(Plus(plane.vTargetPoint, Times(s.DV, lead)), offset);
  // The double cross product is minus the part of n across the line of sight, so a positive gain
  // shifts the aim against the sideways drift.
  Vec3 e = Minus(Plus(aim, Times(Cross(Cross(n, s.u), s.u), g[kCrossGain])), plane.vPosition);
  if (Vec3Length(e) > 1000) e = Times(Unit(e), 1000);
  // w rises from 0 at the near range to 1 at the point and shifts the weight from levelling the
  // wings to matching the leader's bank. Since d is not negative, a near range of 0 never reaches
  // the division.
  const float w = s.d < g[kNearRange] ? (g[kNearRange] - s.d) / g[kNearRange] : 0.0f;
  const float b = 1 - w;
  const bool beyond = s.d > kStationRange;
  Rates out;

  const float a = Clamp1(Dot(s.Ry, e) * g[kRollAimGain]) * (0.75f * w + 0.25f);
  const float bank = Clamp1(Dot(s.Ly, s.Rz) * g[kRefBankGain]);
  out.cx = beyond ? a - g[kBankDamp] * s.roll - g[kRollRateDamp] * s.p
                  : w * bank - g[kRollRateDamp] * s.p + a - g[kBankDamp] * s.roll * b;
  out.cx = Clamp1(out.cx);

  const Vec3 uv = Unit(plane.vVelocity);
  // Measured across the flight path, not the nose, so that the angle of attack does not count as a
  // height error.
  const Vec3 m = Unit(Cross(uv, s.Ry));
  const float a2 = Clamp1(-Dot(e, m) * g[kPitchAimGain]) * (0.5f * w + 0.5f);
  const float c2 = Clamp1(-g[kPitchDamp] * s.pitch * b);
  const float align = Clamp1(Dot(s.Ry, Cross(uv, Unit(plane.vTargetVelocity))) * g[kVelAlignGain]);
  out.cy = beyond ? a2 - g[kPitchRateDamp] * s.q - s.pitch : w * align - g[kPitchRateDamp] * s.q + a2 + c2;
  out.cy = Clamp1(out.cy);

  const float a3 = Clamp1(Dot(s.Ry, e) * g[kRollAimGain] * 0.5f);
  out.cr = Clamp1((0.9f * w + 0.1f) * a3 + g[kSideslipGain] * s.v - g[kYawRateDamp] * s.r);

  float t1 = Clamp(Dot(s.Rx, e) * g[kThrottleAimGain], 0.95f);
  plane.fBrakes = 0;
  // Brakes once the distance is shorter than the closing speed times the brake lead: at 200 ft/s
  // and 5 s, inside 1,000 ft. The last two tests keep the brakes off when the plane is almost on
  // station.
  if (Dot(s.Rx, s.DV) * g[kBrakeLead] + s.d < 0 && s.d > 20 && Vec3Length(s.DV) > 10) {
    t1 = -1.0f;
    plane.fBrakes = 1.0f;
  }
  const float t2 = Clamp(-s.ax * g[kAccelDamp], 0.95f);
  const float blend = g[kRefSpeedBlend];
  // The speed wanted drops once the plane has overrun: with a blend of 0.1 it is the target's
  // speed from straight behind and 80% of it from straight ahead.
  const float t3 = Clamp1(((Dot(s.Lx, Unit(s.D)) * blend + 1 - blend) * s.sT - s.speed) * g[kSpeedGain]);
  out.ct = g[kThrottleInt] + t1 + t2 + t3;
  g[kThrottleInt] = Clamp1(g[kThrottleInt] + (t1 + t2 + t3) * g[kIntGain]);
  if (s.d > kFullThrottleRange) {
    out.ct = 1.0f;
    // Cleared so that the long chase at full throttle leaves no stored throttle for the arrival.
    g[kThrottleInt] = 0;
  }

  const float side = Dot(s.Ry, s.DV);
  // Reads ct before the clamp below, so the force along the nose can exceed what a throttle rate
  // of 1 gives, about a tenth of g.
  out.force = {(out.ct - g[kThrottleInt]) * plane.fMass * 3.217f, side > -5 && side < 5 ? plane.fMass * side * 0.16085f : 0,
               0};
  out.ct = Clamp1(out.ct);
  return out;
}

Rates PursuitLaw(CPlaneObject& plane, const Situation& s) {
  const Vec3 n = ClosingDirection(s.DV);
  // Inside 20 ft the pull fades with the square of the distance, to length 0.25 at 10 ft, and
  // meets the unit vector at 20 ft without a jump.
  const Vec3 x = s.d >= 20 ? Unit(s.D) : Times(Times(s.D, 0.05f), Vec3Length(Times(s.D, 0.05f)));
  const Vec3 n2 = Minus(x, Times(s.Rx, Dot(x, s.Rx)));
  // At 5,000 ft straight behind the target the demand is 100 ft/s above its speed; after an
  // overrun the floor limits it to 10 ft/s below.
  const float k2 = std::max(Dot(s.Lx, Unit(s.D)), -0.1f);
  const float demand = s.sT + k2 * s.d * 0.02f;

  const float weight = plane.fBaseMass * kGravity;
  const Vec3 aim = Plus(s.D, Times(n, 10));
  const Vec3 fw = Times(aim, (plane.fControlMode < 0.05f ? 0.04f : 0.02f) * weight);
  Rates out;
  out.force = {0.75f * Dot(s.Rx, fw), 0.25f * Dot(s.Ry, fw), 0.25f * Dot(s.Rz, fw)};
  if (Vec3Length(out.force) > weight * 8) out.force = Times(Unit(out.force), weight * 8);

  out.cx = Clamp(Dot(s.Ly, s.Rz) * 0.25f - s.p * 0.01f, 2);
  const float u = -Dot(s.Lx, s.Rz) * 0.1f - Dot(s.Rz, n) * 0.00005f - Dot(s.Rz, n2) * 0.05f - s.q * 0.05f;
  float integral = 0;
  if (CAIPilot* pilot = plane.pAIPilot) {
    pilot->fPitchIntegral = Clamp1(pilot->fPitchIntegral + u * pilot->fPitchIntegralGain);
    integral = pilot->fPitchIntegral;
  }
  out.cy = Clamp(integral + u, 2);
  out.ct = Clamp1(kPursuitThrottleStart + (demand - s.speed) * 0.0001f + out.force.x * 0.00001f);
  out.cr = Clamp(s.v * 0.01f - s.r, 2);
  return out;
}

Situation Assess(const CPlaneObject& plane) {
  Situation s;
  float heading;
  plane.GetAttitude(s.roll, s.pitch, heading);
  s.D = Minus(plane.vTargetPoint, plane.vPosition);
  s.d = Vec3Length(s.D);
  s.DV = Minus(plane.vTargetVelocity, plane.vVelocity);
  s.sT = Vec3Length(plane.vTargetVelocity);
  s.speed = Vec3Length(plane.vVelocity);
  s.u = Unit(s.D);
  s.Rx = Row(plane.mOrient, 0);
  s.Ry = Row(plane.mOrient, 1);
  s.Rz = Row(plane.mOrient, 2);
  s.Lx = Row(plane.mLeaderOrient, 0);
  s.Ly = Row(plane.mLeaderOrient, 1);
  s.p = plane.vRates.x;
  s.q = plane.vRates.y;
  s.r = plane.vRates.z;
  s.v = plane.vBodyVelocity.y;
  s.ax = plane.vBodyAccel.x;
  return s;
}

// The lead vector, in body axes, that the AI pilots read.
void SetLead(CPlaneObject& plane, const Situation& s) {
  const float tau = std::min(s.d * 0.0001f, 0.25f);
  // So close to the point its direction swings wildly, so the target's velocity is taken in full.
  const float c = s.d < 20 ? 1.0f : std::max(Dot(s.u, Unit(plane.vVelocity)), 0.1f);
  const Vec3 w = Plus(Plus(Times(s.u, s.sT * tau), Times(plane.vTargetVelocity, c)), s.DV);
  plane.vApLead = {Dot(s.Rx, w), Dot(s.Ry, w), Dot(s.Rz, w)};
}

// A pilot pushing the stick fully against the reference's bank or pitch
// takes the autopilot off.
void PilotOverride(CPlaneObject& plane, const Situation& s) {
  if (!(plane.fControlMode > 0.05f)) return;
  const float e1 = -Dot(s.Ly, s.Rz), e2 = Dot(s.Lx, s.Rz);
  if ((plane.fStickX > 0.9f && e1 > 0.15f) || (plane.fStickX < -0.9f && e1 < -0.15f) ||
      (plane.fStickY > 0.9f && e2 > 0.5f) || (plane.fStickY < -0.9f && e2 < -0.5f)) {
    plane.fAutopilot = 0;
  }
}

}  // namespace

void CPlaneObject::Autopilot() {
  // The lead is set before the AIOutput test because the AI pilots read it even when this law
  // leaves the controls alone.
  const Situation s = Assess(*this);
  SetLead(*this, s);
  if (AIOutput != 0) return;
  // Must come before fAutopilot is read below: an override then scales this call's rates to zero
  // as well.
  PilotOverride(*this, s);
  const bool leadSet = std::fabs(ApGains[kLeadTime]) > 1e-5f;
  Rates rates;
  if (leadSet) {
    rates = StationLaw(*this, s);
  } else if (s.d > kFarRange) {
    rates = FarLaw(s);
  } else if (s.d > kTransitionRange) {
    rates = TransitionLaw(s);
  } else {
    rates = PursuitLaw(*this, s);
  }
  const float a = fAutopilot;
  // The cube eases the station law in: an engagement of 0.5 passes 0.125 of its rates, against 0.5
  // for the other laws.
  const float f = leadSet ? a * a * a : a;
  fStickY = Clamp(fStickY + f * rates.cy, kMaxStick);
  fStickX = Clamp(fStickX + f * rates.cx, kMaxStick);
  fThrottle = std::clamp(fThrottle + f * rates.ct, 0.0f, 1.0f);
  fRudder = Clamp(fRudder + f * rates.cr, 1);
  // The assisting force starts only past half engagement and reaches half its value at 1.
  if (a > 0.5f) vForce = Plus(vForce, Times(rates.force, a - 0.5f));
}
