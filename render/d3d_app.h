#pragma once
// The Direct3D framework: display devices and modes, the rendering buffers,
// render state, presentation, pause and the framework's error text. The
// framework never shows a message itself: a failing call records its text
// (D3DAppLastErrorString) and returns 0.
//
// This is the framework's first form: one display device (the primary) with
// the modes 640x480x16 and 640x400x16, a back buffer that is cleared and
// presented, and the pause flag. The device, surfaces and rasterizer come in
// behind the same calls.

#include <cstdint>

#include "platform/window_messages.h"

struct D3DAppMode {
  int32_t Width = 0;
  int32_t Height = 0;
  int32_t BPP = 0;
  int32_t bThisDriverCanDo = 0;
};

struct D3DAppSize {
  int32_t Width = 0;
  int32_t Height = 0;
};

struct D3DAppPoint {
  int32_t x = 0;
  int32_t y = 0;
};

struct D3DAppRect {
  int32_t left = 0, top = 0, right = 0, bottom = 0;
};

constexpr int kD3DAppMaxModes = 50;

struct D3DAppInfo {
  void* hWnd = nullptr;
  int32_t bIsPrimary = 0;
  int32_t NumModes = 0;
  int32_t CurMode = 0;
  D3DAppMode Modes[kD3DAppMaxModes];
  D3DAppMode ThisMode;
  int32_t bFullscreen = 0;
  D3DAppSize WindowsDisplay;
  D3DAppSize ClientSize;
  D3DAppPoint ClientOnPrimary;
  int32_t bPaused = 0;
  int32_t bAppActive = 0;
  int32_t bTexturesDisabled = 0;
  int32_t bOnlySystemMemory = 0;
  int32_t bOnlyEmulation = 0;
  int32_t bMinimized = 0;
  int32_t bRenderingIsOK = 0;
  int32_t bFlight = 0;  // the program's copy of the game's flight flag
};

// The render state record of the application (56 bytes of 32-bit fields).
struct D3DAppRenderState {
  int32_t bZBufferOn = 0;
  int32_t bPerspCorrect = 0;
  int32_t ShadeMode = 2;      // 1 flat, 2 Gouraud
  int32_t TextureFilter = 1;  // 1 nearest, 2 linear
  int32_t TextureBlend = 2;   // modulate
  int32_t FillMode = 3;       // solid
  int32_t bDithering = 0;
  int32_t bSpecular = 1;
  int32_t bAntialiasing = 0;
  int32_t bFogEnabled = 0;
  uint32_t FogColor = 0xC8C8C8;
  int32_t FogMode = 3;  // linear
  float FogStart = 79200.0f;
  float FogEnd = 100320.0f;
};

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
int D3DAppShutdown();
int D3DAppReleaseAll();

int D3DAppSetFullscreenMode(int32_t mode);
int D3DAppWindow(int32_t width, int32_t height);

int D3DAppGetRenderState(D3DAppRenderState* state);
int D3DAppSetRenderState(const D3DAppRenderState* state);  // null: the framework's own

int D3DAppSetDirtyRects(int32_t count, const D3DAppRect* rects, uint32_t flags);
int D3DAppClearBackBuffer(uint32_t flags);
int D3DAppShowBackBuffer(uint32_t flags);
int D3DAppPresent();

int D3DAppRestoreLostSurfaces();
int D3DAppSetPaused(int32_t on);

// Lets the framework see a window message first; handled says whether it took it.
int D3DAppFilterWindowMessage(int32_t* handled, intptr_t* result, void* window, uint32_t message,
                              platform::WPARAM wParam, platform::LPARAM lParam);

void D3DAppSetErrorString(const char* format, ...) __attribute__((format(printf, 1, 2)));
const char* D3DAppLastErrorString();
const char* D3DAppErrorToString(int32_t code);
