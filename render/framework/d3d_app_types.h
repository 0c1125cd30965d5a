#pragma once
// The records of the Direct3D framework: drivers, display modes, texture
// formats and the render state, with the special argument values of its
// driver and mode choices.

#include <cstdint>

#include "platform/surface/pixel_format.h"

// Special driver and mode arguments.
inline constexpr int D3DAPP_YOUDECIDE = -25;    // the framework chooses
inline constexpr int D3DAPP_USEWINDOW = -24;    // windowed on the desktop (a mode)
inline constexpr int D3DAPP_BOGUS = -100;       // nothing fitting was found

inline constexpr int D3DAPP_MAXD3DDRIVERS = 5;
inline constexpr int D3DAPP_MAXTEXTUREFORMATS = 50;
inline constexpr int D3DAPP_MAXMODES = 50;

// Depth masks of a driver's render and Z-buffer depths.
inline constexpr uint32_t DDBD_1 = 0x4000;
inline constexpr uint32_t DDBD_2 = 0x2000;
inline constexpr uint32_t DDBD_4 = 0x1000;
inline constexpr uint32_t DDBD_8 = 0x0800;
inline constexpr uint32_t DDBD_16 = 0x0400;
inline constexpr uint32_t DDBD_24 = 0x0200;
inline constexpr uint32_t DDBD_32 = 0x0100;

// Colour models of a driver description.
inline constexpr uint32_t D3DCOLOR_MONO = 1;
inline constexpr uint32_t D3DCOLOR_RGB = 2;

// Texture caps bit: perspective-correct texturing.
inline constexpr uint32_t D3DPTEXTURECAPS_PERSPECTIVE = 0x1;
inline constexpr uint32_t D3DPTEXTURECAPS_ALPHA = 0x4;
inline constexpr uint32_t D3DPRASTERCAPS_FOGVERTEX = 0x80;
inline constexpr uint32_t D3DPTFILTERCAPS_LINEAR = 0x2;

// What a driver reports of itself: the parts of its device description that
// the framework and the renderer read.
struct D3DAppDeviceDesc {
  uint32_t dcmColorModel = 0;            // 0 when the description is empty
  uint32_t dwTriRasterCaps = 0;
  uint32_t dwTriTextureCaps = 0;
  uint32_t dwTriTextureFilterCaps = 0;
  uint32_t dwDeviceRenderBitDepth = 0;   // DDBD_* mask
  uint32_t dwDeviceZBufferBitDepth = 0;  // DDBD_* mask
  uint32_t dwMaxBufferSize = 0;
  uint32_t dwMaxVertexCount = 0;
};

struct D3DAppDriver {
  char Name[30] = "";
  char About[50] = "";
  D3DAppDeviceDesc Desc;
  int32_t bIsHardware = 0;
  int32_t bDoesTextures = 0;
  int32_t bDoesZBuffer = 0;
  int32_t bCanDoWindow = 0;
  int32_t bHas4444 = 0;
};

struct D3DAppTextureFormat {
  platform::PixelFormat Format = platform::PixelFormat::Rgb565;
  int32_t bPalettized = 0;
  int32_t RedBPP = 0;
  int32_t BlueBPP = 0;
  int32_t GreenBPP = 0;
  int32_t AlphaBPP = 0;
  int32_t IndexBPP = 0;
};

struct D3DAppMode {
  int32_t Width = 0;
  int32_t Height = 0;
  int32_t BPP = 0;
  int32_t bThisDriverCanDo = 0;
};

// The render state the framework applies to the device.
struct D3DAppRenderState {
  int32_t bZBufferOn = 0;
  int32_t bPerspCorrect = 0;
  int32_t ShadeMode = 2;      // Gouraud
  int32_t TextureFilter = 1;  // nearest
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

// The DDBD_* flag of a bit depth; 0 for a depth without one.
uint32_t D3DAppBppToDDBD(int bpp);
