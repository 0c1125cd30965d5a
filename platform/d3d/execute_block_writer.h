#pragma once
// Builds a whole execute buffer in memory: the vertices in one of the three
// 32-byte layouts, then the instructions through an InstructionWriter, and
// puts the finished block into an execute buffer with its execute data.

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <span>
#include <utility>

#include "platform/byte_order.h"
#include "platform/d3d/d3d_types.h"
#include "platform/d3d/execute_buffer.h"
#include "platform/d3d/instruction_writer.h"

namespace platform::d3d {

class ExecuteBlockWriter {
 public:
  ByteWriter vertices;
  InstructionWriter instructions;
  uint32_t vertexCount = 0;

  // x y z nx ny nz tu tv
  void LitVertex(float x, float y, float z, float nx, float ny, float nz, float u = 0, float v = 0);
  // x y z reserved colour specular tu tv
  void ColoredVertex(float x, float y, float z, uint32_t argb, float u = 0, float v = 0, uint32_t specular = 0);
  // sx sy sz rhw colour specular tu tv; specular alpha 255 means no fog
  void ScreenVertex(float x, float y, float z, float rhw, uint32_t argb, float u = 0, float v = 0,
                    uint32_t specular = 0xFF000000u);

  void Header(uint8_t opcode, uint8_t size, uint16_t count) { instructions.Header(opcode, size, count); }
  void States(uint8_t opcode, std::initializer_list<std::pair<uint32_t, uint32_t>> states) {
    instructions.States(opcode, states);
  }
  void ProcessVertices(uint32_t flags, uint16_t start, uint16_t dest, uint32_t count) {
    instructions.ProcessVertices(flags, start, dest, count);
  }
  // Triangle records that start 8-byte aligned in the whole buffer (vertices first).
  void Triangles(std::span<const TriangleRecord> triangles) { instructions.Triangles(triangles, vertices.Size()); }
  void Exit() { instructions.Exit(); }

  // An unlocked buffer holding the vertices, then the instructions.
  std::unique_ptr<ExecuteBuffer> Finish() const;
};

}  // namespace platform::d3d
