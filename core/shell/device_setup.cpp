// The Direct3D framework around the shell: creating it on a device, switching
// devices, and the device callbacks that hand the device to the game.

#include <cstring>

#include "core/error_report.h"
#include "core/game.h"
#include "core/globals.h"
#include "core/shell/shell_state.h"

namespace {

constexpr int32_t kFlightModeWidth = 640;
constexpr int32_t kFlightModeHeight = 400;
constexpr int32_t kMenuModeWidth = 640;
constexpr int32_t kMenuModeHeight = 480;
constexpr int32_t kModeDepth = 16;

struct AppDefaults {
  char Name[50] = "D3D Example";
  int32_t bClearsOn = 0;
  D3DAppRenderState RenderState;
};

// The start-up defaults of the framework: render state and the indices of the
// two display modes.
void SetAppDefaults(AppDefaults& defaults) {
  // Copies at most 49 characters, so the last byte keeps the zero from the member's initializer
  // and the name stays terminated.
  std::strncpy(defaults.Name, "Kelvo Ryn v1.0b3", sizeof defaults.Name - 1);
  defaults.RenderState.bZBufferOn = 0;
  defaults.RenderState.bPerspCorrect = 1;
  defaults.RenderState.ShadeMode = 2;
  CGame* game = GetGame();
  // Without a game the fog values stay as the caller passed them in.
  if (game) {
    defaults.RenderState.FogColor = game->FogColor;
    defaults.RenderState.FogStart = game->FogStart;
    defaults.RenderState.FogEnd = game->FogEnd;
  }
  defaults.bClearsOn = 0;
  if (!game || !shell.pD3DApp) return;
  // The search does not stop at a match, so the last fitting mode wins; when none fits, the game's
  // index keeps its earlier value.
  for (int32_t i = 0; i < shell.pD3DApp->NumModes; ++i) {
    const D3DAppMode& mode = shell.pD3DApp->Modes[i];
    if (mode.Width == kFlightModeWidth && mode.Height == kFlightModeHeight && mode.BPP == kModeDepth) {
      game->FlightModeIndex = i;
    }
    if (mode.Width == kMenuModeWidth && mode.Height == kMenuModeHeight && mode.BPP == kModeDepth) {
      game->MenuModeIndex = i;
    }
  }
}

}  // namespace

// Builds the framework, then reads its render state, changes it and writes it back. Returns 0
// after reporting the error if any of these framework calls fails. The device name is kept as a
// pointer, so the string must outlive its use as the current device.
int CreateD3DApp(const char* deviceName) {
  shell.CurrentDevice = deviceName;
  uint32_t flags = (shell.bSystemMemory ? kD3DAppOnlySystemMemory : 0) |
                   (shell.bEmulation ? kD3DAppOnlyD3DEmulation | kD3DAppOnlyDDEmulation : 0);
  if (!D3DAppCreate(deviceName, flags, shell.hWndMain, OnDeviceCreate, nullptr, OnDeviceDestroy, nullptr,
                    &shell.pD3DApp)) {
    ReportD3DAppError();
    return 0;
  }
  if (!D3DAppGetRenderState(&shell.RenderState)) {
    ReportD3DAppError();
    return 0;
  }
  AppDefaults defaults;
  // Seeded from the shell's state, so that render fields SetAppDefaults leaves alone survive the
  // copy back below.
  defaults.bClearsOn = shell.bClearsOn;
  defaults.RenderState = shell.RenderState;
  SetAppDefaults(defaults);
  shell.bClearsOn = defaults.bClearsOn;
  shell.RenderState = defaults.RenderState;
  if (!D3DAppSetRenderState(&shell.RenderState)) {
    ReportD3DAppError();
    return 0;
  }
  return 1;
}

int SwitchDisplayDevice(const char* deviceName) {
  // Asking for the current device again succeeds without a rebuild; a null name on either side
  // always leads to one.
  if (shell.CurrentDevice && deviceName && std::strcmp(shell.CurrentDevice, deviceName) == 0) return 1;
  D3DAppReleaseAll();
  return CreateD3DApp(deviceName);
}

// A failed view set-up both requests the end of the run and returns 0 to the framework.
int OnDeviceCreate(int32_t width, int32_t height, void** viewport, void* context) {
  *viewport = nullptr;
  if (!InitView()) {
    ReportError("InitView failed.\n");
    QuitApp();
    return 0;
  }
  return 1;
}

int OnDeviceDestroy(void* context) {
  ReleaseView();
  return 1;
}

// Hands the framework's window size and DirectDraw pointers to the game before the game creates
// its own objects. Returns 0 when either the game or the framework is absent.
int InitView() {
  CGame* game = GetGame();
  if (!game || !shell.pD3DApp) return 0;
  game->hWnd = shell.hWndMain;
  game->ClientWidth = shell.pD3DApp->ClientSize.Width;
  game->ClientHeight = shell.pD3DApp->ClientSize.Height;
  game->bTexturesDisabled = shell.pD3DApp->bTexturesDisabled;
  game->pDirectDraw = shell.pD3DApp->pDD;
  game->pFrontBuffer = shell.pD3DApp->pFrontBuffer;
  game->pBackBuffer = shell.pD3DApp->pBackBuffer;
  return game->InitDirectXObjects();
}

void ReleaseView() {
  CGame* game = GetGame();
  if (!game) return;
  // The game releases its objects while its DirectDraw pointers are still set; only afterwards are
  // the pointers cleared.
  game->ReleaseDirectXObjects();
  game->pDirectDraw = nullptr;
  game->pFrontBuffer = nullptr;
  game->pBackBuffer = nullptr;
}
