/*
 * Guards a byte block with a lock flag and takes execute data only when both parts it names end
 * inside the block.
 */
#include "platform/d3d/execute_buffer.h"

namespace platform::d3d {

Result ExecuteBuffer::Lock(std::span<uint8_t>* out) {
  if (locked_) return kErrExecuteLocked;
  locked_ = true;
  *out = bytes_.Span();
  return kOk;
}

Result ExecuteBuffer::Unlock() {
  if (!locked_) return kErrExecuteNotLocked;
  locked_ = false;
  return kOk;
}

Result ExecuteBuffer::SetExecuteData(const ExecuteData& data) {
  uint64_t size = bytes_.size();
  // The ends are summed in 64 bits, so a large offset plus length cannot wrap to a small value and
  // pass. Refused data leaves the previous data in place.
  uint64_t vertexEnd = uint64_t(data.vertexOffset) + uint64_t(data.vertexCount) * kVertexSize;
  uint64_t instructionEnd = uint64_t(data.instructionOffset) + data.instructionLength;
  if (vertexEnd > size || instructionEnd > size) return kErrInvalidParams;
  data_ = data;
  return kOk;
}

}  // namespace platform::d3d
