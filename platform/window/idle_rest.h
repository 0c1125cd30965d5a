#pragma once
// Giving the processor back: a main-loop pass that took no message and
// showed no picture (an unchanged menu page) waits up to one display refresh
// for the next event instead of spinning straight into the next pass.
//
// Only runs paced by real time rest: a window on the real clock, without an
// input script or KELVO_PASS_MS. Headless runs do not, so that test runs keep
// their speed, unless KELVO_IDLE_REST=1 asks for it (to measure the program
// at rest without a display). Fixed-step and scripted runs never rest, so
// their timing stays exactly as it was.

#include <cstdint>

namespace platform {

// Whether idle passes of this run rest.
bool IdlePassesRest();

// Waits up to one display refresh for an event; the event stays queued for
// the next pass.
void RestUntilEventOrRefresh();

// The display's refresh period in whole milliseconds (60 Hz when the display
// does not say).
uint32_t DisplayRefreshMs();

// Test seam: the wait the rest uses, given the longest wait in milliseconds
// (nullptr: SDL's event wait). Returns the wait that was set before.
using EventWait = void (*)(uint32_t timeoutMs);
EventWait SetEventWait(EventWait wait);

// Test control: headless idle passes rest (as KELVO_IDLE_REST=1 makes them)
// or not.
void SetHeadlessIdleRest(bool rest);

}  // namespace platform
