/*
 * Encodes instructions in little-endian form, with each write asking Reserve for room and storing
 * only when it gets a pointer. A counting writer gets null while its position still advances, so
 * the same calls made on a Counter and then on a fixed writer give first the size and then the
 * bytes. Both must begin at the same offset, because triangle padding depends on the position.
 */
#include "platform/d3d/instruction_writer.h"

#include <cstring>

#include "platform/byte_order.h"

namespace platform::d3d {

uint32_t FloatBits(float value) {
  uint8_t bytes[4];
  StoreLEFloat(bytes, value);
  return LoadLE32(bytes);
}

InstructionWriter InstructionWriter::Counter(size_t start) {
  InstructionWriter counter;
  counter.mode_ = Mode::kCounting;
  // The largest possible limit lets counting share the bounds test in Reserve with fixed blocks.
  counter.size_ = SIZE_MAX;
  counter.position_ = start;
  return counter;
}

// A returned pointer holds only until the next call, since resizing a growing block may move it.
uint8_t* InstructionWriter::Reserve(size_t count) {
  if (mode_ == Mode::kGrowing) {
    grown_.resize(position_ + count);
    uint8_t* at = grown_.data() + position_;
    position_ += count;
    return at;
  }
  // Overflow is sticky: once a write is refused, later ones are refused too, even if they would
  // fit, so no gap is left between instructions. Comparing with the room left avoids a sum that
  // could wrap.
  if (overflowed_ || position_ > size_ || count > size_ - position_) {
    overflowed_ = true;
    return nullptr;
  }
  uint8_t* at = mode_ == Mode::kFixed ? buffer_ + position_ : nullptr;
  position_ += count;
  return at;
}

void InstructionWriter::Header(uint8_t opcode, uint8_t recordSize, uint16_t count) {
  if (uint8_t* at = Reserve(kInstructionHeaderSize)) {
    at[0] = opcode;
    at[1] = recordSize;
    StoreLE16(at + 2, count);
  }
}

void InstructionWriter::State(uint32_t type, uint32_t value) {
  if (uint8_t* at = Reserve(kStateRecordSize)) {
    StoreLE32(at, type);
    StoreLE32(at + 4, value);
  }
}

void InstructionWriter::States(uint8_t opcode, std::initializer_list<std::pair<uint32_t, uint32_t>> states) {
  StateHeader(opcode, uint16_t(states.size()));
  for (auto [type, value] : states) State(type, value);
}

void InstructionWriter::ProcessVertices(uint32_t flags, uint16_t start, uint16_t dest, uint32_t count) {
  Header(kOpProcessVertices, kProcessVerticesRecordSize, 1);
  if (uint8_t* at = Reserve(kProcessVerticesRecordSize)) {
    StoreLE32(at, flags);
    StoreLE16(at + 4, start);
    StoreLE16(at + 6, dest);
    StoreLE32(at + 8, count);
    StoreLE32(at + 12, 0);
  }
}

void InstructionWriter::Triangle(const TriangleRecord& triangle) {
  if (uint8_t* at = Reserve(kTriangleRecordSize)) {
    StoreLE16(at, triangle.v1);
    StoreLE16(at + 2, triangle.v2);
    StoreLE16(at + 4, triangle.v3);
    StoreLE16(at + 6, triangle.wFlags);
  }
}

// With 128 vertex bytes and position 0, the sum is a multiple of 8, so an empty header goes first;
// the real header lies at 132 and its records at 136. From position 4 the records reach 136
// without padding.
void InstructionWriter::AlignTriangleData(size_t blockOffset) {
  // The records start after the 4-byte header: when the header itself starts
  // on the boundary, an empty instruction moves it by 4.
  if ((blockOffset + position_) % 8 == 0) Header(kOpTriangle, kTriangleRecordSize, 0);
}

void InstructionWriter::Triangles(std::span<const TriangleRecord> triangles, size_t blockOffset) {
  AlignTriangleData(blockOffset);
  Header(kOpTriangle, kTriangleRecordSize, uint16_t(triangles.size()));
  for (const TriangleRecord& triangle : triangles) Triangle(triangle);
}

void InstructionWriter::Bytes(const void* data, size_t count) {
  if (uint8_t* at = Reserve(count)) std::memcpy(at, data, count);
}

}  // namespace platform::d3d
