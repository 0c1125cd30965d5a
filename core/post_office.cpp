#include "core/post_office.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <new>

#include "core/error_report.h"
#include "core/game.h"
#include "platform/byte_order.h"
#include "platform/debug_trace.h"

namespace {

constexpr int32_t kAssignOffsetKind = 8;
constexpr int32_t kAssignOffsetSize = 24;  // reads the int32 at bytes 16 and 20
constexpr int32_t kPingReplyKind = 5;
constexpr int32_t kResponseKind = 7;
constexpr int32_t kPlaneStateKind = 2;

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
    if (!(mask & (1u << bit))) continue;
    for (CProcessObj* subscriber : Subscribers[bit]) {
      if (!subscriber->PutMsg(message)) return 0;
    }
  }
  return 1;
}

int CPostOffice::NetSend(int32_t classMask, int32_t kind, int32_t size, int32_t recipient, uint8_t* buffer,
                         CGame* game) {
  // The send path owns the buffer from here on, whatever happens.
  std::unique_ptr<uint8_t, void (*)(uint8_t*)> owned(buffer, FreeNetBuffer);
  if (!buffer || static_cast<uint32_t>(classMask) != NETWORK_MESSAGE_CLASS || !game || !game->Session.pDirectPlay) return 0;
  bool readsAssignFields = kind == kAssignOffsetKind;
  if (size < kNetMsgHeaderSize || (readsAssignFields && size < kAssignOffsetSize)) {
    platform::OutputDebugTrace("NetSend: buffer too small for its kind; not sent\n");
    return 0;
  }
  // The kind and the sender are stamped here, so a message always names the
  // player it really comes from.
  platform::StoreLE32(buffer + kNetMsgKindOffset, static_cast<uint32_t>(kind));
  platform::StoreLE32(buffer + kNetMsgSenderOffset, static_cast<uint32_t>(game->Session.OwnPlayerId));
  int32_t headerRecipient = static_cast<int32_t>(platform::LoadLE32(buffer + kNetMsgRecipientOffset));
  int32_t headerSender = game->Session.OwnPlayerId;
  if (kind != kPlaneStateKind) Trace("SND - %d to %X from %X\n", kind, headerRecipient, headerSender);

  int32_t destination = recipient;  // 0: every player
  if (kind == kAssignOffsetKind) {
    destination = headerRecipient;
    Trace("Assign Offset %d to %X with %d \n", static_cast<int32_t>(platform::LoadLE32(buffer + 16)),
          headerRecipient, static_cast<int32_t>(platform::LoadLE32(buffer + 20)));
  } else if (kind == kResponseKind) {
    destination = headerRecipient;
    Trace("Responding to %X \n", headerRecipient, 0, 0);
  } else if (kind == kPingReplyKind) {
    destination = headerRecipient;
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
    std::lock_guard<std::mutex> guard(threadPostsLock_);
    waiting.swap(threadPosts_);
  }
  for (const ProcessMsg& message : waiting) Post(message);
}
