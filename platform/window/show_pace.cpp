/*
 * Works out the next show's due time and wait from the times passed in, keeping no state.
 */
#include "platform/window/show_pace.h"

#include <algorithm>

namespace platform {

ShowSlot NextShowSlot(double nowMs, double lastDueMs, double earlyMs) {
  double due = lastDueMs + kShowPeriodMs;
  // Six periods are 100 ms: a show due at 1000 keeps that time when reached at 1090, but at 1101
  // falls due at 1101.
  if (nowMs > due + kCatchUpPeriods * kShowPeriodMs) due = nowMs;
  return {std::max(0.0, due - earlyMs - nowMs), due};
}

}  // namespace platform
