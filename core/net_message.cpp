/*
 * Turns network blocks into typed records and back, with a record's own Fields list driving both
 * directions. A typed read goes through FitsKind, which checks the block against NetMsgSize and
 * the kind number at its start before any field is walked. Writes take no size, so the caller must
 * supply a block large enough for the record's layout.
 */
#include "core/net_message.h"

#include "platform/byte_order.h"

namespace {

// The order of the tests matters: a kind of size -1 fails before the cast to size_t would turn it
// into a huge number, and null and the length are settled before the kind number is loaded from
// the block.
bool FitsKind(const uint8_t* block, size_t size, NetMsgKind kind) {
  const int32_t kindSize = NetMsgSize(kind);
  return block && kindSize > 0 && size == static_cast<size_t>(kindSize) &&
         platform::LoadLEInt32(block) == NetKindId(kind);
}

template <typename Message>
std::optional<Message> ReadKind(const uint8_t* block, size_t size, NetMsgKind kind) {
  if (!FitsKind(block, size, kind)) return std::nullopt;
  Message message;
  NetBlockReader walk(block);
  message.Fields(walk);
  return message;
}

// The field list is walked on a copy: walking writes nothing into the record.
template <typename Message>
void WriteKind(uint8_t* block, Message message) {
  NetBlockWriter walk(block);
  message.Fields(walk);
}

}  // namespace

int32_t NetMsgSize(NetMsgKind kind) {
  switch (kind) {
    case NETMSG_PLAYERINFO: return NetLayoutSize<NetPlayerInfo>();
    case NETMSG_GAMESETTINGS: return NetLayoutSize<NetGameSettings>();
    case NETMSG_PLANESTATE: return NetLayoutSize<NetPlaneState>();
    case NETMSG_GUNFIRE: return NetLayoutSize<NetGunFire>();
    case NETMSG_PING: return NetLayoutSize<NetPing>();
    case NETMSG_PINGREPLY: return NetLayoutSize<NetPingReply>();
    case NETMSG_CLOCKREQUEST: return NetLayoutSize<NetClockRequest>();
    case NETMSG_CLOCKREPLY: return NetLayoutSize<NetClockReply>();
    case NETMSG_ASSIGNSLOT: return NetLayoutSize<NetAssignSlot>();
    case NETMSG_INFOREQUEST: return NetLayoutSize<NetInfoRequest>();
    case NETMSG_STALESTATE: return NetLayoutSize<NetStaleState>();
    case NETMSG_BAILOUT:
    case NETMSG_KILL: return NetLayoutSize<NetSlotNotice>();
    case NETMSG_LEFTBATTLE:
    case NETMSG_RESETPLANES:
    case NETMSG_NEWHOST: return kNetMsgHeaderSize;
    case NETMSG_PLAYERDROPPED:
    case NETMSG_ERRORTEXT: return -1;
  }
  // Reached by a number that names no kind, since NetKindOfId casts any int32; the -1 makes
  // IsWireKind false and FitsKind refuse the block.
  return -1;
}

bool IsWireKind(NetMsgKind kind) { return NetMsgSize(kind) > 0; }

// Checks neither null nor length: the caller must already know that the block holds at least
// kNetMsgHeaderSize bytes.
NetMsgHeader NetMsgHeader::Read(const uint8_t* block) {
  NetMsgHeader header;
  NetBlockReader walk(block);
  header.Fields(walk);
  return header;
}

void NetMsgHeader::Write(uint8_t* block) const { WriteKind(block, *this); }

#define KELVO_NET_MESSAGE_CODEC(Type)                                 \
  std::optional<Type> Type::Read(const uint8_t* block, size_t size) { \
    return ReadKind<Type>(block, size, kKind);                        \
  }                                                                   \
  void Type::Write(uint8_t* block) const { WriteKind(block, *this); }

KELVO_NET_MESSAGE_CODEC(NetPlayerInfo)
KELVO_NET_MESSAGE_CODEC(NetGameSettings)
KELVO_NET_MESSAGE_CODEC(NetPlaneState)
KELVO_NET_MESSAGE_CODEC(NetGunFire)
KELVO_NET_MESSAGE_CODEC(NetPing)
KELVO_NET_MESSAGE_CODEC(NetPingReply)
KELVO_NET_MESSAGE_CODEC(NetClockRequest)
KELVO_NET_MESSAGE_CODEC(NetClockReply)
KELVO_NET_MESSAGE_CODEC(NetAssignSlot)
KELVO_NET_MESSAGE_CODEC(NetInfoRequest)
KELVO_NET_MESSAGE_CODEC(NetStaleState)
#undef KELVO_NET_MESSAGE_CODEC

std::optional<NetSlotNotice> NetSlotNotice::Read(const uint8_t* block, size_t size, NetMsgKind kind) {
  // Two kinds share this layout, so the caller names the one it expects; a kill block read as
  // NETMSG_BAILOUT yields nullopt because the kind numbers differ.
  if (kind != NETMSG_BAILOUT && kind != NETMSG_KILL) return std::nullopt;
  return ReadKind<NetSlotNotice>(block, size, kind);
}

void NetSlotNotice::Write(uint8_t* block) const { WriteKind(block, *this); }

std::optional<NetMsgHeader> ReadHeaderOnly(const uint8_t* block, size_t size, NetMsgKind kind) {
  // These kinds are a bare header, so a block even one byte longer than kNetMsgHeaderSize is
  // refused.
  if (kind != NETMSG_LEFTBATTLE && kind != NETMSG_RESETPLANES && kind != NETMSG_NEWHOST) return std::nullopt;
  if (!FitsKind(block, size, kind)) return std::nullopt;
  return NetMsgHeader::Read(block);
}
