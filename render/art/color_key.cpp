#include "render/art/color_key.h"

#include <cstring>

#include "platform/surface/blitter.h"
#include "platform/text/gdi_context.h"
#include "platform/surface/surface.h"

namespace {

constexpr platform::ColorRef kNoColor = 0xFFFFFFFF;
// A surface still busy with an earlier blit is asked again, this many times.
constexpr int kLockAttempts = 1000;

platform::SurfaceResult LockFirstPixel(platform::Surface* surface, platform::PixelBuffer& pixels) {
  platform::SurfaceResult result = platform::SurfaceStillDrawing;
  for (int attempt = 0; attempt < kLockAttempts && result == platform::SurfaceStillDrawing; ++attempt)
    result = surface->Lock(nullptr, pixels, platform::LockWait);
  return result;
}

// Lets GDI write `color` at (0, 0); false when the surface gives no context.
bool DrawFirstPixel(platform::Surface* surface, platform::ColorRef color) {
  platform::DeviceContext* context = nullptr;
  if (platform::Failed(surface->GetDC(context))) return false;
  context->SetPixel(0, 0, color);
  surface->ReleaseDC(context);
  return true;
}

}  // namespace

uint32_t dd_color_match(platform::Surface* surface, platform::ColorRef color) {
  if (!surface) return kNoColor;
  // The first pixel is saved and put back as raw bytes, so formats with
  // alpha or a palette get exactly their old pixel back.
  uint8_t saved[4] = {};
  bool drawn = false;
  if (color != kNoColor) {
    platform::PixelBuffer pixels;
    if (!platform::Failed(LockFirstPixel(surface, pixels))) {
      std::memcpy(saved, pixels.bits, size_t(pixels.bytesPerPixel));
      surface->Unlock();
      drawn = DrawFirstPixel(surface, color);
    }
  }
  platform::PixelBuffer pixels;
  if (platform::Failed(LockFirstPixel(surface, pixels))) return kNoColor;
  uint32_t first = 0;
  for (int i = 0; i < pixels.bytesPerPixel; ++i) first |= uint32_t(pixels.bits[i]) << (8 * i);
  if (drawn) std::memcpy(pixels.bits, saved, size_t(pixels.bytesPerPixel));
  surface->Unlock();
  return platform::MaskToDepth(first, pixels.bytesPerPixel);
}

platform::SurfaceResult dd_set_color_key(platform::Surface* surface, platform::ColorRef color) {
  if (!surface) return platform::SurfaceInvalidParams;
  uint32_t value = dd_color_match(surface, color);
  platform::ColorKey key{value, value};
  return surface->SetColorKey(platform::ColorKeySourceBlt, &key);
}
