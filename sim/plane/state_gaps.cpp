/*
 * Compares the stamps of two successive states and writes one debug line when they lie too far
 * apart.
 */
#include "sim/plane/state_gaps.h"

#include <cstdio>

#include "platform/debug_trace.h"

namespace {

constexpr float kLongestStateGap = 2.0f;

// A previous stamp of 0 or less counts as no earlier state, so nothing is traced. After 10.0, a
// stamp of 12.0 passes and 12.5 is a gap.
bool LongGap(float previous, float stamp) { return previous > 0 && stamp - previous > kLongestStateGap; }

}  // namespace

void TraceSilence(int32_t slot, float previous, float stamp) {
  if (!LongGap(previous, stamp)) return;
  char line[80];
  std::snprintf(line, sizeof line, "STA - slot %d silent from %.3f until %.3f\n", slot, double(previous),
                double(stamp));
  platform::OutputDebugTrace(line);
}

void TraceLateOwnState(float previous, float stamp) {
  if (!LongGap(previous, stamp)) return;
  char line[80];
  std::snprintf(line, sizeof line, "NET - own state sent %.1f s after the last until %.3f\n",
                double(stamp - previous), double(stamp));
  platform::OutputDebugTrace(line);
}
