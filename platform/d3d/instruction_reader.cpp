/*
 * Checks one header per call, hands out a pointer to its records inside the block, without a copy,
 * and moves the offset past them. On kMalformed neither the offset nor the output changes, so
 * Offset() still names the bad header.
 */
#include "platform/d3d/instruction_reader.h"

#include "platform/byte_order.h"

namespace platform::d3d {

int RecordSizeOf(uint8_t opcode) {
  switch (opcode) {
    case kOpTriangle: return kTriangleRecordSize;
    case kOpStateTransform:
    case kOpStateLight:
    case kOpStateRender: return kStateRecordSize;
    case kOpProcessVertices: return kProcessVerticesRecordSize;
    case kOpExit: return 0;
    default: return -1;
  }
}

InstructionReader::Step InstructionReader::Next(Instruction* out) {
  size_t remaining = block_.size() - offset_;
  if (remaining == 0) return Step::kEnd;
  if (remaining < size_t(kInstructionHeaderSize)) return Step::kMalformed;
  const uint8_t* header = block_.data() + offset_;
  Instruction in;
  in.opcode = header[0];
  in.size = header[1];
  in.count = LoadLE16(header + 2);
  int expected = RecordSizeOf(in.opcode);
  if (expected < 0) return Step::kMalformed;
  // EXIT carries no records; any size or count it states is not read.
  if (in.opcode != kOpExit && in.size != expected) return Step::kMalformed;
  size_t recordBytes = in.opcode == kOpExit ? 0 : size_t(in.size) * in.count;
  // The header is known to fit, so the subtraction cannot wrap. With 20 bytes left, 16 remain for
  // records: two 8-byte triangles fit, three are malformed.
  if (recordBytes > remaining - kInstructionHeaderSize) return Step::kMalformed;
  in.records = header + kInstructionHeaderSize;
  // EXIT moves on by its header alone and does not end the walk.
  offset_ += kInstructionHeaderSize + recordBytes;
  *out = in;
  return Step::kInstruction;
}

}  // namespace platform::d3d
