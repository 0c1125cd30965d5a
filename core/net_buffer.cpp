#include "core/net_buffer.h"

#include <cstdlib>

namespace {

constexpr int32_t kWireSizes[kNetMsgWireKinds] = {60, 136, 112, 64, 24, 24, 20, 28, 24, 16, 24, 16, 12, 16, 12, 12};

}  // namespace

int32_t NetMsgSize(int32_t kind) { return kind >= 0 && kind < kNetMsgWireKinds ? kWireSizes[kind] : -1; }

uint8_t* AllocNetBuffer(int32_t size) {
  if (size <= 0) return nullptr;
  return static_cast<uint8_t*>(std::calloc(1, static_cast<size_t>(size)));
}

void FreeNetBuffer(uint8_t* buffer) { std::free(buffer); }
