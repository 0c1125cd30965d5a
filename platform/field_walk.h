#pragma once
// Walks a little-endian block field by field, either reading each field into
// a record or writing it out, so that a block's layout is written down once
// for its reader and its writer. A walk over a block of the layout's size
// never leaves it.

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "platform/byte_order.h"

namespace platform {

template <bool kReading>
class FieldWalk {
 public:
  using Byte = std::conditional_t<kReading, const uint8_t, uint8_t>;
  explicit FieldWalk(Byte* block) : at_(block) {}

  void operator()(int32_t& value) {
    if constexpr (kReading) value = LoadLEInt32(at_);
    else StoreLE32(at_, static_cast<uint32_t>(value));
    at_ += 4;
  }
  void operator()(float& value) {
    if constexpr (kReading) value = LoadLEFloat(at_);
    else StoreLEFloat(at_, value);
    at_ += 4;
  }
  void operator()(double& value) {
    if constexpr (kReading) value = LoadLEDouble(at_);
    else StoreLEDouble(at_, value);
    at_ += 8;
  }
  template <typename T, size_t N>
  void operator()(std::array<T, N>& values) {
    if constexpr (sizeof(T) == 1) {
      if constexpr (kReading) std::memcpy(values.data(), at_, N);
      else std::memcpy(at_, values.data(), N);
      at_ += N;
    } else {
      for (T& value : values) (*this)(value);
    }
  }
  void Skip(size_t bytes) { at_ += bytes; }

 private:
  Byte* at_;
};

}  // namespace platform
