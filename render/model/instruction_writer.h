#pragma once
// Writes execute-buffer instructions into a buffer of fixed size: a 4-byte
// header (opcode, record size, record count) and the records. A write that
// would run past the end of the buffer writes nothing and marks the writer
// as overflowed, so a short size estimate can never corrupt memory.

#include <cstddef>
#include <cstdint>

#include "render/framework/d3d_records.h"

namespace instruction {

enum Opcode : uint8_t {
  kTriangle = 3,
  kStateTransform = 6,
  kStateLight = 7,
  kStateRender = 8,
  kProcessVertices = 9,
  kExit = 11,
};

enum : uint32_t { kTransformWorld = 1 };
enum : uint32_t { kLightMaterial = 1 };
enum : uint32_t {
  kRenderTextureHandle = 1,
  kRenderShadeMode = 9,
  kRenderAlphaTestEnable = 15,
  kRenderSrcBlend = 19,
  kRenderDestBlend = 20,
  kRenderAlphaBlendEnable = 27,
  kRenderFogEnable = 28,
};
enum : uint32_t { kBlendZero = 1, kBlendOne = 2, kBlendSrcAlpha = 5, kBlendInvSrcAlpha = 6 };
enum : uint32_t { kProcessTransformLight = 0, kProcessTransform = 1, kProcessCopy = 2 };
enum : uint32_t { kExecuteClipped = 1, kExecuteUnclipped = 2 };

constexpr size_t kHeaderSize = 4;
constexpr size_t kStateSize = 8;
constexpr size_t kProcessVerticesSize = 16;
constexpr size_t kTriangleSize = 8;
constexpr size_t kVertexSize = 32;

}  // namespace instruction

class InstructionWriter {
 public:
  InstructionWriter(uint8_t* buffer, size_t size, size_t start) : buffer_(buffer), size_(size), position_(start) {}
  // A writer that only counts the bytes it would write.
  static InstructionWriter Counter(size_t start) { return InstructionWriter(nullptr, SIZE_MAX, start); }

  void Header(uint8_t opcode, uint8_t recordSize, uint16_t count);
  void State(uint32_t type, uint32_t value);
  // One instruction of `count` states follows: its header.
  void StateHeader(uint8_t opcode, uint16_t count) { Header(opcode, instruction::kStateSize, count); }
  void ProcessVertices(uint32_t flags, uint16_t start, uint16_t dest, uint32_t count);
  void Triangle(const D3DTRIANGLE& triangle);
  // An empty triangle instruction when the triangle data that follows the
  // next header would not start on an 8-byte boundary.
  void AlignTriangleData();
  void Exit() { Header(instruction::kExit, 0, 0); }
  void Bytes(const void* data, size_t count);

  size_t Position() const { return position_; }
  bool Overflowed() const { return overflowed_; }
  bool Counting() const { return buffer_ == nullptr; }

 private:
  uint8_t* Reserve(size_t count);

  uint8_t* buffer_;
  size_t size_;
  size_t position_;
  bool overflowed_ = false;
};
