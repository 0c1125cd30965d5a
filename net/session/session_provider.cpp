/*
 * Lays out system messages field by field: type, player type and id make 12 bytes, a type alone
 * makes 4.
 */
#include "net/session/session_provider.h"

#include "platform/byte_order.h"

std::vector<uint8_t> PlayerSystemMessage(uint32_t type, int32_t playerId) {
  platform::ByteWriter writer;
  writer.U32(type);
  writer.U32(DPPLAYERTYPE_PLAYER);
  writer.I32(playerId);
  return writer.bytes;
}

std::vector<uint8_t> PlainSystemMessage(uint32_t type) {
  platform::ByteWriter writer;
  writer.U32(type);
  return writer.bytes;
}
