#pragma once
// The weight matrices of the tactic chooser: weight [input][tactic] of the
// sixteen situation inputs in the score of each of the fourteen tactics.
// The 25 pilot classes use 13 matrices built from four: A (fighters), B (A
// with eleven cells changed), C (multi-engine aircraft: only the waypoint,
// persistence and ground inputs count) and D (the second F-86 entry).

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>

#include "ai/pilot/ai_pilot.h"

using TacticWeights = std::array<std::array<float, CAIPilot::kNumTactics>, CAIPilot::kNumInputs>;

struct WeightCell {
  int32_t input, tactic;
  float value;
};

// The base matrix with the given cells changed.
constexpr TacticWeights ChangeCells(TacticWeights base, std::initializer_list<WeightCell> cells) {
  for (const WeightCell& c : cells) base[std::size_t(c.input)][std::size_t(c.tactic)] = c.value;
  return base;
}

// The chooser's inputs by row.
enum TacticInput : int32_t {
  kInputConstant = 0,
  kInputAggression = 1,
  kInputUnused = 2,
  kInputEnergy = 3,
  kInputBingo = 4,
  kInputGuns = 5,
  kInputDamage = 6,
  kInputWaypointMatch = 7,
  kInputSkill = 8,
  kInputRange = 9,
  kInputAngle = 10,
  kInputOrder = 11,
  kInputPartner = 12,
  kInputPersistence = 13,
  kInputGround = 14,
  kInputStrikePoint = 15,
};

extern const TacticWeights kWeightsA;
extern const TacticWeights kWeightsB;
extern const TacticWeights kWeightsC;
extern const TacticWeights kWeightsD;
