#pragma once
// Walks a little-endian block field by field, either reading each field into
// a record or writing it out, so that a block's layout is written down once
// for its reader and its writer. A walk over a block of the layout's size
// never leaves it. FieldCount walks the same layout without a block and
// counts its bytes, so the layout's size follows from it too, at compile
// time.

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

class FieldCount {
 public:
  constexpr void operator()(const int32_t&) { size_ += 4; }
  constexpr void operator()(const float&) { size_ += 4; }
  constexpr void operator()(const double&) { size_ += 8; }
  template <typename T, size_t N>
  constexpr void operator()(const std::array<T, N>& values) {
    for (const T& value : values) (*this)(value);
  }
  constexpr void operator()(const uint8_t&) { size_ += 1; }
  constexpr void operator()(const char&) { size_ += 1; }
  constexpr void Skip(size_t bytes) { size_ += bytes; }
  constexpr size_t Size() const { return size_; }

 private:
  size_t size_ = 0;
};

}  // namespace platform
