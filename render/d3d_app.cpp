/*
 * Keeps a 16-bit back buffer in ordinary memory and hands it to the platform presenter, behind an
 * interface of device callbacks, display modes and status flags. One global state holds
 * everything. D3DAppCreate resets it, makes the buffer and runs the application's create callback,
 * and only then allows clearing and showing. Changing the mode or the window size replaces the
 * buffer. Releasing runs the destroy callback and empties the buffer, after which presenting does
 * nothing. Most failures return 0 and leave a text for D3DAppLastErrorString.
 */
#include "render/d3d_app.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/pixel_buffer.h"
#include "platform/presenter.h"
#include "platform/window.h"

namespace {

constexpr const char* kPrimaryDisplay = "Primary Display Driver";
constexpr int32_t kMaxDirtyRects = 30;

struct Framework {
  D3DAppInfo info;
  D3DAppRenderState renderState;
  D3DAppDeviceCreateCallback onCreate = nullptr;
  D3DAppDeviceDestroyCallback onDestroy = nullptr;
  void* createContext = nullptr;
  void* destroyContext = nullptr;
  // Set while a destroy callback is still owed.
  bool deviceMade = false;
  std::vector<uint16_t> backBuffer;
  std::vector<D3DAppRect> dirtyRects;
  char lastError[512] = "";
};

// D3DAppCreate gives out a pointer to the info in here. A reset assigns in place, so that pointer
// stays valid but its contents change.
Framework framework;

void AddDisplayModes(D3DAppInfo& info) {
  // Sorted by depth, then width, then height, each descending.
  info.Modes[0] = {640, 480, 16, 1};
  info.Modes[1] = {640, 400, 16, 1};
  info.NumModes = 2;
  info.CurMode = 0;
  info.ThisMode = info.Modes[0];
}

// The old picture is lost, and pointers into the old buffer may dangle. The width is widened
// before the multiplication so the product is not computed in 32 bits on a 64-bit build; 640 by
// 480 gives 307200 pixels.
void MakeBackBuffer(int32_t width, int32_t height) {
  framework.info.ClientSize = {width, height};
  framework.backBuffer.assign(static_cast<size_t>(width) * height, 0);
  framework.dirtyRects.assign(1, D3DAppRect{0, 0, width, height});
}

platform::PixelBuffer BackBufferPixels() {
  platform::PixelBuffer pixels;
  pixels.bits = reinterpret_cast<uint8_t*>(framework.backBuffer.data());
  pixels.width = framework.info.ClientSize.Width;
  pixels.height = framework.info.ClientSize.Height;
  // The pitch counts bytes, two for each pixel: 640 pixels make 1280.
  pixels.pitch = pixels.width * 2;
  return pixels;
}

// The flag is cleared before the callback runs, so a repeated or nested call returns 1 without
// running it twice. Having no callback counts as success.
int CallDestroyDevice() {
  if (!framework.deviceMade) return 1;
  framework.deviceMade = false;
  return framework.onDestroy ? framework.onDestroy(framework.destroyContext) : 1;
}

int CreateDevice(int32_t width, int32_t height) {
  MakeBackBuffer(width, height);
  void* viewport = nullptr;
  // Set before the create callback, so that when it fails partway D3DAppCreate still runs the
  // destroy callback to clean up.
  framework.deviceMade = true;
  if (framework.onCreate && !framework.onCreate(width, height, &viewport, framework.createContext)) {
    D3DAppSetErrorString("The application's device-create callback failed.\n");
    return 0;
  }
  framework.info.bRenderingIsOK = 1;
  return 1;
}

}  // namespace

int D3DAppEnumerateDirectDraw(uint32_t flags) { return 1; }

const char* D3DAppMenuDeviceName() { return kPrimaryDisplay; }
const char* D3DAppFlightDeviceName() { return kPrimaryDisplay; }

int D3DAppCreate(const char* deviceName, uint32_t flags, void* window, D3DAppDeviceCreateCallback onCreate,
                 void* createContext, D3DAppDeviceDestroyCallback onDestroy, void* destroyContext,
                 D3DAppInfo** info) {
  // This also forgets the previous callbacks without calling them, so an existing device has to be
  // released first.
  framework = Framework{};
  framework.info.bOnlySystemMemory = (flags & kD3DAppOnlySystemMemory) ? 1 : 0;
  // Allowing only system memory implies emulation as well, so either flag sets this.
  framework.info.bOnlyEmulation = (flags & (kD3DAppOnlySystemMemory | kD3DAppOnlyD3DEmulation)) ? 1 : 0;
  framework.info.hWnd = window;
  framework.info.bIsPrimary = deviceName && std::strcmp(deviceName, kPrimaryDisplay) == 0;
  framework.info.bAppActive = 1;
  AddDisplayModes(framework.info);
  framework.onCreate = onCreate;
  framework.onDestroy = onDestroy;
  framework.createContext = createContext;
  framework.destroyContext = destroyContext;
  // Filled in before anything can fail, so the create callback can already use it and the caller
  // has it even when 0 is returned.
  if (info) *info = &framework.info;
  if (!framework.info.bIsPrimary) {
    D3DAppSetErrorString("No DirectDraw device named %s.\n", deviceName ? deviceName : "(none)");
    return 0;
  }
  if (!CreateDevice(framework.info.ThisMode.Width, framework.info.ThisMode.Height)) {
    CallDestroyDevice();
    return 0;
  }
  return 1;
}

int D3DAppShutdown() { return D3DAppReleaseAll(); }

// The destroy callback runs while the back buffer still exists. Calling this again is harmless and
// returns 1.
int D3DAppReleaseAll() {
  int result = CallDestroyDevice();
  framework.info.bRenderingIsOK = 0;
  framework.backBuffer.clear();
  return result;
}

// A refused mode changes nothing. An accepted one replaces the back buffer with a zeroed one,
// without running the device callbacks.
int D3DAppSetFullscreenMode(int32_t mode) {
  if (mode < 0 || mode >= framework.info.NumModes) {
    D3DAppSetErrorString("SetDisplayMode to mode %d failed\n", mode);
    return 0;
  }
  framework.info.CurMode = mode;
  framework.info.ThisMode = framework.info.Modes[mode];
  framework.info.bFullscreen = 1;
  platform::SetMainWindowFullscreen(true);
  MakeBackBuffer(framework.info.ThisMode.Width, framework.info.ThisMode.Height);
  return 1;
}

int D3DAppWindow(int32_t width, int32_t height) {
  framework.info.bFullscreen = 0;
  platform::SetMainWindowFullscreen(false);
  // Each side is held to at least 50 on its own, so 30 by 200 becomes 50 by 200. The current mode
  // keeps its value.
  MakeBackBuffer(width > 50 ? width : 50, height > 50 ? height : 50);
  return 1;
}

int D3DAppGetRenderState(D3DAppRenderState* state) {
  if (state) *state = framework.renderState;
  return 1;
}

int D3DAppSetRenderState(const D3DAppRenderState* state) {
  if (state && state != &framework.renderState) framework.renderState = *state;
  return 1;
}

int D3DAppSetDirtyRects(int32_t count, const D3DAppRect* rects, uint32_t flags) {
  if (count > kMaxDirtyRects) {
    D3DAppSetErrorString("The number of clear rectangles exceeded D3DAPP_MAXCLEARRECTS.");
    return 0;
  }
  if (count < 0 || (count > 0 && !rects)) return 0;
  framework.dirtyRects.assign(rects, rects + count);
  return 1;
}

int D3DAppClearBackBuffer(uint32_t flags) {
  if (!framework.info.bRenderingIsOK) {
    D3DAppSetErrorString("Cannot call D3DAppClearBackBuffer while bRenderingIsOK is FALSE.\n");
    return 0;
  }
  std::fill(framework.backBuffer.begin(), framework.backBuffer.end(), 0);
  return 1;
}

int D3DAppShowBackBuffer(uint32_t flags) {
  if (!framework.info.bRenderingIsOK) {
    D3DAppSetErrorString("Cannot call D3DAppShowBackBuffer while bRenderingIsOK is FALSE.\n");
    return 0;
  }
  // Being paused counts as success and leaves the last picture up. D3DAppPresent does not look at
  // the pause, so calling it directly still shows the buffer.
  if (framework.info.bPaused) return 1;
  return D3DAppPresent();
}

int D3DAppPresent() {
  if (framework.backBuffer.empty()) return 1;
  platform::Present(BackBufferPixels());
  return 1;
}

int D3DAppRestoreLostSurfaces() { return 1; }

int D3DAppSetPaused(int32_t on) {
  framework.info.bPaused = on ? 1 : 0;
  return 1;
}

// Claims no message: handled is always 0, so the caller goes on to process it. Both output
// pointers must be valid.
int D3DAppFilterWindowMessage(int32_t* handled, intptr_t* result, void* window, uint32_t message,
                              platform::WPARAM wParam, platform::LPARAM lParam) {
  *handled = 0;
  *result = 0;
  return 1;
}

void D3DAppSetErrorString(const char* format, ...) {
  va_list args;
  va_start(args, format);
  // Longer texts are cut to 511 characters and a terminator.
  std::vsnprintf(framework.lastError, sizeof framework.lastError, format, args);
  va_end(args);
}

// The pointer leads into the shared buffer, so the next error overwrites the text and D3DAppCreate
// clears it.
const char* D3DAppLastErrorString() { return framework.lastError; }

const char* D3DAppErrorToString(int32_t code) { return code == 0 ? "No error." : "Unrecognized error value."; }
