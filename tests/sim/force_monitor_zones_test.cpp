// The force-feedback monitor's stick-effect requests over a scripted flight,
// and the map zones and border line reported to the mission director.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "audio/force_feedback_stick.h"
#include "core/flight_event_messages.h"
#include "core/globals.h"
#include "core/mission_events.h"
#include "sim/plane/force_feedback_monitor.h"
#include "tests/sim/plane_fixture.h"

namespace {

using kelvo_test::PlaneFixture;

// "id:value1:value2" of a message whose value 2 is a float.
std::string Line(int32_t id, int32_t value1, double value2) {
  char line[64];
  std::snprintf(line, sizeof line, "%d:%d:%g", id, value1, value2);
  return line;
}

// Collects what the bus delivers for one class as lines.
class Recorder : public kelvo_test::Listener {
 public:
  using Listener::Listener;
  std::vector<std::string> Take() {
    std::vector<std::string> lines;
    for (const ProcessMsg& m : Listener::Take())
      lines.push_back(Line(m.MsgId, m.Value1, double(ValueToFloat(m.Value2))));
    return lines;
  }
};

class ForceMonitorTest : public PlaneFixture {
 protected:
  ForceMonitorTest() {
    SetGlobals(&postOffice, &game, &gameHandle, &executeList);
    game.pForceStick = &stick;
    plane = MakePlane();
    plane->vPosition = {1000, 0, 0};
    plane->bOnGround = 1;
    plane->bAirborne = 0;
    plane->fThrottle = 0.75f;
    plane->AttachForceMonitor();
  }
  ~ForceMonitorTest() override {
    game.pForceStick = nullptr;
    SetGlobals(nullptr, nullptr, nullptr, nullptr);
  }
  std::vector<std::string> Update() {
    plane->pForceMonitor->Update();
    return heard.Take();
  }
  using Lines = std::vector<std::string>;

  CForceFeedbackStick stick;
  CPlaneObject* plane = nullptr;
  Recorder heard{*this, FLIGHT_EVENT_MESSAGE_CLASS};
};

TEST_F(ForceMonitorTest, AttachingAsksForTheFlightStartEffect) {
  ASSERT_NE(plane->pForceMonitor, nullptr);
  EXPECT_EQ(heard.Take(), Lines{Line(kFlightStartEffect, 0, 0)});
  EXPECT_EQ(plane->pForceMonitor->bLastAirborne, 1);
}

// A scripted flight: taxi, take-off, buffets, cloud, a hit, a crash.
TEST_F(ForceMonitorTest, AScriptedFlightAsksForTheTablesEffects) {
  heard.Take();
  // Taxiing straight out from the origin: a bump every 20 ft, vibration
  // every frame for a propeller plane.
  EXPECT_EQ(Update(), (Lines{Line(kVibrationEffect, 0, 0.75)}));
  plane->vPosition.x = 1019;
  EXPECT_EQ(Update(), (Lines{Line(kVibrationEffect, 0, 0.75)}));
  plane->vPosition.x = 1020;
  EXPECT_EQ(Update(), (Lines{Line(kGroundBumpEffect, 0, 0), Line(kVibrationEffect, 0, 0.75)}));
  // Circling the origin at the same distance: no bump.
  plane->vPosition = {0, 1020, 0};
  EXPECT_EQ(Update(), (Lines{Line(kVibrationEffect, 0, 0.75)}));
  plane->bJet = 1;
  plane->vPosition = {0, 1050, 0};
  EXPECT_EQ(Update(), (Lines{Line(kGroundBumpEffect, 0, 0)}));
  plane->bJet = 0;

  // Airborne: the state seen at attachment was the inverse of the ground
  // state, so the first take-off is no change.
  plane->bOnGround = 0;
  plane->bAirborne = 1;
  plane->fAltitude = 500;
  EXPECT_EQ(Update(), Lines{});

  // High Mach, stall, brakes and flaps by the dynamic term.
  plane->fMach = 0.85f;
  plane->fAlpha = 15.0f / 57.29578f;
  plane->fSpeed = 180;
  plane->fAirDensity = 0.0023769f;  // k = 106.6
  EXPECT_EQ(Update(), (Lines{Line(kVibrationEffect, 0, 1), Line(kStallBuffetEffect, 0, 0)}));
  plane->fMach = 0.5f;
  plane->fAlpha = 0;
  plane->fSpeed = 400;  // k = 236.8
  plane->fFlaps = 0.5f;
  plane->fBrakes = 1.0f;
  EXPECT_EQ(Update(), (Lines{Line(kVibrationEffect, 0, 1)}));
  plane->fSpeed = 800;  // k = 473.7: brakes only
  EXPECT_EQ(Update(), (Lines{Line(kVibrationEffect, 0, 1)}));
  plane->fBrakes = 0.5f;
  EXPECT_EQ(Update(), Lines{});
  plane->fFlaps = 0;

  // In cloud the turbulence ends the update: the pending hit waits.
  game.bClouds = 1;
  plane->fAltitude = 12000;
  plane->HitBy = 4;
  plane->HitAttitude[2] = 1.0f;  // 57.29578 degrees
  EXPECT_EQ(Update(), (Lines{Line(kTurbulenceEffect, 0, 0.91)}));
  EXPECT_EQ(plane->HitBy, 4);
  plane->fAltitude = 16000;
  EXPECT_EQ(Update(), (Lines{Line(kImpactEffect, 5700, 0)}));
  EXPECT_EQ(plane->HitBy, -1);
  EXPECT_EQ(plane->HitAttitude[2], 0.0f);

  // Back on the ground after landing: the taxi branch never runs again.
  plane->bOnGround = 1;
  plane->vPosition = {5000, 0, 0};
  EXPECT_EQ(Update(), Lines{});
  // A script moves the plane: its airborne state is taken afresh as the
  // inverse, so the next update reports the change.
  plane->pForceMonitor->Reset(plane);
  EXPECT_EQ(Update(), (Lines{Line(kTakeOffChangeEffect, 0, 0)}));
  EXPECT_EQ(Update(), Lines{});
  plane->bDestroyed = 1;
  EXPECT_EQ(Update(), (Lines{Line(kImpactEffect, 0, 0)}));
  plane->bDestroyed = 0;
  plane->fHeightAboveGround = -6;
  EXPECT_EQ(Update(), (Lines{Line(kImpactEffect, 0, 0)}));
}

TEST_F(ForceMonitorTest, ResetTakesThePlaneAfreshWithoutARequest) {
  heard.Take();
  plane->vPosition = {5000, 0, 0};
  plane->bAirborne = 1;
  plane->pForceMonitor->Reset(plane);
  EXPECT_EQ(heard.Take(), Lines{});
  EXPECT_EQ(plane->pForceMonitor->vLastPos.x, 5000.0f);
  EXPECT_EQ(plane->pForceMonitor->bLastAirborne, 0);
}

class MapZonesTest : public PlaneFixture {
 protected:
  std::vector<std::string> At(float x, float y) {
    plane->vPosition = {x, y, -1000};
    plane->UpdateZones();
    return heard.Take();
  }
  using Lines = std::vector<std::string>;
  CPlaneObject* plane = [this] {
    CPlaneObject* p = MakePlane();
    p->nPlaneId = 5;
    return p;
  }();
  Recorder heard{*this, MISSION_EVENT_MESSAGE_CLASS};
};

TEST_F(MapZonesTest, EachZoneIsReportedOnceOnItsFirstEntry) {
  struct Case {
    float x, y;
    int zone;
  };
  const Case cases[] = {{0, 0, 0},           {-200000, 100000, 1}, {500000, -200000, 2}, {600000, 100000, 3},
                        {1000000, 100000, 4}, {1000000, -500000, 5}, {800000, 100000, 6}, {1110000, -300000, 7},
                        {-800000, 500000, 8}, {-1500000, 800000, 9}};
  for (const Case& c : cases) {
    EXPECT_EQ(At(c.x, c.y), Lines{Line(kEventZoneEntered, 5, c.zone)}) << c.zone;
    EXPECT_EQ(At(c.x, c.y), Lines{}) << "zone " << c.zone << " again";
  }
}

TEST_F(MapZonesTest, ZoneBoundsAreExclusive) {
  EXPECT_EQ(At(105600, 0), Lines{});
  EXPECT_EQ(At(0, -105600), Lines{});
  EXPECT_EQ(At(105599, 0), Lines{Line(kEventZoneEntered, 5, 0)});
}

TEST_F(MapZonesTest, ZonesSharingAnEdgeAreToldApart) {
  EXPECT_EQ(At(686399, 100000), Lines{Line(kEventZoneEntered, 5, 3)});
  EXPECT_EQ(At(686400, 100000), Lines{}) << "on the shared edge";
  EXPECT_EQ(At(686401, 100000), Lines{Line(kEventZoneEntered, 5, 6)});
}

TEST_F(MapZonesTest, TheBorderIsReportedForSideZeroEveryCallBeyondIt) {
  // Beyond: x > 0.75 y + 1430880 with y > -844800.
  EXPECT_EQ(At(1430881, 0), Lines{Line(kEventBorderCrossed, 5, -1)});
  EXPECT_EQ(At(1430881, 0), Lines{Line(kEventBorderCrossed, 5, -1)});
  EXPECT_EQ(At(1430879, 0), Lines{});
  EXPECT_EQ(At(1000000, -844800), Lines{}) << "the border ends at y = -844800";
  EXPECT_EQ(At(1000000, -844799), Lines{Line(kEventBorderCrossed, 5, -1)});
  plane->nSide = 1;
  EXPECT_EQ(At(1430881, 0), Lines{});
}

}  // namespace
