/*
 * Owns file descriptors and does reads, time-limited writes and waits on them. An IoHandle closes
 * its descriptor when another is moved in, and the free functions turn errno into a few plain
 * results. Wakeup is a pipe built on the same handles: Wake makes its read end readable, and Drain
 * empties it so that it can signal again.
 */
#include "platform/net/io_handle.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <vector>

namespace platform::net {

IoHandle& IoHandle::operator=(IoHandle&& other) noexcept {
  if (this != &other) {
    Close();
    descriptor_ = other.Release();
  }
  return *this;
}

void IoHandle::Close() {
  if (descriptor_ >= 0) ::close(descriptor_);
  descriptor_ = -1;
}

// The caller now owns the descriptor and must close it.
int IoHandle::Release() {
  int descriptor = descriptor_;
  descriptor_ = -1;
  return descriptor;
}

namespace {

bool IsSocket(int descriptor) {
  int type = 0;
  socklen_t length = sizeof type;
  return ::getsockopt(descriptor, SOL_SOCKET, SO_TYPE, &type, &length) == 0;
}

}  // namespace

long ReadAvailable(const IoHandle& handle, uint8_t* buffer, size_t capacity) {
  if (!handle.IsOpen()) return kReadFailed;
  for (;;) {
    ssize_t got = ::read(handle.Descriptor(), buffer, capacity);
    if (got > 0) return static_cast<long>(got);
    if (got == 0) return kReadClosed;
    if (errno == EINTR) continue;
    if (errno == EAGAIN || errno == EWOULDBLOCK) return kReadWouldBlock;
    // A terminal whose other side closed reports EIO: the link is gone.
    return errno == EIO ? kReadClosed : kReadFailed;
  }
}

bool WriteAll(const IoHandle& handle, const uint8_t* data, size_t size, uint32_t timeoutMs) {
  if (!handle.IsOpen()) return false;
  auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  // MSG_NOSIGNAL stops a closed peer from raising SIGPIPE, but send works only on sockets; other
  // descriptors need write.
  bool socket = IsSocket(handle.Descriptor());
  while (size > 0) {
    ssize_t put = socket ? ::send(handle.Descriptor(), data, size, MSG_NOSIGNAL)
                         : ::write(handle.Descriptor(), data, size);
    if (put > 0) {
      data += put;
      size -= static_cast<size_t>(put);
      continue;
    }
    if (put < 0 && errno == EINTR) continue;
    if (put < 0 && errno != EAGAIN && errno != EWOULDBLOCK) return false;
    // The limit covers the whole buffer, not each piece, and is looked at only when the descriptor
    // takes no more.
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) return false;
    pollfd entry{handle.Descriptor(), POLLOUT, 0};
    if (::poll(&entry, 1, static_cast<int>(left.count())) < 0 && errno != EINTR) return false;
  }
  return true;
}

int WaitReadable(const IoHandle* const* handles, bool* readable, size_t count, uint32_t timeoutMs) {
  std::vector<pollfd> entries(count);
  for (size_t i = 0; i < count; ++i) {
    readable[i] = false;
    // poll skips negative descriptors, so null or closed handles keep their place and stay
    // unreadable.
    entries[i] = {handles[i] && handles[i]->IsOpen() ? handles[i]->Descriptor() : -1, POLLIN, 0};
  }
  int ready = ::poll(entries.data(), entries.size(), static_cast<int>(timeoutMs));
  if (ready <= 0) return 0;
  int found = 0;
  for (size_t i = 0; i < count; ++i) {
    // Hang-ups and errors count as readable, so that the next read reports them.
    if (entries[i].fd >= 0 && (entries[i].revents & (POLLIN | POLLHUP | POLLERR))) {
      readable[i] = true;
      ++found;
    }
  }
  return found;
}

Wakeup::Wakeup() {
  int ends[2];
  // Non-blocking ends let Drain stop at an empty pipe and keep Wake from waiting on a full one.
  if (::pipe2(ends, O_NONBLOCK | O_CLOEXEC) == 0) {
    readEnd_ = IoHandle(ends[0]);
    writeEnd_ = IoHandle(ends[1]);
  }
}

void Wakeup::Wake() {
  uint8_t byte = 1;
  // A full pipe is already readable, so a byte that does not fit loses no wake-up.
  [[maybe_unused]] ssize_t put = ::write(writeEnd_.Descriptor(), &byte, 1);
}

void Wakeup::Drain() {
  uint8_t bytes[64];
  while (ReadAvailable(readEnd_, bytes, sizeof bytes) > 0) {
  }
}

}  // namespace platform::net
