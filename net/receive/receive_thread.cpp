/*
 * Sleeps until the player's event or the stop event is set, then empties the session's inbox in
 * one go. Each message is fetched into a buffer of its size and passed either to the notice list
 * or, once accepted, to the slot queue.
 */
#include "net/receive/receive_thread.h"

#include "core/game.h"
#include "core/net_buffer.h"
#include "net/receive/net_in_queue.h"
#include "net/session/direct_play_object.h"
#include "net/session/dp_results.h"
#include "platform/sync_event.h"

void ReceiveThreadProc(CGame* game) {
  for (;;) {
    platform::SyncEvent* events[] = {game->Session.hPlayerEvent, game->ReceiveThread.hStopEvent};
    int which = platform::WaitForAnyEvent(events, 2, platform::kWaitForever);
    // Index 0 is the player event; the stop event or a failed wait ends the thread.
    if (which != 0) return;
    ReceiveMessages(game);
  }
}

int ReceiveMessages(CGame* game) {
  auto* directPlay = dynamic_cast<CDirectPlay*>(game->Session.pDirectPlay);
  if (!directPlay) return 0;
  uint8_t* buffer = nullptr;
  uint32_t size = 0;
  for (;;) {
    int32_t fromId = 0;
    int32_t toId = 0;
    HRESULT result = directPlay->Receive(&fromId, &toId, DPRECEIVE_ALL, buffer, &size);
    // A null buffer always lands here first, which tells the size to allocate. If the allocation
    // fails, the result is not DP_OK and the loop ends below.
    if (result == DPERR_BUFFERTOOSMALL) {
      FreeNetBuffer(buffer);
      buffer = AllocNetBuffer(static_cast<int32_t>(size));
      if (buffer) continue;
    }
    if (result != DP_OK) break;
    if (size < 4) continue;  // too short to hand on; the buffer serves the next message
    if (fromId == DPID_SYSMSG) {
      QueueSystemNotice(game, buffer, size);
    } else if (AcceptPlayerMessage(*game, buffer, static_cast<int32_t>(size), fromId)) {
      QueueNetMessage(game, buffer, static_cast<int32_t>(size), fromId, toId);
      // The queue owns the buffer now, so it is forgotten here and not freed.
      buffer = nullptr;
      size = 0;
      continue;
    }
    FreeNetBuffer(buffer);
    buffer = nullptr;
    size = 0;
  }
  FreeNetBuffer(buffer);
  return 0;
}
