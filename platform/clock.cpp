/*
 * Answers the program's time either from the steady clock or from a counter that moves only when
 * AdvanceClockOnePass is called. A nonzero fixedStepMs selects the counter, so time stands still
 * within a pass.
 */
#include "platform/clock.h"

#include <chrono>

#include "platform/window/run_settings.h"

namespace platform {
namespace {

using SteadyClock = std::chrono::steady_clock;

// Built at the first call that needs it: real time counts from then, and the run settings are read
// at that moment.
struct ClockState {
  SteadyClock::time_point start = SteadyClock::now();
  uint32_t fixedStepMs = GetRunSettings().fixedStepMs;
  uint32_t fixedNowMs = 0;
};

ClockState& State() {
  static ClockState state;
  return state;
}

}  // namespace

uint32_t TimeGetTime() {
  ClockState& state = State();
  if (state.fixedStepMs != 0) return state.fixedNowMs;
  auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(SteadyClock::now() - state.start);
  // Wraps after 49.7 days, as the Windows counter does.
  return static_cast<uint32_t>(elapsed.count());
}

uint32_t GetTickCount() { return TimeGetTime(); }

uint64_t MonotonicMs() {
  return static_cast<uint64_t>(
      std::chrono::duration_cast<std::chrono::milliseconds>(SteadyClock::now().time_since_epoch()).count());
}

bool ClockStepIsFixed() { return State().fixedStepMs != 0; }

void AdvanceClockOnePass() {
  ClockState& state = State();
  // With the real clock the step is 0 and this changes nothing.
  state.fixedNowMs += state.fixedStepMs;
}

void SetFixedClockStep(uint32_t stepMs) {
  ClockState& state = State();
  state.fixedStepMs = stepMs;
  state.fixedNowMs = 0;
}

}  // namespace platform
