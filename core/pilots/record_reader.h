#pragma once
// Reads the fields of one player-file record out of the bytes of the file,
// little-endian, from a start offset. A field that runs past the end of the
// bytes is not read; ReadField reports its numbered message, and the caller
// stops at that first failed field.

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>
#include <vector>

#include "core/error_report.h"
#include "platform/byte_order.h"

class RecordReader {
 public:
  RecordReader(const std::vector<uint8_t>& bytes, size_t start) : bytes_(bytes), position_(start) {}

  bool Read(int32_t& value) {
    if (!Has(4)) return false;
    value = platform::LoadLEInt32(bytes_.data() + position_);
    position_ += 4;
    return true;
  }

  // A field held by an enum (the tour) is its number.
  template <typename Enum>
    requires(std::is_enum_v<Enum> && sizeof(Enum) == sizeof(int32_t))
  bool Read(Enum& value) {
    int32_t number = 0;
    if (!Read(number)) return false;
    value = static_cast<Enum>(number);
    return true;
  }

  bool Read(char (&text)[20]) {
    if (!Has(sizeof text)) return false;
    std::memcpy(text, bytes_.data() + position_, sizeof text);
    position_ += sizeof text;
    return true;
  }

 private:
  bool Has(size_t count) const { return position_ <= bytes_.size() && bytes_.size() - position_ >= count; }

  const std::vector<uint8_t>& bytes_;
  size_t position_;
};

// Reads one field; when it is not there, shows the message (filled with args)
// and returns false.
template <typename Field, typename... Args>
bool ReadField(RecordReader& in, Field& field, const char* message, Args... args) {
  if (in.Read(field)) return true;
  if constexpr (sizeof...(Args) == 0) {
    ReportError("%s", message);
  } else {
    ReportError(message, args...);
  }
  return false;
}

// Reads the entries of an array field in order; the message gets args and the
// failing entry's position.
template <typename Entry, size_t N, typename... Args>
bool ReadArrayField(RecordReader& in, std::array<Entry, N>& entries, const char* message, Args... args) {
  for (size_t i = 0; i < N; ++i)
    if (!ReadField(in, entries[i], message, args..., int(i))) return false;
  return true;
}
