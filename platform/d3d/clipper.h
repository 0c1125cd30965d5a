#pragma once
// Cuts a clip-space triangle by the near plane and the guard band and
// projects the remaining polygon to the screen. A cut point is always
// computed from the inside end of its edge, so the two triangles that share
// an edge get the same point and leave no crack between them.

#include <cstdint>

#include "platform/d3d/vertex_processing.h"

namespace platform::d3d {

constexpr int kMaxClippedVertices = 3 + 5;

// Returns the number of polygon vertices written to `out` (0 when nothing is
// left; otherwise at least 3, forming a convex fan).
int ClipTriangle(const ProcessedVertex* const in[3], uint8_t planes, const ViewportDesc& viewport,
                 RasterVertex out[kMaxClippedVertices]);

}  // namespace platform::d3d
