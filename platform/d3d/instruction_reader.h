#pragma once
// Walks the instruction block of an execute buffer one instruction at a
// time, checking each header before its records are touched: the opcode must
// be one the device knows, the record size must be that opcode's, and the
// records must end inside the block.

#include <cstdint>
#include <span>

#include "platform/d3d/d3d_types.h"

namespace platform::d3d {

struct Instruction {
  uint8_t opcode = 0;
  uint8_t size = 0;
  uint16_t count = 0;
  const uint8_t* records = nullptr;  // count * size bytes
};

// The record size an opcode must carry; -1 for an opcode the device does not
// execute.
int RecordSizeOf(uint8_t opcode);

class InstructionReader {
 public:
  explicit InstructionReader(std::span<const uint8_t> block) : block_(block) {}

  enum class Step { kInstruction, kEnd, kMalformed };

  // kEnd when the block is used up; kMalformed when the next header is cut
  // off, names an unknown opcode or a wrong record size, or its records run
  // past the block.
  Step Next(Instruction* out);

  size_t Offset() const { return offset_; }

 private:
  std::span<const uint8_t> block_;
  size_t offset_ = 0;
};

}  // namespace platform::d3d
