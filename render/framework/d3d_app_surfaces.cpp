// The framework's surfaces: front and back buffer, palette and Z-buffer, and
// the display state they depend on.

#include <algorithm>

#include "platform/surface/display_device.h"
#include "platform/surface/display_modes.h"
#include "platform/surface/surface.h"
#include "platform/input/system_cursor.h"
#include "platform/window/window.h"
#include "render/framework/d3d_app_state.h"
#include "render/framework/render_context.h"

namespace {

// Records the result of a DirectX call; true when it failed, with the text set.
bool FailedWith(platform::SurfaceResult result, const char* format) {
  // Stored on success as well, so D3DAppLastError reflects the latest call passed through here.
  D3DAppLastError = result;
  if (!platform::Failed(result)) return false;
  D3DAppSetErrorString(format, D3DAppErrorToString(result));
  return true;
}

// Only the caps field is marked as valid; callers that fill in a size, depth or back buffer count
// must add the matching flag themselves.
platform::SurfaceDesc Describe(uint32_t caps) {
  platform::SurfaceDesc desc;
  desc.flags = platform::DescCaps;
  desc.caps = caps;
  return desc;
}

// Creates one complex primary surface with a single back buffer and then fetches that back buffer
// from the chain, so the two can be flipped.
int CreateFlippingBuffers() {
  D3DAppInfo& app = D3DApp.Info;
  platform::SurfaceDesc desc = Describe(platform::CapsPrimarySurface | platform::CapsFlip | platform::CapsComplex |
                                        platform::Caps3DDevice);
  desc.flags |= platform::DescBackBufferCount;
  desc.backBufferCount = 1;
  // The order matters: the second call goes through pFrontBuffer, which is set only once the first
  // has succeeded.
  if (FailedWith(D3DAppCreateSurface(desc, app.pFrontBuffer),
                 "CreateSurface for fullscreen flipping surface failed.\n%s") ||
      FailedWith(app.pFrontBuffer->GetAttachedSurface(platform::CapsBackBuffer, app.pBackBuffer),
                 "GetAttachedSurface failed to get back buffer.\n%s")) {
    return 0;
  }
  platform::SurfaceDesc back;
  if (FailedWith(app.pBackBuffer->GetSurfaceDesc(back), "Failed to get surface description of back buffer.\n%s")) {
    return 0;
  }
  // Read back from the finished surface, since the request did not say where the memory should be.
  // D3DAppShowBackBuffer uses this to choose between swapping and copying its dirty lists.
  app.bBackBufferInVideo = (back.caps & platform::CapsVideoMemory) ? 1 : 0;
  return 1;
}

int CreateWindowBuffers(int32_t width, int32_t height) {
  D3DAppInfo& app = D3DApp.Info;
  // The window's front buffer is as large as its client area.
  app.pDD->SetDisplayMode(width, height, 16);
  if (FailedWith(app.pDD->CreateSurface(Describe(platform::CapsPrimarySurface), app.pFrontBuffer),
                 "CreateSurface for window front buffer failed.\n%s")) {
    return 0;
  }
  // The back buffer is a separate offscreen surface rather than part of a flip chain, so a window
  // is presented by blitting. Unlike the front buffer, it goes through D3DAppCreateSurface and so
  // obeys bOnlySystemMemory.
  platform::SurfaceDesc desc = Describe(platform::CapsOffscreenPlain | platform::Caps3DDevice);
  desc.flags |= platform::DescWidth | platform::DescHeight;
  desc.width = width;
  desc.height = height;
  if (FailedWith(D3DAppCreateSurface(desc, app.pBackBuffer), "CreateSurface for window back buffer failed.\n%s")) {
    return 0;
  }
  platform::SurfaceDesc back;
  if (FailedWith(app.pBackBuffer->GetSurfaceDesc(back), "Failed to get surface description for back buffer.\n%s")) {
    return 0;
  }
  app.bBackBufferInVideo = (back.caps & platform::CapsVideoMemory) ? 1 : 0;
  return 1;
}

// Picks the deepest depth the mask offers: 0x0600 holds the 24-bit and 16-bit flags and gives 24.
// A mask with only the 1, 2 or 4-bit flags gives 0, which the caller treats as unsupported.
uint32_t ZBufferDepth(uint32_t depthMask) {
  if (depthMask & DDBD_32) return 32;
  if (depthMask & DDBD_24) return 24;
  if (depthMask & DDBD_16) return 16;
  if (depthMask & DDBD_8) return 8;
  return 0;
}

int FillBlack(platform::Surface* surface) {
  platform::BltFx fill;
  return surface->Blt(nullptr, nullptr, nullptr, platform::BltColorFill | platform::BltWait, &fill);
}

}  // namespace

// The description is taken by value, so forcing system memory does not alter the caller's copy.
// The video memory bit is removed first because the two placements exclude each other.
platform::SurfaceResult D3DAppCreateSurface(platform::SurfaceDesc desc, platform::Surface*& out) {
  if (D3DApp.Info.bOnlySystemMemory) {
    desc.caps = (desc.caps & ~platform::CapsVideoMemory) | platform::CapsSystemMemory;
  }
  return D3DApp.Info.pDD->CreateSurface(desc, out);
}

int D3DAppCreateBuffers(void* window, int32_t width, int32_t height, int32_t bpp, bool fullscreen) {
  D3DAppInfo& app = D3DApp.Info;
  // The old buffers go before new ones are made, so pointers to them held elsewhere are invalid
  // after this call, whether or not it succeeds.
  platform::ReleaseAndClear(app.pBackBuffer);
  platform::ReleaseAndClear(app.pFrontBuffer);
  // Keeps a nearly collapsed window from producing tiny or empty surfaces: a request for 30x600
  // becomes 50x600. BufferSize records the clamped size, not the requested one.
  width = std::max(width, 50);
  height = std::max(height, 50);
  D3DApp.BufferSize = {width, height};
  int made = fullscreen ? CreateFlippingBuffers() : CreateWindowBuffers(width, height);
  if (made && D3DAppClearBuffers()) return 1;
  // A half-made pair is not kept; this also covers a front buffer that was created before the back
  // buffer failed.
  platform::ReleaseAndClear(app.pBackBuffer);
  platform::ReleaseAndClear(app.pFrontBuffer);
  return 0;
}

int D3DAppCreatePalette() {
  platform::SurfaceDesc back;
  if (FailedWith(D3DApp.Info.pBackBuffer->GetSurfaceDesc(back),
                 "Failed to get surface description for back buffer for palettizing.\n%s")) {
    return 0;
  }
  // Our display surfaces are 16-bit, so no palette is ever attached.
  D3DApp.bPalettized = (back.pixelFormat.flags & platform::PixelPaletteIndexed8) ? 1 : 0;
  return 1;
}

// Needs an existing back buffer to attach to, and a driver that is a real index into Drivers;
// special values such as D3DAPP_YOUDECIDE must be resolved beforehand.
int D3DAppCreateZBuffer(int32_t width, int32_t height, int32_t driver) {
  D3DAppInfo& app = D3DApp.Info;
  platform::ReleaseAndClear(app.pZBuffer);
  const D3DAppDriver& chosen = app.Drivers[driver];
  // Doing without a Z-buffer is success, not failure: the old one has been released and pZBuffer
  // stays empty.
  if (!pRenderContext || !pRenderContext->bZBufferOn || !chosen.Desc.dwDeviceZBufferBitDepth) return 1;
  uint32_t depth = ZBufferDepth(chosen.Desc.dwDeviceZBufferBitDepth);
  if (!depth) {
    D3DAppSetErrorString("Unsupported Z-buffer depth requested by device.\n");
    return 0;
  }
  // Placement follows the driver, with video memory for hardware and system memory otherwise. The
  // surface is therefore created directly on the display device, bypassing the bOnlySystemMemory
  // override.
  platform::SurfaceDesc desc = Describe(platform::CapsZBuffer |
                                        (chosen.bIsHardware ? platform::CapsVideoMemory : platform::CapsSystemMemory));
  desc.flags |= platform::DescWidth | platform::DescHeight | platform::DescZBufferDepth;
  desc.width = width;
  desc.height = height;
  desc.zBufferDepth = static_cast<int>(depth);
  if (FailedWith(app.pDD->CreateSurface(desc, app.pZBuffer), "CreateSurface for Z-buffer failed.\n%s") ||
      FailedWith(app.pBackBuffer->AddAttachedSurface(app.pZBuffer), "AddAttachedBuffer failed for Z-Buffer.\n%s")) {
    platform::ReleaseAndClear(app.pZBuffer);
    return 0;
  }
  platform::SurfaceDesc made;
  if (FailedWith(app.pZBuffer->GetSurfaceDesc(made), "Failed to get surface description of Z buffer.\n%s")) {
    platform::ReleaseAndClear(app.pZBuffer);
    return 0;
  }
  // Checks where the surface really ended up. A hardware driver cannot use one outside video
  // memory, so that case is undone and reported as an error.
  app.bZBufferInVideo = (made.caps & platform::CapsVideoMemory) ? 1 : 0;
  if (chosen.bIsHardware && !app.bZBufferInVideo) {
    D3DAppSetErrorString("Could not fit the Z-buffer in video memory for this hardware device.\n");
    platform::ReleaseAndClear(app.pZBuffer);
    return 0;
  }
  return 1;
}

int D3DAppClearBuffers() {
  D3DAppInfo& app = D3DApp.Info;
  if (app.pFrontBuffer && FailedWith(FillBlack(app.pFrontBuffer), "Clearing the front buffer failed.\n%s")) {
    return 0;
  }
  // The second test avoids filling the same surface twice when both pointers refer to one.
  if (app.pBackBuffer && app.pBackBuffer != app.pFrontBuffer &&
      FailedWith(FillBlack(app.pBackBuffer), "Clearing the back buffer failed.\n%s")) {
    return 0;
  }
  return 1;
}

int D3DAppSetCoopLevel(void* window, bool fullscreen) {
  // Changing the window can set off size handling; the flag marks those changes as the framework's
  // own and is dropped again once they are done.
  D3DApp.bIgnoreSize = 1;
  platform::SetMainWindowFullscreen(fullscreen);
  platform::ShowSystemCursor(!fullscreen);
  D3DApp.bIgnoreSize = 0;
  D3DApp.Info.bFullscreen = fullscreen ? 1 : 0;
  return 1;
}

int D3DAppSetDisplayMode(int32_t width, int32_t height, int32_t bpp) {
  // ThisMode is filled in before the switch, so it already holds the requested mode while the
  // display call runs.
  D3DApp.Info.ThisMode.Width = width;
  D3DApp.Info.ThisMode.Height = height;
  D3DApp.Info.ThisMode.BPP = bpp;
  D3DApp.bIgnoreSize = 1;
  platform::SurfaceResult result = D3DApp.Info.pDD->SetDisplayMode(width, height, bpp);
  D3DApp.bIgnoreSize = 0;
  D3DAppLastError = result;
  if (!platform::Failed(result)) return 1;
  D3DAppSetErrorString("SetDisplayMode to %dx%dx%d failed\n%s", width, height, bpp, D3DAppErrorToString(result));
  return 0;
}

int D3DAppRestoreDisplayMode() {
  // Our display modes live inside the window: the desktop never changed.
  return 1;
}

void D3DAppReleaseSurfaces() {
  D3DAppInfo& app = D3DApp.Info;
  // Released in reverse order of creation: the Z-buffer is attached to the back buffer, and in
  // fullscreen the back buffer belongs to the front buffer's chain.
  platform::ReleaseAndClear(app.pZBuffer);
  platform::ReleaseAndClear(app.pBackBuffer);
  platform::ReleaseAndClear(app.pFrontBuffer);
}
