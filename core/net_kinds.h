#pragma once
// The kinds of network message. Kinds 0..15 cross the network, each with the
// fixed size its layout gives it (NetMsgSize, core/net_message.h); 16 and 17
// are local notices of the session layer. A kind is its own type: no sound, page or
// other id passes for one, nor one for them, without saying so.
//
// A received message travels on the bus as class NETWORK_MESSAGE_CLASS with
// the kind as id (NetKindId), the receiving player's id in Value1, the
// sending player's id as the bits of a float in Value2 and the block, always
// of its kind's size, as data; a local notice of the session carries 0 and 0.

#include <cstdint>

// KIND(name, number); the last two are the local notices: the dropped
// player's, with no data, and the error text's, a kErrorTextSize-byte text.
#define KELVO_NET_KINDS(KIND)  \
  KIND(NETMSG_PLAYERINFO, 0)    \
  KIND(NETMSG_GAMESETTINGS, 1)  \
  KIND(NETMSG_PLANESTATE, 2)    \
  KIND(NETMSG_GUNFIRE, 3)       \
  KIND(NETMSG_PING, 4)          \
  KIND(NETMSG_PINGREPLY, 5)     \
  KIND(NETMSG_CLOCKREQUEST, 6)  \
  KIND(NETMSG_CLOCKREPLY, 7)    \
  KIND(NETMSG_ASSIGNSLOT, 8)    \
  KIND(NETMSG_INFOREQUEST, 9)   \
  KIND(NETMSG_STALESTATE, 10)   \
  KIND(NETMSG_BAILOUT, 11)      \
  KIND(NETMSG_LEFTBATTLE, 12)   \
  KIND(NETMSG_KILL, 13)         \
  KIND(NETMSG_RESETPLANES, 14)  \
  KIND(NETMSG_NEWHOST, 15)      \
  KIND(NETMSG_PLAYERDROPPED, 16) \
  KIND(NETMSG_ERRORTEXT, 17)

#define KELVO_NET_KIND_ENUMERATOR(name, number) name = number,
enum class NetMsgKind : int32_t { KELVO_NET_KINDS(KELVO_NET_KIND_ENUMERATOR) };
#undef KELVO_NET_KIND_ENUMERATOR
using enum NetMsgKind;

// The kind as the message id on the bus, and a bus id or a number read from
// a block as a kind (any number, which then names no kind of the list).
constexpr int32_t NetKindId(NetMsgKind kind) { return static_cast<int32_t>(kind); }
constexpr NetMsgKind NetKindOfId(int32_t id) { return static_cast<NetMsgKind>(id); }

// The kinds are numbered from 0 without a gap: ids 0..kNetKindIds-1 name
// them all, whichever row is the last.
#define KELVO_COUNT_NET_KIND(name, number) +1
inline constexpr int32_t kNetKindIds = 0 KELVO_NET_KINDS(KELVO_COUNT_NET_KIND);
#undef KELVO_COUNT_NET_KIND
#define KELVO_NET_KIND_IS_ROW(name, number) && number == row++
static_assert([] {
  int32_t row = 0;
  return true KELVO_NET_KINDS(KELVO_NET_KIND_IS_ROW);
}(), "each network kind's number is its row's place in the list");
#undef KELVO_NET_KIND_IS_ROW

inline constexpr int32_t kErrorTextSize = 100;
