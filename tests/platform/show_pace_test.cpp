#include "platform/window/show_pace.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

namespace {

using platform::kShowPeriodMs;
using platform::kVsyncEarlyMs;
using platform::NextShowSlot;
using platform::ShowSlot;

TEST(ShowPace, WaitsForTheDueTimeCountedFromTheLastOne) {
  struct Case {
    const char* name;
    double nowMs, lastDueMs, earlyMs, waitMs, dueMs;
  };
  const double p = kShowPeriodMs;
  const Case cases[] = {
      {"a 60 Hz pass of 5 ms", 1005, 1000, 0, p - 5, 1000 + p},
      // vsync showed the last picture on the next 144 Hz refresh, 6.9 ms late
      {"a 144 Hz refresh after the due time", 1000 + 6.944 + 2, 1000, 0, p - 6.944 - 2, 1000 + p},
      {"a pass ending exactly on the due time", 1000 + p, 1000, 0, 0, 1000 + p},
      {"a late pass shows at once and keeps the count", 1025, 1000, 0, 0, 1000 + p},
      {"a pass six periods late keeps the count", 1000 + 6.9 * p, 1000, 0, 0, 1000 + p},
      {"a pass more than a tenth of a second late starts the count anew", 1125, 1000, 0, 0, 1125},
      {"the first show of a run", 5000, 0, 0, 0, 5000},
      {"under vsync, waits only to half a period before", 1005, 1000, kVsyncEarlyMs, p / 2 - 5, 1000 + p},
      {"under vsync, half a period before is soon enough", 1000 + p / 2 + 1, 1000, kVsyncEarlyMs, 0, 1000 + p},
  };
  for (const Case& c : cases) {
    const ShowSlot slot = NextShowSlot(c.nowMs, c.lastDueMs, c.earlyMs);
    EXPECT_NEAR(slot.waitMs, c.waitMs, 1e-9) << c.name;
    EXPECT_NEAR(slot.dueMs, c.dueMs, 1e-9) << c.name;
  }
}

// How a present meets the display: at once (no vsync); on the next refresh
// of a display (vsync); or, where the renderer cannot wait for a refresh (a
// bare X server), SDL's stand-in wait, which keeps presents at least 16 ms
// apart on its own millisecond timeline and does not wait after a late one.
enum class Present { AtOnce, OnRefresh, SdlStandIn };

struct Display {
  Present present;
  double refreshHz;
};

// The time a present made at clock returns.
class Screen {
 public:
  explicit Screen(Display display) : display_(display) {}

  double PresentAt(double clock) {
    if (display_.present == Present::OnRefresh) {
      const double refreshMs = 1000.0 / display_.refreshHz;
      return std::floor(clock / refreshMs + 1) * refreshMs;
    }
    if (display_.present == Present::AtOnce) return clock;
    constexpr int64_t kSdlIntervalMs = 1000 / 60;
    int64_t ticks = int64_t(clock);
    if (ticks - lastPresent_ < kSdlIntervalMs) {
      clock += double(kSdlIntervalMs - (ticks - lastPresent_));
      ticks = int64_t(clock);
    }
    const int64_t elapsed = ticks - lastPresent_;
    lastPresent_ = elapsed > 1000 ? ticks : lastPresent_ + elapsed / kSdlIntervalMs * kSdlIntervalMs;
    return clock;
  }

 private:
  Display display_;
  int64_t lastPresent_ = -100000;
};

// How another program takes the processor from the passes: a sleep wakes
// up to wakeLateMs late, and every stallEvery-th pass is held stallMs more.
struct Load {
  double wakeLateMs = 0;
  int stallEvery = 0;  // 0: never
  double stallMs = 0;
};

// Ten seconds of passes on a display: each pass works (passWorkMs and up to
// 2 ms more), waits for its slot, and presents; the next pass begins when the
// present returns.
int ShowsInTenSeconds(Display display, double passWorkMs, Load load) {
  Screen screen(display);
  const double earlyMs = display.present == Present::AtOnce ? 0 : kVsyncEarlyMs;
  double clock = 0, lastDue = 0;
  uint32_t seed = 12345;
  auto upTo = [&seed](double most) {
    seed = seed * 1664525u + 1013904223u;
    return most * double(seed >> 8) / double(1u << 24);
  };
  int shows = 0;
  for (;;) {
    clock += passWorkMs + upTo(2);
    if (load.stallEvery && shows % load.stallEvery == load.stallEvery - 1) clock += load.stallMs;
    const ShowSlot slot = NextShowSlot(clock, lastDue, earlyMs);
    if (slot.waitMs > 0) clock += slot.waitMs + upTo(load.wakeLateMs);
    clock = screen.PresentAt(clock);
    if (clock > 10000) return shows;
    lastDue = slot.dueMs;
    ++shows;
  }
}

TEST(ShowPace, SixtyShowsASecondOnAnyDisplayWithinOnePercent) {
  struct Case {
    Display display;
    double passWorkMs;
    Load load;
    int fewest, most;
  };
  constexpr Display kNoVsync{Present::AtOnce, 0};
  constexpr Display kSdlStandIn{Present::SdlStandIn, 60};
  constexpr Load kIdle{};
  constexpr Load kLateWakeUps{6};
  constexpr Load kStalls{4, 10, 20};  // a pass in ten held 20 ms
  // a busy machine: the window's picture held 70 ms twice a second
  constexpr Load kLongStalls{4, 30, 70};
  const Case cases[] = {
      {kNoVsync, 2, kIdle, 598, 600},
      {kNoVsync, 2, kLateWakeUps, 594, 600},
      {kNoVsync, 2, kStalls, 594, 600},                      // the stalls are made up
      {kNoVsync, 5, kLongStalls, 594, 600},                  // and longer ones
      {{Present::OnRefresh, 60}, 2, kIdle, 598, 600},        // every refresh kept
      {{Present::OnRefresh, 60}, 12, kIdle, 598, 600},       // a busy pass still makes its refresh
      {{Present::OnRefresh, 60}, 2, kLateWakeUps, 594, 600}, // a late wake-up still makes it
      {{Present::OnRefresh, 60}, 12, {4}, 594, 600},         //
      {{Present::OnRefresh, 59.94}, 2, kIdle, 597, 600},     // a display a little slower than 60 Hz
      {{Present::OnRefresh, 59.94}, 2, kLateWakeUps, 593, 600},
      {{Present::OnRefresh, 75}, 2, kIdle, 598, 600},
      {{Present::OnRefresh, 75}, 2, kLateWakeUps, 594, 600},
      {{Present::OnRefresh, 120}, 2, kIdle, 598, 600},       // every other refresh
      {{Present::OnRefresh, 120}, 2, kStalls, 594, 600},
      {{Present::OnRefresh, 144}, 2, kIdle, 598, 600},       // two or three refreshes a show
      {{Present::OnRefresh, 144}, 2, kLateWakeUps, 594, 600},
      {{Present::OnRefresh, 144}, 2, kStalls, 594, 600},
      {{Present::OnRefresh, 240}, 2, kIdle, 598, 600},
      {kSdlStandIn, 2, kIdle, 598, 600},                     // SDL's own wait would make 62.5
      {kSdlStandIn, 2, kLateWakeUps, 594, 600},
      {kSdlStandIn, 2, kStalls, 594, 600},
      {kSdlStandIn, 12, {4}, 594, 600},
      {kNoVsync, 25, kIdle, 370, 400},                       // slow passes wait for nothing
      {{Present::OnRefresh, 60}, 25, kIdle, 298, 300},       // nor under vsync: every other refresh
  };
  for (const Case& c : cases) {
    const int shows = ShowsInTenSeconds(c.display, c.passWorkMs, c.load);
    const std::string name = std::to_string(int(c.display.present)) + " at " + std::to_string(c.display.refreshHz) +
                             " Hz, passes of " + std::to_string(c.passWorkMs) + " ms, waking up to " +
                             std::to_string(c.load.wakeLateMs) + " ms late, stalls of " +
                             std::to_string(c.load.stallMs) + " ms";
    EXPECT_GE(shows, c.fewest) << name;
    EXPECT_LE(shows, c.most) << name;
  }
}

}  // namespace
