// Tactic 9: the overhead-break landing pattern. Each call runs the step of
// the sub-state nLandingStep, which gives an aim and may choose the next
// sub-state, then steers for the aim: through the steering law, or in
// vector mode by writing the demanded body-axis motion only. The pattern's
// heights are measured from the landing point, so on the way in and round
// the circuit, ground that rises above them would be flown into: while the
// present path meets the ground within a few seconds the plane climbs away
// instead, and the pattern steers again once the path is clear.

#include "ai/landing/landing_frame.h"
#include "core/units.h"
#include "ai/pilot/ai_pilot.h"
#include "sim/plane/plane_math.h"
#include "sim/plane/plane_object.h"

using plane_math::Minus;
using plane_math::Plus;
using plane_math::Times;
using plane_math::ToBody;
using plane_math::Unit;

namespace {

constexpr float kRestartRange = 15 * kFeetPerMile;
constexpr float kMaxAimRange = 500;    // ft
constexpr float kGroundWarning = 10;   // s to the ground on the present path

using LandingStep = LandingAim (*)(CAIPilot&, CPlaneObject&, const LandingFrame&);
constexpr int32_t kFirstStep = -1, kFinalApproach = 5, kLastStep = 5;
constexpr LandingStep kSteps[] = {NavigateToInitialPoint, RunIn, PassBreakPoint, BreakTurn,
                                  Downwind, BaseTurn, FinalToParking};

void DemandMotion(CAIPilot& pilot, CPlaneObject& plane, const LandingAim& aim) {
  Vec3 r = Minus(aim.A, plane.vPosition);
  const float length = Vec3Length(r);
  if (length > aim.V) r = Times(r, aim.V / length);
  const Vec3 body = ToBody(plane.mOrient, r);
  const Vec3 motion = ToBody(plane.mOrient, Times(Unit(Plus(r, Times(plane.vVelocity, 2))), aim.V));
  plane.vDemandVector = Plus(motion, Minus(body, pilot.vPrevBodyAim));
  pilot.vPrevBodyAim = body;
}

}  // namespace

void CAIPilotTactics::FlyLandingPattern(CPlaneObject& plane) {
  const LandingFrame frame = MakeLandingFrame(*this, plane);
  if (frame.dist > kRestartRange || nLandingStep < kFirstStep || nLandingStep > kLastStep) nLandingStep = kFirstStep;
  const LandingAim aim = kSteps[nLandingStep - kFirstStep](*this, plane, frame);
  if (bParked) return;
  if (nLandingStep < kFinalApproach && fTimeToGround < kGroundWarning) {
    ClimbOut(plane);
    return;
  }
  if (plane.bVectorMode) {
    DemandMotion(*this, plane, aim);
    return;
  }
  Vec3 point = aim.A;
  const Vec3 toAim = Minus(point, plane.vPosition);
  if (Vec3Length(toAim) > kMaxAimRange) point = Plus(plane.vPosition, Times(Unit(toAim), kMaxAimRange));
  const SteerResult steer = SteerToward(plane, point, aim.vD, aim.N, aim.W);
  plane.fStickX = steer.stickX - plane.vRates.x;
  plane.fStickY = steer.stickY;
  plane.fThrottle = steer.throttle;
}
