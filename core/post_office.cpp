/*
 * Routes messages between processes and out to the network session. Post walks the set bits of a
 * message's class mask and hands the message to each subscriber's PutMsg. Posts from other threads
 * are parked in a locked queue, which DeliverThreadPosts later feeds through the same Post. The
 * subscriber lists have no lock, so Attach, Detach and Post must stay on one thread.
 */
#include "core/post_office.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <new>
#include <optional>

#include "core/error_report.h"
#include "core/game.h"
#include "core/net_message.h"
#include "platform/debug_trace.h"

namespace {

void Trace(const char* format, int32_t a, int32_t b, int32_t c) {
  char text[128];
  std::snprintf(text, sizeof text, format, a, b, c);
  platform::OutputDebugTrace(text);
}

}  // namespace

int CPostOffice::Attach(CProcessObj* process, uint32_t classMask) {
  for (int bit = 0; bit < kClassBits; ++bit) {
    if (!(classMask & (1u << bit))) continue;
    try {
      Subscribers[bit].push_back(process);
    } catch (const std::bad_alloc&) {
      ReportError("CPostOffice Error:\n  Could not attach new process to MessageQueue.\n");
      // Lists joined for lower bits keep the process; its destructor takes it out again through
      // Detach.
      return 0;
    }
  }
  return 1;
}

int CPostOffice::Detach(CProcessObj* process) {
  int removed = 0;
  for (std::vector<CProcessObj*>& list : Subscribers) {
    auto found = std::find(list.begin(), list.end(), process);
    if (found == list.end()) continue;
    list.erase(found);
    removed = 1;
  }
  return removed;
}

int CPostOffice::Post(const ProcessMsg& message) {
  uint32_t mask = static_cast<uint32_t>(message.MsgClass);
  for (int bit = 0; bit < kClassBits; ++bit) {
    // A mask of 0x5 delivers to list 0 and then to list 2.
    if (!(mask & (1u << bit))) continue;
    // This walks the live list, so a PutMsg override must not attach or detach processes, which
    // could invalidate the iterators.
    for (CProcessObj* subscriber : Subscribers[bit]) {
      // The first refusal ends the delivery, while subscribers served before it keep their copy.
      if (!subscriber->PutMsg(message)) return 0;
    }
  }
  return 1;
}

int CPostOffice::NetSend(int32_t classMask, NetMsgKind kind, int32_t size, int32_t recipient, uint8_t* buffer,
                         CGame* game) {
  // The send path owns the buffer from here on, whatever happens.
  std::unique_ptr<uint8_t, void (*)(uint8_t*)> owned(buffer, FreeNetBuffer);
  // Returning early still frees the buffer through owned, and a null buffer never reaches the
  // deleter.
  if (!buffer || static_cast<uint32_t>(classMask) != NETWORK_MESSAGE_CLASS || !game || !game->Session.pDirectPlay) return 0;
  const int32_t assignSize = NetMsgSize(NETMSG_ASSIGNSLOT);
  // The size is checked before the header is read and stamped, as either could otherwise run past
  // the buffer. A slot assignment must also hold its whole body, which is parsed below.
  if (size < kNetMsgHeaderSize || (kind == NETMSG_ASSIGNSLOT && size < assignSize)) {
    platform::OutputDebugTrace("NetSend: buffer too small for its kind; not sent\n");
    return 0;
  }
  // The kind and the sender are stamped here, so a message always names the
  // player it really comes from.
  NetMsgHeader header = NetMsgHeader::Read(buffer);
  header.Kind = kind;
  header.From = game->Session.OwnPlayerId;
  header.Write(buffer);
  if (kind != NETMSG_PLANESTATE) Trace("SND - %d to %X from %X\n", NetKindId(kind), header.To, header.From);

  int32_t destination = recipient;  // 0: every player
  if (kind == NETMSG_ASSIGNSLOT) {
    // header.To is still the caller's value, as only Kind and From were overwritten above.
    destination = header.To;
    if (std::optional<NetAssignSlot> assign = NetAssignSlot::Read(buffer, static_cast<size_t>(assignSize))) {
      Trace("Assign Offset %d to %X with %d \n", assign->FirstSlot, header.To, assign->SlotCount);
    }
  } else if (kind == NETMSG_CLOCKREPLY) {
    destination = header.To;
    Trace("Responding to %X \n", header.To, 0, 0);
  } else if (kind == NETMSG_PINGREPLY) {
    destination = header.To;
  }
  bool sent = game->Session.pDirectPlay->Send(game->Session.OwnPlayerId, destination, buffer,
                                              static_cast<size_t>(size));
  return sent ? 1 : 0;
}

void CPostOffice::PostFromThread(ProcessMsg message) {
  std::lock_guard<std::mutex> guard(threadPostsLock_);
  threadPosts_.push_back(std::move(message));
}

void CPostOffice::DeliverThreadPosts() {
  std::deque<ProcessMsg> waiting;
  {
    // The lock covers only the swap, so posting threads need not wait for the deliveries, and a
    // PutMsg that calls PostFromThread does not deadlock. What arrives meanwhile waits for the
    // next call.
    std::lock_guard<std::mutex> guard(threadPostsLock_);
    waiting.swap(threadPosts_);
  }
  for (const ProcessMsg& message : waiting) Post(message);
}
