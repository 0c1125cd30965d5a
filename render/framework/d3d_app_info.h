#pragma once
// D3DAppInfo: the one state record of the Direct3D framework. The shell gets
// its address from D3DAppCreate; the renderer, the screen layer and the frame
// statistics read it.

#include <cstdint>

#include "render/framework/d3d_app_types.h"

namespace platform {
class DisplayDevice;
class Surface;
}  // namespace platform
namespace platform::d3d {
class Device;
}  // namespace platform::d3d

struct D3DAppSize {
  int32_t Width = 0;
  int32_t Height = 0;
};

struct D3DAppPoint {
  int32_t x = 0;
  int32_t y = 0;
};

struct D3DAppDisplay {
  int32_t Width = 0;
  int32_t Height = 0;
  int32_t BPP = 0;
};

struct D3DAppInfo {
  void* hWnd = nullptr;  // the main window
  platform::d3d::Device* pDevice = nullptr;  // the 3D device, which also holds the viewport
  void* pViewport = nullptr;                 // made by the application's device-create callback

  int32_t NumDrivers = 0;
  int32_t CurDriver = 0;
  D3DAppDriver Drivers[D3DAPP_MAXD3DDRIVERS];
  D3DAppDriver ThisDriver;

  int32_t NumTextureFormats = 0;
  int32_t CurTextureFormat = 0;
  D3DAppTextureFormat TextureFormats[D3DAPP_MAXTEXTUREFORMATS];
  D3DAppTextureFormat ThisTextureFormat;

  platform::DisplayDevice* pDD = nullptr;
  int32_t bIsPrimary = 0;
  platform::Surface* pFrontBuffer = nullptr;
  platform::Surface* pBackBuffer = nullptr;
  platform::Surface* pZBuffer = nullptr;
  int32_t bBackBufferInVideo = 0;
  int32_t bZBufferInVideo = 0;

  int32_t NumModes = 0;
  int32_t CurMode = 0;
  D3DAppMode Modes[D3DAPP_MAXMODES];
  D3DAppMode ThisMode;

  int32_t bFullscreen = 0;
  D3DAppDisplay WindowsDisplay;
  D3DAppSize ClientSize;
  D3DAppPoint ClientOnPrimary;

  int32_t bPaused = 0;
  int32_t bAppActive = 0;
  int32_t bTexturesDisabled = 0;
  int32_t bOnlySystemMemory = 0;
  int32_t bOnlyEmulation = 0;
  int32_t bMinimized = 0;
  int32_t bRenderingIsOK = 0;
  int32_t bFlight = 0;
};
