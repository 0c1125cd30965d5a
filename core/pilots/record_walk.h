#pragma once
// The walks over a player-file record's field list (core/pilots/
// record_fields.h): reading a record out of a file's bytes, writing one, and
// counting its bytes. Each field comes with the message shown when a stored
// record ends before it; an array's entries get their index as the message's
// last argument. The reader stops at the first missing field.

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/pilots/player_data.h"
#include "core/pilots/record_reader.h"
#include "platform/byte_order.h"

// Reads each field from a start offset. A reader made quiet shows no message;
// its caller reports the record as a whole.
class RecordFieldReader {
 public:
  enum class Messages { Shown, Quiet };
  RecordFieldReader(const std::vector<uint8_t>& bytes, size_t start, Messages messages = Messages::Shown)
      : in_(bytes, start), messages_(messages) {}

  template <typename Field, typename... Args>
  void operator()(Field& field, const char* message, Args... args) {
    if (!ok_ || done_) return;
    ok_ = messages_ == Messages::Quiet ? in_.Read(field) : ReadField(in_, field, message, args...);
    done_ = &field == last_;
  }
  template <typename Entry, size_t N, typename... Args>
  void operator()(std::array<Entry, N>& entries, const char* message, Args... args) {
    for (size_t i = 0; i < N; ++i) (*this)(entries[i], message, args..., int(i));
  }
  // Reads no field after `last`, for a caller that needs only the fields
  // up to it.
  void StopAfter(const void* last) { last_ = last; }
  // Whether every field walked was there.
  bool Ok() const { return ok_; }

 private:
  RecordReader in_;
  Messages messages_;
  const void* last_ = nullptr;
  bool ok_ = true;
  bool done_ = false;
};

// Appends each field's bytes, little-endian; a name takes its whole field,
// zero-padded after at most 19 characters.
class RecordFieldWriter {
 public:
  explicit RecordFieldWriter(platform::ByteWriter& out) : out_(out) {}

  template <typename... Args>
  void operator()(const int32_t& value, const char*, Args...) {
    out_.I32(value);
  }
  // A field held by an enum (the tour) is written as its number.
  template <typename Enum, typename... Args>
    requires std::is_enum_v<Enum>
  void operator()(const Enum& value, const char* message, Args... args) {
    (*this)(static_cast<int32_t>(value), message, args...);
  }
  template <size_t N, typename... Args>
  void operator()(const char (&text)[N], const char*, Args...) {
    out_.FixedString(std::string_view(text, strnlen(text, N)), N);
  }
  template <typename... Args>
  void operator()(const std::string& text, const char*, Args...) {
    out_.FixedString(text, kNameSize);
  }
  template <typename Entry, size_t N, typename... Args>
  void operator()(const std::array<Entry, N>& entries, const char* message, Args...) {
    for (const Entry& entry : entries) (*this)(entry, message);
  }

 private:
  platform::ByteWriter& out_;
};

// Counts a record's bytes.
class RecordFieldCounter {
 public:
  template <typename... Args>
  void operator()(const int32_t&, const char*, Args...) {
    size_ += sizeof(int32_t);
  }
  template <typename Enum, typename... Args>
    requires std::is_enum_v<Enum>
  void operator()(const Enum&, const char*, Args...) {
    size_ += sizeof(int32_t);
  }
  template <size_t N, typename... Args>
  void operator()(const char (&)[N], const char*, Args...) {
    size_ += N;
  }
  template <typename Entry, size_t N, typename... Args>
  void operator()(const std::array<Entry, N>& entries, const char* message, Args...) {
    for (const Entry& entry : entries) (*this)(entry, message);
  }
  size_t Size() const { return size_; }

 private:
  size_t size_ = 0;
};
