#include "platform/window/presenter.h"

#include <SDL.h>

#include <chrono>
#include <thread>

#include "platform/input/event_source.h"
#include "platform/window/frame_capture.h"
#include "platform/window/sdl_window.h"
#include "platform/window/show_pace.h"

namespace platform {
namespace {

struct Screen {
  SDL_Texture* texture = nullptr;
  SDL_Renderer* owner = nullptr;
  int width = 0;
  int height = 0;
  double lastDueMs = 0;  // when the last show fell due
  bool waitingToShow = false;  // presented but not shown in the window yet
  bool presentedThisPass = false;
  bool hasPicture = false;  // a picture was presented in this run
};

Screen screen;

bool FitTexture(SDL_Renderer* renderer, int width, int height) {
  if (screen.texture && screen.owner == renderer && screen.width == width && screen.height == height) return true;
  if (screen.texture && screen.owner == renderer) SDL_DestroyTexture(screen.texture);
  screen.texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGB565, SDL_TEXTUREACCESS_STREAMING, width, height);
  screen.owner = renderer;
  screen.width = width;
  screen.height = height;
  // The logical size keeps the aspect (black bars) and maps mouse positions
  // back to frame pixels.
  SDL_RenderSetLogicalSize(renderer, width, height);
  return screen.texture != nullptr;
}

double NowMs() { return double(SDL_GetPerformanceCounter()) * 1000.0 / double(SDL_GetPerformanceFrequency()); }

// Under vsync a show is made up to kVsyncEarlyMs before it falls due: its
// present then waits for the refresh.
ShowSlot NextSlot() {
  return NextShowSlot(NowMs(), screen.lastDueMs, MainRendererHasVsync() ? kVsyncEarlyMs : 0.0);
}

bool ShowIsDue() { return NextSlot().waitMs <= 0; }

// The last part of a wait is spent awake, watching the clock: a sleep ends
// after the timer's slack and when the scheduler next runs the thread, often
// a millisecond or more late on a busy machine. Yielding the processor there
// instead would hand it to a busy neighbour for a whole time slice.
constexpr double kAwakeMs = 0.5;

void WaitMs(double waitMs) {
  const double until = NowMs() + waitMs;
  if (waitMs > kAwakeMs) std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(waitMs - kAwakeMs));
  while (NowMs() < until) {
  }
}

// Waits for the show's slot with or without vsync: vsync alone would let a
// display faster than 60 Hz run the passes faster.
void ShowInWindow() {
  SDL_Renderer* renderer = MainSdlRenderer();
  screen.waitingToShow = false;
  if (!renderer || !screen.texture || screen.owner != renderer) return;
  const ShowSlot slot = NextSlot();
  if (slot.waitMs > 0) WaitMs(slot.waitMs);
  SDL_RenderClear(renderer);
  SDL_RenderCopy(renderer, screen.texture, nullptr, nullptr);
  SDL_RenderPresent(renderer);
  screen.lastDueMs = slot.dueMs;
}

void UploadToWindow(const PixelBuffer& rgb565) {
  SDL_Renderer* renderer = MainSdlRenderer();
  if (!renderer || !FitTexture(renderer, rgb565.width, rgb565.height)) return;
  SDL_UpdateTexture(screen.texture, nullptr, rgb565.bits, rgb565.pitch);
  screen.waitingToShow = true;
}

}  // namespace

bool Present(const PixelBuffer& rgb565) {
  if (!rgb565.bits || rgb565.width <= 0 || rgb565.height <= 0 || rgb565.bytesPerPixel != 2 ||
      rgb565.pitch < rgb565.width * 2) {
    return false;
  }
  UploadToWindow(rgb565);
  RememberShownFrame(rgb565);
  screen.presentedThisPass = true;
  screen.hasPicture = true;
  // Without a script every presented frame is captured, named by the pass;
  // a later picture of the same pass replaces the file.
  if (!HasInputScript()) CaptureShownFrame(CurrentPass());
  if (screen.waitingToShow && ShowIsDue()) ShowInWindow();
  return true;
}

void ShowLastPictureAgain() {
  if (!screen.hasPicture) return;
  screen.waitingToShow = screen.texture != nullptr;
  screen.presentedThisPass = true;
}

bool FinishPassPresentation() {
  if (screen.waitingToShow) ShowInWindow();
  const bool presented = screen.presentedThisPass;
  screen.presentedThisPass = false;
  return presented;
}

}  // namespace platform
