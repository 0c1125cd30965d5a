#pragma once
// An AI-flown F-86 in the air with its pilot, for tests that call one tactic
// routine at a time; the listener hears the classes a route or waypoint may
// post and the system requests.

#include <memory>

#include "ai/pilot/ai_pilot.h"
#include "ai/pilot/ai_pilot_table.h"
#include "core/process_ids.h"
#include "tests/sim/ordnance_fixture.h"

namespace kelvo_test {

struct TacticFixture : OrdnanceFixture {
  TacticFixture() {
    plane = MakePlane();
    plane->nPlaneId = 3;
    plane->bOnGround = 0;
    plane->fControlMode = 0;
    plane->vPosition = {0, 0, -5000};
    plane->vVelocity = {400, 0, 0};
    plane->nAircraftType = kF86TypeCode;
    plane->pAIPilot = pilot = MakeAIPilot(plane);
    pilot->apSlotPlane[3] = plane;
    executeList.FrameTime = 10;
  }

  // The plane at a position, heading north at 400 ft/s, wings level.
  void PlaceAt(const Vec3& position) {
    plane->vPosition = position;
    plane->SetOrientation(0, 0, 0);
    plane->vVelocity = {400, 0, 0};
  }

  CPlaneObject* plane = nullptr;
  CAIPilotTactics* pilot = nullptr;
  Listener heard{*this, SYSTEM_MESSAGE_CLASS | CONTROL_MESSAGE_CLASS | SOUND_CUE_MESSAGE_CLASS |
                             AI_COMMAND_MESSAGE_CLASS | MISSION_EVENT_MESSAGE_CLASS};
};

}  // namespace kelvo_test
