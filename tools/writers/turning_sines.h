#pragma once
// The sines and cosines of a sweep of evenly spaced arguments, for the
// writers' tones: each pair is the one before turned through the spacing,
// (sin, cos)(x + step) = (sin x cos step + cos x sin step,
//                         cos x cos step - sin x sin step),
// four products a value where a quick sine takes a reduction and a series.
// Every kTurnsPerStart-th pair starts again from the quick sine and cosine of
// its own argument, so the roundings of the turns cannot add up.
//
// A sweep's arguments are worked out as a writer writes them, so each lies a
// little off i times the step: `angleDoubt` bounds how far. A turned pair
// then lies within Error(angleDoubt) of the library's sine and cosine of its
// own argument: the start's quick sine within kQuickSineError; each turn's
// products and sums round by at most 3.4e-16, and the library's sine and
// cosine of the step move it by at most 3.3e-16 more (with the library's own
// error, below 1e-15 a turn); and the turned angle lies off the argument by
// the start's and the argument's own distance from their multiples of the
// step.

#include <cstdint>

#include "tools/writers/quick_sine.h"

namespace writers {

template <class Argument>
class TurningSines {
 public:
  static constexpr uint32_t kTurnsPerStart = 32;

  static constexpr double Error(double angleDoubt) {
    return kQuickSineError + (kTurnsPerStart - 1) * 1e-15 + 2 * angleDoubt;
  }

  // argument(i) is the sweep's i-th argument, about i times step.
  TurningSines(Argument argument, double step) : argument_(argument), turn_{std::sin(step), std::cos(step)} {}

  // The sine and cosine of argument(i) for i = 0, 1, 2, ... in turn.
  SineCosine Next() {
    if (index_ % kTurnsPerStart == 0) {
      pair_ = QuickSineCosine(argument_(index_));
    } else {
      pair_ = {pair_.sine * turn_.cosine + pair_.cosine * turn_.sine,
               pair_.cosine * turn_.cosine - pair_.sine * turn_.sine};
    }
    ++index_;
    return pair_;
  }

 private:
  Argument argument_;
  SineCosine turn_;
  SineCosine pair_{};
  uint32_t index_ = 0;
};

}  // namespace writers
