#pragma once
// Little-endian field access for file formats and network packets. Every
// reader works on explicit bytes so no struct layout or padding leaks into a
// format.

#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

namespace platform {

inline uint32_t LoadLE32(const uint8_t* p) {
  return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}
inline uint16_t LoadLE16(const uint8_t* p) { return uint16_t(p[0] | p[1] << 8); }
inline int32_t LoadLEInt32(const uint8_t* p) { return int32_t(LoadLE32(p)); }
inline float LoadLEFloat(const uint8_t* p) {
  uint32_t bits = LoadLE32(p);
  float value;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

inline uint64_t LoadLE64(const uint8_t* p) { return uint64_t(LoadLE32(p)) | uint64_t(LoadLE32(p + 4)) << 32; }
inline double LoadLEDouble(const uint8_t* p) {
  uint64_t bits = LoadLE64(p);
  double value;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

inline void StoreLE32(uint8_t* p, uint32_t v) {
  p[0] = uint8_t(v);
  p[1] = uint8_t(v >> 8);
  p[2] = uint8_t(v >> 16);
  p[3] = uint8_t(v >> 24);
}
inline void StoreLE16(uint8_t* p, uint16_t v) {
  p[0] = uint8_t(v);
  p[1] = uint8_t(v >> 8);
}
inline void StoreLEFloat(uint8_t* p, float v) {
  uint32_t bits;
  std::memcpy(&bits, &v, sizeof bits);
  StoreLE32(p, bits);
}

inline void StoreLE64(uint8_t* p, uint64_t v) {
  StoreLE32(p, uint32_t(v));
  StoreLE32(p + 4, uint32_t(v >> 32));
}
inline void StoreLEDouble(uint8_t* p, double v) {
  uint64_t bits;
  std::memcpy(&bits, &v, sizeof bits);
  StoreLE64(p, bits);
}

// Appends little-endian fields to a growing byte buffer; used by the data
// writers and the packet builders.
class ByteWriter {
 public:
  std::vector<uint8_t> bytes;

  void U8(uint8_t v) { bytes.push_back(v); }
  void U16(uint16_t v) { Grow(2, [&](uint8_t* p) { StoreLE16(p, v); }); }
  void U32(uint32_t v) { Grow(4, [&](uint8_t* p) { StoreLE32(p, v); }); }
  void I32(int32_t v) { U32(uint32_t(v)); }
  void F32(float v) { Grow(4, [&](uint8_t* p) { StoreLEFloat(p, v); }); }
  void Raw(const void* data, size_t size) {
    const auto* p = static_cast<const uint8_t*>(data);
    bytes.insert(bytes.end(), p, p + size);
  }
  // A zero-terminated string.
  void CString(std::string_view s) {
    Raw(s.data(), s.size());
    U8(0);
  }
  // A string in a fixed field of `width` bytes, zero-padded (and cut to leave
  // room for the terminator).
  void FixedString(std::string_view s, size_t width) {
    size_t n = s.size() < width ? s.size() : width - 1;
    Raw(s.data(), n);
    Zeros(width - n);
  }
  void Zeros(size_t count) { bytes.insert(bytes.end(), count, 0); }
  size_t Size() const { return bytes.size(); }

 private:
  template <typename Store>
  void Grow(size_t n, Store store) {
    bytes.resize(bytes.size() + n);
    store(bytes.data() + bytes.size() - n);
  }
};

}  // namespace platform
