// Flights of AI aircraft in the harness: a looping route, a wingman on its
// station, a flight of four landing, a pair taking off into an orbit and
// back to landing, a dive attack and a level bombing run on a target group.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "ai/route/route_geometry.h"
#include "core/ai_commands.h"
#include "core/aircraft_type_table.h"
#include "core/units.h"
#include "render/model/material.h"
#include "render/targets/target_group_instance.h"
#include "render/targets/target_group_model.h"
#include "render/targets/target_group_object.h"
#include "tests/ai/flight_harness.h"
#include "tests/ai/pilot_routines.h"

namespace {

using kelvo_test::FlightHarness;
using kelvo_test::Listener;

constexpr int32_t kGroupModel = 200;

class FlightHarnessTest : public FlightHarness {
 protected:
  // The stores released since the last call, by kind, with the frame time
  // and the releasing plane's height. A store is new when it was not in the
  // world at the last call: a store deleted since may leave its memory to
  // the next one.
  struct Release {
    int32_t kind;
    double t;
    float height;
  };
  std::vector<Release> NewStores(const CPlaneObject& plane) {
    std::vector<Release> released;
    std::set<const COrdnanceObj*> live;
    for (auto* node = world->Objects.pHead; node; node = node->pNext) {
      if (node->pItem->nKind != kKindOrdnance) continue;
      auto* store = static_cast<COrdnanceObj*>(node->pItem);
      if (store->Owner != plane.nPlaneId) continue;
      live.insert(store);
      if (!seen.count(store)) released.push_back({store->Kind, t, -plane.vPosition.z});
    }
    seen = std::move(live);
    return released;
  }

  // A target group on the ground: a 20 ft box at each offset north and east
  // of a point.
  CTargetGroup& TargetGroup(const Vec3& at, const std::vector<Vec3>& offsets) {
    auto* model = new CTargetGroupModel;
    model->type = kModelTargetGroup;
    model->modelIndex = kGroupModel;
    EXPECT_EQ(world->AddModel(model), 1);
    targets = new CTargetGroupObject(&game, &executeList, &postOffice, &gameHandle, world.get(), 0);
    auto group = std::make_unique<CTargetGroup>();
    group->pWorld = world.get();
    group->groupNumber = 4;
    group->pVisual = dynamic_cast<CTargetGroupInstance*>(world->CreateVisual(kGroupModel, kTargetList));
    group->boxMin = {at.x - 2000, at.y - 2000, -500};
    group->boxMax = {at.x + 2000, at.y + 2000, 500};
    for (const Vec3& offset : offsets) {
      CTarget target;
      target.id = int32_t(group->targets.size());
      target.globalId = target.id + 4000;
      target.entryId = group->pVisual ? group->pVisual->AddTarget(1) : 0;
      target.strength = 100000;
      target.offset = offset;
      target.worldPosition = {at.x + offset.x, at.y + offset.y, 0};
      const Vec3& w = target.worldPosition;
      target.boxMin = {w.x - 10, w.y - 10, -20};
      target.boxMax = {w.x + 10, w.y + 10, 0};
      target.centre = {w.x, w.y, -10};
      group->targets.push_back(target);
    }
    targets->Groups.push_back(std::move(group));
    return *targets->Groups.back();
  }

  std::set<const COrdnanceObj*> seen;  // the plane's stores in the world at the last call
  CTargetGroupObject* targets = nullptr;
};

TEST_F(FlightHarnessTest, ALoopingRoutePostsItsMessagesOnceEachLap) {
  CPlaneObject* plane = AddPlane(kF86TypeCode, {0, 0, -10000}, 0, 500, 1);
  CAIPilotTactics& pilot = kelvo_test::PilotRoutines(*plane);
  const Vec3 square[4] = {{30000, 0, -10000}, {30000, 30000, -10000}, {0, 30000, -10000}, {0, 0, -10000}};
  for (int32_t i = 0; i < 4; ++i) {
    pilot.vRoutePoint[i] = square[i];
    pilot.fRouteSpeed[i] = 350;
    pilot.nRouteMsgClass[i] = MISSION_EVENT_MESSAGE_CLASS;
    pilot.nRouteMsgId[i] = 40 + i;
  }
  pilot.nRouteCount = 4;
  Fly(plane, CAIPilot::kRoute);
  Listener events(*this, 0x200);
  std::vector<std::string> ids;
  RunFor(600, [&] {
    for (const ProcessMsg& m : events.Take()) {
      if (m.MsgId >= 40) ids.push_back(std::to_string(m.MsgClass) + ":" + std::to_string(m.MsgId));
    }
    return ids.size() >= 8;
  });
  const std::vector<std::string> twoLaps{"512:40", "512:41", "512:42", "512:43",
                                         "512:40", "512:41", "512:42", "512:43"};
  EXPECT_EQ(ids, twoLaps);
}

TEST_F(FlightHarnessTest, AWingmanHoldsItsStation) {
  CPlaneObject* leader = AddPlane(kF86TypeCode, {0, 0, -10000}, 0, 500, 1);
  CPlaneObject* wingman = AddPlane(kF86TypeCode, {-1500, 1500, -9500}, 0, 450, 2);
  Fly(leader, CAIPilot::kLevelOff);
  Fly(wingman, CAIPilot::kFormation, {0, -300, 200, 0});
  float worst = 0;
  RunFor(90, [&] {
    if (t > 160) {
      const Vec3 station = FormationStation(wingman->mOrient, leader->vPosition, {-300, 200, 0});
      const Vec3 d{station.x - wingman->vPosition.x, station.y - wingman->vPosition.y, station.z - wingman->vPosition.z};
      worst = std::max(worst, Vec3Length(d));
    }
    return false;
  });
  EXPECT_EQ(wingman->pLeader, leader);
  EXPECT_LT(worst, 100) << "the wingman stays on its station";
}

// Each plane rolls out 75 ft short of the one before it, turns off the
// runway and taxis to its parking point, 300 ft on and 100 ft to the right,
// where it stops on its brakes.
TEST_F(FlightHarnessTest, AFlightOfFourLandsOnItsEchelonLinesAndParksShortOfOneAnother) {
  // Landing east on the runway of landing zone 3, 3 degrees of glide path.
  const Vec3 P{16762, -37200, 0};
  const Vec3 D{0, 0.99863f, 0.05234f};
  for (int32_t n = 1; n <= 4; ++n) {
    const float lat = 300 + 60.0f * float(n - 1);
    CPlaneObject* plane =
        AddPlane(kF86TypeCode, {P.x - lat, P.y - 3 * kFeetPerMile - 600 * float(n - 1), -800}, 1.5708f, 365, n);
    Fly(plane, CAIPilot::kLanding, {P.x, P.y, P.z, D.x, D.y, D.z, -1});
  }
  // Right of the centreline (south) at the break point, and along the
  // runway where the roll ends and the turn-off begins.
  std::vector<float> echelon(4, -1), rollEnd(4, -1);
  RunFor(590, [&] {
    for (size_t i = 0; i < 4; ++i) {
      const CPlaneObject& plane = *planes[i];
      const CAIPilot& pilot = *plane.pAIPilot;
      if (pilot.nLandingStep == 1 && echelon[i] < 0) echelon[i] = P.x - plane.vPosition.x;
      if (pilot.bTaxiing && rollEnd[i] < 0) rollEnd[i] = plane.vPosition.y - P.y;
    }
    return false;
  });
  std::vector<Vec3> before;
  for (const CPlaneObject* plane : planes) before.push_back(plane->vPosition);
  // The brakes' hold cuts the velocity to a tenth once the speed passes
  // 0.5 ft/s, so a parked aircraft's velocity creeps between the cuts while
  // its position holds: the fastest over the last 10 s tells it is at rest.
  float fastest[4] = {0, 0, 0, 0};
  RunFor(10, [&] {
    for (size_t i = 0; i < 4; ++i) fastest[i] = std::max(fastest[i], Vec3Length(planes[i]->vVelocity));
    return false;
  });
  for (int32_t n = 1; n <= 4; ++n) {
    const CPlaneObject& plane = *planes[size_t(n - 1)];
    EXPECT_NEAR(echelon[size_t(n - 1)], 300 + 60 * (n - 1), 20) << n;
    const float stop = 1675.0f - 75.0f * float(n);
    EXPECT_NEAR(plane.pAIPilot->vRollOutPoint.y - P.y, stop, 1) << n;
    EXPECT_GE(rollEnd[size_t(n - 1)], stop - 50) << n;
    EXPECT_LE(rollEnd[size_t(n - 1)], stop) << n;
    // At rest on its brakes at its parking point, 75 ft short of the plane
    // before.
    const CAIPilot& pilot = *plane.pAIPilot;
    EXPECT_EQ(pilot.bParked, 1) << n;
    EXPECT_EQ(plane.fBrakes, 1.0f) << n;
    EXPECT_EQ(plane.fThrottle, 0.0f) << n;
    const Vec3& park = pilot.vParkPoint;
    EXPECT_GT(P.x - plane.vPosition.x, 50) << n << ": turned off to the right of the runway";
    EXPECT_LT(std::hypot(plane.vPosition.x - park.x, plane.vPosition.y - park.y), 37) << n;
    EXPECT_LT(Vec3Length(Vec3{plane.vPosition.x - before[size_t(n - 1)].x, plane.vPosition.y - before[size_t(n - 1)].y,
                              0}),
              0.1f)
        << n << ": still for the last 10 s";
    EXPECT_LT(fastest[size_t(n - 1)], 1.2f) << n;
    EXPECT_EQ(plane.bOnGround, 1) << n;
    EXPECT_EQ(plane.bRemoved, 0) << n;
    EXPECT_EQ(plane.GetLandingZone(), 23) << n;
    if (n > 1) { EXPECT_NEAR(planes[size_t(n - 2)]->vPosition.y - plane.vPosition.y, 75, 15) << n; }
  }
}

// The pair takes off south from the north end of the runway of landing zone
// 6; 50,000 ft out each is sent to an orbit 90,000 ft south of the field,
// across the way back, and after one circuit to an orbit whose right-hand
// leg runs up the extended centreline, which hands it over to the landing
// pattern once it is within 50,000 ft of the landing point.
TEST_F(FlightHarnessTest, APairTakesOffOrbitsAndComesBackToLand) {
  const Vec3 P{-17500, 88842, 0};
  const Vec3 north{0.99863f, 0, 0.05234f};
  const float halfLeg = 38550, radius = 9073;  // 300 mph, 1.2 g, 480 s
  const Vec3 station{P.x - 90000, P.y, -3000};
  const Vec3 home{P.x - 60000, P.y - radius, -3000};
  CPlaneObject* lead = AddPlane(kF86TypeCode, {-14400, 88842, -8}, 3.14159f, 0, 1, true);
  CPlaneObject* second = AddPlane(kF86TypeCode, {-14300, 88892, -8}, 3.14159f, 0, 3, true);
  for (CPlaneObject* plane : planes) {
    CAIPilotTactics& pilot = kelvo_test::PilotRoutines(*plane);
    pilot.apRolePlane[1] = plane == lead ? second : lead;
    // The flight plan's landing, set up before the flight.
    pilot.vLandingPoint = P;
    pilot.vRunwayDir = north;
    Fly(plane, CAIPilot::kTakeOff, {-17500, 88842, 0, -300, 0, -30});
  }
  postOffice.Post(ProcessMsg{int32_t(AI_COMMAND_MESSAGE_CLASS), kStartAttack, 0, 0});

  struct Track {
    int released = -1;              // call at which the brakes came off
    float climbGear = -1;           // gear when 1000 ft up
    std::vector<double> eastTurns;  // times of entering the east end turn
    float worstRadius = 0;          // largest radius error in the end turns
    bool home = false;
    bool handedOver = false;        // landing pattern while orbiting home
  };
  std::vector<Track> tracks(2);
  int call = 0;
  RunFor(2000, [&] {
    ++call;
    bool done = true;
    for (size_t i = 0; i < 2; ++i) {
      CPlaneObject& plane = *planes[i];
      CAIPilot& pilot = *plane.pAIPilot;
      Track& track = tracks[i];
      const Vec3& pos = plane.vPosition;
      if (track.released < 0 && plane.fBrakes == 0) track.released = call;
      if (track.climbGear < 0 && pos.z < -1000) track.climbGear = plane.fGear;
      if (pilot.nTactic == CAIPilot::kTakeOff && P.x - pos.x > 50000) {
        Fly(&plane, CAIPilot::kOrbit, {station.x, station.y, station.z, 0, -1, 300, 1.2, 480});
      }
      if (pilot.nTactic == CAIPilot::kOrbit && !track.home) {
        const float east = pos.y - station.y;
        const float wasEast = east - plane.vVelocity.y * float(kFrame);
        if (wasEast <= halfLeg && east > halfLeg) track.eastTurns.push_back(t);
        if (std::fabs(east) > halfLeg + 1000) {
          const float endY = station.y + (east > 0 ? halfLeg : -halfLeg);
          const float r = std::hypot(pos.x - station.x, pos.y - endY);
          track.worstRadius = std::max(track.worstRadius, std::fabs(r - radius));
        }
        if (track.eastTurns.size() == 2) {
          Fly(&plane, CAIPilot::kOrbit, {home.x, home.y, home.z, 1, 0, 300, 1.2, 480});
          track.home = true;
        }
      }
      if (track.home && pilot.nLandingStep >= 0) track.handedOver = true;
      done = done && pilot.bTaxiing;
    }
    return done;
  });
  // Released 600 calls apart: positions 1 and 3 wait 2 and 600 calls.
  EXPECT_EQ(tracks[0].released, 2);
  EXPECT_EQ(tracks[1].released, 600);
  for (size_t i = 0; i < 2; ++i) {
    const Track& track = tracks[i];
    const CPlaneObject& plane = *planes[i];
    EXPECT_EQ(track.climbGear, 0) << i << ": the gear is up in the climb";
    ASSERT_EQ(track.eastTurns.size(), 2u) << i;
    EXPECT_NEAR(track.eastTurns[1] - track.eastTurns[0], 480, 5) << i << ": one circuit";
    EXPECT_LT(track.worstRadius, 300) << i;
    EXPECT_TRUE(track.handedOver) << i;
    EXPECT_EQ(plane.pAIPilot->nTactic, CAIPilot::kOrbit) << i;
    EXPECT_EQ(plane.pAIPilot->bTaxiing, 1) << i << ": landed and rolled out";
    EXPECT_EQ(plane.bRemoved, 0) << i;
  }
}

TEST_F(FlightHarnessTest, ADiveReleasesRocketsAndBombsInPairs) {
  const Vec3 S{0, 40000, 0};
  CPlaneObject* plane = AddPlane(kF86TypeCode, {0, 20000, -5000}, 1.5708f, 500, 1);
  plane->nRockets = 4;
  plane->nBombs = 2;
  Fly(plane, CAIPilot::kStrike, {S.x, S.y, S.z, 0, 1, 0});
  EXPECT_EQ(plane->pAIPilot->nTacticTimer, 120) << "the leader waits 120 calls";
  EXPECT_EQ(plane->pAIPilot->nWeaponKind, 0) << "bombs aboard";
  std::vector<Release> released;
  RunFor(60, [&] {
    for (const Release& r : NewStores(*plane)) released.push_back(r);
    return released.size() == 6;
  });
  ASSERT_EQ(released.size(), 6u);
  const int32_t kinds[6] = {kOrdnanceRocket, kOrdnanceRocket, kOrdnanceRocket, kOrdnanceRocket,
                            kOrdnanceBomb, kOrdnanceBomb};
  for (size_t k = 0; k < 6; ++k) {
    EXPECT_EQ(released[k].kind, kinds[k]) << k;
    EXPECT_LT(released[k].height, 2500) << k << ": released in the dive, low";
  }
  for (size_t k = 0; k < 6; k += 2) {
    EXPECT_EQ(released[k].t, released[k + 1].t) << k << ": a pair leaves together";
    if (k > 0) { EXPECT_GT(released[k].t - released[k - 1].t, 0.125) << k; }
  }
  EXPECT_EQ(plane->nRockets, 0);
  EXPECT_EQ(plane->nBombs, 0);
}

TEST_F(FlightHarnessTest, ABomberReleasesOnItsRunAndDamagesTheTargetGroup) {
  const Vec3 S{0, 40000, 0};
  CTargetGroup& group = TargetGroup(S, {{0, -400, 0}, {0, -200, 0}, {0, 0, 0}, {0, 200, 0}, {0, 400, 0},
                                        {150, 0, 0}, {-150, 0, 0}});
  CPlaneObject* bomber = AddPlane(kB29TypeCode, {0, 40000 - 6 * kFeetPerMile, -5000}, 1.5708f, 293, 1);
  bomber->nBombs = 10;
  Fly(bomber, CAIPilot::kStrike, {S.x, S.y, S.z, 0, 1, 0});
  // Until every bomb is down and gone: kept on its run afterwards, the
  // bomber would turn back for the point and its crash would leave a blast
  // of its own.
  std::vector<Release> released;
  RunFor(200, [&] {
    for (const Release& r : NewStores(*bomber)) released.push_back(r);
    return released.size() >= 10 && seen.empty();
  });
  ASSERT_EQ(released.size(), 10u);
  EXPECT_EQ(bomber->bRemoved, 0);
  for (size_t k = 0; k < 10; k += 2) {
    EXPECT_EQ(released[k].kind, kOrdnanceBomb);
    EXPECT_EQ(released[k].t, released[k + 1].t) << k;
    if (k > 0) { EXPECT_GT(released[k].t - released[k - 1].t, 0.25) << k; }
    EXPECT_NEAR(released[k].height, 5000, 300) << k << ": a level run 5000 ft above the target";
  }
  int damaged = 0;
  for (const CTarget& target : group.targets) damaged += target.damage > 0;
  EXPECT_GT(damaged, 0) << "the bombs fall on the target group";
}

}  // namespace
