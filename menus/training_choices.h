#pragma once
// The training selection pages' choices, a row each in their order on the
// page: air combat first, then each kind of lesson at its place (the kind's
// Choice), the only place a choice's spots and labels are written. A row
// names the spot of the choice's line and that of its picture, the request
// that confirming it queues, and the stand-in art's labels of its light and
// of its knob position (its picture's label is its line's name). The pages'
// layout and their clicks read these rows; a kind without its case stops
// the build (-Wswitch), a place on the page left without a choice the
// static_assert.

#include <array>
#include <cstdint>
#include <iterator>

#include "core/training_lessons.h"

struct TrainingChoice {
  const char* Line;     // the spot of its line beside the knob
  const char* Picture;  // the spot of its picture
  const char* Request;  // the training request confirming it queues
  const char* LiteLabel;
  const char* KnobLabel;
};

inline constexpr int32_t kAirCombatChoice = 0;
inline constexpr int32_t kNumTrainingChoices = 1 + int32_t(std::size(kLessonKinds));

// A kind of lesson's choice; its request is the kind's.
constexpr TrainingChoice ChoiceOfKind(const LessonKindFacts& kind) {
  switch (kind.Kind) {
    case kNavigation: return {"navigation", "navigation box", kind.Request, "> navigation", "knob: navigate"};
    case kTakeoff: return {"takeoff", "takeoff box", kind.Request, "> takeoff", "knob: takeoff"};
    case kGroundAttack: return {"ground attack", "ground attack box", kind.Request, "> ground", "knob: ground"};
  }
  return {};
}

inline constexpr std::array<TrainingChoice, kNumTrainingChoices> kTrainingChoices = [] {
  std::array<TrainingChoice, kNumTrainingChoices> choices{};
  choices[kAirCombatChoice] = {"air combat", "air combat box", "aircombat", "> air combat", "knob: combat"};
  for (const LessonKindFacts& kind : kLessonKinds) {
    const bool placed = kind.Choice > kAirCombatChoice && kind.Choice < kNumTrainingChoices;
    if (placed) choices[size_t(kind.Choice)] = ChoiceOfKind(kind);
  }
  return choices;
}();
static_assert([] {
  for (const TrainingChoice& choice : kTrainingChoices) {
    if (choice.Line == nullptr || choice.Request == nullptr) return false;
  }
  return true;
}(), "each place on the page has a choice, and each kind of lesson a place of its own");

// One column of the choices, in their order on the page.
template <auto Column>
constexpr std::array<const char*, kNumTrainingChoices> ChoiceColumn() {
  std::array<const char*, kNumTrainingChoices> column{};
  for (size_t k = 0; k < column.size(); ++k) column[k] = kTrainingChoices[k].*Column;
  return column;
}
