/*
 * Stores one state record, a number and its 32-bit value, in the matching field of the render or
 * light states. Switches become true for any nonzero value, while modes, handles and references
 * are kept as given, without a range check. Unlisted state numbers change nothing.
 */
#include "platform/d3d/device_state.h"

#include <cstring>

namespace platform::d3d {

void RenderStates::Set(uint32_t type, uint32_t value) {
  switch (type) {
    case kRenderTextureHandle: textureHandle = value; break;
    case kRenderTexturePerspective: perspective = value != 0; break;
    case kRenderZEnable: zEnable = value != 0; break;
    case kRenderZWriteEnable: zWrite = value != 0; break;
    case kRenderZFunc: zFunc = value; break;
    case kRenderShadeMode: shadeMode = value; break;
    case kRenderAlphaTestEnable: alphaTest = value != 0; break;
    case kRenderAlphaRef: alphaRef = value; break;
    case kRenderAlphaFunc: alphaFunc = value; break;
    case kRenderTextureMag: textureMag = value; break;
    case kRenderTextureMin: textureMin = value; break;
    case kRenderSrcBlend: srcBlend = value; break;
    case kRenderDestBlend: destBlend = value; break;
    case kRenderTextureMapBlend: textureBlend = value; break;
    case kRenderCullMode: cullMode = value; break;
    case kRenderAlphaBlendEnable: alphaBlend = value != 0; break;
    case kRenderFogEnable: fog = value != 0; break;
    // Drops the top byte to keep the field's 0x00RRGGBB form: 0xFF102030 is stored as 0x102030.
    case kRenderFogColor: fogColor = value & 0xFFFFFF; break;
    default: break;
  }
}

void LightStates::Set(uint32_t type, uint32_t value) {
  float f;
  // Reinterprets the bits rather than converting the number, so 0x3F800000 becomes 1.0; only the
  // fog distances use f.
  std::memcpy(&f, &value, sizeof f);
  switch (type) {
    case kLightMaterial: materialHandle = value; break;
    case kLightAmbient: ambient = value; break;
    case kLightFogMode: fogMode = value; break;
    case kLightFogStart: fogStart = f; break;
    case kLightFogEnd: fogEnd = f; break;
    default: break;
  }
}

}  // namespace platform::d3d
