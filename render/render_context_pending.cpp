/*
 * Holds shared render state; each accessor builds its object on first call.
 */
#include "render/render_context_pending.h"

RenderContextStates& ContextStates() {
  static RenderContextStates states;
  return states;
}

TextureSetup& Textures3D() {
  static TextureSetup setup;
  return setup;
}

TextureFormatInfo ThisTextureFormatInfo;
