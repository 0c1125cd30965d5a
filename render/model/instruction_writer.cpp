/*
 * Appends little-endian instructions to a buffer, or just counts their bytes when there is no
 * buffer. The writing methods go through Reserve, which checks the space and moves the position.
 */
#include "render/model/instruction_writer.h"

#include <cstring>

#include "platform/byte_order.h"

// Once a write has failed, later ones are refused too, even if they would fit. Testing position_
// first keeps the subtraction from wrapping. A counting writer advances but gets null, so callers
// skip the store.
uint8_t* InstructionWriter::Reserve(size_t count) {
  if (overflowed_ || position_ > size_ || count > size_ - position_) {
    overflowed_ = true;
    return nullptr;
  }
  uint8_t* at = buffer_ ? buffer_ + position_ : nullptr;
  position_ += count;
  return at;
}

void InstructionWriter::Header(uint8_t opcode, uint8_t recordSize, uint16_t count) {
  if (uint8_t* at = Reserve(instruction::kHeaderSize)) {
    at[0] = opcode;
    at[1] = recordSize;
    platform::StoreLE16(at + 2, count);
  }
}

void InstructionWriter::State(uint32_t type, uint32_t value) {
  if (uint8_t* at = Reserve(instruction::kStateSize)) {
    platform::StoreLE32(at, type);
    platform::StoreLE32(at + 4, value);
  }
}

void InstructionWriter::ProcessVertices(uint32_t flags, uint16_t start, uint16_t dest, uint32_t count) {
  Header(instruction::kProcessVertices, instruction::kProcessVerticesSize, 1);
  if (uint8_t* at = Reserve(instruction::kProcessVerticesSize)) {
    platform::StoreLE32(at, flags);
    platform::StoreLE16(at + 4, start);
    platform::StoreLE16(at + 6, dest);
    platform::StoreLE32(at + 8, count);
    // The last word of the 16-byte record is reserved and written as 0.
    platform::StoreLE32(at + 12, 0);
  }
}

void InstructionWriter::Triangle(const D3DTRIANGLE& triangle) {
  if (uint8_t* at = Reserve(instruction::kTriangleSize)) {
    platform::StoreLE16(at, triangle.v1);
    platform::StoreLE16(at + 2, triangle.v2);
    platform::StoreLE16(at + 4, triangle.v3);
    platform::StoreLE16(at + 6, triangle.wFlags);
  }
}

// At position 40 the empty header moves the real one to 44 and the data to 48; at 44 nothing is
// needed.
void InstructionWriter::AlignTriangleData() {
  // The data starts after the 4-byte header: when the header itself starts
  // on the boundary, an empty instruction moves it by 4.
  if (position_ % 8 == 0) Header(instruction::kTriangle, instruction::kTriangleSize, 0);
}

void InstructionWriter::Bytes(const void* data, size_t count) {
  if (uint8_t* at = Reserve(count)) std::memcpy(at, data, count);
}
