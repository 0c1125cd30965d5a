// The attack: far out a turn-performance approach built on SteerToward,
// close in the pursuit law AttackPass, flown onto the point from which the
// fixed guns' rounds meet the target. The guns are fired by the think
// cycle's gun test, on the same point.

#include <algorithm>
#include <cmath>

#include "ai/combat/gun_sight.h"
#include "ai/pilot/ai_pilot.h"
#include "ai/steering/control_limits.h"
#include "ai/steering/steering_math.h"
#include "core/units.h"
#include "render/model/model_instance.h"
#include "sim/plane/plane_math.h"
#include "sim/plane/plane_object.h"

using namespace plane_math;
using steering::Clamp1;
using steering::SafeDivisor;

namespace {

constexpr int32_t kFirstTankPart = 30;
constexpr float kAimBelowTarget = 50;  // ft
constexpr float kLeadRange = 1000;     // ft
constexpr float kPassRange = 15000;    // ft at the attack speed
constexpr float kLowestSkill = -1.5f;
constexpr float kLeastTurnAccel = 0.1f;  // ft/s^2
constexpr float kDeadAhead = 0.866f;
constexpr float kThrottleTrimLimit = 0.1f;
constexpr float kNearestAim = 20, kFarAim = 100;  // ft

void JettisonTanks(CPlaneObject& plane) {
  if (plane.nDropTanks <= 0) return;
  if (plane.pModel)
    for (int32_t k = 0; k < plane.nDropTanks; ++k) plane.pModel->RemovePart(kFirstTankPart + k);
  plane.DropTanks();
}

// Where the far approach steers: one second of hardest pull when the target
// lies above the nose by more than half that turn, else along the line of
// sight.
struct Approach {
  Vec3 point, refForward;
};

Approach FarApproach(const CPlaneObject& plane, const Vec3& aim, float fwd, float rgt, float dwn, float turnAccel) {
  const Vec3 nose = Row(plane.mOrient, 0), wing = Row(plane.mOrient, 1), belly = Row(plane.mOrient, 2);
  const float v = plane.fSpeed;
  // Half the angle turned in one second follows from the turn radius. At 600 ft/s and 300 ft/s^2
  // the radius is 1200 ft, half is 0.25 rad and the chord about 594 ft.
  const float radius = v * v / turnAccel;
  const float half = v / SafeDivisor(radius) / 2;
  const float chord = 2 * radius * std::sin(half);
  // World and body z point down, so a negative dwn lies above the nose. With half at 0.25 rad the
  // pull starts once dwn is below -0.247; the point is then the end of the arc's chord, seen that
  // half angle above the nose.
  if (dwn < 0 && -std::sin(half) > dwn) {
    const Vec3 side = Times(wing, chord * rgt);
    const Vec3 point = Plus(Plus(plane.vPosition, Times(nose, chord * std::cos(half))),
                            Plus(Times(belly, -chord * std::sin(half)), side));
    const Vec3 forward =
        Unit(Plus(Minus(Times(nose, std::cos(half)), Times(belly, std::sin(half))), Times(wing, chord * rgt)));
    return {point, forward};
  }
  const float reach = fwd > kDeadAhead ? 0.3f : 1.3f;
  return {Plus(plane.vPosition, Times(aim, 1000 * reach)), aim};
}

// Far-approach corrections: more power and pull with the target behind the
// wing line, less skilled pilots held nearer wings level and level flight.
void CorrectFarApproach(CPlaneObject& plane, const SteerResult& s, float fwd) {
  const Vec3& rates = plane.vRates;
  const float skill = plane.fSkill;
  plane.fStickX = s.stickX;
  plane.fStickY = s.stickY;
  plane.fThrottle = s.throttle;
  if (fwd < 0) {
    plane.fThrottle = std::min(s.throttle + 0.5f, 1.0f);
    plane.fStickY = std::min(s.stickY + 0.25f, 1.0f);
  } else {
    plane.fStickY = Clamp1(s.stickY - 2 * fwd * rates.y);
    plane.fStickX = Clamp1(s.stickX - 2 * fwd * plane.mOrient[1][2] - fwd * rates.x);
  }
  // The cap follows the extra power above, so it limits that too: half throttle at skill 0, full
  // at skill 3. Attack still overrides it below the attack speed.
  plane.fThrottle = std::min(plane.fThrottle, 0.5f + 0.1667f * skill);
  plane.fRudder = Clamp1(plane.fRudder - rates.z);
  // The z parts of the wing and nose rows measure bank and dive; stick against them brings the
  // plane back toward level. The correction fades with skill and is gone at 3.
  plane.fStickX = Clamp1(plane.fStickX - 0.33f * (3 - skill) * plane.mOrient[1][2]);
  plane.fStickY = Clamp1(plane.fStickY + 0.33f * (3 - skill) * plane.mOrient[0][2]);
}

}  // namespace

// Chooses by distance, speed and skill between AttackPass and the far approach, writes the
// controls from the result, then forces full power if the plane is slow. Without a target it
// levels off before any tanks are dropped.
void CAIPilotTactics::Attack(CPlaneObject& plane, CPlaneObject* target) {
  if (!target) {
    LevelOff(plane);
    return;
  }
  JettisonTanks(plane);
  const Vec3 P = plane.vPosition, T = target->vPosition;
  const float range = Vec3Length(Minus(T, P));
  const float crossing = Vec3Length(Cross(Unit(target->vVelocity), Unit(plane.vVelocity)));
  // The lead reaches 5 s, scaled by the sine of the crossing angle and by range inside 1000 ft: a
  // right-angle crossing at 500 ft gives 2.5 s. The close pass aims without it.
  const float lead = 5 * crossing * std::min(range, kLeadRange) / kLeadRange;
  const Vec3 A = Minus(Plus(Plus(T, {0, 0, kAimBelowTarget}), Times(target->vVelocity, lead)), P);
  const Vec3 aim = Unit(A);
  const float fwd = Vec3Dot(Row(plane.mOrient, 0), aim), rgt = Vec3Dot(Row(plane.mOrient, 1), aim);
  const float dwn = Vec3Dot(Row(plane.mOrient, 2), aim);
  float turnAccel = (10.5f - 2 * plane.fSkill) * kGravity;

  // Each ft/s short of the attack speed takes 10 ft off the pass range: 100 ft/s slow, the pass
  // begins at 14000 ft.
  if (Vec3Length(A) <= kPassRange - 10 * (fAttackSpeed - plane.fSpeed) && plane.fSkill >= kLowestSkill) {
    const Vec3 aimPoint = NoseAimPoint(plane, SightOf(plane), T);
    const Vec3 u = Unit(Minus(aimPoint, P));
    const Vec3 closing = Times(u, fPassClosure * range + Vec3Length(target->vVelocity));
    const SteerResult s = AttackPass(plane, aimPoint, closing, u, Unit(Cross(Row(plane.mOrient, 0), u)));
    plane.fStickX = s.stickX;
    plane.fStickY = std::min(s.stickY, 1.0f);
    plane.fThrottle = s.throttle;
  } else {
    if (plane.fSpeed < fAttackSpeed)
      turnAccel = std::max(turnAccel + 0.132f * plane.fSkill * (plane.fSpeed - fAttackSpeed), kLeastTurnAccel);
    // The raised speed stays in the member, so it carries over to later calls even if the target
    // slows.
    if (target->fSpeed > fAttackSpeed) fAttackSpeed = target->fSpeed;
    const Approach a = FarApproach(plane, aim, fwd, rgt, dwn, turnAccel);
    const Vec3 right = Unit(Plus(Cross(Row(plane.mOrient, 0), aim), {-aim.y, aim.x, 0}));
    const SteerResult s = SteerToward(plane, a.point, Times(a.refForward, fAttackSpeed), a.refForward, right);
    CorrectFarApproach(plane, s, fwd);
  }
  if (plane.fSpeed < fAttackSpeed) {
    plane.fThrottle = 1;
    plane.fBrakes = 0;
  }
}

// Flies the nose onto the point by comparing how fast the line of sight turns with the plane's own
// body rates, and adds a pull straight toward the point. It writes rudder, brakes and throttle
// trim itself and returns the sticks and throttle.
SteerResult CAIPilotTactics::AttackPass(CPlaneObject& plane, const Vec3& point, const Vec3& pointVelocity, const Vec3&,
                                 const Vec3&) {
  const Vec3& rates = plane.vRates;
  const Vec3 dv = Minus(pointVelocity, plane.vVelocity);
  const Vec3 w = Vec3Length(dv) < 1 ? Unit(dv) : dv;
  const Vec3 b = ToBody(plane.mOrient, Minus(Plus(point, Times(w, fPassLead)), plane.vPosition));
  const Vec3 h = Unit(b);
  // A point behind the plane counts as abeam, which makes s zero. The 20 ft floor on D keeps the
  // rates below from growing without limit near the point.
  const Vec3 q{std::max(b.x, 0.0f), b.y, b.z};
  const float D = std::max(Vec3Length(q), kNearestAim);
  const Vec3 qu = Unit(q);
  const Vec3 c = ToBody(plane.mOrient, dv);
  // A point 500 ft dead ahead, moving up at 50 ft/s relative to the plane, asks for 0.1 rad/s of
  // pitch, less the rate already flown.
  const float pitchRateError = (h.z * c.x - h.x * c.z) / D - rates.y;
  const float yawRateError = (h.x * c.y - h.y * c.x) / D - rates.z;
  const float s = qu.x > 0 ? qu.x * qu.x : 0.0f;

  const float f = s > 0.98f ? 0.5f : 1 - std::fabs(qu.y);
  const float stickX = Clamp1(f * fPassRollRate * yawRateError + Clamp1(fPassRollAim * qu.y) +
                              Clamp1(-fPassBankLevel * plane.mOrient[1][2]));
  const float stickY =
      Clamp1((1 - std::fabs(qu.z)) * Clamp1(fPassPitchRate * pitchRateError) + Clamp1(-fPassPitchAim * qu.z));
  plane.fRudder = Clamp1(s * Clamp1(fPassYawRate * (yawRateError - rates.z)) + Clamp1(fPassYawAim * qu.y));

  float throttle = plane.fThrottleTrim + Clamp1(fPassThrottleGain * Vec3Dot(Row(plane.mOrient, 0), w)) +
                   Clamp1(-fPassThrottleAccel * plane.vBodyAccel.x);
  // The trim integrates the demand before it is limited, so a negative demand winds it down.
  plane.fThrottleTrim =
      std::clamp(plane.fThrottleTrim + plane.fThrottleTrimRate * throttle, -kThrottleTrimLimit, kThrottleTrimLimit);
  throttle = std::min(throttle, 1.0f);
  if (s < 0.01f && D > kFarAim) throttle = 1;
  // The brakes must be set while the demand can still be negative, since the result floors it at
  // zero.
  plane.fBrakes = throttle < 0 ? 1.0f : 0.0f;
  SteerResult result{stickX, stickY, std::max(throttle, 0.0f)};
  LimitControls(*this, plane, result);
  return result;
}
