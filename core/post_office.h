#pragma once
// The message bus: one subscriber list per class bit. A post copies the
// message into the inbox of every subscriber of every set bit, lowest bit
// first, in attach order, so a process subscribed to two bits of one mask gets
// two copies. NetSend is the bus's exit to the network session.
//
// The bus belongs to the main thread. Other threads (the network receive
// thread) hand their notices to PostFromThread; the main loop delivers them
// with DeliverThreadPosts at the start of each pass.

#include <cstdint>
#include <deque>
#include <mutex>
#include <vector>

#include "core/net_buffer.h"
#include "core/net_kinds.h"
#include "core/process.h"

class CGame;

class CPostOffice {
 public:
  static constexpr int kClassBits = 32;

  CPostOffice() = default;
  ~CPostOffice() = default;
  CPostOffice(const CPostOffice&) = delete;
  CPostOffice& operator=(const CPostOffice&) = delete;

  int Attach(CProcessObj* process, uint32_t classMask);
  // Removes the first entry of the process from each list; 1 when any was removed.
  int Detach(CProcessObj* process);

  template <class Id>
  int Post(MessageClass<Id> messageClass, std::type_identity_t<Id> id, MessageValue value1 = {},
           MessageValue value2 = {}, void* data = nullptr) {
    return Post(MakeMsg(messageClass, id, value1, value2, data));
  }
  int Post(const ProcessMsg& message);

  // Sends a network buffer (NetMsgHeader first) to a player id, 0 for all
  // players; the replies 5, 7 and 8 go to the player in their header. The
  // kind and the own player id are written into the header. The buffer is freed in every case; the caller must not use it
  // afterwards. 1 when it was sent.
  int NetSend(int32_t classMask, NetMsgKind kind, int32_t size, int32_t recipient, uint8_t* buffer, CGame* game);

  void PostFromThread(ProcessMsg message);
  void DeliverThreadPosts();

  std::vector<CProcessObj*> Subscribers[kClassBits];  // per class bit, in attach order

 private:
  std::mutex threadPostsLock_;
  std::deque<ProcessMsg> threadPosts_;
};
