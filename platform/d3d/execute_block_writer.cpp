/*
 * Gathers vertices and instructions in two separate byte streams and joins them in Finish,
 * vertices first. Each vertex call adds eight 4-byte values, so the instructions start at a
 * multiple of 32 and the alignment of triangle records does not change when more vertices follow.
 */
#include "platform/d3d/execute_block_writer.h"

#include <algorithm>

namespace platform::d3d {

void ExecuteBlockWriter::LitVertex(float x, float y, float z, float nx, float ny, float nz, float u, float v) {
  for (float f : {x, y, z, nx, ny, nz, u, v}) vertices.F32(f);
  ++vertexCount;
}

void ExecuteBlockWriter::ColoredVertex(float x, float y, float z, uint32_t argb, float u, float v, uint32_t specular) {
  for (float f : {x, y, z}) vertices.F32(f);
  // The zero fills the reserved word and keeps the colour at byte 16, where the screen layout has
  // it after rhw.
  vertices.U32(0);
  vertices.U32(argb);
  vertices.U32(specular);
  vertices.F32(u);
  vertices.F32(v);
  ++vertexCount;
}

void ExecuteBlockWriter::ScreenVertex(float x, float y, float z, float rhw, uint32_t argb, float u, float v,
                                      uint32_t specular) {
  for (float f : {x, y, z, rhw}) vertices.F32(f);
  vertices.U32(argb);
  vertices.U32(specular);
  vertices.F32(u);
  vertices.F32(v);
  ++vertexCount;
}

std::unique_ptr<ExecuteBuffer> ExecuteBlockWriter::Finish() const {
  const uint32_t vertexBytes = uint32_t(vertices.Size());
  std::span<const uint8_t> block = instructions.Block();
  const uint32_t instructionBytes = uint32_t(block.size());
  auto buffer = std::make_unique<ExecuteBuffer>(vertexBytes + instructionBytes);
  std::span<uint8_t> bytes;
  buffer->Lock(&bytes);
  std::copy(vertices.bytes.begin(), vertices.bytes.end(), bytes.begin());
  std::copy(block.begin(), block.end(), bytes.begin() + vertexBytes);
  buffer->Unlock();
  // Four vertices and 24 instruction bytes give {0, 4, 128, 24} in a buffer of 152 bytes.
  buffer->SetExecuteData({0, vertexCount, vertexBytes, instructionBytes});
  return buffer;
}

}  // namespace platform::d3d
