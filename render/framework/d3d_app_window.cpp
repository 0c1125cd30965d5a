// The framework's look at the window's messages, and a resize of the window.

#include <algorithm>

#include "render/framework/d3d_app_state.h"

namespace {

// Failure exit shared by the steps of a resize. It tears down in the order the resize itself uses,
// the application's device objects, then the device, then the surfaces, and returns 0 for the
// caller to pass on.
int ResizeFailed() {
  D3DAppCallDestroyDevice();
  D3DAppReleaseDevice();
  D3DAppReleaseSurfaces();
  return 0;
}

// The buffers still serve a client of this size: it fits inside them and is
// at least half as large in both directions.
bool BuffersServe(int32_t width, int32_t height) {
  const D3DAppSize& buffers = D3DApp.BufferSize;
  // Buffers of 800 x 600 serve clients from 400 x 300 up to 800 x 600; a width of 399 fails
  // because 798 is below 800, so a much smaller window gets smaller buffers.
  return width <= buffers.Width && height <= buffers.Height && width * 2 >= buffers.Width &&
         height * 2 >= buffers.Height;
}

}  // namespace

int D3DAppFilterWindowMessage(int32_t* handled, intptr_t* result, void* window, uint32_t message,
                              platform::WPARAM wParam, platform::LPARAM lParam) {
  *handled = 0;
  *result = 0;
  // Messages that arrive before initialisation pass through unhandled, since there are no buffers
  // or device to act on yet.
  if (!D3DApp.bInitialised) return 1;
  D3DAppInfo& app = D3DApp.Info;
  bool fullscreenRunning = app.bFullscreen && !app.bPaused;
  switch (message) {
    case platform::WM_SIZE:
      if (D3DApp.bIgnoreSize) break;
      *handled = 1;
      return D3DAppHandleResize(result, window, message, wParam, lParam);
    case platform::WM_PAINT:
      if (!app.bFullscreen && app.bRenderingIsOK) D3DAppShowBackBuffer(D3DAPP_CLEARALL);
      D3DAppResetDirtyRects();
      *handled = 1;
      *result = 1;
      break;
    case platform::WM_ACTIVATEAPP:
      // The state is only noted; handled stays 0, so the message still gets its usual processing.
      app.bAppActive = wParam ? 1 : 0;
      break;
    case platform::WM_SETCURSOR:
      // The system cursor is hidden while fullscreen (see the fullscreen switch).
      if (fullscreenRunning) {
        *handled = 1;
        *result = 1;
      }
      break;
    case platform::WM_NCPAINT:
      if (fullscreenRunning) *handled = 1;
      break;
    case platform::WM_MOVING:
      if (app.bFullscreen) {
        *handled = 1;
        *result = 1;
      }
      break;
    default:
      break;
  }
  return 1;
}

int D3DAppHandleResize(intptr_t* result, void* window, uint32_t message, platform::WPARAM wParam,
                       platform::LPARAM lParam) {
  D3DAppInfo& app = D3DApp.Info;
  *result = 0;
  // Minimising only sets the flag and keeps the buffers. The next size message then takes the
  // branch below, which restores the surfaces and clears the flag.
  if (wParam == platform::SIZE_MINIMIZED) {
    app.bMinimized = 1;
    return 1;
  }
  if (app.bFullscreen || app.bMinimized) {
    D3DAppResetDirtyRects();
    D3DAppRestoreLostSurfaces();
    app.bMinimized = 0;
    return 1;
  }
  // Stays 0 until the last step succeeds, so a WM_PAINT in between, or after a failure, does not
  // show the back buffer.
  app.bRenderingIsOK = 0;
  D3DAppCallDestroyDevice();
  // The low word is the width and the high word the height, so 0x01E00280 gives 640 x 480. Each is
  // raised to at least 50, so a collapsed window still gets usable buffers.
  int32_t width = std::max(static_cast<int32_t>(lParam & 0xFFFF), 50);
  int32_t height = std::max(static_cast<int32_t>((lParam >> 16) & 0xFFFF), 50);
  if (BuffersServe(width, height)) {
    if (!D3DAppRestoreLostSurfaces()) return ResizeFailed();
  } else {
    D3DAppReleaseDevice();
    D3DAppReleaseSurfaces();
    // The order matters and the chain stops at the first failure: the device comes last, after the
    // buffers, palette and Z-buffer.
    if (!D3DAppCreateBuffers(window, width, height, app.WindowsDisplay.BPP, false) || !D3DAppCreatePalette() ||
        !D3DAppCreateZBuffer(width, height, app.CurDriver) || !D3DAppCreateDevice(app.CurDriver)) {
      return ResizeFailed();
    }
  }
  app.ClientSize = {width, height};
  if (!D3DAppCallCreateDevice(width, height) || !SetRenderState()) return ResizeFailed();
  D3DAppResetDirtyRects();
  app.bRenderingIsOK = 1;
  return 1;
}
