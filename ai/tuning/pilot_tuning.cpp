/*
 * Copies a class's tuning into its pilot: the weight matrix first, then the range and strike
 * values, the pass, take-off and landing groups, and last the altitude hold, which lives in the
 * plane. Values common to all classes are written here as constants; the rest come from
 * PilotTuning.
 */
#include "ai/tuning/pilot_tuning.h"

#include "ai/pilot/ai_pilot.h"
#include "sim/plane/plane_object.h"

namespace {

constexpr float kRunInSpeed = 365;  // ft/s, every class

// Both branches set the same nine gains, so a gain added to one needs a value in the other.
void SetPassGains(CAIPilot& p, bool secondF86) {
  p.fPassRollRate = 2;
  p.fPassThrottleGain = 0.03f;
  if (secondF86) {
    p.fPassBankLevel = 0.001f;
    p.fPassRollAim = 0.1f;
    p.fPassPitchRate = 0.05f;
    p.fPassPitchAim = 0.01f;
    p.fPassYawRate = 0.01f;
    p.fPassThrottleAccel = 1;
    p.fPassLead = 0.01f;
    p.fPassYawAim = 2;
    p.fPassClosure = 0.001f;
    return;
  }
  p.fPassBankLevel = 0.2f;
  p.fPassRollAim = 4;
  p.fPassPitchRate = 10;
  p.fPassPitchAim = 5;
  p.fPassYawRate = 3;
  p.fPassThrottleAccel = 0.03f;
  p.fPassLead = 0.2f;
  p.fPassYawAim = 1;
  p.fPassClosure = 0.05f;
}

// Only the pitch-rate and alignment gains vary by class.
void SetTakeOffGains(CAIPilot& p, const PilotTuning& t) {
  p.fTkoSpeedGain = 0.05f;
  p.fTkoAccelDamp = 0.03f;
  p.fTkoLatGain = 0.25f;
  p.fTkoRollRateGain = 0.5f;
  p.fTkoRollGain = 1;
  p.fTkoPitchGain = 4;
  p.fTkoPitchInteg = 0.001f;
  p.fTkoPitchRateGain = t.tkoPitchRateGain;
  p.fTkoBetaGain = 1;
  p.fTkoYawRateGain = 1;
  p.fTkoBetaInteg = 0.01f;
  p.fTkoThrottleGain = 0.01f;
  p.fTkoAlignGain = t.tkoAlignGain;
}

void SetLandingPattern(CAIPilot& p, const PilotTuning& t) {
  p.fRunInSpeed = kRunInSpeed;
  p.fPatternSpeed = t.patternSpeed;
  p.fFinalSpeed = t.finalSpeed;
  p.fTurnInset = t.turnInset;
  p.fDriftLead = t.driftLead;
  p.fPatternRadius = t.patternRadius;
  p.fPatternHeight = t.patternHeight;
  p.nLandingStep = t.landingStep;
  p.fBreakDelay = t.breakDelay;
  p.fBreakInterval = t.breakInterval;
}

// Goes to the plane, so giving it a new pilot switches its altitude hold off and resets the hold's
// heading, height and gains. Only the second F-86 gets an integral term.
void SetAltitudeHold(CPlaneObject& plane, bool secondF86) {
  plane.bAltitudeHold = 0;
  plane.fHoldHeading = 0;
  plane.fHoldZ = 10000;
  plane.fHoldKz = 0.003f;
  plane.fHoldKvz = 0.003f;
  plane.fHoldIntegral = secondF86 ? 0.0001f : 0;
  plane.fHoldKheading = 1;
  plane.fHoldKroll = 1;
  plane.fHoldKrollRate = 1;
  plane.fHoldKpitchRate = 1;
}

}  // namespace

void ApplyTuning(CAIPilot& pilot, CPlaneObject& plane, const PilotTuning& t, const TacticWeights& weights,
                 std::initializer_list<WeightCell> changedCells) {
  // Works on a separate matrix because the base one is constant and shared by several classes.
  const TacticWeights w = ChangeCells(weights, changedCells);
  for (int32_t j = 0; j < CAIPilot::kNumInputs; ++j)
    for (int32_t c = 0; c < CAIPilot::kNumTactics; ++c) pilot.fTacticWeights[j][c] = w[size_t(j)][size_t(c)];
  pilot.fRangeRef = t.rangeRef;
  pilot.fRangeGain = t.rangeGain;
  pilot.fPitchIntegralGain = t.pitchIntegralGain;
  pilot.fStrikeSpeedLimit = t.strikeSpeedLimit;
  pilot.fBombLead = t.bombLead;
  pilot.fStrikeRollDamp = t.strikeRollDamp;
  SetPassGains(pilot, t.secondF86);
  SetTakeOffGains(pilot, t);
  SetLandingPattern(pilot, t);
  SetAltitudeHold(plane, t.secondF86);
}
