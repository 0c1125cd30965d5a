#pragma once
// A block of bytes of a fixed size that starts as zeros, for the large
// buffers made often (surfaces, execute buffers). The zeros come from
// calloc: memory fresh from the system is zero already, so a large block is
// not cleared again, and its pages are touched only as they are written.

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <new>
#include <span>
#include <utility>

namespace platform {

class ZeroedBytes {
 public:
  explicit ZeroedBytes(size_t size) : bytes_(static_cast<uint8_t*>(std::calloc(size, 1))), size_(size) {
    if (!bytes_ && size > 0) throw std::bad_alloc();
  }

  uint8_t* data() { return bytes_.get(); }
  const uint8_t* data() const { return bytes_.get(); }
  size_t size() const { return size_; }
  std::span<uint8_t> Span() { return {data(), size_}; }
  std::span<const uint8_t> Span() const { return {data(), size_}; }

  void swap(ZeroedBytes& other) noexcept {
    bytes_.swap(other.bytes_);
    std::swap(size_, other.size_);
  }

 private:
  struct Free {
    void operator()(uint8_t* bytes) const { std::free(bytes); }
  };
  std::unique_ptr<uint8_t, Free> bytes_;
  size_t size_;
};

}  // namespace platform
