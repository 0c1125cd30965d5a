#pragma once
// An operating-system descriptor for a socket or a terminal, closed when the
// handle goes. Handles are moved, never copied. WaitReadable waits until any
// of several handles has input, so one thread can serve every link.

#include <cstddef>
#include <cstdint>

namespace platform::net {

class IoHandle {
 public:
  IoHandle() = default;
  explicit IoHandle(int descriptor) : descriptor_(descriptor) {}
  ~IoHandle() { Close(); }
  IoHandle(IoHandle&& other) noexcept : descriptor_(other.Release()) {}
  IoHandle& operator=(IoHandle&& other) noexcept;
  IoHandle(const IoHandle&) = delete;
  IoHandle& operator=(const IoHandle&) = delete;

  bool IsOpen() const { return descriptor_ >= 0; }
  int Descriptor() const { return descriptor_; }
  void Close();
  int Release();

 private:
  int descriptor_ = -1;
};

// Result of a read that never blocks: bytes read, or one of these.
constexpr long kReadWouldBlock = -1;
constexpr long kReadClosed = 0;
constexpr long kReadFailed = -2;

// Reads what has arrived, at most `capacity` bytes.
long ReadAvailable(const IoHandle& handle, uint8_t* buffer, size_t capacity);

// Writes every byte, waiting for room at most timeoutMs in all; false when the
// other end is gone or the time ran out.
bool WriteAll(const IoHandle& handle, const uint8_t* data, size_t size, uint32_t timeoutMs);

// Waits up to timeoutMs until one of the open handles can be read; sets
// readable[i] for each. Returns the number readable, 0 on time-out.
int WaitReadable(const IoHandle* const* handles, bool* readable, size_t count, uint32_t timeoutMs);

// A pipe whose read end becomes readable when another thread calls Wake; a
// waiting I/O thread includes it to be woken for shutdown.
class Wakeup {
 public:
  Wakeup();
  void Wake();
  void Drain();
  const IoHandle& ReadEnd() const { return readEnd_; }

 private:
  IoHandle readEnd_;
  IoHandle writeEnd_;
};

}  // namespace platform::net
