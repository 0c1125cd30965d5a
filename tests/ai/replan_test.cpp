// Re-planning: arrival at waypoints with their messages, the enemy scoring
// and the choice of target, and the weighted tactic chooser with its
// persistence.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/aircraft_type_table.h"
#include "core/system_requests.h"
#include "tests/ai/ai_flight_fixture.h"
#include "tests/ai/pilot_routines.h"

namespace {

using kelvo_test::AIFlightFixture;
using kelvo_test::Listener;

// Calls Replan by hand on planes set at chosen points and checks the waypoint, target and tactic
// it settles on and the messages it posts. One call deals with arrival, enemy scoring and the
// choice of tactic together, so a test arranges the part it is after and keeps the others quiet,
// for example with a distant next waypoint or no enemies. Targets, lock count, waypoint index and
// current tactic stay in the pilot between calls; some tests build on that, while others reset
// them for each case.
constexpr float kCruise = 500;
// Waypoints keep their message classes as int32_t. In the posted ids this class shows as 512.
constexpr int32_t kEvent = int32_t(MISSION_EVENT_MESSAGE_CLASS);

class ReplanTest : public AIFlightFixture {
 protected:
  CPlaneObject* plane = AddPlane(0, kF86TypeCode, 0, {0, 0, -10000}, 0, kCruise);
  // Must stay below the plane: members are initialised in the order of declaration, and this one
  // reaches the pilot through the plane.
  CAIPilotTactics& pilot = kelvo_test::PilotRoutines(*plane);
  // Listens for system messages as well, so that a system request wrongly sent by a waypoint would
  // be seen.
  Listener events{*this, MISSION_EVENT_MESSAGE_CLASS | SYSTEM_MESSAGE_CLASS};

  // A waypoint to reach at (x, y, z) within the radius, with one message.
  void SetWaypoint(int32_t k, int32_t tactic, const Vec3& at, float radius, int32_t msgClass, int32_t msgId) {
    AIWaypoint& w = pilot.aWaypoints[k];
    w.nTactic = tactic;
    w.nKind = 0;
    w.dPos[0] = at.x;
    w.dPos[1] = at.y;
    w.dPos[2] = at.z;
    w.fRadius = radius;
    w.nMsgClass[0] = msgClass;
    w.nMsgId[0] = msgId;
    w.nMsgValue1[0] = 7;
    // Marks the second message as unused. A test that wants a second message has to fill it in
    // after this call.
    w.nMsgClass[1] = -1;
  }
  // Reading also uses up the messages: after one read, a second one returns just what has been
  // posted since.
  std::vector<std::string> Posted() {
    return events.Ids();
  }
};

TEST_F(ReplanTest, ArrivalPostsTheWaypointsMessagesOnceAndSetsUpTheNext) {
  SetWaypoint(0, CAIPilot::kRoute, {1000, 0, -10000}, 2000, kEvent, 41);
  SetWaypoint(1, CAIPilot::kStrike, {90000, 0, -10000}, 2000, kEvent, 42);
  // The parameters become 100, 200 and so on up to 800, so a value found in the pilot shows which
  // one it came from: the strike point's x is the first and the strike direction's z the sixth.
  for (int p = 0; p < 8; ++p) pilot.aWaypoints[1].dParam[p] = 100 * (p + 1);
  plane->FlightPosition = 3;
  plane->nRockets = 2;
  pilot.Replan(*plane);
  EXPECT_EQ(Posted(), std::vector<std::string>{"512:41"});
  EXPECT_EQ(pilot.nWaypoint, 1);
  EXPECT_EQ(pilot.nWaypointTactic, CAIPilot::kStrike);
  EXPECT_EQ(pilot.vStrikePoint.x, 100);
  EXPECT_EQ(pilot.vStrikeDir.z, 600);
  EXPECT_EQ(pilot.nTacticTimer, 360) << "the third plane waits 360 calls before its dive";
  EXPECT_EQ(pilot.nWeaponKind, 1) << "rockets on board";
  // The plane has not moved and is still inside the first waypoint's radius, but the pilot now
  // looks at the second one, 90,000 ft away.
  pilot.Replan(*plane);
  EXPECT_TRUE(Posted().empty()) << "the next waypoint is far away";
  EXPECT_EQ(pilot.nWaypoint, 1);
}

TEST_F(ReplanTest, OnlyMessagesOfAMissionsClassesArePosted) {
  SetWaypoint(0, CAIPilot::kRoute, {0, 0, -10000}, 2000, int32_t(SYSTEM_MESSAGE_CLASS), kSystemReturnToMenus);
  // Replaces the -1 that SetWaypoint put here. A refused first message must not keep the second
  // from being posted.
  pilot.aWaypoints[0].nMsgClass[1] = kEvent;
  pilot.aWaypoints[0].nMsgId[1] = 8;
  pilot.Replan(*plane);
  EXPECT_EQ(Posted(), std::vector<std::string>{"512:8"}) << "no system request from a waypoint";
}

TEST_F(ReplanTest, TheLastWaypointPostsOncePerArrival) {
  SetWaypoint(9, CAIPilot::kOrbit, {100, 0, -10000}, 2000, kEvent, 49);
  pilot.nWaypoint = 9;
  // Set by hand, because the test starts at the last waypoint without the arrival that would have
  // set it.
  pilot.nWaypointTactic = CAIPilot::kOrbit;
  pilot.Replan(*plane);
  pilot.Replan(*plane);
  pilot.Replan(*plane);
  EXPECT_EQ(Posted(), std::vector<std::string>{"512:49"}) << "staying there is one arrival";
  // A replan well outside the 2,000 ft radius ends the arrival, so that coming back counts as a
  // new one.
  MoveTo(*plane, 50000, 0, -10000);
  pilot.Replan(*plane);
  MoveTo(*plane, 0, 0, -10000);
  pilot.Replan(*plane);
  EXPECT_EQ(Posted(), std::vector<std::string>{"512:49"}) << "a new arrival after leaving";
  EXPECT_EQ(pilot.nWaypoint, 9);
}

TEST_F(ReplanTest, HeightAndFollowWaypointsAreReachedByTheirOwnRules) {
  // In the first rows the lower limit is 10,000 - 500 = 9,500 ft, which 9,600 meets and 9,400 does
  // not. A waypoint of kind 0 counts as height-only when its x and y are almost zero: 0.05 is
  // close enough, 0.2 is not.
  const struct {
    int32_t kind, slot;
    Vec3 at;
    float planeAltitude;
    bool reached;
  } cases[] = {
      {0, 0, {0.05f, -0.05f, -10000}, 9600, true},   // height-only: within the radius
      {0, 0, {0.05f, -0.05f, -10000}, 9400, false},  // below it
      {0, 0, {0.05f, -0.05f, -10000}, 30000, true},  // any height above it
      {0, 0, {0.2f, 0, -10000}, 30000, false},       // a point, far below
      {1, 15, {0, 0, 0}, 10000, true},               // slot 15 follows slot 0: the plane itself
      {1, 4, {0, 0, 0}, 10000, false},               // an empty slot is never reached
      {2, 0, {0, 0, -10000}, 10000, false},          // an unknown kind
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.kind << " " << c.at.x << " " << c.planeAltitude);
    // A row that is reached moves the pilot on to waypoint 1, so the index has to go back before
    // the next row.
    pilot.nWaypoint = 0;
    SetWaypoint(0, CAIPilot::kRoute, c.at, 500, kEvent, 1);
    // Comes after SetWaypoint, which sets the kind to 0.
    pilot.aWaypoints[0].nKind = c.kind;
    pilot.aWaypoints[0].nSlot = c.slot;
    MoveTo(*plane, 0, 0, -c.planeAltitude);
    pilot.Replan(*plane);
    EXPECT_EQ(pilot.nWaypoint, c.reached ? 1 : 0);
  }
}

class TargetTest : public ReplanTest {
 protected:
  // An enemy (side 1) or friend (side 0) at the position, flying north.
  CPlaneObject* Other(int32_t slot, int32_t side, const Vec3& at) { return AddPlane(slot, kF86TypeCode, side, at, 0, kCruise); }
};

TEST_F(TargetTest, AnEnemyDeadAsternIsSeenOnlyByASkilledPilotWhileLocked) {
  CPlaneObject* enemy = Other(1, 1, {-3000, 0, -10000});
  // Neither condition is enough alone: skill 3 without a lock sees nothing, and neither does a
  // lock with skill 0.
  const struct {
    float skill;
    int32_t lockCount;
    bool seen;
  } cases[] = {{1, 0, false}, {3, 0, false}, {1, 31, true}, {0, 31, false}};
  for (const auto& c : cases) {
    plane->fSkill = c.skill;
    pilot.nLockCount = c.lockCount;
    // Clears what the row before found, so that the enemy has to be picked up anew and is not
    // simply held.
    pilot.pTarget = pilot.pScoredTarget = nullptr;
    pilot.Replan(*plane);
    EXPECT_EQ(pilot.pScoredTarget, c.seen ? enemy : nullptr) << c.skill << " " << c.lockCount;
  }
  pilot.nLockCount = 0;
  MoveTo(*enemy, 3000, 0, -10000);
  pilot.Replan(*plane);
  EXPECT_EQ(pilot.pTarget, enemy) << "ahead";
  EXPECT_EQ(pilot.nLockCount, 30) << "a new best locks on";
  game.bClouds = 1;
  // Both planes are at 10,000 ft, between the base and the top.
  game.CloudBase = 9000;
  game.CloudTop = 11000;
  pilot.pTarget = pilot.pScoredTarget = nullptr;
  pilot.Replan(*plane);
  EXPECT_EQ(pilot.pTarget, nullptr) << "inside the cloud deck nothing is seen";
}

TEST_F(TargetTest, TheMissionsTargetHoldsUnlessAScoredEnemyIsHalfAsFar) {
  CPlaneObject* assigned = Other(1, 1, {20000, 0, -10000});
  CPlaneObject* near = Other(2, 1, {12000, 0, -10000});
  pilot.pAssignedTarget = assigned;
  pilot.Replan(*plane);
  EXPECT_EQ(pilot.pScoredTarget, near);
  EXPECT_EQ(pilot.pTarget, assigned);
  // Half the distance to the assigned target is 10,000 ft. The nearer enemy at 12,000 ft was
  // outside that and did not take over; at 9,000 ft it does.
  MoveTo(*near, 9000, 0, -10000);
  pilot.Replan(*plane);
  EXPECT_EQ(pilot.pTarget, near);
  // Damage greater than strength is what counts as destroyed.
  assigned->fDamage = assigned->fStrength + 1;
  pilot.Replan(*plane);
  EXPECT_EQ(pilot.pAssignedTarget, nullptr) << "a destroyed assigned target is dropped";
}

// The held target, 2,000 ft ahead and drawing away, scores its distance; an
// enemy meeting the pilot head-on from 9,000 ft scores 9,000 less ten times
// its 1,000 ft/s of closing and takes over, while one crossing at the same
// distance does not.
TEST_F(TargetTest, AnEnemyMeetingThePilotHeadOnTakesOverFromAHeldTargetNearer) {
  CPlaneObject* held = AddPlane(1, kF86TypeCode, 1, {2000, 0, -10000}, 0, kCruise + 50);
  // The lower score wins. The crossing enemy is closed at the pilot's own 500 ft/s, giving 9,000 -
  // 5,000 = 4,000, which does not beat the held target's 2,000.
  const struct {
    const char* how;
    float heading;  // rad
    bool takesOver;
  } cases[] = {{"head-on", 3.14159265f, true}, {"crossing", 1.57079633f, false}};
  for (const auto& c : cases) {
    CPlaneObject* other = AddPlane(2, kF86TypeCode, 1, {9000, 0, -10000}, c.heading, kCruise);
    // The head-on row changes the target, so the held one is put back before each row.
    pilot.pTarget = pilot.pScoredTarget = held;
    pilot.Replan(*plane);
    EXPECT_EQ(pilot.pTarget, c.takesOver ? other : held) << c.how;
  }
}

TEST_F(TargetTest, AnAssignedTargetOfTheOwnSideIsNotAttacked) {
  CPlaneObject* friendly = Other(1, 0, {2000, 0, -10000});
  pilot.pAssignedTarget = friendly;
  pilot.pTarget = friendly;
  // Repeated because the target and the tactic carry over from one call to the next, and a later
  // call must not bring the attack back.
  for (int i = 0; i < 3; ++i) pilot.Replan(*plane);
  EXPECT_EQ(pilot.pTarget, nullptr);
  EXPECT_NE(pilot.nTactic, CAIPilot::kAttack);
  EXPECT_NE(pilot.nTactic, CAIPilot::kAttackHard);
}

TEST_F(TargetTest, AFighterAttacksAnEnemyAheadAndGoesHomeShortOfFuel) {
  Other(1, 1, {6000, 0, -10000});
  plane->nAmmo = 1000;
  pilot.nWaypointTactic = pilot.aWaypoints[0].nTactic = CAIPilot::kRoute;
  pilot.aWaypoints[9].nTactic = CAIPilot::kLanding;
  pilot.Replan(*plane);
  EXPECT_TRUE(pilot.nTactic == CAIPilot::kAttack || pilot.nTactic == CAIPilot::kAttackHard) << pilot.nTactic;
  // The enemy is still ahead, so this shows that fuel below bingo outweighs the attack. The pilot
  // goes straight from waypoint 0 to 9, passing over those between.
  plane->fFuel = 10;
  pilot.fBingoFuel = 400;
  pilot.Replan(*plane);
  EXPECT_EQ(pilot.nWaypoint, 9);
  EXPECT_EQ(pilot.nTactic, CAIPilot::kLanding);
}

TEST_F(ReplanTest, ABomberPersistsOnItsRouteOrItsClimbOut) {
  CPlaneObject* bomber = AddPlane(1, kB29TypeCode, 0, {0, 50000, -10000}, 0, 300);
  CAIPilotTactics& b = kelvo_test::PilotRoutines(*bomber);
  b.aWaypoints[0].nTactic = b.nWaypointTactic = CAIPilot::kRoute;
  // The first step needs the route as the current tactic, since the persistence bonus goes to the
  // tactic already being flown.
  b.nTactic = CAIPilot::kRoute;
  // The time to the ground g = 5 / t: the route scores 4.25 - 5g while it
  // persists, the climb-out 5g (+0.25 while it persists).
  const struct {
    float timeToGround;
    int32_t tactic;
  } steps[] = {{12.0f, CAIPilot::kRoute},      // g 0.417 < 0.425
               {11.5f, CAIPilot::kClimbOut},   // g 0.435
               {13.0f, CAIPilot::kClimbOut},   // g 0.385: held by its persistence
               {13.5f, CAIPilot::kRoute},      // g 0.370 < 0.375
               {30.0f, CAIPilot::kRoute}};
  // The order of the steps matters, as each one starts from the tactic the last one chose. From
  // the route, the change comes at g = 0.425, or t = 11.8; from the climb-out, the change back
  // comes at g = 0.375, or t = 13.3. Between these times the current tactic stays, which is why 12
  // gives the route and 13 the climb-out.
  for (const auto& s : steps) {
    b.fTimeToGround = s.timeToGround;
    b.Replan(*bomber);
    EXPECT_EQ(b.nTactic, s.tactic) << s.timeToGround;
  }
}

}  // namespace
