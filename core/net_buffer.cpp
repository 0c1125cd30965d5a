/*
 * Blocks come from calloc, so they must be released with free, never delete.
 */
#include "core/net_buffer.h"

#include <cstdlib>

uint8_t* AllocNetBuffer(int32_t size) {
  if (size <= 0) return nullptr;
  return static_cast<uint8_t*>(std::calloc(1, static_cast<size_t>(size)));
}

void FreeNetBuffer(uint8_t* buffer) { std::free(buffer); }
