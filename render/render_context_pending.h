#pragma once
// The parts of the rendering context and of the framework's state that the
// model code needs and the framework does not hold yet: the 3D device, the
// view's identity world matrix, the seven cached states the batchers set,
// the display device textures are made on and the current texture format.

#include <cstdint>

#include "platform/surface_desc.h"
#include "render/d3d_records.h"
#include "render/render_context.h"

namespace platform {
class DisplayDevice;
namespace d3d {
class Device;
}  // namespace d3d
}  // namespace platform

struct RenderContextStates {
  platform::d3d::Device* pDevice = nullptr;
  int32_t ViewHandle = 0;
  int32_t CurMatrixHandle = 0;
  int32_t CurTextureHandle = -1;
  int32_t CurMaterialHandle = -1;
  int32_t CurTransparency = 0;
  int32_t CurFog = 0;
  int32_t CurBlend = 0;
  int32_t CurShadeMode = 2;
};
RenderContextStates& ContextStates();

// Where textures are made: the display device that holds texture surfaces
// and the framework's current texture format.
struct TextureSetup {
  platform::DisplayDevice* directDraw = nullptr;
  platform::SurfaceDesc textureFormat;
};
TextureSetup& Textures3D();

// What the model code reads of the current texture format.
struct TextureFormatInfo {
  int32_t AlphaBPP = 0;
  int32_t bDescHasCaps = 1;
};
extern TextureFormatInfo ThisTextureFormatInfo;
