#pragma once
// The Direct3D framework: display devices and modes, drivers and texture
// formats, the rendering buffers, render state, dirty rectangles,
// presentation, lost surfaces, pause and the window-message filter. The
// framework never shows a message itself: a failing call records its text
// (D3DAppLastErrorString) and returns 0.

#include <cstdint>

#include "platform/input/window_messages.h"
#include "render/framework/d3d_app_errors.h"
#include "render/framework/d3d_app_info.h"
#include "render/framework/d3d_app_types.h"
#include "render/framework/dirty_rects.h"

// Creation flags.
constexpr uint32_t kD3DAppOnlySystemMemory = 1;
constexpr uint32_t kD3DAppOnlyD3DEmulation = 2;
constexpr uint32_t kD3DAppOnlyDDEmulation = 4;
// Device search flags.
constexpr uint32_t kD3DAppSearchDevices = 0x10;
constexpr uint32_t kD3DAppSearchEmulation = 4;

using D3DAppDeviceCreateCallback = int (*)(int32_t width, int32_t height, void** viewport, void* context);
using D3DAppDeviceDestroyCallback = int (*)(void* context);

// Device search of start-up: fixes the menu device (the primary display) and
// the flight device (a second 3D card, or the primary again).
int D3DAppEnumerateDirectDraw(uint32_t flags);
const char* D3DAppMenuDeviceName();
const char* D3DAppFlightDeviceName();

// Creates the framework on the named device and the Direct3D device inside
// it, calling the device-create callback.
int D3DAppCreate(const char* deviceName, uint32_t flags, void* window, D3DAppDeviceCreateCallback onCreate,
                 void* createContext, D3DAppDeviceDestroyCallback onDestroy, void* destroyContext,
                 D3DAppInfo** info);
// Releases everything and gives the window back to the desktop.
int D3DAppShutdown();
// Releases everything but keeps the window and the display mode (before a
// D3DAppCreate on another device).
int D3DAppReleaseAll();

int D3DAppSetFullscreenMode(int32_t mode);
// Windowed rendering at a client size; D3DAPP_YOUDECIDE keeps the size
// remembered when fullscreen began.
int D3DAppWindow(int32_t width, int32_t height);
int D3DAppSelectDriver(int32_t driver);
int D3DAppSelectTextureFormat(int32_t format);

int D3DAppGetRenderState(D3DAppRenderState* state);
int D3DAppSetRenderState(const D3DAppRenderState* state);  // null: the framework's own

int D3DAppSetDirtyRects(int32_t count, const D3DAppRect* rects, uint32_t flags);
void D3DAppResetDirtyRects();
int D3DAppClearBackBuffer(uint32_t flags);
int D3DAppShowBackBuffer(uint32_t flags);
// Shows the whole back buffer once, outside the dirty-rectangle bookkeeping.
int D3DAppPresent();

int D3DAppRestoreLostSurfaces();
// The pause is a flag, not a count.
int D3DAppSetPaused(int32_t on);

// Lets the framework see a window message first; handled says whether it took it.
int D3DAppFilterWindowMessage(int32_t* handled, intptr_t* result, void* window, uint32_t message,
                              platform::WPARAM wParam, platform::LPARAM lParam);
int D3DAppHandleResize(intptr_t* result, void* window, uint32_t message, platform::WPARAM wParam,
                       platform::LPARAM lParam);
