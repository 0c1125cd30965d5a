#pragma once
// The millisecond clock: timeGetTime and GetTickCount both answer milliseconds
// since program start from one monotonic clock. With KELVO_FIXED_STEP_MS=N the
// clock instead advances exactly N ms per pass of the main loop, so a run is
// reproducible.

#include <cstdint>

namespace platform {

uint32_t TimeGetTime();
uint32_t GetTickCount();
// Milliseconds of the machine's monotonic clock, the same for every process
// of the machine (for traces that runs compare); never fixed-step.
uint64_t MonotonicMs();

// Whether the clock advances by a fixed step per pass.
bool ClockStepIsFixed();

// Called once at the start of each main-loop pass (by the event source).
void AdvanceClockOnePass();

// Test control: a fixed step of stepMs per pass (0 = the real clock), with the
// clock set back to 0.
void SetFixedClockStep(uint32_t stepMs);

}  // namespace platform
