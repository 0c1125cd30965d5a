#pragma once
// The state a device keeps between instructions: render states, light
// states and the matrix handles of the three transforms.

#include <cstdint>

#include "platform/d3d/d3d_types.h"

namespace platform::d3d {

struct RenderStates {
  uint32_t textureHandle = 0;
  bool perspective = true;
  bool zEnable = false;
  bool zWrite = true;
  uint32_t zFunc = kCmpLessEqual;
  uint32_t shadeMode = kShadeGouraud;
  bool alphaTest = false;
  uint32_t alphaRef = 0;
  uint32_t alphaFunc = kCmpAlways;
  uint32_t textureMag = kFilterNearest;
  uint32_t textureMin = kFilterNearest;
  uint32_t srcBlend = kBlendOne;
  uint32_t destBlend = kBlendZero;
  uint32_t textureBlend = kTextureBlendModulate;
  uint32_t cullMode = kCullCounterClockwise;
  bool alphaBlend = false;
  bool fog = false;
  uint32_t fogColor = 0;  // 0x00RRGGBB

  // Takes one STATERENDER record; states this device does not use are
  // accepted and ignored.
  void Set(uint32_t type, uint32_t value);
};

struct LightStates {
  uint32_t materialHandle = 0;
  uint32_t ambient = 0;  // 0xAARRGGBB
  uint32_t fogMode = kFogNone;
  float fogStart = 0;
  float fogEnd = 1;

  void Set(uint32_t type, uint32_t value);
};

struct TransformHandles {
  uint32_t world = 0, view = 0, projection = 0;  // 0: identity
};

}  // namespace platform::d3d
