#pragma once
// The 3D device of the rendering context, or null while there is none
// (before start-up, after shut-down, between a device's loss and its
// re-creation). Release paths use it to skip device calls when the device is
// already gone.

#include "render/render_context.h"

namespace platform::d3d {
class Device;
}  // namespace platform::d3d

inline platform::d3d::Device* RenderDevice() { return pRenderContext ? pRenderContext->pDevice : nullptr; }
