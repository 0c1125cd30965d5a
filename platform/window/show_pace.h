#pragma once
// The pace of pictures shown in a window: 60 a second, whatever the
// display's refresh. The main loop makes one pass per shown picture and the
// flight model's control loops are tuned for steps of 1/60 s, so a faster
// display must not make the passes, and so their steps, shorter, nor may a
// late wake-up make them fewer.
//
// Shows fall due one period apart, each counted from when the one before
// fell due rather than from when it appeared, so the count keeps 60 a second
// on average whatever the sleeps and the refreshes do. A show may be made a
// little before it falls due (`earlyMs`): under vsync the present waits for
// the refresh after it, and a present made half a period early catches its
// refresh even when the sleep before it woke a few milliseconds late, where
// one made on the due time would miss it and wait a whole refresh. A pass
// that ends late shows at once and keeps the count, so the next show falls
// due sooner and the lost time is made up; only a pass more than a tenth of
// a second late starts the count again from itself, so a slow stretch is not
// followed by a long burst.

namespace platform {

inline constexpr double kShowPeriodMs = 1000.0 / 60.0;
// The most a pass may be late and still be made up for: a busy machine
// holds a pass 50-90 ms now and then (the window's picture waits for its
// turn on the processor), and a pass made up costs nothing where the passes
// after it show as soon as they are done.
inline constexpr double kCatchUpPeriods = 6;
// How early a show may be made under vsync.
inline constexpr double kVsyncEarlyMs = kShowPeriodMs / 2;

struct ShowSlot {
  double waitMs = 0;  // to wait before showing
  double dueMs = 0;   // when this show falls due: the next one is counted from it
};

// The slot of the next show at nowMs, the previous one having fallen due at
// lastDueMs (both on one clock), a show being allowed earlyMs before it
// falls due.
ShowSlot NextShowSlot(double nowMs, double lastDueMs, double earlyMs);

}  // namespace platform
