#include "sim/plane/plane_packets.h"

#include "core/game.h"
#include "core/net_buffer.h"
#include "core/post_office.h"
#include "core/process_ids.h"
#include "platform/byte_order.h"
#include "sim/plane/plane_object.h"

namespace {

constexpr int32_t kEveryPlayer = 0;

// Sends a header with one int32 after it, or the header alone.
void Send(CPlaneObject& plane, int32_t kind, const int32_t* payload) {
  const int32_t size = kNetMsgHeaderSize + (payload ? 4 : 0);
  uint8_t* buffer = AllocNetBuffer(size);
  if (!buffer) return;
  platform::StoreLE32(buffer + kNetMsgRecipientOffset, uint32_t(kEveryPlayer));
  platform::StoreLE32(buffer + kNetMsgSenderOffset, uint32_t(plane.pGame->Session.OwnPlayerId));
  if (payload) platform::StoreLE32(buffer + kNetMsgHeaderSize, uint32_t(*payload));
  plane.pPostOffice->NetSend(NETWORK_MESSAGE_CLASS, kind, size, kEveryPlayer, buffer, plane.pGame);
}

}  // namespace

void SendKillPacket(CPlaneObject& plane, int32_t shooter) { Send(plane, NETMSG_KILL, &shooter); }

void SendBailOutPacket(CPlaneObject& plane) { Send(plane, NETMSG_BAILOUT, &plane.nPlaneId); }

void SendResetPlanesPacket(CPlaneObject& plane) { Send(plane, NETMSG_RESETPLANES, nullptr); }
