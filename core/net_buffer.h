#pragma once
// Network message buffers: zero-filled blocks that a sender fills with a
// message (core/net_message.h) and hands to NetSend, which frees them.

#include <cstddef>
#include <cstdint>

// Null when the size is not positive or memory ran out.
uint8_t* AllocNetBuffer(int32_t size);
void FreeNetBuffer(uint8_t* buffer);
