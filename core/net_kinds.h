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

enum class NetMsgKind : int32_t {
  NETMSG_PLAYERINFO = 0,
  NETMSG_GAMESETTINGS = 1,
  NETMSG_PLANESTATE = 2,
  NETMSG_GUNFIRE = 3,
  NETMSG_PING = 4,
  NETMSG_PINGREPLY = 5,
  NETMSG_CLOCKREQUEST = 6,
  NETMSG_CLOCKREPLY = 7,
  NETMSG_ASSIGNSLOT = 8,
  NETMSG_INFOREQUEST = 9,
  NETMSG_STALESTATE = 10,
  NETMSG_BAILOUT = 11,
  NETMSG_LEFTBATTLE = 12,
  NETMSG_KILL = 13,
  NETMSG_RESETPLANES = 14,
  NETMSG_NEWHOST = 15,
  NETMSG_PLAYERDROPPED = 16,  // local notice, no data
  NETMSG_ERRORTEXT = 17,      // local notice, a kErrorTextSize-byte text
};
using enum NetMsgKind;

// The kind as the message id on the bus, and a bus id or a number read from
// a block as a kind (any number, which then names no kind of the list).
constexpr int32_t NetKindId(NetMsgKind kind) { return static_cast<int32_t>(kind); }
constexpr NetMsgKind NetKindOfId(int32_t id) { return static_cast<NetMsgKind>(id); }

// The kinds are numbered from 0 without a gap: ids 0..kNetKindIds-1 name
// them all, the last row of NetMsgKind included.
inline constexpr int32_t kNetKindIds = NetKindId(NETMSG_ERRORTEXT) + 1;

inline constexpr int32_t kErrorTextSize = 100;
