#pragma once
// Appends vertices and instructions in the execute-buffer layout, and puts a
// finished block into an execute buffer with its execute data.

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <span>
#include <utility>

#include "platform/byte_order.h"
#include "platform/d3d/d3d_types.h"
#include "platform/d3d/execute_buffer.h"
#include "platform/d3d/execute_recording.h"

namespace platform::d3d {

class InstructionWriter {
 public:
  ByteWriter vertices;
  ByteWriter instructions;
  uint32_t vertexCount = 0;

  // x y z nx ny nz tu tv
  void LitVertex(float x, float y, float z, float nx, float ny, float nz, float u = 0, float v = 0) {
    for (float f : {x, y, z, nx, ny, nz, u, v}) vertices.F32(f);
    ++vertexCount;
  }
  // x y z reserved colour specular tu tv
  void ColoredVertex(float x, float y, float z, uint32_t argb, float u = 0, float v = 0, uint32_t specular = 0) {
    for (float f : {x, y, z}) vertices.F32(f);
    vertices.U32(0);
    vertices.U32(argb);
    vertices.U32(specular);
    vertices.F32(u);
    vertices.F32(v);
    ++vertexCount;
  }
  // sx sy sz rhw colour specular tu tv; specular alpha 255 means no fog
  void ScreenVertex(float x, float y, float z, float rhw, uint32_t argb, float u = 0, float v = 0,
                    uint32_t specular = 0xFF000000u) {
    for (float f : {x, y, z, rhw}) vertices.F32(f);
    vertices.U32(argb);
    vertices.U32(specular);
    vertices.F32(u);
    vertices.F32(v);
    ++vertexCount;
  }

  void Header(uint8_t opcode, uint8_t size, uint16_t count) {
    instructions.U8(opcode);
    instructions.U8(size);
    instructions.U16(count);
  }
  void States(uint8_t opcode, std::initializer_list<std::pair<uint32_t, uint32_t>> states) {
    Header(opcode, kStateRecordSize, uint16_t(states.size()));
    for (auto [type, value] : states) {
      instructions.U32(type);
      instructions.U32(value);
    }
  }
  static uint32_t FloatBits(float f) {
    uint8_t b[4];
    StoreLEFloat(b, f);
    return LoadLE32(b);
  }
  void ProcessVertices(uint32_t flags, uint16_t start, uint16_t dest, uint32_t count) {
    Header(kOpProcessVertices, kProcessVerticesRecordSize, 1);
    instructions.U32(flags);
    instructions.U16(start);
    instructions.U16(dest);
    instructions.U32(count);
    instructions.U32(0);
  }
  // A TRIANGLE instruction whose records start 8-byte aligned in the whole
  // buffer (vertices first), with an empty one in front when needed.
  void Triangles(std::span<const TriangleRecord> triangles) {
    if ((vertices.Size() + instructions.Size() + kInstructionHeaderSize) % 8 != 0) Header(kOpTriangle, kTriangleRecordSize, 0);
    Header(kOpTriangle, kTriangleRecordSize, uint16_t(triangles.size()));
    for (const TriangleRecord& t : triangles) {
      instructions.U16(t.v1);
      instructions.U16(t.v2);
      instructions.U16(t.v3);
      instructions.U16(t.flags);
    }
  }
  void Exit() { Header(kOpExit, 0, 0); }

  // An unlocked buffer holding the vertices, then the instructions.
  std::unique_ptr<ExecuteBuffer> Finish() const {
    uint32_t vertexBytes = uint32_t(vertices.Size());
    uint32_t instructionBytes = uint32_t(instructions.Size());
    auto buffer = std::make_unique<ExecuteBuffer>(vertexBytes + instructionBytes);
    std::span<uint8_t> bytes;
    buffer->Lock(&bytes);
    std::copy(vertices.bytes.begin(), vertices.bytes.end(), bytes.begin());
    std::copy(instructions.bytes.begin(), instructions.bytes.end(), bytes.begin() + vertexBytes);
    buffer->Unlock();
    buffer->SetExecuteData({0, vertexCount, vertexBytes, instructionBytes});
    return buffer;
  }
};

}  // namespace platform::d3d
