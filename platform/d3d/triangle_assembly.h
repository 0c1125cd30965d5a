#pragma once
// From three processed vertices to rasterized pixels: trivial rejection,
// flat shading, clipping, culling by screen winding, and the fan of the
// clipped polygon.

#include <cstdint>

#include "platform/d3d/rasterizer.h"
#include "platform/d3d/vertex_processing.h"

namespace platform::d3d {

struct AssemblyState {
  ViewportDesc viewport;
  uint32_t cullMode = kCullCounterClockwise;
  bool flat = false;
  bool clipped = true;  // Execute with clipping: cut by the near plane and guard band
};

// Returns the number of triangles handed to the rasterizer (0 or more).
uint32_t DrawTriangle(const ProcessedVertex& a, const ProcessedVertex& b, const ProcessedVertex& c,
                      const AssemblyState& state, const Rasterizer& rasterizer);

}  // namespace platform::d3d
