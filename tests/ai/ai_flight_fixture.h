#pragma once
// A harness for AI-flown aircraft: planes of chosen types with their real
// AI pilots and flight models in a world without terrain (the ground at
// altitude 0), linked by slot like a built flight, flown frame by frame.

#include <memory>
#include <vector>

#include "ai/pilot/ai_pilot.h"
#include "ai/pilot/ai_pilot_table.h"
#include "core/system_requests.h"
#include "flight/flight_model_table.h"
#include "sim/plane/plane_frame.h"
#include "sim/plane/plane_math.h"
#include "tests/sim/plane_fixture.h"

namespace kelvo_test {

struct AIFlightFixture : PlaneFixture {
  static constexpr double kFrame = 1.0 / 30.0;

  AIFlightFixture() { game.bFlight = 1; }

  // An AI-flown plane of the type in the slot, level at the position with
  // the heading (rad) and speed (ft/s), flying the tactic state.
  CPlaneObject* AddPlane(int32_t slot, AircraftTypeCode typeCode, int32_t side, const Vec3& position, float heading,
                         float speed) {
    CPlaneObject* plane = MakePlane();
    plane->bLocal = 1;
    plane->nPlaneId = slot;
    plane->nSide = side;
    plane->nAircraftType = typeCode;
    plane->fControlMode = 0;
    plane->bHuman = 0;
    plane->bOnGround = 0;
    plane->fGear = plane->fFlaps = plane->fBrakes = 0;
    plane->fFuel = 2000;
    plane->pAIPilot = MakeAIPilot(plane);
    plane->pFlightModel = MakeFlightModel(plane);
    plane->SetOrientation(0, 0, heading);
    plane->vVelocity = {speed * plane->mOrient[0][0], speed * plane->mOrient[0][1], 0};
    plane->vBodyVelocity = {speed, 0, 0};
    plane->fSpeed = speed;
    plane->fAltitude = -position.z;
    MoveTo(*plane, position.x, position.y, position.z);
    planes[slot] = plane;
    for (CPlaneObject* p : planes)
      if (p) std::copy(std::begin(planes), std::end(planes), p->pAIPilot->apSlotPlane);
    return plane;
  }

  // Runs the frames of the given seconds: the planes, then the rounds,
  // smoke and other effects they made; effects that ask to be deleted are
  // deleted as the system process would. `each` runs after every frame and
  // may stop the flight by returning false.
  template <class Each>
  void Fly(double seconds, Each each) {
    const int frames = int(seconds / kFrame + 0.5);
    for (int f = 0; f < frames; ++f) {
      for (CPlaneObject* p : planes)
        if (p) p->fLastFrameTime = float(t);
      t += kFrame;
      executeList.FrameTime = t;
      for (CPlaneObject* p : planes)
        if (p) p->Execute();
      RunEffects();
      if (!each()) return;
    }
  }
  void Fly(double seconds) {
    Fly(seconds, [] { return true; });
  }

  void RunEffects() {
    std::vector<CWorldObject*> effects;
    for (auto* node = world->Objects.pHead; node; node = node->pNext)
      if (node->pItem->nKind != kKindAircraft) effects.push_back(node->pItem);
    for (CWorldObject* effect : effects) effect->Execute();
    for (ProcessMsg m = system.GetMsg(); m.MsgClass; m = system.GetMsg()) {
      auto* process = static_cast<CProcessObj*>(m.pData);
      if (m.MsgId != kSystemDeleteProcess || !process) continue;
      if (auto* object = dynamic_cast<CWorldObject*>(process); object && object->nKind == kKindAircraft) continue;
      delete process;
    }
  }

  CPlaneObject* planes[CAIPilot::kNumSlots] = {};
  Listener system{*this, SYSTEM_MESSAGE_CLASS};
  double t = 100;
};

}  // namespace kelvo_test
