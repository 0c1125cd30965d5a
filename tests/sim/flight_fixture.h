#pragma once
// A small flight for the control tests: a human plane (slot 0, the world's
// camera object) and two more planes in slots 1 and 2, each with an idle AI
// pilot whose slot table holds all three; messages go to every plane through
// the bus and each plane reads its inbox.

#include <sstream>
#include <string>
#include <vector>

#include "core/error_report.h"
#include "core/net_transport.h"
#include "core/process_ids.h"
#include "sim/plane/ai_pilot.h"
#include "tests/sim/plane_fixture.h"

namespace kelvo_test {

struct IdlePilot : CAIPilot {
  void Think(CPlaneObject*) override {}
  void LevelOff(CPlaneObject&) override {}
  void ClimbOut(CPlaneObject&) override {}
};

struct RecordingTransport : CNetTransport {
  bool Send(int32_t, int32_t, const uint8_t* data, size_t size) override {
    packets.emplace_back(data, data + size);
    return true;
  }
  std::vector<std::vector<uint8_t>> packets;
};

// Counts the error boxes shown while it lives.
struct BoxCounter {
  BoxCounter() {
    count = 0;
    ErrorBoxHooks hooks;
    hooks.AppPause = [](int on) {
      if (on) ++count;
      return 1;
    };
    SetErrorBoxHooks(hooks);
  }
  ~BoxCounter() { SetErrorBoxHooks(ErrorBoxHooks{}); }
  static inline int count = 0;
};

struct FlightFixture : PlaneFixture {
  static constexpr int kPlanes = 3;

  FlightFixture() {
    game.bFlight = 1;
    for (int slot = 0; slot < kPlanes; ++slot) {
      CPlaneObject* plane = MakePlane(kAircraftModel, slot == 0 ? 0x40002 : 0x40010);
      plane->nPlaneId = slot;
      plane->nSide = slot == 2 ? 1 : 0;
      plane->pAIPilot = new IdlePilot;
      plane->bOnGround = 0;
      MoveTo(*plane, 1000.0 * slot, 500.0 * slot, -5000.0);
      planes.push_back(plane);
    }
    for (CPlaneObject* plane : planes) {
      for (int slot = 0; slot < kPlanes; ++slot) plane->pAIPilot->apSlotPlane[slot] = planes[size_t(slot)];
    }
    human = planes[0];
    human->bHuman = 1;
    human->bLocal = 1;
    world->pCameraObject = human;
  }

  // Delivers a message to every plane and lets each read its inbox.
  void Deliver(const ProcessMsg& message) {
    postOffice.Post(message);
    for (CPlaneObject* plane : planes) plane->ReadControlMsgs(&game);
  }
  void Control(int32_t id, int32_t value1, float value2 = 0) {
    Deliver(ProcessMsg{int32_t(CONTROL_MESSAGE_CLASS), id, value1, FloatToValue(value2)});
  }
  void KeyDown(int32_t key) { Control(10, key); }
  void KeyUp(int32_t key, float shift = 0) { Control(11, key, shift); }
  void Character(int32_t c) { Control(9, c); }
  void PressShifted(int32_t key) {
    KeyDown(16);
    KeyDown(key);
    KeyUp(key, 1);
    KeyUp(16);
  }
  void Press(int32_t key) {
    KeyDown(key);
    KeyUp(key);
  }

  std::vector<CPlaneObject*> planes;
  CPlaneObject* human = nullptr;
};

}  // namespace kelvo_test
