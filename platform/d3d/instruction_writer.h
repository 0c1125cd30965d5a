#pragma once
// Writes execute-buffer instructions in the layout d3d_types.h describes: a
// 4-byte header (opcode, record size, record count) and the records. It
// writes into a block of fixed size (a locked execute buffer), into a block
// of its own that grows, or only counts the bytes it would write. A write that
// would run past a fixed block writes nothing and marks the writer as
// overflowed, so a short size estimate can never corrupt memory.

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <utility>
#include <vector>

#include "platform/d3d/d3d_types.h"

namespace platform::d3d {

// The bits of a float, as float-valued states carry them.
uint32_t FloatBits(float value);

class InstructionWriter {
 public:
  // A writer with a block of its own that grows; Block() holds what was written.
  InstructionWriter() = default;
  // A writer into `size` bytes at `buffer`, starting at offset `start`.
  InstructionWriter(uint8_t* buffer, size_t size, size_t start)
      : buffer_(buffer), size_(size), position_(start), mode_(Mode::kFixed) {}
  // A writer that only counts the bytes it would write.
  static InstructionWriter Counter(size_t start);

  void Header(uint8_t opcode, uint8_t recordSize, uint16_t count);
  void State(uint32_t type, uint32_t value);
  // One instruction of `count` states follows: its header.
  void StateHeader(uint8_t opcode, uint16_t count) { Header(opcode, kStateRecordSize, count); }
  void States(uint8_t opcode, std::initializer_list<std::pair<uint32_t, uint32_t>> states);
  void ProcessVertices(uint32_t flags, uint16_t start, uint16_t dest, uint32_t count);
  void Triangle(const TriangleRecord& triangle);
  // An empty triangle instruction when the records of the triangle
  // instruction that follows would not start on an 8-byte boundary of the
  // whole buffer; `blockOffset` is where this writer's offset 0 lies in it.
  void AlignTriangleData(size_t blockOffset = 0);
  // A triangle instruction with its records, aligned as above.
  void Triangles(std::span<const TriangleRecord> triangles, size_t blockOffset = 0);
  void Exit() { Header(kOpExit, 0, 0); }
  void Bytes(const void* data, size_t count);

  size_t Position() const { return position_; }
  bool Overflowed() const { return overflowed_; }
  bool Counting() const { return mode_ == Mode::kCounting; }
  // What a growing writer has written.
  std::span<const uint8_t> Block() const { return grown_; }

 private:
  enum class Mode { kGrowing, kFixed, kCounting };

  uint8_t* Reserve(size_t count);

  std::vector<uint8_t> grown_;
  uint8_t* buffer_ = nullptr;
  size_t size_ = 0;
  size_t position_ = 0;
  Mode mode_ = Mode::kGrowing;
  bool overflowed_ = false;
};

}  // namespace platform::d3d
