/*
 * Checks, stores and replays what the network delivers, between a thread that fills and one that
 * drains. A message that passes AcceptPlayerMessage goes through QueueNetMessage into a slot, or
 * as a copy into the locked waiting list that also holds system notices. Slots and list draw their
 * numbers from the same NetArrivals counter, which lets DrainNetInQueue merge them back into
 * arrival order. The slots work without a lock: bFull and bHandled pass each slot back and forth,
 * so the order of the stores to them matters.
 */
#include "net/receive/net_in_queue.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <vector>

#include "core/game.h"
#include "core/net_buffer.h"
#include "core/net_message.h"
#include "net/receive/system_messages.h"
#include "platform/debug_trace.h"

namespace {

void TraceRefused(const char* why, int32_t kind, int32_t fromId) {
  char line[128];
  std::snprintf(line, sizeof line, "RCV - dropped kind %d from %X: %s\n", kind, fromId, why);
  platform::OutputDebugTrace(line);
}

bool IsReplyToOnePlayer(NetMsgKind kind) {
  return kind == NETMSG_PINGREPLY || kind == NETMSG_CLOCKREPLY || kind == NETMSG_ASSIGNSLOT;
}

}  // namespace

bool AcceptPlayerMessage(const CGame& game, const uint8_t* buffer, int32_t size, int32_t fromId) {
  if (!buffer || size < kNetMsgHeaderSize) {
    TraceRefused("shorter than its header", -1, fromId);
    return false;
  }
  // Safe to read only after the length check above. The checks below build on each other too:
  // NetMsgSize is asked only about a kind that passed IsWireKind.
  NetMsgHeader header = NetMsgHeader::Read(buffer);
  const char* refusal = nullptr;
  if (!IsWireKind(header.Kind)) refusal = "not a network kind";
  else if (size != NetMsgSize(header.Kind)) refusal = "size is not its kind's";
  else if (fromId == 0 || header.From != fromId) refusal = "names another sender";
  else if (IsReplyToOnePlayer(header.Kind) && header.To != game.Session.OwnPlayerId) refusal = "meant for another player";
  if (refusal) {
    TraceRefused(refusal, NetKindId(header.Kind), fromId);
    return false;
  }
  // Plane states are left out of the trace because they arrive in a steady stream and would bury
  // the rest.
  if (header.Kind != NETMSG_PLANESTATE) {
    char line[96];
    std::snprintf(line, sizeof line, "RCV - %d from %X to %X\n", NetKindId(header.Kind), header.From, header.To);
    platform::OutputDebugTrace(line);
  }
  return true;
}

namespace {

bool IsPlaneState(const uint8_t* buffer, int32_t size) {
  return buffer && size >= kNetMsgHeaderSize &&
         NetMsgHeader::Read(buffer).Kind == NETMSG_PLANESTATE;
}

// Whether the sender holds its share of the slots for messages of this
// sort (plane states or the others).
bool HoldsShare(const CGame& game, int32_t fromId, bool planeState) {
  // Plane states and other messages are counted apart, so one sender can fill at most 6 slots of
  // each sort, 12 of the 30. With 6 plane states queued, a seventh is refused while a kill message
  // from the same sender still gets a slot.
  int32_t held = 0;
  for (const NetInQueueSlot& slot : game.NetInQueue) {
    held += slot.bFull.load() == 1 && slot.FromId == fromId && slot.bPlaneState == planeState;
  }
  return held >= kSlotsPerSender;
}

// A message that found no slot it may take waits beside the system notices,
// unless it is a plane state (a newer one follows within a second), or too
// many wait already, in all or from its sender.
bool KeepOverflow(CGame* game, const uint8_t* buffer, int32_t size, int32_t fromId, int32_t toId) {
  if (!buffer || size < kNetMsgHeaderSize || fromId == 0) return false;
  if (IsPlaneState(buffer, size)) return false;
  // Held from the counting to the push, so both limits are checked against the list the message
  // really joins.
  std::lock_guard<std::mutex> guard(game->NetSystemNotices.Lock);
  std::deque<NetSystemNotice>& waiting = game->NetSystemNotices.Waiting;
  if (waiting.size() >= kMaxWaitingOutsideSlots) return false;
  const auto fromSender = std::count_if(waiting.begin(), waiting.end(),
                                        [fromId](const NetSystemNotice& notice) { return notice.FromId == fromId; });
  if (fromSender >= static_cast<std::ptrdiff_t>(kMaxWaitingPerSender)) return false;
  waiting.push_back({game->NetArrivals.fetch_add(1), std::vector<uint8_t>(buffer, buffer + size), fromId, toId});
  return true;
}

// A sender's plane states fill its share only while this machine's frames
// fall behind in draining them; the newer state dropped then is traced with
// its stamp, so that the gap it leaves is known to be this machine's own.
void TraceStateDroppedBehind(const uint8_t* buffer, int32_t size, int32_t fromId) {
  const std::optional<NetPlaneState> state = NetPlaneState::Read(buffer, size_t(size));
  if (!state) return;
  char line[128];
  std::snprintf(line, sizeof line, "RCV - dropped a plane state of %X stamped %.3f: its share of the queue is full\n",
                fromId, double(state->Stamp));
  platform::OutputDebugTrace(line);
}

}  // namespace

bool QueueNetMessage(CGame* game, uint8_t* buffer, int32_t size, int32_t fromId, int32_t toId) {
  const bool planeState = IsPlaneState(buffer, size);
  const bool holdsShare = HoldsShare(*game, fromId, planeState);
  if (planeState && holdsShare) TraceStateDroppedBehind(buffer, size, fromId);
  if (!holdsShare) {
    for (NetInQueueSlot& slot : game->NetInQueue) {
      // FreeSlot clears bFull before it sets bHandled, so requiring both values means the slot is
      // completely released before it is written again.
      if (slot.bFull.load() != 0 || slot.bHandled.load() != 1) continue;
      slot.pBuffer = buffer;
      slot.Size = size;
      slot.FromId = fromId;
      slot.ToId = toId;
      slot.bPlaneState = planeState;
      slot.Sequence = game->NetArrivals.fetch_add(1);
      slot.bHandled.store(0);
      // Stored last: the drain reads a slot's other fields only after it sees bFull at 1, so they
      // must all be in place by now.
      slot.bFull.store(1);
      return true;
    }
  }
  const bool kept = KeepOverflow(game, buffer, size, fromId, toId);
  // KeepOverflow copied the bytes if it kept them, so the buffer is freed either way and the
  // caller must not touch it again.
  FreeNetBuffer(buffer);
  return kept;
}

// The limits of KeepOverflow do not apply to system notices.
void QueueSystemNotice(CGame* game, const uint8_t* buffer, size_t size) {
  std::lock_guard<std::mutex> guard(game->NetSystemNotices.Lock);
  game->NetSystemNotices.Waiting.push_back({game->NetArrivals.fetch_add(1), std::vector<uint8_t>(buffer, buffer + size)});
}

namespace {

void FreeSlot(NetInQueueSlot& slot) {
  slot.pBuffer = nullptr;
  slot.bFull.store(0);
  slot.bHandled.store(1);
}

}  // namespace

namespace {

void HandleWaiting(CGame* game, const NetSystemNotice& notice, const std::function<void(NetReceived)>& handle) {
  // Sender 0 marks a system notice; KeepOverflow turns away sender 0, so a player message cannot
  // be mistaken for one.
  if (notice.FromId == 0) {
    HandleSystemMessage(game, notice.Bytes.data(), notice.Bytes.size());
    return;
  }
  const auto size = static_cast<int32_t>(notice.Bytes.size());
  NetBufferPtr buffer(AllocNetBuffer(size), FreeNetBuffer);
  // Without memory for the copy this one message is lost and the drain goes on.
  if (!buffer) return;
  std::copy(notice.Bytes.begin(), notice.Bytes.end(), buffer.get());
  handle(NetReceived{std::move(buffer), size, notice.FromId, notice.ToId});
}

}  // namespace

void DrainNetInQueue(CGame* game, const std::function<void(NetReceived)>& handle) {
  std::deque<NetSystemNotice> notices;
  {
    std::lock_guard<std::mutex> guard(game->NetSystemNotices.Lock);
    // Taking the whole list at once lets the handlers run without the lock, so the receive thread
    // can keep adding. What it adds meanwhile waits for the next drain.
    notices.swap(game->NetSystemNotices.Waiting);
  }
  std::vector<NetInQueueSlot*> full;
  for (NetInQueueSlot& slot : game->NetInQueue) {
    if (slot.bFull.load() == 1) full.push_back(&slot);
  }
  // Comparing by signed difference keeps the order when the counter wraps: 4294967295 against 1
  // gives -2, so the older message still comes first.
  std::sort(full.begin(), full.end(),
            [](const NetInQueueSlot* a, const NetInQueueSlot* b) { return int32_t(a->Sequence - b->Sequence) < 0; });
  size_t nextSlot = 0;
  for (;;) {
    // Merges the two ordered lists by their front entries: slots numbered 4 and 7 with a notice
    // numbered 5 are handled as 4, 5, 7.
    bool slotFirst = nextSlot < full.size() &&
                     (notices.empty() || int32_t(full[nextSlot]->Sequence - notices.front().Sequence) < 0);
    if (slotFirst) {
      NetInQueueSlot& slot = *full[nextSlot++];
      // The buffer gets its new owner before FreeSlot clears the pointer, and the slot is open to
      // the receive thread again while handle runs.
      NetReceived received{NetBufferPtr(slot.pBuffer, FreeNetBuffer), slot.Size, slot.FromId, slot.ToId};
      FreeSlot(slot);
      handle(std::move(received));
    } else if (!notices.empty()) {
      HandleWaiting(game, notices.front(), handle);
      notices.pop_front();
    } else {
      return;
    }
  }
}

void ClearNetInQueue(CGame* game) {
  for (NetInQueueSlot& slot : game->NetInQueue) {
    // Only a full slot owns a buffer; the waiting entries hold their own bytes and go with the
    // list.
    if (slot.bFull.load() == 1) FreeNetBuffer(slot.pBuffer);
    FreeSlot(slot);
  }
  std::lock_guard<std::mutex> guard(game->NetSystemNotices.Lock);
  game->NetSystemNotices.Waiting.clear();
}
