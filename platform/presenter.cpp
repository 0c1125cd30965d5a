/*
 * Shows finished RGB565 frames in the main window through one streaming texture, kept between
 * frames and remade when the renderer or frame size changes. Present checks the buffer, draws it
 * if there is a renderer, then records it; without a renderer the frame is still recorded and the
 * result is true.
 */
#include "platform/presenter.h"

#include <SDL.h>

#include "platform/event_source.h"
#include "platform/frame_capture.h"
#include "platform/sdl_window.h"

namespace platform {
namespace {

constexpr Uint32 kFramePeriodMs = 1000 / 60;

struct ScreenTexture {
  SDL_Texture* texture = nullptr;
  int width = 0;
  int height = 0;
  SDL_Renderer* owner = nullptr;
  Uint32 lastPresentTicks = 0;
};

ScreenTexture screen;

bool FitTexture(SDL_Renderer* renderer, int width, int height) {
  if (screen.texture && screen.owner == renderer && screen.width == width && screen.height == height) return true;
  // Destroying a renderer frees its textures, so one from a former owner is only forgotten here.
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

void PaceWithoutVsync() {
  Uint32 now = SDL_GetTicks();
  // Unsigned subtraction stays right when the tick counter wraps. The period is 16 ms in whole
  // numbers, so 10 ms elapsed gives a 6 ms delay.
  Uint32 elapsed = now - screen.lastPresentTicks;
  if (elapsed < kFramePeriodMs) SDL_Delay(kFramePeriodMs - elapsed);
  screen.lastPresentTicks = SDL_GetTicks();
}

void ShowInWindow(const PixelBuffer& rgb565) {
  SDL_Renderer* renderer = MainSdlRenderer();
  if (!renderer || !FitTexture(renderer, rgb565.width, rgb565.height)) return;
  SDL_UpdateTexture(screen.texture, nullptr, rgb565.bits, rgb565.pitch);
  SDL_RenderClear(renderer);
  SDL_RenderCopy(renderer, screen.texture, nullptr, nullptr);
  if (!MainRendererHasVsync()) PaceWithoutVsync();
  SDL_RenderPresent(renderer);
}

}  // namespace

bool Present(const PixelBuffer& rgb565) {
  if (!rgb565.bits || rgb565.width <= 0 || rgb565.height <= 0 || rgb565.bytesPerPixel != 2 ||
      rgb565.pitch < rgb565.width * 2) {
    return false;
  }
  ShowInWindow(rgb565);
  RememberShownFrame(rgb565);
  // Captures here only when no input script is set.
  if (!HasInputScript()) CaptureShownFrame(CurrentPass());
  return true;
}

}  // namespace platform
