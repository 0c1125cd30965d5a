/*
 * Builds the small event messages and broadcasts them. Each public function fills a header with
 * this machine's player id, and Send turns the message into bytes and passes them to the plane's
 * post office. The plane's pGame must be set, since the header is read through it.
 */
#include "sim/plane/plane_packets.h"

#include "core/game.h"
#include "core/net_buffer.h"
#include "core/net_message.h"
#include "core/post_office.h"
#include "core/process_ids.h"
#include "sim/plane/plane_object.h"

namespace {

constexpr int32_t kEveryPlayer = 0;

// The two overloads let Send take a bare header or a slot notice alike.
NetMsgKind KindOf(const NetMsgHeader& header) { return header.Kind; }
NetMsgKind KindOf(const NetSlotNotice& notice) { return notice.Header.Kind; }

// Sends a message of this machine's player to every player.
template <typename Message>
void Send(CPlaneObject& plane, const Message& message) {
  const NetMsgKind kind = KindOf(message);
  // The size follows from the kind alone, so a message's kind must match the type whose Write
  // fills the buffer.
  const int32_t size = NetMsgSize(kind);
  uint8_t* buffer = AllocNetBuffer(size);
  if (!buffer) return;
  message.Write(buffer);
  plane.pPostOffice->NetSend(NETWORK_MESSAGE_CLASS, kind, size, kEveryPlayer, buffer, plane.pGame);
}

NetMsgHeader FromThisMachine(const CPlaneObject& plane, NetMsgKind kind) {
  return {kind, kEveryPlayer, plane.pGame->Session.OwnPlayerId};
}

}  // namespace

void SendKillPacket(CPlaneObject& plane, int32_t shooter) {
  Send(plane, NetSlotNotice{FromThisMachine(plane, NETMSG_KILL), shooter});
}

void SendBailOutPacket(CPlaneObject& plane) {
  Send(plane, NetSlotNotice{FromThisMachine(plane, NETMSG_BAILOUT), plane.nPlaneId});
}

void SendResetPlanesPacket(CPlaneObject& plane) { Send(plane, FromThisMachine(plane, NETMSG_RESETPLANES)); }
