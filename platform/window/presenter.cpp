#include "platform/window/presenter.h"

#include <SDL.h>

#include "platform/input/event_source.h"
#include "platform/window/frame_capture.h"
#include "platform/window/sdl_window.h"

namespace platform {
namespace {

constexpr Uint32 kFramePeriodMs = 1000 / 60;

struct Screen {
  SDL_Texture* texture = nullptr;
  SDL_Renderer* owner = nullptr;
  int width = 0;
  int height = 0;
  Uint32 lastShowTicks = 0;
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

bool FramePeriodPassed() { return SDL_GetTicks() - screen.lastShowTicks >= kFramePeriodMs; }

void ShowInWindow() {
  SDL_Renderer* renderer = MainSdlRenderer();
  screen.waitingToShow = false;
  if (!renderer || !screen.texture || screen.owner != renderer) return;
  if (!MainRendererHasVsync() && !FramePeriodPassed()) {
    SDL_Delay(kFramePeriodMs - (SDL_GetTicks() - screen.lastShowTicks));
  }
  SDL_RenderClear(renderer);
  SDL_RenderCopy(renderer, screen.texture, nullptr, nullptr);
  SDL_RenderPresent(renderer);
  screen.lastShowTicks = SDL_GetTicks();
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
  if (screen.waitingToShow && FramePeriodPassed()) ShowInWindow();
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
