// The Direct3D framework around the shell: creating it on a device, switching
// devices, and the device callbacks that hand the device to the game.

#include <cstring>

#include "core/error_report.h"
#include "core/game.h"
#include "core/globals.h"
#include "shell/shell_state.h"
#include "platform/d3d/d3d_device.h"
#include "platform/surface/display_device.h"
#include "render/view/frame_stats.h"
#include "render/view/view_obj.h"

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
  // The copy stops one short of the array, whose last byte is already zero from its initializer,
  // so the name stays terminated.
  std::strncpy(defaults.Name, "Kelvo Ryn v1.0b3", sizeof defaults.Name - 1);
  defaults.RenderState.bZBufferOn = 0;
  defaults.RenderState.bPerspCorrect = 1;
  defaults.RenderState.ShadeMode = 2;
  CGame* game = GetGame();
  // Without a game the fog values passed in are kept.
  if (game) {
    defaults.RenderState.FogColor = game->FogColor;
    defaults.RenderState.FogStart = game->FogStart;
    defaults.RenderState.FogEnd = game->FogEnd;
  }
  defaults.bClearsOn = 0;
  if (!game || !shell.pD3DApp) return;
  // Looks for the 640x400 and 640x480 modes at 16 bits. If several entries match, the last one
  // wins; if none does, the game's index keeps its earlier value.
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

int CreateD3DApp(const char* deviceName) {
  // SwitchDisplayDevice compares against this name to tell whether a switch is needed.
  shell.CurrentDevice = deviceName;
  uint32_t flags = (shell.bSystemMemory ? kD3DAppOnlySystemMemory : 0) |
                   (shell.bEmulation ? kD3DAppOnlyD3DEmulation | kD3DAppOnlyDDEmulation : 0);
  // The framework gets the two callbacks here: OnDeviceCreate sets up the viewport and the game's
  // device objects, and OnDeviceDestroy releases them.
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
  // The framework's current render state is the starting point, so fields that SetAppDefaults
  // doesn't touch go back unchanged. bClearsOn comes back as 0 whatever it was.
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
  // Names are compared by content, not by pointer. With a null on either side the switch goes
  // ahead.
  if (shell.CurrentDevice && deviceName && std::strcmp(shell.CurrentDevice, deviceName) == 0) return 1;
  // Everything of the old device is released before the new one is created.
  D3DAppReleaseAll();
  return CreateD3DApp(deviceName);
}

int OnDeviceCreate(int32_t width, int32_t height, void** viewport, void* context) {
  *viewport = nullptr;
  platform::d3d::Device* device = shell.pD3DApp ? shell.pD3DApp->pDevice : nullptr;
  if (!device) {
    ReportError("Create D3D viewport failed.\n%s", D3DAppErrorToString(0x80004005));
    AbortApp();
    return 0;
  }
  // The centre and scale follow from the size: 640x480 gives 320 and 240 for the half width and
  // half height.
  platform::d3d::ViewportDesc desc{0, 0, width, height, width / 2.0f, height / 2.0f, 1.0f, 1.0f};
  if (platform::d3d::Result result = device->SetViewport(desc); result != platform::d3d::kOk) {
    ReportError("SetViewport failed.\n%s", D3DAppErrorToString(static_cast<uint32_t>(result)));
    AbortApp();
    return 0;
  }
  // The device holds its one viewport.
  *viewport = device;
  // Comes after the viewport is set, because InitView hands the device on to the game and the
  // view.
  if (!InitView()) {
    ReportError("InitView failed.\n");
    AbortApp();
    return 0;
  }
  return 1;
}

int OnDeviceDestroy(void* context) {
  ReleaseView();
  return 1;
}

namespace {

// One and a half megabytes, compared with the free texture memory and not the total.
constexpr uint32_t kLowVideoMemoryBytes = 1572864;

void FillRenderContext(const D3DAppInfo& app, RenderContext& context) {
  context.bLowVideoMemory = 0;
  // Only a hardware device is asked for its texture memory; any other is never marked as low.
  if (app.ThisDriver.bIsHardware) {
    uint32_t total = 0;
    uint32_t free = 0;
    app.pDD->GetAvailableVidMem(platform::CapsTexture, total, free);
    context.bLowVideoMemory = free < kLowVideoMemoryBytes;
  }
  context.pDirectDraw = app.pDD;
  context.pDirectDraw2 = app.pDD;
  context.bMono = app.ThisDriver.Desc.dcmColorModel == D3DCOLOR_MONO;
  // The cached states start over with the new device. CurFog at 0 makes RenderDirect turn fog on
  // in its first pass if the game has it enabled.
  context.CurMatrixHandle = 0;
  context.CurTextureHandle = -1;
  context.CurTransparency = 0;
  context.CurFog = 0;
  context.CurShadeMode = 2;
  context.pViewport = app.pViewport;
  context.pDevice = app.pDevice;
  context.MaxVertexCount = static_cast<int32_t>(app.ThisDriver.Desc.dwMaxVertexCount);
  context.MaxBufferSize = static_cast<int32_t>(app.ThisDriver.Desc.dwMaxBufferSize);
}

void FillGame(const D3DAppInfo& app, CGame& game) {
  game.pDevice = app.pDevice;
  game.pDirectDraw = app.pDD;
  game.hWnd = shell.hWndMain;
  game.pViewport = app.pViewport;
  // Taken from the render context, so FillRenderContext has to run before this. The flag later
  // chooses between RenderBatched and RenderDirect.
  game.bMono = pRenderContext ? pRenderContext->bMono : 0;
  game.bTexturesDisabled = app.bTexturesDisabled;
  game.pBackBuffer = app.pBackBuffer;
  game.pFrontBuffer = app.pFrontBuffer;
  game.ClientWidth = app.ClientSize.Width;
  game.ClientHeight = app.ClientSize.Height;
  game.bHardware = app.ThisDriver.bIsHardware;
}

}  // namespace

int InitView() {
  CGame* game = GetGame();
  if (!game || !shell.pD3DApp) return 0;
  const D3DAppInfo& app = *shell.pD3DApp;
  // The order matters: the context is filled first, then the game, which reads bMono from it, and
  // only then does the game create its own DirectX objects.
  if (pRenderContext) FillRenderContext(app, *pRenderContext);
  FillGame(app, *game);
  if (!game->InitDirectXObjects()) return 0;
  if (!CreateFrameStatsSurfaces()) return 0;
  shell.pView = static_cast<CViewObj*>(game->FindProcess(VIEW_PROCESS_ID));
  // No view process yet is not an error; the device set-up then succeeds without one.
  return !shell.pView || shell.pView->InitDevice(app.pDevice);
}

// Undoes InitView: the view lets go of the device first, then the statistics surfaces, then the
// game's own objects. The shared pointers are cleared only after these releases, so that none is
// left pointing at a device that is gone.
void ReleaseView() {
  CGame* game = GetGame();
  if (shell.pView) shell.pView->ReleaseDevice();
  ReleaseFrameStatsSurfaces();
  if (!game) return;
  game->ReleaseDirectXObjects();
  game->pDirectDraw = nullptr;
  game->pDirect3D = nullptr;
  game->pDevice = nullptr;
  game->pViewport = nullptr;
  game->pFrontBuffer = nullptr;
  game->pBackBuffer = nullptr;
  if (pRenderContext) {
    pRenderContext->pDirectDraw = nullptr;
    pRenderContext->pDirectDraw2 = nullptr;
    pRenderContext->pDevice = nullptr;
    pRenderContext->pViewport = nullptr;
  }
}
