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

// The kinds of network message. Kinds 0..15 cross the network, each with a
// fixed size; 16 and 17 are local notices of the session layer.
enum NetMsgKind : int32_t {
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
  NETMSG_ERRORTEXT = 17,      // local notice, a 100-byte text
};

constexpr int32_t kNetMsgWireKinds = 16;  // kinds 0..15 may cross the network

// The slot offset of the session's own player-information record of a
// player who has left.
constexpr int32_t kDroppedPlayerSlotOffset = -99;

// The size of a wire kind, or -1 for the local kinds and unknown values.
int32_t NetMsgSize(int32_t kind);

// A received message travels on the bus as class NETWORK_MESSAGE_CLASS with
// the kind as id, the receiving player's id in Value1, the sending player's
// id as the bits of a float in Value2 and the block, always of its kind's
// size, as data; a local notice of the session carries 0 and 0.

// Null when the size is not positive or memory ran out.
uint8_t* AllocNetBuffer(int32_t size);
void FreeNetBuffer(uint8_t* buffer);
