// Creation of the framework on a display device, and the switches between
// fullscreen modes, the window, drivers and texture formats.

#include <cstring>

#include "platform/d3d/d3d_device.h"
#include "platform/surface/display_device.h"
#include "platform/surface/display_modes.h"
#include "render/framework/d3d_app_state.h"
#include "render/framework/driver_and_mode_choice.h"
#include "render/framework/render_context.h"

// The single framework state shared by the calls in this file and the device code. Callers hold a
// pointer to its Info from D3DAppCreate, so that address stays good across re-creation while the
// contents are replaced.
D3DAppState D3DApp;

namespace {

// Both names start as the primary display, so the name getters give a usable answer before any
// device search has run.
std::string MenuDevice = platform::kPrimaryDisplayName;
std::string FlightDevice = platform::kPrimaryDisplayName;

// The description of our one driver, from the 3D device's capabilities.
D3DAppDeviceDesc DescribeOurDriver() {
  // This device exists only to be asked for its capabilities and has no render target; it is gone
  // when the function returns.
  platform::d3d::Device probe;
  platform::d3d::DeviceCaps caps = probe.GetCaps();
  D3DAppDeviceDesc desc;
  desc.dcmColorModel = caps.rgbColorModel ? D3DCOLOR_RGB : D3DCOLOR_MONO;
  desc.dwTriRasterCaps = caps.vertexFog ? D3DPRASTERCAPS_FOGVERTEX : 0;
  desc.dwTriTextureCaps = (caps.perspectiveTextures ? D3DPTEXTURECAPS_PERSPECTIVE : 0) |
                          (caps.alphaTextures ? D3DPTEXTURECAPS_ALPHA : 0);
  desc.dwTriTextureFilterCaps = caps.bilinearFilter ? D3DPTFILTERCAPS_LINEAR : 0;
  desc.dwDeviceRenderBitDepth = DDBD_16;
  desc.dwDeviceZBufferBitDepth = D3DAppBppToDDBD(caps.zBufferBitDepth);
  desc.dwMaxBufferSize = caps.maxBufferSize;
  desc.dwMaxVertexCount = caps.maxVertexCount;
  return desc;
}

void EnumerateDisplayModes() {
  std::vector<platform::DisplayModeSize> offered = platform::EnumerateDisplayModes();
  std::vector<D3DAppDisplay> modes;
  for (const auto& mode : offered) modes.push_back({mode.width, mode.height, mode.bitsPerPixel});
  D3DAppCollectModes(D3DApp.Info, modes.data(), static_cast<int>(modes.size()));
}

// Our rasterizer as the hardware driver, and the same rasterizer once more as
// the emulation driver that the system-memory and emulation options ask for.
void EnumerateDrivers() {
  D3DAppDeviceDesc ours = DescribeOurDriver();
  // The order of the two calls fixes the driver numbers: in the empty table of a fresh
  // D3DAppCreate the hardware driver is 0 and the emulation 1. The description goes in the third
  // argument for hardware and the fourth for emulation, the other staying empty.
  D3DAppAddDriver(D3DApp.Info, "Kelvo RGB Rasterizer", "Hardware RGB rasterizer with 16-bit Z", ours, {});
  D3DAppAddDriver(D3DApp.Info, "Kelvo RGB Emulation", "RGB rasterizer in system memory", {}, ours);
}

// Undoes a partly built or complete set of rendering objects. The application's callback runs
// first, while the device still exists, and the surfaces go last because the device draws into
// them. Unlike D3DAppShutdown it carries on when the callback fails.
void ReleaseEverything() {
  D3DAppCallDestroyDevice();
  D3DAppReleaseDevice();
  D3DAppReleaseSurfaces();
}

// Kept apart from ReleaseEverything because switches of mode or driver go on using the same
// display device. Clearing the pointer makes a second call harmless.
void ReleaseDisplayDevice() {
  delete D3DApp.Info.pDD;
  D3DApp.Info.pDD = nullptr;
}

// Windowed rendering at the current client size (creation, step 7).
int CreateWindowed(int driver) {
  const D3DAppDriver& chosen = D3DApp.Info.Drivers[driver];
  // The depths are bit flags, so a zero AND means the driver cannot render at the current mode's
  // depth. Then only the recorded mode moves to a fitting one; the display is not switched, and a
  // negative pick leaves the record alone.
  if (!(chosen.Desc.dwDeviceRenderBitDepth & D3DAppBppToDDBD(D3DApp.Info.ThisMode.BPP))) {
    int mode = D3DAppPickMode(D3DApp.Info, chosen.Desc.dwDeviceRenderBitDepth);
    if (mode >= 0) {
      D3DApp.Info.CurMode = mode;
      D3DApp.Info.ThisMode = D3DApp.Info.Modes[mode];
    }
  }
  if (!D3DAppSetCoopLevel(D3DApp.Info.hWnd, false)) return 0;
  // A window shares the desktop's pixel depth, so the buffers take that depth and not the one in
  // ThisMode.
  return D3DAppMakeRenderingObjects(D3DApp.Info.ClientSize.Width, D3DApp.Info.ClientSize.Height,
                                    D3DApp.Info.WindowsDisplay.BPP, false);
}

// Fullscreen rendering in a display mode (creation, step 8; switches).
int CreateFullscreen(int mode) {
  const D3DAppMode& chosen = D3DApp.Info.Modes[mode];
  // This overwrites the window's size, so callers coming from a window save ClientSize in
  // WindowedSize first.
  D3DApp.Info.ClientSize = {chosen.Width, chosen.Height};
  // DirectDraw wants exclusive cooperation before the display mode changes, and CurMode moves only
  // once the change has worked.
  if (!D3DAppSetCoopLevel(D3DApp.Info.hWnd, true)) return 0;
  if (!D3DAppSetDisplayMode(chosen.Width, chosen.Height, chosen.BPP)) return 0;
  D3DApp.Info.CurMode = mode;
  return D3DAppMakeRenderingObjects(chosen.Width, chosen.Height, chosen.BPP, true);
}

// Guards the Modes[mode] access in CreateFullscreen. With 3 modes, 0 to 2 pass, while 3 or a
// negative number records an error.
int ValidFullscreenMode(int mode) {
  if (mode >= 0 && mode < D3DApp.Info.NumModes) return 1;
  D3DAppSetErrorString("SetDisplayMode to mode %d failed\n%s", mode, D3DAppErrorToString(0x88760078));
  return 0;
}

}  // namespace

int D3DAppEnumerateDirectDraw(uint32_t flags) {
  // Our machine has one display device, the primary: it serves the menus
  // and, with no second 3D card, the flights too.
  MenuDevice = platform::kPrimaryDisplayName;
  FlightDevice = MenuDevice;
  // The second-card mark is cleared only when the caller asked for a device search and a render
  // context exists.
  if (pRenderContext && (flags & kD3DAppSearchDevices)) pRenderContext->bSecondCard = 0;
  return 1;
}

// The pointer looks into the string itself, so a later D3DAppEnumerateDirectDraw may invalidate
// it.
const char* D3DAppMenuDeviceName() { return MenuDevice.c_str(); }
const char* D3DAppFlightDeviceName() { return FlightDevice.c_str(); }

int D3DAppCreate(const char* deviceName, uint32_t flags, void* window, D3DAppDeviceCreateCallback onCreate,
                 void* createContext, D3DAppDeviceDestroyCallback onDestroy, void* destroyContext,
                 D3DAppInfo** info) {
  // Wipes the whole state, render state included, without releasing anything. An earlier framework
  // must therefore go through D3DAppShutdown or D3DAppReleaseAll first, or its device and surface
  // pointers are lost.
  D3DApp = D3DAppState{};
  D3DAppInfo& app = D3DApp.Info;
  app.bOnlySystemMemory = (flags & kD3DAppOnlySystemMemory) ? 1 : 0;
  // System memory implies emulation: flags 1 set both fields, flags 2 only this one, and flags 4
  // neither.
  app.bOnlyEmulation = (flags & (kD3DAppOnlySystemMemory | kD3DAppOnlyD3DEmulation)) ? 1 : 0;
  if (!deviceName || std::strcmp(deviceName, platform::kPrimaryDisplayName) != 0) {
    D3DAppSetErrorString("DirectDrawCreate failed.\n%s", D3DAppErrorToString(0x88760231));
    return 0;
  }
  D3DApp.DeviceName = deviceName;
  app.pDD = new platform::DisplayDevice;
  app.bIsPrimary = 1;
  platform::DisplayModeSize desktop = platform::DesktopDisplayMode();
  app.WindowsDisplay = {desktop.width, desktop.height, desktop.bitsPerPixel};
  EnumerateDisplayModes();
  EnumerateDrivers();
  app.CurDriver = 0;

  D3DApp.OnCreate = onCreate;
  D3DApp.OnDestroy = onDestroy;
  D3DApp.CreateContext = createContext;
  D3DApp.DestroyContext = destroyContext;
  app.hWnd = window;
  app.bAppActive = 1;
  // Handed out before the rendering objects are made, so the device-create callback can already
  // read it. It is also set when creation fails later.
  if (info) *info = &app;

  int driver = D3DAPP_YOUDECIDE;
  int mode = D3DAPP_YOUDECIDE;
  int made = D3DAppVerifyDriverAndMode(app, &driver, &mode);
  if (made) {
    app.ClientSize = {640, 480};
    app.ClientOnPrimary = {0, 0};
    app.CurDriver = driver;
    if (mode == D3DAPP_USEWINDOW) {
      made = CreateWindowed(driver);
    } else {
      // Starting in fullscreen still records 640x480 as the window size, which D3DAppWindow
      // returns to when asked to decide.
      D3DApp.WindowedSize = app.ClientSize;
      made = CreateFullscreen(mode);
    }
  }
  // Surfaces go before the display mode is restored, and the display device goes last because the
  // restoring steps come before its deletion.
  if (!made) {
    ReleaseEverything();
    if (app.bFullscreen) {
      D3DAppRestoreDisplayMode();
      D3DAppSetCoopLevel(window, false);
    }
    ReleaseDisplayDevice();
    return 0;
  }
  D3DApp.bInitialised = 1;
  return 1;
}

int D3DAppSetFullscreenMode(int32_t mode) {
  D3DAppInfo& app = D3DApp.Info;
  app.bRenderingIsOK = 0;
  int driver = app.CurDriver;
  if (!D3DAppVerifyDriverAndMode(app, &driver, &mode) || !ValidFullscreenMode(mode)) return 0;
  D3DAppCallDestroyDevice();
  // The buffers can only be cleared while the surfaces exist, so this comes before the release.
  if (app.bFullscreen) D3DAppClearBuffers();
  D3DAppReleaseDevice();
  D3DAppReleaseSurfaces();
  // Noted before CreateFullscreen changes the state; the failure path uses it to decide whether to
  // return to the desktop. A switch between two fullscreen modes keeps the window size saved
  // earlier.
  bool startedWindowed = !app.bFullscreen;
  if (startedWindowed) D3DApp.WindowedSize = app.ClientSize;
  if (CreateFullscreen(mode)) return 1;
  ReleaseEverything();
  if (startedWindowed) {
    D3DAppRestoreDisplayMode();
    D3DAppSetCoopLevel(app.hWnd, false);
  }
  return 0;
}

int D3DAppWindow(int32_t width, int32_t height) {
  D3DAppInfo& app = D3DApp.Info;
  if (!app.bIsPrimary) {
    D3DAppSetErrorString("It is not possible to create a D3D window with a hardware DirectDraw device.  Check the "
                         "bIsPrimary flag before calling D3DAppWindow.");
    return 0;
  }
  app.bRenderingIsOK = 0;
  D3DAppCallDestroyDevice();
  bool wasFullscreen = app.bFullscreen;
  if (wasFullscreen) D3DAppClearBuffers();
  D3DAppReleaseDevice();
  D3DAppReleaseSurfaces();
  if (wasFullscreen) D3DAppRestoreDisplayMode();
  if (!D3DAppSetCoopLevel(app.hWnd, false)) return 0;
  // Each side is decided separately. Leaving fullscreen with 640x480 remembered gives 640x480;
  // asking again from a window gives 320x320.
  if (width == D3DAPP_YOUDECIDE) width = wasFullscreen ? D3DApp.WindowedSize.Width : 320;
  if (height == D3DAPP_YOUDECIDE) height = wasFullscreen ? D3DApp.WindowedSize.Height : 320;
  // The window's client area is the whole picture: the presenter scales it.
  app.ClientOnPrimary = {0, 0};
  app.ClientSize = {width, height};
  if (D3DAppMakeRenderingObjects(width, height, app.WindowsDisplay.BPP, false)) return 1;
  ReleaseEverything();
  return 0;
}

int D3DAppSelectDriver(int32_t driver) {
  D3DAppInfo& app = D3DApp.Info;
  // The current mode is only a proposal: D3DAppVerifyDriverAndMode may change it, and the result
  // decides between the window and fullscreen paths.
  int mode = app.bFullscreen ? app.CurMode : D3DAPP_USEWINDOW;
  if (!D3DAppVerifyDriverAndMode(app, &driver, &mode)) return 0;
  app.CurDriver = driver;
  D3DAppMarkModes(app, driver);
  if (mode == D3DAPP_USEWINDOW) {
    int made = app.bFullscreen ? D3DAppWindow(D3DAPP_YOUDECIDE, D3DAPP_YOUDECIDE)
                               : D3DAppWindow(app.ClientSize.Width, app.ClientSize.Height);
    if (!made) return 0;
    // In a window the mode number is only a record, but it is moved to one the new driver can do.
    if (!app.Modes[app.CurMode].bThisDriverCanDo) {
      int fitting = D3DAppPickMode(app, app.Drivers[driver].Desc.dwDeviceRenderBitDepth);
      if (fitting >= 0) app.CurMode = fitting;
    }
    return 1;
  }
  return D3DAppSetFullscreenMode(mode);
}

int D3DAppSelectTextureFormat(int32_t format) {
  D3DAppInfo& app = D3DApp.Info;
  // With no formats listed, every number is refused. Otherwise the choice only changes the
  // records, and the device is not rebuilt.
  if (format < 0 || format >= app.NumTextureFormats) {
    D3DAppSetErrorString("The selected texture format does not exist.\n");
    return 0;
  }
  app.bRenderingIsOK = 0;
  // The framework's own texture list is empty: nothing to release or reload.
  app.CurTextureFormat = format;
  app.ThisTextureFormat = app.TextureFormats[format];
  app.bRenderingIsOK = 1;
  return 1;
}

int D3DAppMakeRenderingObjects(int32_t width, int32_t height, int32_t bpp, bool fullscreen) {
  D3DAppInfo& app = D3DApp.Info;
  // The order matters: the device is bound to the back buffer and Z-buffer, so both must exist
  // first. A failure stops the chain and leaves earlier objects in place; the outer calls free
  // them with ReleaseEverything.
  if (!D3DAppCreateBuffers(app.hWnd, width, height, bpp, fullscreen) || !D3DAppCreatePalette() ||
      !D3DAppCreateZBuffer(width, height, app.CurDriver) || !D3DAppCreateDevice(app.CurDriver)) {
    return 0;
  }
  D3DAppMarkModes(app, app.CurDriver);
  // The callback may fill in pViewport, and SetRenderState does nothing without a viewport, so the
  // callback must come first.
  if (!D3DAppCallCreateDevice(width, height)) return 0;
  if (!SetRenderState()) return 0;
  D3DAppResetDirtyRects();
  app.bRenderingIsOK = 1;
  return 1;
}

int D3DAppCallCreateDevice(int32_t width, int32_t height) {
  // Counted before the callback runs, so a callback that fails halfway is still matched by a
  // destroy call.
  ++D3DApp.DevicesMade;
  if (!D3DApp.OnCreate) return 1;
  if (D3DApp.OnCreate(width, height, &D3DApp.Info.pViewport, D3DApp.CreateContext)) return 1;
  D3DAppSetErrorString("The application's device-create callback failed.\n");
  return 0;
}

int D3DAppCallDestroyDevice() {
  // Makes repeated calls harmless. When a mode switch destroys the device (1 to 0) and then fails
  // before the next create callback, ReleaseEverything finds 0 and does not call the application
  // again.
  if (D3DApp.DevicesMade <= 0) return 1;
  --D3DApp.DevicesMade;
  if (!D3DApp.OnDestroy || D3DApp.OnDestroy(D3DApp.DestroyContext)) return 1;
  D3DAppSetErrorString("The application's device-destroy callback failed.\n");
  return 0;
}

int D3DAppShutdown() {
  D3DAppInfo& app = D3DApp.Info;
  app.bRenderingIsOK = 0;
  // Kept in a local because hWnd is cleared here, yet the cooperative level still needs the window
  // at the end.
  void* window = app.hWnd;
  app.hWnd = nullptr;
  if (!D3DAppCallDestroyDevice()) return 0;
  D3DAppReleaseDevice();
  D3DAppReleaseSurfaces();
  if (app.bFullscreen) {
    D3DAppRestoreDisplayMode();
    D3DAppSetCoopLevel(window, false);
  }
  ReleaseDisplayDevice();
  D3DApp.bInitialised = 0;
  return 1;
}

int D3DAppReleaseAll() {
  D3DAppInfo& app = D3DApp.Info;
  app.bRenderingIsOK = 0;
  // A callback that reports failure stops the release here, with the device, surfaces and display
  // device still held.
  if (!D3DAppCallDestroyDevice()) return 0;
  D3DAppReleaseDevice();
  D3DAppReleaseSurfaces();
  ReleaseDisplayDevice();
  D3DApp.bInitialised = 0;
  return 1;
}
