#pragma once
// A flight of AI-flown aircraft over flat land at sea level (or a relief the
// test chooses) with the map's landing zones: each plane has the pilot and the flight model of its type
// code, as the flight builder gives them, and frames of 1/64 s run every
// plane's update (one physics sub-step, so one call of its think cycle) and
// then every store, blast and smoke object, the game clock keeping pace. The pilots keep the tactic the
// test gives them: their re-planning is put off beyond the test's length,
// and a test changes the tactic where a waypoint would.

#include <climits>
#include <vector>

#include "ai/pilot/ai_pilot.h"
#include "ai/pilot/ai_pilot_table.h"
#include "flight/flight_model_table.h"
#include "sim/plane/plane_frame.h"
#include "tests/ai/pilot_routines.h"
#include "tests/render/terrain_fixtures.h"
#include "tests/sim/ordnance_fixture.h"

namespace kelvo_test {

struct FlightHarness : OrdnanceFixture {
  // A little under the physics sub-step and exact in floats, so that every
  // frame is one sub-step.
  static constexpr double kFrame = 1.0 / 64.0;

  explicit FlightHarness(const writers::Relief& relief = PlaneRelief(0, 0, 0)) {
    land.WriteLandCell(relief);
    std::unique_ptr<CMapModel> map = land.LoadMap();
    EXPECT_NE(map, nullptr);
    world->AddModel(map.release());
  }

  // A plane of a type code at a position (z down), heading (radians from
  // north) and speed (ft/s), at a place in its flight; on the ground with
  // gear down and brakes on, or in the air clean.
  CPlaneObject* AddPlane(AircraftTypeCode type, const Vec3& at, float heading, float speed, int32_t flightPos,
                         bool onGround = false) {
    CPlaneObject* plane = MakePlane();
    plane->nPlaneId = int32_t(planes.size());
    plane->nAircraftType = type;
    plane->FlightPosition = flightPos;
    plane->fControlMode = 0;
    plane->bLocal = 1;
    plane->fAutopilot = 0;
    plane->bOnGround = onGround;
    plane->bAirborne = !onGround;
    plane->fGear = plane->fBrakes = onGround ? 1.0f : 0.0f;
    plane->fFlaps = onGround ? 0.5f : 0.0f;
    plane->bGearRequest = onGround;
    plane->pAIPilot = MakeAIPilot(plane);
    plane->pFlightModel = MakeFlightModel(plane);
    MoveTo(*plane, at.x, at.y, at.z);
    plane->SetOrientation(0, 0, heading);
    plane->vVelocity = {speed * plane->mOrient[0][0], speed * plane->mOrient[0][1], speed * plane->mOrient[0][2]};
    plane->vBodyVelocity = {speed, 0.01f, 0.01f};
    plane->fSpeed = speed;
    plane->fLastFrameTime = float(t);
    CAIPilotTactics& pilot = kelvo_test::PilotRoutines(*plane);
    pilot.nFlightPos = flightPos;
    pilot.nReplanPeriod = INT_MAX;
    pilot.nReplanCount = 0;
    planes.push_back(plane);
    for (CPlaneObject* p : planes) {
      for (size_t slot = 0; slot < planes.size(); ++slot) p->pAIPilot->apSlotPlane[slot] = planes[slot];
    }
    return plane;
  }

  // The plane's current waypoint holds a tactic and its parameters, and the
  // tactic runs from the next call, as the waypoint step sets it up.
  static void Fly(CPlaneObject* plane, int32_t tactic, std::initializer_list<double> params = {}) {
    CAIPilotTactics& pilot = kelvo_test::PilotRoutines(*plane);
    AIWaypoint& waypoint = pilot.aWaypoints[pilot.nWaypoint];
    waypoint.nTactic = tactic;
    waypoint.nKind = 2;  // never reached
    int i = 0;
    for (double p : params) waypoint.dParam[i++] = p;
    pilot.nWaypointTactic = pilot.nTactic = tactic;
    pilot.SetUpTactic(*plane);
  }

  // One frame: every plane's update, then every store and effect.
  void Frame() {
    t += kFrame;
    executeList.FrameTime = t;
    game.PrevNetClock = game.NetClock.Clock;
    game.NetClock.Clock += float(kFrame);
    for (CPlaneObject* plane : planes) {
      plane->Execute();
      plane->FrameTime = t;
    }
    RunFrame(t);
  }

  // Frames for a number of seconds, calling `each` after every frame;
  // stops early when `each` returns true.
  template <class Each>
  void RunFor(double seconds, Each each) {
    const double end = t + seconds;
    while (t < end) {
      Frame();
      if (each()) return;
    }
  }
  void RunFor(double seconds) {
    RunFor(seconds, [] { return false; });
  }

  TerrainFolder land;
  std::vector<CPlaneObject*> planes;
  double t = 100;
};

}  // namespace kelvo_test
