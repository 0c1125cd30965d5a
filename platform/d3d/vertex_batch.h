#pragma once
// The PROCESSVERTICES step four vertices at a time: each vector lane runs the
// one-vertex code's float operations in the same order, so a batch gives the
// same bits as four single vertices.

#include <bit>
#include <cstdint>

#include "platform/d3d/vertex_processing.h"

namespace platform::d3d {

// The lanes read the vertices' little-endian fields as they lie in memory.
constexpr bool kVertexBatches = std::endian::native == std::endian::little;

// Transforms (and, for kProcessTransformLight, lights) 4 x `batches` vertices
// from `source` into `out`, as ProcessVertices does.
void ProcessVertexBatches(uint32_t op, const uint8_t* source, uint32_t batches, const VertexPipeline& pipeline,
                          ProcessedVertex* out);

}  // namespace platform::d3d
