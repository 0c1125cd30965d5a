#pragma once
// Inside the framework only: its one state record beside D3DAppInfo, and the
// steps that its operations share.

#include <cstdint>
#include <string>

#include "platform/surface/surface_desc.h"
#include "platform/surface/surface_result.h"
#include "render/framework/d3d_app.h"

namespace platform {
class DisplayDevice;
class Surface;
}  // namespace platform

struct D3DAppState {
  D3DAppInfo Info;
  D3DAppRenderState RenderState;
  D3DAppDirtyRects Dirty;

  D3DAppDeviceCreateCallback OnCreate = nullptr;
  D3DAppDeviceDestroyCallback OnDestroy = nullptr;
  void* CreateContext = nullptr;
  void* DestroyContext = nullptr;
  int32_t DevicesMade = 0;  // device-create callbacks not yet matched by a destroy

  std::string DeviceName;       // the device the framework runs on
  int32_t bInitialised = 0;     // D3DAppCreate has finished
  int32_t bIgnoreSize = 0;      // the framework itself is changing the window
  int32_t bPalettized = 0;      // the back buffer is 8-bit palettised (never on our display)
  D3DAppSize WindowedSize;      // the client size to come back to from fullscreen
  D3DAppSize BufferSize;        // the size the buffers were made with
};

extern D3DAppState D3DApp;

// Steps shared by the creation, switch and resize flows.
int D3DAppCreateBuffers(void* window, int32_t width, int32_t height, int32_t bpp, bool fullscreen);
int D3DAppCreatePalette();
int D3DAppCreateZBuffer(int32_t width, int32_t height, int32_t driver);
int D3DAppClearBuffers();
int D3DAppSetCoopLevel(void* window, bool fullscreen);
int D3DAppSetDisplayMode(int32_t width, int32_t height, int32_t bpp);
int D3DAppRestoreDisplayMode();
int D3DAppCreateDevice(int32_t driver);
int D3DAppEnumTextureFormats();
int D3DAppCallCreateDevice(int32_t width, int32_t height);
int D3DAppCallDestroyDevice();
int SetRenderState();
void D3DAppReleaseDevice();
// Points the device at the back buffer's pixels again (they move with each flip).
void D3DAppBindRenderTarget();
// Releases the Z-buffer, palette, back and front buffers.
void D3DAppReleaseSurfaces();
// Makes buffers, palette, Z-buffer and device, then calls the application.
int D3DAppMakeRenderingObjects(int32_t width, int32_t height, int32_t bpp, bool fullscreen);
// A surface made through the framework (system memory when asked for).
platform::SurfaceResult D3DAppCreateSurface(platform::SurfaceDesc desc, platform::Surface*& out);
