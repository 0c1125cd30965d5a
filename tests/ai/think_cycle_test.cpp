// The think cycle: the re-plan count, the gun cone, aimed fire of the
// multi-engine group, a destroyed leader's plan taken over, the leader's
// throttle limit, the follow-the-leader point and the dispatch of unknown
// tactic states.

#include <gtest/gtest.h>

#include <cmath>

#include "core/aircraft_type_table.h"
#include "tests/ai/ai_flight_fixture.h"
#include "tests/ai/pilot_routines.h"
#include "tests/support/id_printing.h"

namespace {

using kelvo_test::AIFlightFixture;
using namespace plane_math;


// Drives single Think calls on AI-flown planes placed by hand and checks what each call leaves
// behind: a copied waypoint tactic, a new gun time, a changed leader, a limited throttle or a
// stick position. Add places a plane; the test then sets the pilot's tactic and target directly,
// and MoveTo shifts planes between calls. ThinkFires advances the shared frame time and tells a
// shot from the plane's own time stamps, so firing tests must pass a fresh time for every call of
// the same plane.
class ThinkCycleTest : public AIFlightFixture {
 protected:
  // Heading 0 and speed 500 are the same for every plane, so the nose points along +x: a target at
  // a larger x is ahead, one at a smaller x is behind, and y is the offset to the side.
  CPlaneObject* Add(int32_t slot, AircraftTypeCode type, int32_t side, const Vec3& at) {
    return AddPlane(slot, type, side, at, 0, 500);
  }
  // One call of the plane's Think at frame time t; 1 when a gun fired.
  bool ThinkFires(CPlaneObject& plane, double when) {
    executeList.FrameTime = when;
    // The stamps are saved before Think because a shot shows only as a changed value. A shot at
    // the same frame time as the previous one would leave the stamp equal and read as no fire.
    const float gun = plane.fLastFireTime, cannon = plane.fLastCannonTime;
    plane.pAIPilot->Think(&plane);
    return plane.fLastFireTime != gun || plane.fLastCannonTime != cannon;
  }
};

// With the period the pilot starts with, the re-plan falls on calls 61, 122 and 183. Running
// through three of them shows that the count starts again after each re-plan instead of triggering
// once.
TEST_F(ThinkCycleTest, ReplanRunsEverySixtyFirstCallOrEveryCallWithPeriodZero) {
  CPlaneObject* plane = Add(0, kF86TypeCode, 0, {0, 0, -10000});
  CAIPilotTactics& pilot = kelvo_test::PilotRoutines(*plane);
  pilot.aWaypoints[0].nTactic = CAIPilot::kRoute;  // Replan copies it into nWaypointTactic
  pilot.nWaypointTactic = -5;
  for (int call = 1; call <= 183; ++call) {
    // -5 is a marker that differs from the kRoute stored in waypoint 0. It is put back before
    // every call, so any other value afterwards proves that Replan ran in this very call.
    pilot.nWaypointTactic = -5;
    pilot.Think(plane);
    const bool replanned = pilot.nWaypointTactic != -5;
    EXPECT_EQ(replanned, call % 61 == 0) << call;
  }
  pilot.nReplanPeriod = 0;
  for (int call = 0; call < 3; ++call) {
    pilot.nWaypointTactic = -5;
    pilot.Think(plane);
    EXPECT_EQ(pilot.nWaypointTactic, CAIPilot::kRoute);
  }
}

TEST_F(ThinkCycleTest, TheGunsFireOnlyInsideTheConeAndRangeOfTheSkill) {
  CPlaneObject* plane = Add(0, kF86TypeCode, 0, {0, 0, -10000});
  CPlaneObject* target = Add(1, kF86TypeCode, 1, {5000, 0, -10000});
  CAIPilotTactics& pilot = kelvo_test::PilotRoutines(*plane);
  pilot.nTactic = CAIPilot::kLevelOff;
  pilot.pTarget = target;
  // The guns point slightly below the nose: row 2 of a level plane points down, and a slope of
  // 0.0436 is about 2.5 degrees. The sum is left unnormalised, with a length of about 1.00095,
  // because the table's dot values are measured against it as it is.
  const Vec3 gunLine = Plus(Row(plane->mOrient, 0), Times(Row(plane->mOrient, 2), 0.0436f));
  const Vec3 along = Unit(gunLine), across = Row(plane->mOrient, 1);
  const float length = Vec3Length(gunLine);
  // Rows come in pairs on either side of a limit. Under 100 rounds a skill-3 pilot halves the
  // cone's angle, not its cosine margin: cosine 0.9919 is 7.3 degrees, and half of that gives
  // about 0.99797. The skill 2.5 row shows that the halving needs skill 3 as well, since even the
  // skill-0 cone, if halved, would ask for about 0.9944 and 0.9905 would not fire.
  const struct {
    float skill;
    int32_t ammo;
    float dot, range;  // u . gun line, and the distance
    bool fires;
  } cases[] = {
      {0, 500, 0.9780f, 400, true},    {0, 500, 0.9770f, 400, false},  // cosine 0.9775
      {3, 500, 0.9922f, 400, true},    {3, 500, 0.9916f, 400, false},  // cosine 0.9919
      {3, 99, 0.99800f, 400, true},    {3, 99, 0.99795f, 400, false},  // halved: 0.997975
      {3, 100, 0.9922f, 400, true},    {2.5f, 99, 0.9905f, 400, true},  // not halved
      {0, 500, 0.9990f, 800.5f, false}, {0, 500, 0.9990f, 799, true},
      {0, 500, 0.9990f, 49.5f, false},  {0, 500, 0.9990f, 51, true},
  };
  double when = 200;
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.skill << " " << c.ammo << " " << c.dot << " " << c.range);
    plane->fSkill = c.skill;
    plane->nAmmo = c.ammo;
    // Dividing by the length turns the wanted dot product into the cosine of a true angle. The
    // direction built from it, dotted with the unnormalised gun line, then gives exactly the
    // table's value; without the division the rows close to a limit would miss it.
    const float angle = std::acos(c.dot / length);
    const Vec3 u = Plus(Times(along, std::cos(angle)), Times(across, std::sin(angle)));
    const Vec3 at = Plus(plane->vPosition, Times(u, c.range));
    MoveTo(*target, at.x, at.y, at.z);
    // Each case gets its own second, so that a shot here cannot carry the stamp of the case
    // before.
    when += 1;
    EXPECT_EQ(ThinkFires(*plane, when), c.fires);
  }
}

TEST_F(ThinkCycleTest, NoGunFiresWhileAFriendLiesInTheLineOfFire) {
  // A wingman with its target 700 ft dead ahead on the gun line; its leader
  // placed round that line.
  CPlaneObject* wingman = Add(0, kMig15TypeCode, 1, {0, 0, -10000});
  CPlaneObject* leader = Add(1, kMig15TypeCode, 1, {0, 3000, -10000});
  CPlaneObject* enemy = Add(2, kF86TypeCode, 0, {0, 6000, -10000});
  CPlaneObject* bomber = Add(3, kB29TypeCode, 0, {0, -20000, -10000});
  CAIPilotTactics& pilot = kelvo_test::PilotRoutines(*wingman);
  pilot.nTactic = CAIPilot::kLevelOff;
  pilot.pTarget = enemy;
  wingman->nAmmo = 500;
  const Vec3 along = Unit(Plus(Row(wingman->mOrient, 0), Times(Row(wingman->mOrient, 2), 0.0436f)));
  const Vec3 across = Row(wingman->mOrient, 1);
  // 700 ft straight along the gun line is inside both the cone and the 800 ft range, so the
  // leader's position alone decides whether the wingman fires. The cases put the edge of the
  // blocked strip between 90 and 150 ft from the line.
  const Vec3 target = Plus(wingman->vPosition, Times(along, 700));
  MoveTo(*enemy, target.x, target.y, target.z);
  const struct {
    const char* what;
    float ahead, aside;  // of the leader, ft along and across the gun line
    bool destroyed, fires;
  } cases[] = {
      {"the leader on the line between", 300, 0, false, false},
      {"the leader just off the line", 300, 90, false, false},
      {"the leader well off the line", 300, 150, false, true},
      {"the leader beyond the target", 900, 0, false, true},
      {"the leader behind", -300, 0, false, true},
      {"a destroyed leader", 300, 0, true, true},
  };
  double when = 400;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const Vec3 at = Plus(wingman->vPosition, Plus(Times(along, c.ahead), Times(across, c.aside)));
    MoveTo(*leader, at.x, at.y, at.z);
    // Damage is written in every case, so a destroyed leader does not carry over to a later row.
    // One point above the strength counts as destroyed, and a wreck on the line no longer holds
    // fire.
    leader->fDamage = c.destroyed ? leader->fStrength + 1 : 0;
    EXPECT_EQ(ThinkFires(*wingman, when += 1), c.fires);
  }

  // The turrets hold fire the same way along their line to the target.
  CAIPilotTactics& gunner = kelvo_test::PilotRoutines(*bomber);
  gunner.nTactic = CAIPilot::kLevelOff;
  bomber->nAmmo = 500;
  gunner.pTarget = wingman;
  MoveTo(*wingman, -1500, -20000, -10000);
  CPlaneObject* escort = Add(4, kF86TypeCode, 0, {-700, -20000, -10000});
  auto turretsFire = [&] {
    bool fired = false;
    // ThinkFires stands before the || so that all six calls are made even after a shot. Since the
    // turrets take turns, one silent call would not prove that they hold fire.
    for (int call = 0; call < 6; ++call) fired = ThinkFires(*bomber, when += 1) || fired;
    return fired;
  };
  EXPECT_FALSE(turretsFire()) << "an escort between the bomber and its target";
  MoveTo(*escort, -700, -19000, -10000);
  EXPECT_TRUE(turretsFire()) << "the escort out of the way";
}

TEST_F(ThinkCycleTest, OnlyTheMultiEngineGroupFiresItsTurretsAtATargetBehind) {
  CPlaneObject* bomber = Add(0, kB29TypeCode, 0, {0, 0, -10000});
  CPlaneObject* fighter = Add(1, kF86TypeCode, 0, {0, 20000, -10000});
  CPlaneObject* enemy = Add(2, kF86TypeCode, 1, {-1500, 0, -10000});
  for (CPlaneObject* p : {bomber, fighter}) {
    p->nAmmo = 500;
    p->pAIPilot->pTarget = enemy;
    p->pAIPilot->nTactic = CAIPilot::kLevelOff;
  }
  // The turrets take their turns: a few calls bring the tail turret round.
  auto firesWithin = [&](CPlaneObject& plane, const Vec3& behind) {
    bool fired = false;
    for (int call = 0; call < 6; ++call) {
      MoveTo(*enemy, behind.x, behind.y, behind.z);
      // Both planes are run through the same times 300 to 305. That works because the stamps
      // compared belong to each plane, not to the world.
      fired = ThinkFires(plane, 300 + call) || fired;
    }
    return fired;
  };
  EXPECT_TRUE(firesWithin(*bomber, {-1500, 0, -10000}));
  EXPECT_FALSE(firesWithin(*fighter, {-1500, 20000, -10000}));
}

TEST_F(ThinkCycleTest, AWingmanTakesOverItsDestroyedLeadersPlan) {
  CPlaneObject* l2 = Add(0, kF86TypeCode, 0, {0, 0, -10000});
  CPlaneObject* l1 = Add(1, kF86TypeCode, 0, {0, 1000, -10000});
  CPlaneObject* f86 = Add(2, kF86TypeCode, 0, {0, 2000, -10000});
  CPlaneObject* ad4 = Add(3, kAD4TypeCode, 0, {0, 3000, -10000});
  l1->pLeader = l2;
  l1->pAIPilot->nWaypoint = 4;
  l1->pAIPilot->nTactic = CAIPilot::kClimbOut;
  l1->pAIPilot->vTakeOffPoint = {1, 2, 3};
  l2->pAIPilot->nWaypoint = 6;
  // Only l1 is lost at first, and l2 still flies. The F-86 therefore moves up one step to l2 and
  // takes waypoint 4 from l1's plan, while its own take-off point remains.
  l1->fDamage = l1->fStrength + 1;
  f86->pLeader = l1;
  f86->pAIPilot->Think(f86);
  EXPECT_EQ(f86->pLeader, l2);
  EXPECT_EQ(f86->pAIPilot->nWaypoint, 4);
  EXPECT_EQ(f86->pAIPilot->vTakeOffPoint.x, 0) << "the take-off point stays its own";
  // Now the whole chain above the AD-4 is dead. It takes l1's plan and then l2's in the same call,
  // so it ends with waypoint 6 and not 4, and with no leader.
  l2->fDamage = l2->fStrength + 1;
  ad4->pLeader = l1;
  ad4->pAIPilot->Think(ad4);
  EXPECT_EQ(ad4->pLeader, nullptr) << "the AD-4 passes over both dead leaders in one call";
  EXPECT_EQ(ad4->pAIPilot->nWaypoint, 6);
  f86->pAIPilot->Think(f86);
  EXPECT_EQ(f86->pLeader, nullptr) << "other types take a second call";
}

TEST_F(ThinkCycleTest, TheFlightLeadersThrottleStaysOffItsStopsInTheAir) {
  CPlaneObject* plane = Add(0, kF86TypeCode, 0, {0, 0, -10000});
  CAIPilotTactics& pilot = kelvo_test::PilotRoutines(*plane);
  pilot.nTactic = CAIPilot::kLevelOff;
  plane->vBodyAccel = {0, 0, 0};
  // The level-off leaves the throttle as it was set, as the two rows that come back at 1.0 show.
  // So 0.95 and 0.05 can only come from the limit, which needs both flight position 1 and a plane
  // in the air.
  const struct {
    int32_t flightPos, onGround;
    float throttle, expected;
  } cases[] = {{1, 0, 1.0f, 0.95f}, {1, 0, 0.0f, 0.05f}, {1, 1, 1.0f, 1.0f}, {2, 0, 1.0f, 1.0f}};
  for (const auto& c : cases) {
    pilot.nFlightPos = c.flightPos;
    plane->bOnGround = c.onGround;
    plane->fThrottle = c.throttle;
    pilot.Think(plane);
    EXPECT_FLOAT_EQ(plane->fThrottle, c.expected) << c.flightPos << " " << c.onGround << " " << c.throttle;
  }
}

TEST_F(ThinkCycleTest, FollowingTheLeaderSteersToAPointClippedAt2000Feet) {
  for (AircraftTypeCode type : {kF86TypeCode, kMig15TypeCode}) {
    CPlaneObject* plane = Add(0, type, 0, {0, 0, -10000});
    CAIPilotTactics& pilot = kelvo_test::PilotRoutines(*plane);
    pilot.nTactic = CAIPilot::kFollowLeader;
    plane->vTargetPoint = {3000, 400, -10000};
    plane->vTargetVelocity = {500, 0, 0};
    const Vec3 toPoint = Minus(plane->vTargetPoint, plane->vPosition);
    // Only the F-86 row is clipped; the MiG-15 steers at the target point itself. The point lies
    // 3,027 ft away at (3000, 400), so the clipped one is about (1982, 264) from the plane: same
    // direction, shorter distance.
    const Vec3 expectedPoint = type == kF86TypeCode ? Plus(plane->vPosition, Times(Unit(toPoint), 2000)) : plane->vTargetPoint;
    const SteerResult expected =
        pilot.SteerToward(*plane, expectedPoint, plane->vTargetVelocity, Row(plane->mLeaderOrient, 0),
                          Row(plane->mLeaderOrient, 1));
    // Working out the expected result has already run SteerToward once, and that call also moves
    // the throttle trim. The trim goes back to 0 so that this earlier call does not leak into
    // Think.
    plane->fThrottleTrim = 0;
    pilot.nFlightPos = 2;
    plane->SetOrientation(0, 0, 0);
    pilot.Think(plane);
    EXPECT_FLOAT_EQ(plane->fStickY, expected.stickY) << type;
    EXPECT_FLOAT_EQ(plane->fStickX, expected.stickX) << type << ": wings level, no roll term";
    EXPECT_EQ(plane->fAutopilot, 1.0f);
    // The slot is emptied before the delete, so the table never holds a pointer to a deleted
    // plane, and the next type can take slot 0.
    planes[0] = nullptr;
    delete plane;
  }
}

TEST_F(ThinkCycleTest, UnknownTacticStatesLevelOff) {
  CPlaneObject* plane = Add(0, kF86TypeCode, 0, {0, 0, -10000});
  for (int32_t tactic : {14, -1, 99}) {
    plane->SetOrientation(0.5f, 0.2f, 0);
    // With the rates at 0 the level-off stick is just the negated angles, so a bank of 0.5 and a
    // pitch of 0.2 must give -0.5 and -0.2.
    plane->vRates = {0, 0, 0};
    plane->pAIPilot->nTactic = tactic;
    plane->pAIPilot->Think(plane);
    EXPECT_NEAR(plane->fStickX, -0.5f, 1e-4f) << tactic;
    EXPECT_NEAR(plane->fStickY, -0.2f, 1e-4f) << tactic;
  }
}

TEST_F(ThinkCycleTest, TheSecondF86UsesVectorModeFarFromTheCamera) {
  CPlaneObject* camera = Add(0, kF86TypeCode, 0, {0, 0, -10000});
  CPlaneObject* plane = Add(1, kF86bTypeCode, 0, {0, 12000, -10000});
  world->pCameraObject = camera;
  CAIPilotTactics& pilot = kelvo_test::PilotRoutines(*plane);
  pilot.nTactic = CAIPilot::kBreakAway;
  // 0.3 is a marker: if it survives the call, nothing wrote the stick. It is set again before the
  // last case because the call at 8,000 ft runs outside vector mode and may change it.
  plane->fStickX = 0.3f;
  pilot.Think(plane);
  EXPECT_EQ(plane->bVectorMode, 1);
  EXPECT_EQ(plane->fStickX, 0.3f) << "the breakaway does nothing in this cycle";
  // 8,000 ft from the camera is near enough to leave vector mode and 12,000 ft is not. The mode is
  // decided anew in each Think, so it also switches back off.
  MoveTo(*plane, 0, 8000, -10000);
  pilot.Think(plane);
  EXPECT_EQ(plane->bVectorMode, 0);
  MoveTo(*plane, 0, 12000, -10000);
  plane->fStickX = 0.3f;
  pilot.nTactic = CAIPilot::kFollowLeader;
  pilot.Think(plane);
  EXPECT_EQ(plane->fStickX, 0.3f) << "no leader: a level-off in vector mode writes no stick";
  world->pCameraObject = nullptr;
}

}  // namespace
