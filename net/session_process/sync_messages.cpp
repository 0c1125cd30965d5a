// The clock and slot kinds: pings, clock requests and replies, slot
// assignments and information requests. Every reply is a new block sent with
// NetSend; one that cannot be allocated is not sent.

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>

#include "core/game.h"
#include "core/mission_slots.h"
#include "core/net_buffer.h"
#include "core/net_message.h"
#include "net/session_process/net_checks.h"
#include "net/session_process/net_session_obj.h"
#include "platform/debug_trace.h"

namespace {

constexpr int32_t kNetworkClass = static_cast<int32_t>(NETWORK_MESSAGE_CLASS);
constexpr int32_t kToHeaderRecipient = 1;  // the replies 5, 7 and 8 go to their header's To
constexpr int32_t kLanSlotCount = 1;
constexpr int32_t kModemSlotCount = 4;
constexpr int32_t kModemJoinerSlot = 4;
constexpr int32_t kLastModemFirstSlot = 11;
constexpr int32_t kHighestRequest = 7;
// Half the longest round trip a clock reply may take to count for the delay:
// a longer one went through a stall (a frame of more than kStalledFrame).
constexpr float kLongestHalfRoundTrip = CNetSessionObj::kStalledFrame * 0.5f;

template <typename Message>
bool SendMessage(CNetSessionObj& process, const Message& message, int32_t recipient) {
  uint8_t* block = AllocNetBuffer(NetMsgSize(Message::kKind));
  if (!block) return false;
  message.Write(block);
  process.NetSend(kNetworkClass, Message::kKind, NetMsgSize(Message::kKind), recipient, block, process.pGame);
  return true;
}

bool AssignmentFits(const CGame& game, const NetAssignSlot& assign) {
  if (game.bLanGame) return assign.FirstSlot >= 1 && assign.FirstSlot < kNetPlaces && assign.SlotCount == kLanSlotCount;
  return assign.FirstSlot == kModemJoinerSlot && assign.SlotCount == kModemSlotCount;
}

// The slots of this machine and, in a modem game, the host's four.
void TakeAssignedSlots(CGame& game, const NetAssignSlot& assign, int32_t hostId) {
  const int32_t own = game.Session.OwnPlayerId;
  if (game.bLanGame) {
    game.NetSlots.PlayerId[assign.FirstSlot] = 0;  // the host's word outweighs an earlier claim
    ClaimPlace(game, own, assign.FirstSlot);
    return;
  }
  for (int32_t k = 0; k < kModemSlotCount; ++k) {
    game.NetSlots.bUsed[k] = 1;
    game.NetSlots.PlayerId[k] = hostId;
    game.NetSlots.bUsed[assign.FirstSlot + k] = 1;
    game.NetSlots.PlayerId[assign.FirstSlot + k] = own;
  }
}

}  // namespace

void CNetSessionObj::HandleSyncMessage(NetMsgKind kind, int32_t toId, float fromId, uint8_t* block, int32_t size,
                                       CGame* game) {
  std::unique_ptr<uint8_t, void (*)(uint8_t*)> owned(block, FreeNetBuffer);
  const auto from = static_cast<int32_t>(fromId);
  if (!block || size < 0 || game != pGame) return;
  const auto length = static_cast<size_t>(size);
  NetClockState& clock = pGame->NetClock;
  switch (kind) {
    case NETMSG_PING: {
      auto ping = NetPing::Read(block, length);
      if (!ping || !PingAnswers.Allow(from, Now)) return;
      NetPingReply reply;
      reply.Header.To = from;
      reply.PingClock = ping->Clock;
      reply.ReplyClock = clock.Clock;
      SendMessage(*this, reply, kToHeaderRecipient);
      return;
    }
    case NETMSG_PINGREPLY:
      TakePingReply(from, block, length);
      return;
    case NETMSG_CLOCKREQUEST: {
      auto request = NetClockRequest::Read(block, length);
      if (!request || !FromHost(from) || !IsNetClockValue(request->Clock) || !IsNetDelayValue(request->Delay)) return;
      pGame->ClockSourceId() = from;
      NetClockReply reply;
      reply.Header.To = from;
      reply.ReplierClock = clock.Clock;
      reply.RequestClock = request->Clock;
      reply.SlotOffset = pGame->OwnSlotOffset();
      reply.ReplierDelay = clock.SmoothedDelay;
      uint8_t* replyBlock = AllocNetBuffer(NetMsgSize(NETMSG_CLOCKREPLY));
      if (!replyBlock) return;
      reply.Write(replyBlock);
      clock.SmoothedDelay = request->Delay;
      if (!KeepsMeasuredClock()) clock.Clock = std::clamp(request->Clock + request->Delay, 0.0f, kMaxNetClock);
      NetSend(kNetworkClass, NETMSG_CLOCKREPLY, NetMsgSize(NETMSG_CLOCKREPLY), kToHeaderRecipient, replyBlock, pGame);
      return;
    }
    case NETMSG_CLOCKREPLY:
      if (pGame->Session.bHost) HandleClockReply(from, block, size);
      return;
    case NETMSG_ASSIGNSLOT: {
      auto assign = NetAssignSlot::Read(block, length);
      if (!assign || !FromHost(from) || !IsNetClockValue(assign->HostClock) || !AssignmentFits(*pGame, *assign)) return;
      pGame->OwnSlotOffset() = assign->FirstSlot;
      if (!KeepsMeasuredClock()) clock.Clock = assign->HostClock;
      pGame->OwnSlotCount() = assign->SlotCount;
      pGame->ClockSourceId() = from;
      TakeAssignedSlots(*pGame, *assign, from);
      char line[64];
      std::snprintf(line, sizeof line, "Setting my offset to  %d\n", assign->FirstSlot);
      platform::OutputDebugTrace(line);
      SendPlayerInfo(false);
      return;
    }
    case NETMSG_INFOREQUEST:
      if (NetInfoRequest::Read(block, length) && InfoAnswers.Allow(from, Now)) SendPlayerInfo(true);
      return;
    default: return;
  }
}

// The host's reply to one of this machine's pings sets the clock by the
// exchanges so far (clock_filter.h).
void CNetSessionObj::TakePingReply(int32_t fromId, const uint8_t* block, size_t size) {
  auto reply = NetPingReply::Read(block, size);
  if (!reply || !FromHost(fromId) || fromId != HostClockOf || !IsNetClockValue(reply->PingClock) ||
      !IsNetClockValue(reply->ReplyClock)) {
    return;
  }
  NetClockState& clock = pGame->NetClock;
  const std::optional<float> correction = HostClock.Correction(reply->PingClock, reply->ReplyClock, Now, clock.Clock);
  if (!correction) return;
  clock.Clock = std::clamp(clock.Clock + *correction, 0.0f, kMaxNetClock);
  clock.Uncertainty = HostClock.Uncertainty(Now).value_or(clock.Uncertainty);
  pGame->ClockSourceId() = fromId;
}

// Whether the clock follows the host's by this machine's own measurements,
// which a clock sent one way, however late it came, must not undo.
bool CNetSessionObj::KeepsMeasuredClock() const {
  return !pGame->Session.bHost && HostClockOf == HostId() && HostClock.Uncertainty(Now).has_value();
}

// The host gives a player the slot it asks for when that is free, else the
// first free one, and only when the player holds none yet; then checks the
// delay the reply shows and asks again when it looks wrong.
void CNetSessionObj::HandleClockReply(int32_t fromId, const uint8_t* block, int32_t size) {
  auto reply = NetClockReply::Read(block, static_cast<size_t>(size));
  if (!reply || fromId == 0 || fromId == pGame->Session.OwnPlayerId) return;
  if (!IsNetClockValue(reply->ReplierClock) || !IsNetClockValue(reply->RequestClock) ||
      !IsNetDelayValue(reply->ReplierDelay)) {
    return;
  }
  GiveSlot(fromId, reply->SlotOffset);
  NetClockState& clock = pGame->NetClock;
  const float delay = std::max((clock.Clock - reply->RequestClock) * 0.5f, 0.01f);
  // A round trip through a stall of either side measured the stall.
  if (bStalledFrame || delay >= kLongestHalfRoundTrip) return;
  clock.SmoothedDelay = 0.9f * clock.SmoothedDelay + 0.1f * delay;
  const float ratio = clock.SmoothedDelay / delay;
  if ((ratio > 10.0f || ratio < 0.1f) && ClockAnswers.Allow(fromId, Now)) {
    SendClockRequest(fromId, clock.SmoothedDelay);
  }
}

void CNetSessionObj::GiveSlot(int32_t fromId, int32_t requested) {
  NetSlotTable& slots = pGame->NetSlots;
  for (int32_t slot = 1; slot < kNumMissionSlots; ++slot) {
    if (slots.bUsed[slot] && slots.PlayerId[slot] == fromId) return;
  }
  if (requested >= 1 && requested <= kHighestRequest && !slots.bUsed[requested]) {
    slots.PlayerId[requested] = fromId;
    slots.bUsed[requested] = 1;
    return;
  }
  const int32_t count = pGame->bLanGame ? kLanSlotCount : kModemSlotCount;
  const int32_t lastSlot = pGame->bLanGame ? kNetPlaces - 1 : kLastModemFirstSlot;
  int32_t first = 0;
  for (int32_t slot = 1; slot <= lastSlot && first == 0; ++slot) {
    if (!slots.bUsed[slot]) first = slot;
  }
  if (first == 0) return;
  for (int32_t k = 0; k < count; ++k) {
    slots.bUsed[first + k] = 1;
    slots.PlayerId[first + k] = fromId;
  }
  NetAssignSlot assign;
  assign.Header.To = fromId;
  assign.HostClock = pGame->NetClock.Clock;
  assign.FirstSlot = first;
  assign.SlotCount = count;
  SendMessage(*this, assign, kToHeaderRecipient);
}

void CNetSessionObj::SendClockRequest(int32_t to, float delay) {
  NetClockRequest request;
  request.Header.To = to;
  request.Clock = pGame->NetClock.Clock;
  request.Delay = delay;
  SendMessage(*this, request, 0);
}

void CNetSessionObj::SendInfoRequest() { SendMessage(*this, NetInfoRequest{}, 0); }

void CNetSessionObj::SendPlayerInfo(bool withPosition) {
  NetPlayerInfo info;
  info.PlaneType = pGame->OwnPlaneType();
  info.SlotOffset = pGame->OwnSlotOffset();
  info.Kills = pGame->OwnKills();
  info.bReady = pGame->bOwnReady();
  // Only a player flying a built flight has an aircraft to tell of; any
  // other announcement says so, since a newcomer starts off the nearest
  // aircraft it was told of and a zeroed position reads as one at the map's
  // origin.
  info.Position = withPosition && pGame->bOwnReady() && pGame->bFlightBuilt
                      ? FindHumanPlanePosition(pGame)
                      : std::array<float, 3>{kNoPlanePosition[0], kNoPlanePosition[1], kNoPlanePosition[2]};
  std::memcpy(info.Name.data(), pGame->OwnName(), kNetNameLength);
  SendMessage(*this, info, 0);
}
