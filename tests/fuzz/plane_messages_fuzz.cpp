// A plane in a built world reading arbitrary messages: network messages of
// every kind with arbitrary blocks, sizes and senders, and arbitrary control,
// AI-command and sound-finished messages. The world holds the human plane in
// slot 0 and two peers' planes in slots 1 and 2 of a network game. Nothing
// may read outside a block or a table, and positions and damage stay finite.
//
// Input: byte 0 the message id, byte 1 flags (bits 0-1 the class: network,
// control, AI command, sound finished; bit 2 no data; bit 3 a LAN game;
// bit 4 the sender's four bytes go into Value2 as they are), byte 2 the
// sender (0-4: none, this player, peer A, peer B, a stranger; otherwise the
// next four bytes), then the block. A network message's block is cut or
// padded to its kind's size, as the session process posts only such blocks,
// and carries the sender's id as a float; the other classes take their two
// values from the block's first eight bytes.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

#include "core/execute_list.h"
#include "core/game.h"
#include "core/net_message.h"
#include "core/net_transport.h"
#include "core/post_office.h"
#include "core/process_ids.h"
#include "platform/byte_order.h"
#include "platform/d3d/d3d_device.h"
#include "platform/surface/pixel_buffer.h"
#include "render/framework/render_context.h"
#include "render/view/view_obj.h"
#include "render/world/world.h"
#include "sim/plane/ai_pilot.h"
#include "sim/plane/plane_frame.h"
#include "sim/plane/plane_object.h"
#include "tests/render/model_fixtures.h"

namespace {

constexpr int32_t kOwnId = 0x11, kPeerA = 0x22, kPeerB = 0x33, kStranger = 0x44;
constexpr int32_t kSenders[5] = {0, kOwnId, kPeerA, kPeerB, kStranger};
constexpr uint32_t kClasses[4] = {NETWORK_MESSAGE_CLASS, CONTROL_MESSAGE_CLASS, AI_COMMAND_MESSAGE_CLASS,
                                  STREAM_DONE_MESSAGE_CLASS};

void Require(bool condition) {
  if (!condition) std::abort();
}

struct Pilot : CAIPilot {
  void Think(CPlaneObject*) override {}
  void LevelOff(CPlaneObject&) override {}
  void ClimbOut(CPlaneObject&) override {}
};

struct Sink : CNetTransport {
  bool Send(int32_t, int32_t, const uint8_t*, size_t) override { return true; }
};

struct Flight {
  Flight() {
    setenv("KELVO_HEADLESS", "1", 1);  // the left-battle and new-host boxes go to standard error
    pRenderContext = &context;
    device.SetRenderTarget(platform::PackedPixels16(color.data(), 8, 8), platform::PixelBuffer{});
    device.SetViewport({0, 0, 8, 8, 4.0f, 4.0f, 1, 1});
    view.InitDevice(&device);
    world = std::make_unique<CWorld>(&game, &executeList, &postOffice, &gameHandle, &view);
    for (int32_t index : {8, 105}) {
      world->AddModel(kelvo_test::ReadModelBytes(writers::WriteObjectModel(kelvo_test::OneSquareModel()), index)
                          .release());
    }
    game.bFlight = 1;
    game.NetValues[5] = 1;
    game.Session.pDirectPlay = &sink;
    game.Session.OwnPlayerId = kOwnId;
    const int32_t holders[3] = {kOwnId, kPeerA, kPeerB};
    for (int slot = 0; slot < 3; ++slot) {
      game.NetSlots.bUsed[size_t(slot)] = 1;
      game.NetSlots.PlayerId[size_t(slot)] = holders[slot];
      auto* plane = new CPlaneObject(&game, &executeList, &postOffice, &gameHandle, world.get(), 8,
                                     slot == 0 ? 0x40002 : 0x40010);
      plane->nPlaneId = slot;
      plane->pAIPilot = new Pilot;
      plane->WarpX[1] = 50000;
      plane->WarpY[1] = 1000;
      planes.push_back(plane);
    }
    for (CPlaneObject* plane : planes) {
      for (int slot = 0; slot < 3; ++slot) plane->pAIPilot->apSlotPlane[slot] = planes[size_t(slot)];
    }
    planes[0]->bHuman = planes[0]->bLocal = 1;
    world->pCameraObject = planes[0];
    executeList.FrameTime = 100;
  }

  // The objects go before the world, which does not delete them.
  ~Flight() {
    while (world->Objects.pHead) delete world->Objects.pHead->pItem;
    world.reset();
    game.Session.pDirectPlay = nullptr;
    pRenderContext = nullptr;
  }

  // Deletes what the messages made (rounds), keeping the planes.
  void RemoveNewObjects() {
    std::vector<CWorldObject*> made;
    for (auto* node = world->Objects.pHead; node; node = node->pNext) {
      if (!(node->pItem->nKind & kKindAircraft)) made.push_back(node->pItem);
    }
    for (CWorldObject* object : made) delete object;
  }

  RenderContext context;
  std::vector<uint16_t> color = std::vector<uint16_t>(64, 0);
  platform::d3d::Device device;
  CPostOffice postOffice;
  CGame game;
  CGameHandle gameHandle{&game};
  CExecuteList executeList;
  CViewObj view{&game, &executeList, &postOffice, &gameHandle};
  std::unique_ptr<CWorld> world;
  Sink sink;
  std::vector<CPlaneObject*> planes;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 3 || size > 512) return 0;
  static Flight flight;
  for (CPlaneObject* plane : flight.planes) {
    plane->fDamage = 0;
    MoveTo(*plane, 0, 0, -5000);
  }
  const int32_t id = int8_t(data[0]);
  const uint8_t flags = data[1];
  size_t at = 3;
  int32_t sender = 0;
  if (data[2] < 5) {
    sender = kSenders[data[2]];
  } else if (size >= 7) {
    sender = platform::LoadLEInt32(data + 3);
    at = 7;
  }
  std::vector<uint8_t> block(data + at, data + size);
  const bool network = (flags & 3) == 0;
  const int32_t kindSize = NetMsgSize(NetKindOfId(id));
  if (network && kindSize > 0) block.resize(size_t(kindSize), 0);
  flight.game.bLanGame = (flags & 0x08) ? 1 : 0;
  const bool noData = (flags & 0x04) || block.empty();
  int32_t value1 = 0, value2 = (flags & 0x10) ? sender : FloatToValue(float(sender));
  if (!network) {
    value1 = block.size() >= 4 ? platform::LoadLEInt32(block.data()) : 0;
    value2 = block.size() >= 8 ? platform::LoadLEInt32(block.data() + 4) : 0;
  }
  const ProcessMsg message{int32_t(kClasses[flags & 3]), id, value1, value2, noData ? nullptr : block.data()};
  flight.postOffice.Post(message);
  for (CPlaneObject* plane : flight.planes) {
    Require(plane->ReadControlMsgs(&flight.game) == 1);
    Require(std::isfinite(plane->vPositionD[0]) && std::isfinite(plane->vPositionD[1]) &&
            std::isfinite(plane->vPositionD[2]) && std::isfinite(plane->fDamage));
  }
  flight.RemoveNewObjects();
  return 0;
}
