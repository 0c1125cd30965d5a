/*
 * Turns the session's system messages into changes of the game's state, posts on the local post
 * office and messages to the other players. HandleSystemMessage reads the type and, where there is
 * one, the player id, then passes departures to PlayerLeft and a change of host to BecameHost. In
 * a game that is not a LAN game, both end in OpponentLeft, because the one other player is gone.
 * Posting and sending both go through the post office that PostOfficeOf finds.
 */
#include "net/receive/system_messages.h"

#include <cstring>

#include <functional>
#include <memory>

#include "core/error_report.h"
#include "core/game.h"
#include "core/globals.h"
#include "core/net_buffer.h"
#include "core/net_message.h"
#include "core/post_office.h"
#include "core/process_ids.h"
#include "net/session/session_types.h"
#include "net/session_process/net_checks.h"
#include "platform/byte_order.h"

namespace {

constexpr int32_t kNetworkClass = static_cast<int32_t>(NETWORK_MESSAGE_CLASS);

CPostOffice* PostOfficeOf(CGame* game) { return game->pPostOffice ? game->pPostOffice : GetPostOffice(); }

// The own slot index, kept within the slot table.
int32_t OwnSlot(CGame* game) {
  int32_t slot = game->OwnSlotOffset();
  return slot >= 0 && slot < 16 ? slot : 0;
}

// Builds a message from this player with a 0 in the header's To field and hands its buffer to
// NetSend. If the post office or the buffer is missing, nothing is sent. The fill function runs
// after the header is written and may overwrite it, as SendClockRequest does.
void SendHeaderMessage(CGame* game, NetMsgKind kind, int32_t size, const std::function<void(uint8_t*)>& fill) {
  CPostOffice* postOffice = PostOfficeOf(game);
  uint8_t* buffer = AllocNetBuffer(size);
  if (!postOffice || !buffer) {
    FreeNetBuffer(buffer);
    return;
  }
  NetMsgHeader{kind, 0, game->Session.OwnPlayerId}.Write(buffer);
  if (fill) fill(buffer);
  postOffice->NetSend(kNetworkClass, kind, size, 0, buffer, game);
}

void SendClockRequest(CGame* game) {
  SendHeaderMessage(game, NETMSG_CLOCKREQUEST, NetMsgSize(NETMSG_CLOCKREQUEST), [game](uint8_t* buffer) {
    NetClockRequest request;
    request.Header = {NETMSG_CLOCKREQUEST, 0, game->Session.OwnPlayerId};
    request.Clock = game->NetClock.Clock;
    request.Delay = game->NetClock.SmoothedDelay;
    request.Write(buffer);
  });
}

void PostNotice(CGame* game, NetMsgKind kind) {
  if (CPostOffice* postOffice = PostOfficeOf(game)) postOffice->Post(NETWORK_MESSAGE_CLASS, NetKindId(kind));
}

// The name of the player at the first of his slots 0..7, or null.
const char* NameOfPlayer(CGame* game, int32_t playerId) {
  for (int32_t slot = 0; slot < 8; ++slot) {
    if (game->NetSlots.PlayerId[slot] == playerId) return game->PlayerNameAt(slot);
  }
  return nullptr;
}

// The player-information record of a departed player, with his name while
// his slot still tells it; it owns its block.
void PostDropRecord(CGame* game, int32_t playerId) {
  // The record has the form of ordinary player information; kDroppedPlayerSlotOffset in place of a
  // slot is what tells a departure apart.
  CPostOffice* postOffice = PostOfficeOf(game);
  uint8_t* block = AllocNetBuffer(NetMsgSize(NETMSG_PLAYERINFO));
  if (!postOffice || !block) {
    FreeNetBuffer(block);
    return;
  }
  NetPlayerInfo record;
  record.Header = {NETMSG_PLAYERINFO, 0, playerId};
  record.SlotOffset = kDroppedPlayerSlotOffset;
  if (const char* name = NameOfPlayer(game, playerId)) {
    std::strncpy(record.Name.data(), name, record.Name.size() - 1);
  }
  record.Write(block);
  // The post carries the raw block together with this shared owner, so the block lives until the
  // last copy of the message is gone and is then freed by the matching function.
  std::shared_ptr<void> payload(block, [](void* data) { FreeNetBuffer(static_cast<uint8_t*>(data)); });
  postOffice->Post(ProcessMsg{kNetworkClass, NetKindId(NETMSG_PLAYERINFO), 0, 0, block, payload});
}

// The other player of a two-player game is gone: the game remembers it for
// the lobby (a flight may run now, and no lobby page hears the notice), and
// the notice brings "301" and takes his aircraft out of the world.
void OpponentLeft(CGame* game) {
  game->bOpponentGone = 1;
  PostNotice(game, NETMSG_PLAYERDROPPED);
}

void PlayerLeft(CGame* game, int32_t playerId) {
  // Must come before the slots are cleared below, because NameOfPlayer finds the name through the
  // player id in the slot table.
  PostDropRecord(game, playerId);
  if (game->bLanGame) ReleasePlaces(*game, playerId);
  // Only the host clears the slot table. In a two-player game the other side learns of the
  // departure by becoming host, so it reaches OpponentLeft through BecameHost.
  if (!game->Session.bHost) return;
  // Goes through all 16 slots without stopping at a match, so an id entered twice is cleared
  // twice.
  for (int slot = 0; slot < 16; ++slot) {
    if (game->NetSlots.PlayerId[slot] != playerId) continue;
    game->NetSlots.PlayerId[slot] = 0;
    game->NetSlots.bUsed[slot] = 0;
  }
  if (!game->bLanGame) OpponentLeft(game);
}

void BecameHost(CGame* game) {
  if (!game->bLanGame) {
    OpponentLeft(game);
    return;
  }
  game->Session.bHost = 1;
  SendClockRequest(game);
  // The new host enters itself in the slot table, which it keeps from now on, before it announces
  // itself to the others and to its own pages.
  game->NetSlots.bUsed[OwnSlot(game)] = 1;
  game->NetSlots.PlayerId[OwnSlot(game)] = game->Session.OwnPlayerId;
  SendHeaderMessage(game, NETMSG_NEWHOST, NetMsgSize(NETMSG_NEWHOST), nullptr);
  PostNotice(game, NETMSG_NEWHOST);
}

}  // namespace

void HandleSystemMessage(CGame* game, const uint8_t* message, size_t size) {
  if (!game || !message || size < kPlainSystemMessageSize) return;
  uint32_t type = platform::LoadLE32(message);
  // The player type and id are read only when the message is long enough to hold them; a shorter
  // one, or one about something other than a player, leaves this false.
  bool aboutPlayer = size >= kPlayerSystemMessageSize && platform::LoadLE32(message + 4) == DPPLAYERTYPE_PLAYER;
  switch (type) {
    case DPSYS_CREATEPLAYERORGROUP:
      if (aboutPlayer) NoteNewcomer(*game, platform::LoadLEInt32(message + 8));
      // The host sends its clock whenever something is created, so that a newcomer hears it at
      // once.
      if (game->Session.bHost) SendClockRequest(game);
      break;
    case DPSYS_DESTROYPLAYERORGROUP:
      if (aboutPlayer) PlayerLeft(game, platform::LoadLEInt32(message + 8));
      break;
    case DPSYS_SESSIONLOST:
      ReportError("300 - DirectPlay Session has been lost");
      break;
    case DPSYS_HOST:
      BecameHost(game);
      break;
    default:
      break;
  }
}
