#pragma once
// RenderContext: the one rendering context of the run, shared by the
// renderer, the cockpit, the flight models and the set-up page. The shell
// makes it at start-up and fills it from the device (InitView).

#include <cstdint>

#include "render/framework/d3d_app_types.h"

namespace platform {
class DisplayDevice;
}  // namespace platform
namespace platform::d3d {
class Device;
}  // namespace platform::d3d

struct RenderContext {
  float FrameTime = 0;  // frame time t, written by the execute list each frame

  void* pViewport = nullptr;
  platform::d3d::Device* pDevice = nullptr;
  platform::DisplayDevice* pDirectDraw = nullptr;
  platform::DisplayDevice* pDirectDraw2 = nullptr;

  int32_t ViewHandle = 0;  // the 3D view's identity world matrix
  int32_t bMono = 0;       // the driver's colour model is mono (ramp)
  int32_t MaxVertexCount = 0;
  int32_t MaxBufferSize = 0;
  int32_t bLowVideoMemory = 0;

  // TextureDistance, DetailDistance, the transparency switch, bGouraudShading.
  int32_t Detail[4] = {0, 0, 0, 0};

  int32_t bFogEnabled = 0;
  int32_t bSecondCard = 0;
  int32_t bZBufferOn = 0;
  int32_t bPrefer4444 = 1;

  D3DAppDeviceDesc DeviceDesc;  // the flight device's driver
  int32_t bHardware = 0;
  int32_t bHas4444 = 0;

  // The last render and light states the batchers set.
  int32_t CurMatrixHandle = 0;
  int32_t CurTextureHandle = -1;
  int32_t CurMaterialHandle = -1;
  int32_t CurTransparency = 0;
  int32_t CurFog = 0;
  int32_t CurBlend = 0;
  int32_t CurShadeMode = 2;
};

// The global context; null before CreateGlobals and after ReleaseGlobals.
extern RenderContext* pRenderContext;
