// The network session process and the Network page's player list on
// arbitrary messages from arbitrary senders. The first byte chooses whether
// this machine hosts and whether the game is a LAN game; then come records
// of a sender choice, a size and that many bytes. Each record is queued as
// the receive thread would queue it and drained by a frame of the process,
// handed to HandleSyncMessage as its kind, and applied to the player list.
// Afterwards the clock is finite and its rate within bounds, the own slot
// and count fit the game, every name is terminated, and no player holds two
// places of a LAN game or two rows of the list.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "core/execute_list.h"
#include "core/game.h"
#include "core/net_buffer.h"
#include "core/net_message.h"
#include "core/post_office.h"
#include "net/pages/multiplayer_menu.h"
#include "net/receive/net_in_queue.h"
#include "net/session_process/net_session_obj.h"
#include "platform/byte_order.h"

namespace {

constexpr int32_t kSenders[] = {0, 0x101, 0x202, 0x303};  // nobody, this machine, the host, a peer
constexpr int32_t kOwnId = 0x101;
constexpr int32_t kHostId = 0x202;

void Require(bool condition) {
  if (!condition) std::abort();
}

class SilentSession : public CNetTransport {
 public:
  bool Send(int32_t, int32_t, const uint8_t*, size_t) override { return true; }
  int32_t HostPlayerId() override { return hostId; }
  int32_t hostId = kHostId;
};

struct World {
  CPostOffice postOffice;
  CGame game;
  CGameHandle gameHandle{&game};
  CExecuteList executeList;
  SilentSession session;
  CNetSessionObj* process = nullptr;
  CMultiplayerMenu list;

  World() {
    game.pPostOffice = &postOffice;
    process = new CNetSessionObj(&game, &executeList, &postOffice, &gameHandle);
  }
  void Reset(uint8_t flags) {
    game.NetSlots = NetSlotTable{};
    game.NetClock = NetClockState{};
    std::memset(game.NetValues, 0, sizeof game.NetValues);
    std::memset(game.PlayerNames, 0, sizeof game.PlayerNames);
    game.Session = {&session, nullptr, kOwnId, flags & 1};
    session.hostId = game.Session.bHost ? kOwnId : kHostId;
    game.bLanGame = (flags >> 1) & 1;
    game.bFlightBuilt = (flags >> 2) & 1;
    if (game.Session.bHost) {
      game.NetSlots.bUsed[0] = 1;
      game.NetSlots.PlayerId[0] = kOwnId;
    }
    game.ClockSourceId() = kHostId;
    list.Clear();
    ClearNetInQueue(&game);
  }
};

void CheckState(CGame& game, const CMultiplayerMenu& list) {
  const NetClockState& clock = game.NetClock;
  Require(std::isfinite(clock.Clock) && std::isfinite(clock.SmoothedDelay));
  Require(clock.Rate >= 0.95f && clock.Rate <= 1.05f);
  Require(game.OwnSlotOffset() >= 0 && game.OwnSlotOffset() < 16);
  Require(game.OwnSlotCount() == 1 || game.OwnSlotCount() == 4);
  for (const auto& name : game.PlayerNames) Require(strnlen(name, sizeof name) < sizeof name);
  for (int32_t row = 0; row < kPlayerRows; ++row) {
    Require(strnlen(list.Names[row], kRowNameSize) < kRowNameSize);
    for (int32_t other = row + 1; other < kPlayerRows; ++other) {
      Require(list.PlayerId[row] == 0 || list.PlayerId[row] != list.PlayerId[other]);
      if (game.bLanGame && game.NetSlots.PlayerId[row] != 0 && game.NetSlots.PlayerId[row] != kOwnId) {
        Require(game.NetSlots.PlayerId[row] != game.NetSlots.PlayerId[other]);
      }
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1 || size > 8192) return 0;
  static World world;
  world.Reset(data[0]);
  size_t at = 1;
  double t = 0;
  while (at + 2 <= size) {
    const int32_t sender = kSenders[data[at] & 3];
    const size_t length = std::min<size_t>(data[at + 1], size - at - 2);
    const uint8_t* message = data + at + 2;
    at += 2 + length;
    const auto messageSize = static_cast<int32_t>(length);
    if (AcceptPlayerMessage(world.game, message, messageSize, sender)) {
      uint8_t* queued = AllocNetBuffer(messageSize);
      std::memcpy(queued, message, length);
      QueueNetMessage(&world.game, queued, messageSize, sender, kOwnId);
    }
    t += 0.05;
    world.executeList.FrameTime = t;
    world.process->Execute();
    if (length >= size_t(kNetMsgHeaderSize)) {
      uint8_t* block = AllocNetBuffer(messageSize);
      std::memcpy(block, message, length);
      world.process->HandleSyncMessage(NetMsgHeader::Read(message).Kind, kOwnId, static_cast<float>(sender), block,
                                       messageSize, &world.game);
    }
    world.list.ApplyPlayerInfo(length ? message : nullptr, messageSize, sender, &world.game, static_cast<float>(t));
    CheckState(world.game, world.list);
  }
  ClearNetInQueue(&world.game);
  return 0;
}
