/*
 * Draws session guids, player ids and tokens from one 64-bit random source per thread, and names
 * the application's fixed guid.
 */
#include "net/session/session_types.h"

#include <random>

namespace {

uint64_t Random64() {
  static thread_local std::random_device device;
  return (uint64_t(device()) << 32) | device();
}

}  // namespace

SessionGuid NewSessionGuid() {
  SessionGuid guid;
  for (size_t i = 0; i < guid.Bytes.size(); i += 8) {
    uint64_t bits = Random64();
    for (size_t j = 0; j < 8; ++j) guid.Bytes[i + j] = uint8_t(bits >> (8 * j));
  }
  return guid;
}

// The remainder is 0 to 2^24-2, so adding 1 keeps an id off 0, the sender of system messages.
int32_t NewPlayerId() { return static_cast<int32_t>(Random64() % kMaxPlayerId) + 1; }

uint64_t NewToken() { return Random64(); }

SessionGuid ApplicationGuid() {
  // {DC3B05A1-EE59-11D0-B775-444553540000} in its in-memory byte order.
  return SessionGuid{{0xA1, 0x05, 0x3B, 0xDC, 0x59, 0xEE, 0xD0, 0x11, 0xB7, 0x75, 0x44, 0x45, 0x53, 0x54, 0x00, 0x00}};
}
