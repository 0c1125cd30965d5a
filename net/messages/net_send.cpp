/*
 * Stamps the header on a block and hands it to the post office, or frees it when there is none;
 * the caller gives the block up either way.
 */
#include "net/messages/net_send.h"

#include "core/game.h"
#include "core/globals.h"
#include "core/net_message.h"
#include "core/post_office.h"
#include "core/process_ids.h"

void SendToEveryPlayer(CGame* game, NetMsgKind kind, uint8_t* block) {
  if (!block) return;
  NetMsgHeader{kind, 0, game->Session.OwnPlayerId}.Write(block);
  if (CPostOffice* postOffice = GetPostOffice()) {
    postOffice->NetSend(static_cast<int32_t>(NETWORK_MESSAGE_CLASS), kind, NetMsgSize(kind), 0, block, game);
  } else {
    FreeNetBuffer(block);
  }
}
