/*
 * Decides whether an idle pass may rest, and rests through a replaceable wait function limited to
 * one display refresh. The setters and the rest share one state, built from the run settings on
 * first use. RestUntilEventOrRefresh does not ask IdlePassesRest itself, so the caller has to.
 */
#include "platform/window/idle_rest.h"

#include <SDL.h>

#include "platform/clock.h"
#include "platform/input/event_source.h"
#include "platform/window/headless.h"
#include "platform/window/run_settings.h"
#include "platform/window/sdl_window.h"

namespace platform {
namespace {

constexpr int kFallbackRefreshHz = 60;

// SDL's dummy video driver (headless) brings no events, and SDL's wait would
// poll it every millisecond: a headless rest just sleeps.
void WaitForSdlEvent(uint32_t timeoutMs) {
  if (IsHeadless() || !SDL_WasInit(SDL_INIT_EVENTS)) {
    SDL_Delay(timeoutMs);
  } else {
    // With a null event pointer SDL leaves the event in its queue.
    SDL_WaitEventTimeout(nullptr, static_cast<int>(timeoutMs));
  }
}

struct IdleRestState {
  EventWait wait = WaitForSdlEvent;
  bool headlessRest = GetRunSettings().headlessIdleRest;
};

IdleRestState& State() {
  static IdleRestState state;
  return state;
}

}  // namespace

bool IdlePassesRest() {
  if (ClockStepIsFixed() || HasInputScript() || GetRunSettings().minPassMs != 0) return false;
  return !IsHeadless() || State().headlessRest;
}

void RestUntilEventOrRefresh() { State().wait(DisplayRefreshMs()); }

uint32_t DisplayRefreshMs() {
  SDL_DisplayMode mode{};
  SDL_Window* window = MainSdlWindow();
  int refreshHz = kFallbackRefreshHz;
  // SDL gives a rate of 0 when it does not know it; the check also keeps the division below from
  // dividing by zero.
  if (window && SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window), &mode) == 0 && mode.refresh_rate > 0) {
    refreshHz = mode.refresh_rate;
  }
  // Rounds down: 60 Hz gives 16 ms, 144 Hz gives 6 ms.
  return static_cast<uint32_t>(1000 / refreshHz);
}

EventWait SetEventWait(EventWait wait) {
  EventWait before = State().wait;
  // Null puts SDL's wait back, so the stored pointer can be called without a check.
  State().wait = wait ? wait : WaitForSdlEvent;
  return before;
}

void SetHeadlessIdleRest(bool rest) { State().headlessRest = rest; }

}  // namespace platform
