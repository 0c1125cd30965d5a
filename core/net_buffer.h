#pragma once
// Network message buffers: zero-filled blocks that a sender fills and hands to
// NetSend, which frees them. Every buffer starts with the NetMsgHeader: kind,
// recipient player id (0 = all players), sender player id, little-endian int32.

#include <cstddef>
#include <cstdint>

constexpr int32_t kNetMsgHeaderSize = 12;
constexpr int32_t kNetMsgKindOffset = 0;
constexpr int32_t kNetMsgRecipientOffset = 4;
constexpr int32_t kNetMsgSenderOffset = 8;

// Null when the size is not positive or memory ran out.
uint8_t* AllocNetBuffer(int32_t size);
void FreeNetBuffer(uint8_t* buffer);
