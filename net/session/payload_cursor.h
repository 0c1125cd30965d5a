#pragma once
// Reads little-endian fields from a received payload. Every read checks that
// the bytes are there; once one fails the cursor stays failed, so a decoder
// checks Ok() (and AtEnd()) once at the end.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/byte_order.h"

class PayloadCursor {
 public:
  PayloadCursor(const uint8_t* data, size_t size) : data_(data), size_(size) {}
  explicit PayloadCursor(const std::vector<uint8_t>& payload) : PayloadCursor(payload.data(), payload.size()) {}

  uint8_t U8() { return Has(1) ? data_[at_++] : 0; }
  uint16_t U16() { return Has(2) ? Advance(2, platform::LoadLE16(data_ + at_)) : 0; }
  uint32_t U32() { return Has(4) ? Advance(4, platform::LoadLE32(data_ + at_)) : 0; }
  int32_t I32() { return static_cast<int32_t>(U32()); }
  uint64_t U64() { return Has(8) ? Advance(8, platform::LoadLE64(data_ + at_)) : 0; }
  void Bytes(uint8_t* out, size_t count) {
    if (!Has(count)) return;
    for (size_t i = 0; i < count; ++i) out[i] = data_[at_ + i];
    at_ += count;
  }
  // A length byte, then that many characters; fails beyond maxLength or on a
  // NUL inside.
  std::string ShortString(size_t maxLength) {
    size_t length = U8();
    if (length > maxLength || !Has(length)) {
      ok_ = false;
      return {};
    }
    std::string text(reinterpret_cast<const char*>(data_ + at_), length);
    at_ += length;
    if (text.find('\0') != std::string::npos) ok_ = false;
    return text;
  }
  std::vector<uint8_t> Rest() {
    std::vector<uint8_t> rest(data_ + at_, data_ + size_);
    at_ = size_;
    return rest;
  }
  void Fail() { ok_ = false; }
  bool Ok() const { return ok_; }
  bool AtEnd() const { return ok_ && at_ == size_; }

 private:
  bool Has(size_t count) {
    if (ok_ && size_ - at_ >= count) return true;
    ok_ = false;
    return false;
  }
  template <typename T>
  T Advance(size_t count, T value) {
    at_ += count;
    return value;
  }

  const uint8_t* data_;
  size_t size_;
  size_t at_ = 0;
  bool ok_ = true;
};

// Appends a length byte and the text, cut to maxLength.
inline void WriteShortString(platform::ByteWriter& writer, const std::string& text, size_t maxLength) {
  size_t length = text.size() < maxLength ? text.size() : maxLength;
  writer.U8(static_cast<uint8_t>(length));
  writer.Raw(text.data(), length);
}
