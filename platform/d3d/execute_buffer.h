#pragma once
// An execute buffer: a block of bytes the renderer fills between Lock and
// Unlock with vertices and instructions, and the execute data that says where
// each part lies. The device reads it only while it is unlocked. A new
// buffer's bytes are zeros.

#include <cstdint>
#include <span>

#include "platform/d3d/d3d_types.h"
#include "platform/zeroed_bytes.h"

namespace platform::d3d {

class ExecuteBuffer {
 public:
  explicit ExecuteBuffer(uint32_t size) : bytes_(size) {}

  uint32_t Size() const { return uint32_t(bytes_.size()); }

  // The whole buffer for writing; fails when it is already locked.
  Result Lock(std::span<uint8_t>* out);
  Result Unlock();
  bool IsLocked() const { return locked_; }

  // Fails when the parts it names do not lie inside the buffer.
  Result SetExecuteData(const ExecuteData& data);
  const ExecuteData& GetExecuteData() const { return data_; }

  // The bytes as the device reads them.
  std::span<const uint8_t> Bytes() const { return bytes_.Span(); }

 private:
  ZeroedBytes bytes_;
  ExecuteData data_;
  bool locked_ = false;
};

}  // namespace platform::d3d
