#include "platform/window/show_pace.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using platform::kShowPeriodMs;
using platform::NextShowSlot;
using platform::ShowSlot;

TEST(ShowPace, WaitsOutTheRestOfTheSixtiethFromTheLastDueTime) {
  struct Case {
    const char* name;
    double nowMs, lastDueMs, waitMs, dueMs;
  };
  const double p = kShowPeriodMs;
  const Case cases[] = {
      {"a 60 Hz pass of 5 ms", 1005, 1000, p - 5, 1000 + p},
      // vsync showed the last picture on the next 144 Hz refresh, 6.9 ms late
      {"a 144 Hz refresh after the due time", 1000 + 6.944 + 2, 1000, p - 6.944 - 2, 1000 + p},
      {"a pass ending exactly on the due time", 1000 + p, 1000, 0, 1000 + p},
      {"a slow pass shows at once and is counted from", 1025, 1000, 0, 1025},
      {"the first show of a run", 5000, 0, 0, 5000},
  };
  for (const Case& c : cases) {
    const ShowSlot slot = NextShowSlot(c.nowMs, c.lastDueMs);
    EXPECT_NEAR(slot.waitMs, c.waitMs, 1e-9) << c.name;
    EXPECT_NEAR(slot.dueMs, c.dueMs, 1e-9) << c.name;
  }
}

// Ten seconds of passes on a display: each pass works, waits for its slot in
// whole milliseconds as the presenter sleeps, and with vsync its picture
// appears only on the next refresh, where the next pass begins.
int ShowsInTenSeconds(double refreshHz, double passWorkMs) {
  const double refreshMs = refreshHz > 0 ? 1000.0 / refreshHz : 0;
  double clock = 0, lastDue = 0;
  int shows = 0;
  for (;;) {
    clock += passWorkMs;
    const ShowSlot slot = NextShowSlot(clock, lastDue);
    clock += std::ceil(slot.waitMs);
    if (refreshMs > 0) clock = std::ceil(clock / refreshMs) * refreshMs;
    if (clock > 10000) return shows;
    lastDue = slot.dueMs;
    ++shows;
  }
}

TEST(ShowPace, AtMostSixtyShowsASecondOnAnyDisplay) {
  struct Case {
    double refreshHz;  // 0: no vsync
    double passWorkMs;
    int fewest, most;
  };
  const Case cases[] = {
      {0, 2, 598, 600},        // no vsync
      {60, 2, 598, 600},       // every refresh kept
      {60, 12, 598, 600},      // a busy pass still makes its refresh
      {59.94, 2, 597, 600},    // a display a little slower than 60 Hz
      {75, 2, 598, 600},       //
      {120, 2, 598, 600},      // every other refresh
      {144, 2, 598, 600},      // two or three refreshes a show
      {240, 2, 598, 600},      //
      {0, 25, 398, 400},       // slow passes wait for nothing
  };
  for (const Case& c : cases) {
    const int shows = ShowsInTenSeconds(c.refreshHz, c.passWorkMs);
    EXPECT_GE(shows, c.fewest) << c.refreshHz << " Hz, passes of " << c.passWorkMs << " ms";
    EXPECT_LE(shows, c.most) << c.refreshHz << " Hz, passes of " << c.passWorkMs << " ms";
  }
}

}  // namespace
