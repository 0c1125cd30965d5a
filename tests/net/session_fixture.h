/*
 * Drives the session process from a test: Receive or ReceiveBytes queues messages, Frame sets the
 * time and runs the process and then the listener, and the test reads the results. What the
 * process sends collects in the recording transport, what it posts collects in the listener, and
 * the rest shows in the shared CGame. Both records grow over all frames until a test clears them.
 */
#pragma once
// A session process in a small world for the tests: a recording transport
// in place of the session (its host id chosen by the test), messages queued
// as the receive thread would queue them, a listener that keeps what the
// process posts, and frames run at chosen times.

#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "core/net_buffer.h"
#include "core/net_message.h"
#include "net/receive/net_in_queue.h"
#include "net/session_process/net_session_obj.h"
#include "tests/core/core_fixture.h"

namespace kelvo_test {

// The ids differ from each other and from 0, which the tests write into the slot table for a place
// nobody holds.
inline constexpr int32_t kOwnId = 0x101;
inline constexpr int32_t kHostId = 0x202;
inline constexpr int32_t kPeerId = 0x303;
inline constexpr int32_t kOtherPeerId = 0x404;

class RecordingSession : public CNetTransport {
 public:
  bool Send(int32_t from, int32_t to, const uint8_t* data, size_t size) override {
    // The bytes are copied, so a test can read them after the sender's buffer is gone.
    sent.push_back({to, std::vector<uint8_t>(data, data + size)});
    return true;
  }
  int32_t HostPlayerId() override { return hostId; }

  struct Sent {
    int32_t to;
    std::vector<uint8_t> bytes;
    NetMsgKind Kind() const { return NetMsgHeader::Read(bytes.data()).Kind; }
  };
  std::vector<Sent> sent;
  // Read at each HostPlayerId call, so a test can change the host between two frames.
  int32_t hostId = kHostId;

  size_t Count(NetMsgKind kind) const {
    size_t count = 0;
    for (const Sent& message : sent) count += message.Kind() == kind;
    return count;
  }
  // Searches from the newest back and gives null when none was sent. The pointer leads into the
  // vector, so a later Send may invalidate it.
  const Sent* Last(NetMsgKind kind) const {
    for (auto it = sent.rbegin(); it != sent.rend(); ++it) {
      if (it->Kind() == kind) return &*it;
    }
    return nullptr;
  }
};

// Keeps a copy of every network message posted, read at each of its runs.
struct Posted {
  NetMsgKind kind;
  int32_t value1;
  float sender;
  std::vector<uint8_t> bytes;
};

class PostListener : public CProcessObj {
 public:
  explicit PostListener(CoreWorld& world)
      : CProcessObj(&world.game, world.executeList.get(), &world.postOffice, &world.gameHandle, 30, 0,
                    NETWORK_MESSAGE_CLASS) {}
  int Execute() override {
    for (ProcessMsg msg = GetMsg(); msg.MsgClass; msg = GetMsg()) {
      const NetMsgKind kind = NetKindOfId(msg.MsgId);
      const int32_t size = NetMsgSize(kind);
      std::vector<uint8_t> bytes;
      // The copy must be made now, since the process frees its posted blocks in a later run. The
      // length comes from the kind; without data the bytes stay empty.
      if (msg.pData && size > 0) bytes.assign(static_cast<uint8_t*>(msg.pData), static_cast<uint8_t*>(msg.pData) + size);
      got.push_back({kind, msg.Value1, ValueToFloat(msg.Value2), bytes});
    }
    return 1;
  }
  size_t Count(NetMsgKind kind) const {
    size_t count = 0;
    for (const Posted& p : got) count += p.kind == kind;
    return count;
  }
  std::vector<Posted> got;
};

struct SessionWorld {
  CoreWorld world;
  RecordingSession session;
  CNetSessionObj* process;
  PostListener* listener;

  explicit SessionWorld(bool host = false, bool lan = true) {
    world.game.pPostOffice = &world.postOffice;
    world.game.Session.pDirectPlay = &session;
    world.game.Session.OwnPlayerId = kOwnId;
    world.game.Session.bHost = host;
    world.game.bLanGame = lan;
    // A host finds itself named by the transport and already holding slot 0; a member starts with
    // no slot marked.
    if (host) {
      session.hostId = kOwnId;
      world.game.NetSlots.bUsed[0] = 1;
      world.game.NetSlots.PlayerId[0] = kOwnId;
    }
    process = new CNetSessionObj(&world.game, world.executeList.get(), &world.postOffice, &world.gameHandle);
    listener = new PostListener(world);
  }
  // Members are destroyed in reverse order, the transport before the world, so the world's pointer
  // to it is cleared first.
  ~SessionWorld() { world.game.Session.pDirectPlay = nullptr; }

  CGame& game() { return world.game; }

  // Queues a message as the receive thread does.
  template <typename Message>
  void Receive(const Message& message, int32_t from) {
    const int32_t size = NetMsgSize(Message::kKind);
    uint8_t* block = AllocNetBuffer(size);
    message.Write(block);
    NetMsgHeader header = NetMsgHeader::Read(block);
    // Write stored the message's own From, so the header is patched to agree with the sender given
    // to the queue; To stays as the test set it.
    header.From = from;
    header.Write(block);
    QueueNetMessage(&world.game, block, size, from, kOwnId);
  }
  // The bytes go in unchanged, header included, so a test can queue a size or sender that Receive
  // would not produce.
  void ReceiveBytes(const std::vector<uint8_t>& bytes, int32_t from) {
    uint8_t* block = AllocNetBuffer(static_cast<int32_t>(bytes.size()));
    std::memcpy(block, bytes.data(), bytes.size());
    QueueNetMessage(&world.game, block, static_cast<int32_t>(bytes.size()), from, kOwnId);
  }

  // One frame at time t: the session process, then the listener.
  void Frame(double t) {
    world.executeList->FrameTime = t;
    // The process runs first so that the listener reads its posts in the same frame.
    process->Execute();
    listener->Execute();
  }
};

inline NetPlayerInfo PlayerInfo(int32_t offset, const char* name, int32_t ready = 0) {
  NetPlayerInfo info;
  info.SlotOffset = offset;
  info.bReady = ready;
  // A name too long for the field is cut and still terminated; a test wanting no terminator fills
  // Name itself.
  std::snprintf(info.Name.data(), info.Name.size(), "%s", name);
  return info;
}

inline NetPlaneState PlaneState(int32_t slot, float stamp) {
  NetPlaneState state;
  state.Slot = slot;
  state.Stamp = stamp;
  state.XAxis = {1, 0, 0};
  state.YAxis = {0, 1, 0};
  return state;
}

}  // namespace kelvo_test
