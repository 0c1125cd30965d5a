// The receive boundary: an arbitrary message from an arbitrary sender, as the
// session hands it to the receive thread. The first eight bytes pick the
// transport's sender and the own player id; the rest is the message. An
// accepted message must have its kind's size and name its sender; it is
// queued, read with its kind's reader and drained. Every message is also
// handed to the system-message handler as if the session had sent it.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "core/game.h"
#include "core/net_buffer.h"
#include "core/net_message.h"
#include "core/post_office.h"
#include "net/receive/net_in_queue.h"
#include "net/receive/system_messages.h"
#include "net/session/session_types.h"
#include "platform/byte_order.h"

namespace {

void Require(bool condition) {
  if (!condition) std::abort();
}

void ReadAsItsKind(const uint8_t* block, size_t size) {
  NetPlayerInfo::Read(block, size);
  NetGameSettings::Read(block, size);
  NetPlaneState::Read(block, size);
  NetGunFire::Read(block, size);
  NetPing::Read(block, size);
  NetPingReply::Read(block, size);
  NetClockRequest::Read(block, size);
  NetClockReply::Read(block, size);
  NetAssignSlot::Read(block, size);
  NetInfoRequest::Read(block, size);
  NetStaleState::Read(block, size);
  NetSlotNotice::Read(block, size, NETMSG_BAILOUT);
  NetSlotNotice::Read(block, size, NETMSG_KILL);
  for (NetMsgKind kind : {NETMSG_LEFTBATTLE, NETMSG_RESETPLANES, NETMSG_NEWHOST}) ReadHeaderOnly(block, size, kind);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 8 || size > 4096) return 0;
  static CGame game;
  static CPostOffice postOffice;
  game.pPostOffice = &postOffice;
  int32_t sender = platform::LoadLEInt32(data);
  game.Session.OwnPlayerId = platform::LoadLEInt32(data + 4);
  const uint8_t* message = data + 8;
  int32_t messageSize = static_cast<int32_t>(size - 8);

  if (AcceptPlayerMessage(game, message, messageSize, sender)) {
    NetMsgHeader header = NetMsgHeader::Read(message);
    Require(IsWireKind(header.Kind) && NetMsgSize(header.Kind) == messageSize);
    Require(sender != 0 && header.From == sender);
    uint8_t* buffer = AllocNetBuffer(messageSize);
    std::memcpy(buffer, message, size_t(messageSize));
    QueueNetMessage(&game, buffer, messageSize, sender, game.Session.OwnPlayerId);
    DrainNetInQueue(&game, [](NetReceived received) { ReadAsItsKind(received.Buffer.get(), size_t(received.Size)); });
  }
  // The lost-session box would wait for a person; every other type runs.
  if (messageSize < 4 || platform::LoadLE32(message) != DPSYS_SESSIONLOST) {
    HandleSystemMessage(&game, message, size_t(messageSize));
  }
  game.Session.bHost = 0;
  return 0;
}
