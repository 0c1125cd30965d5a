#pragma once
// The pace of pictures shown in a window: at most 60 a second, whatever the
// display's refresh. The main loop makes one pass per shown picture and the
// flight model's control loops are tuned for steps of 1/60 s, so a faster
// display must not make the passes, and so their steps, shorter.
//
// Each show falls due one period after the one before, counted from when the
// earlier one fell due rather than from when it appeared, so that a display's
// vsync, which holds a picture back to the next refresh, cannot stretch the
// period (a 60 Hz display keeps every refresh) nor a 144 Hz one shorten it
// (it shows on the refresh after each due time, 60 a second on average). A
// pass that comes late shows at once and the count starts again from it, so
// slow passes are not followed by a burst.

namespace platform {

inline constexpr double kShowPeriodMs = 1000.0 / 60.0;

struct ShowSlot {
  double waitMs = 0;  // to wait before showing
  double dueMs = 0;   // when this show falls due: the next one is counted from it
};

// The slot of the next show at nowMs, the previous one having fallen due at
// lastDueMs (both on one clock).
ShowSlot NextShowSlot(double nowMs, double lastDueMs);

}  // namespace platform
