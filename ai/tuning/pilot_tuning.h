#pragma once
// The tuning that a pilot class's constructor writes over the base defaults,
// and the altitude-hold values it gives the plane.

#include <cstdint>
#include <initializer_list>

#include "ai/tuning/tactic_weights.h"

class CAIPilot;
class CPlaneObject;

// The values that differ between the classes.
struct PilotTuning {
  float rangeRef, rangeGain;
  float pitchIntegralGain;
  float strikeSpeedLimit, bombLead, strikeRollDamp;
  float tkoPitchRateGain, tkoAlignGain;
  float patternSpeed, finalSpeed, turnInset, driftLead, patternRadius, patternHeight;
  int32_t landingStep;
  float breakDelay, breakInterval;
  bool secondF86;  // the second F-86 entry's pass gains and pitch trim
};

// Writes the class's tuning, with the weights of the base matrix whose cells
// are changed as given, into the pilot and the altitude-hold values into
// the plane.
void ApplyTuning(CAIPilot& pilot, CPlaneObject& plane, const PilotTuning& tuning, const TacticWeights& weights,
                 std::initializer_list<WeightCell> changedCells = {});
