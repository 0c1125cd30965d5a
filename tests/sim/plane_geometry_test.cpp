// The aircraft's orientation from roll, pitch and heading and back, its hit
// box, and the wound, failure and destruction rolls of a hit on the human's
// aircraft.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "ai/pilot/ai_pilot.h"
#include "core/mission_events.h"
#include "core/sound_ids.h"
#include "platform/random.h"
#include "sim/plane/ai_pilot.h"
#include "tests/sim/plane_fixture.h"

namespace {

using kelvo_test::ClassId;
using kelvo_test::PlaneFixture;

// Checks the aircraft's orientation rows against chosen angles, then fires straight paths past an
// aircraft that stands still and reads back what each one did to it. HitBoxTest prepares the
// target and its shot; HitRollTest builds on it with a strength of 100, so that damage and percent
// are the same number. The rolls depend on the order of random draws: a test first searches for a
// seed whose next draws suit it, and must call the code under test right after that, with no draw
// in between.
constexpr float kPi = 3.14159265f;

class PlaneGeometryTest : public PlaneFixture {};

TEST_F(PlaneGeometryTest, OrientationRowsFollowTheAngles) {
  CPlaneObject* plane = MakePlane();
  plane->SetOrientation(0, 0, kPi / 2);
  EXPECT_NEAR(plane->mOrient[0][0], 0, 1e-6);
  EXPECT_NEAR(plane->mOrient[0][1], 1, 1e-6) << "heading 90 degrees points the nose east";
  EXPECT_NEAR(plane->mOrient[1][0], -1, 1e-6) << "and the right wing south";
  plane->SetOrientation(0, 0.5f, 0);
  EXPECT_NEAR(plane->mOrient[0][2], -std::sin(0.5f), 1e-6) << "nose up is minus z";
  plane->SetOrientation(0.5f, 0, 0);
  EXPECT_NEAR(plane->mOrient[1][2], std::sin(0.5f), 1e-6) << "positive roll drops the right wing";
}

// The angles compared directly have to lie in the ranges GetAttitude gives back: roll within half
// a turn either way, pitch within a quarter turn, heading from 0 up to a full turn. The pitches of
// 1.5 and -1.5 come close to the poles, where the nose's level part shrinks to cos 1.5, about
// 0.07, and the heading must still be recovered from it.
TEST_F(PlaneGeometryTest, AttitudeRoundTripsThroughTheRows) {
  CPlaneObject* plane = MakePlane();
  const struct {
    float roll, pitch, heading;
  } cases[] = {
      {0, 0, 0},          {0.3f, 0.2f, 1.0f},   {-1.2f, -0.7f, 5.5f}, {3.0f, 0.1f, 3.0f},
      {-3.0f, -1.4f, 0.01f}, {0.0f, 1.5f, 2.0f}, {1.0f, -1.5f, 4.0f}, {2.5f, 0.0f, 6.2f},
  };
  for (const auto& c : cases) {
    plane->SetOrientation(c.roll, c.pitch, c.heading);
    float roll = 0, pitch = 0, heading = 0;
    plane->GetAttitude(roll, pitch, heading);
    EXPECT_NEAR(roll, c.roll, 2e-3) << c.roll << " " << c.pitch << " " << c.heading;
    EXPECT_NEAR(pitch, c.pitch, 2e-3) << c.roll << " " << c.pitch << " " << c.heading;
    EXPECT_NEAR(heading, c.heading, 2e-3) << c.roll << " " << c.pitch << " " << c.heading;
  }
}

TEST_F(PlaneGeometryTest, AttitudeAtThePolesHasHeadingZero) {
  CPlaneObject* plane = MakePlane();
  for (float pitch : {kPi / 2, -kPi / 2}) {
    // Straight up or down: the nose has no level part.
    plane->mOrient[0][0] = 0;
    plane->mOrient[0][1] = 0;
    plane->mOrient[0][2] = pitch > 0 ? -1.0f : 1.0f;
    // Heading starts at 1, not 0, so the check for zero proves that GetAttitude wrote it.
    float roll = 0, gotPitch = 0, heading = 1;
    plane->GetAttitude(roll, gotPitch, heading);
    EXPECT_EQ(heading, 0.0f);
    EXPECT_NEAR(gotPitch, pitch, 1e-6);
    EXPECT_TRUE(std::isfinite(roll));
  }
  // Reached through the angles, the pole is not exact: the float cosine of kPi / 2 is a tiny
  // number and not zero. The nose may keep a trace of a level part, so no heading is expected,
  // just finite results.
  plane->SetOrientation(0.4f, kPi / 2, 1.0f);
  float roll = 0, pitch = 0, heading = 0;
  plane->GetAttitude(roll, pitch, heading);
  EXPECT_NEAR(pitch, kPi / 2, 1e-3);
  EXPECT_TRUE(std::isfinite(roll) && std::isfinite(heading));
}

// A heading of -0.5 is the same direction as 2 pi - 0.5, about 5.78, and it is the second form
// that must come back.
TEST_F(PlaneGeometryTest, HeadingLiesWithinATurn) {
  CPlaneObject* plane = MakePlane();
  plane->SetOrientation(0, 0, -0.5f);
  float roll = 0, pitch = 0, heading = 0;
  plane->GetAttitude(roll, pitch, heading);
  EXPECT_NEAR(heading, 2 * kPi - 0.5f, 1e-4);
}

class HitBoxTest : public PlaneFixture {
 protected:
  // The target has id 3 and shots come from shooter 5 unless a test says otherwise, since an
  // aircraft's own shots pass through it. With the nose east, a path along world x runs from wing
  // to wing; the offsets east and down then test the half sizes 30 and 8, while the 20 lies along
  // the path.
  void SetUp() override {
    target = MakePlane();
    target->nPlaneId = 3;
    target->vPosition = {1000, 2000, -5000};
    target->SetOrientation(0, 0, kPi / 2);  // nose east: body x is world y
    target->vHalfSize = {30, 20, 8};
    std::srand(1);
  }
  // A shot along world x passing the target at the given offsets.
  int ShootPast(float east, float down, float radius = 0, int32_t shooter = 5) {
    const Vec3 from{target->vPosition.x - 100, target->vPosition.y + east, target->vPosition.z + down};
    const Vec3 to{target->vPosition.x + 100, target->vPosition.y + east, target->vPosition.z + down};
    return target->CheckHit(to, radius, shooter, from, 2);
  }
  CPlaneObject* target = nullptr;
};

TEST_F(HitBoxTest, ThePathMustCrossTheBodyBox) {
  // Each limit is bracketed from both sides: 29 hits and 31 misses, 7.9 hits and 8.1 misses. A
  // radius of 2 moves the limits to 32 and 10, so 31 and 9 now hit and 11 still misses. The last
  // row takes the negative side of both axes.
  const struct {
    float east, down, radius;
    int hit;
  } cases[] = {
      {0, 0, 0, 1},     {29, 0, 0, 1},   {31, 0, 0, 0},  // along the body x half size (30)
      {0, 7.9f, 0, 1},  {0, 8.1f, 0, 0},                 // body z half size (8)
      {31, 0, 2, 1},    {0, 9, 2, 1},    {0, 11, 2, 0},  // the radius widens the box
      {-29, -7, 0, 1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ShootPast(c.east, c.down, c.radius), c.hit) << c.east << " " << c.down << " " << c.radius;
  }
}

TEST_F(HitBoxTest, ThePathMustHavePassedAlongsideThisFrame) {
  const Vec3 p = target->vPosition;
  EXPECT_EQ(target->CheckHit({p.x - 10, p.y, p.z}, 0, 5, {p.x - 100, p.y, p.z}, 2), 0) << "not yet passed";
  EXPECT_EQ(target->CheckHit({p.x + 100, p.y, p.z}, 0, 5, {p.x + 10, p.y, p.z}, 2), 0) << "started beyond";
  // The distance from the path's end to the target must stay below 300 ft: exactly 300 is refused
  // although the path crosses the box, and 299 in the next check is accepted.
  EXPECT_EQ(target->CheckHit({p.x + 300, p.y, p.z}, 0, 5, {p.x - 100, p.y, p.z}, 2), 0) << "300 ft away";
  EXPECT_EQ(target->CheckHit({p.x + 299, p.y, p.z}, 0, 5, {p.x - 100, p.y, p.z}, 2), 1);
  EXPECT_EQ(ShootPast(0, 0, 0, 3), 0) << "never its own shot";
  target->bInvulnerable = 1;
  EXPECT_EQ(ShootPast(0, 0), 0);
}

TEST_F(HitBoxTest, AHitDamagesAndDestroysAComputerFlownAircraft) {
  kelvo_test::Listener events(*this, 0x200);
  target->bLocal = 1;
  game.GameMode = kTestFlightMode;
  // The strength is 20, so 3 + 2 = 5 is exactly a quarter and stays unreported. Later 19 + 2 = 21
  // goes past the whole strength and destroys the aircraft in the same hit.
  target->fDamage = 3;
  EXPECT_EQ(ShootPast(0, 0), 1);
  EXPECT_FLOAT_EQ(target->fDamage, 5);
  EXPECT_TRUE(events.Take().empty()) << "a quarter of the strength or less reports nothing";
  target->fDamage = 19;
  EXPECT_EQ(ShootPast(0, 0), 1);
  EXPECT_FLOAT_EQ(target->fDamage, 21);
  EXPECT_EQ(target->LastHitBy, 5);
  EXPECT_EQ(target->bDestroyed, 1);
  std::vector<ProcessMsg> got = events.Take();
  // Both events come from one hit, the damage before the kill. The assertion stops the test here
  // if the count differs, because the next lines index the list.
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[0].MsgId, kEventHeavyDamage);  // shooter, victim
  EXPECT_EQ(got[0].Value1, 5);
  EXPECT_EQ(ValueToFloat(got[0].Value2), 3.0f) << "the victim's slot as a float";
  EXPECT_EQ(got[1].MsgId, kEventDestroyed);
  EXPECT_EQ(ShootPast(0, 0), 1);
  EXPECT_EQ(events.Ids(), (std::vector<std::string>{ClassId(MISSION_EVENT_MESSAGE_CLASS, kEventHeavyDamage)}))
      << "every further hit reports the damage again, the kill only once";
}

TEST_F(HitBoxTest, WithoutDamageAHitOnlySoundsAndRecordsTheShooter) {
  game.GameMode = kCareerMode;
  game.bNoDamage = 1;
  target->bHuman = 1;
  target->pAIPilot = nullptr;
  EXPECT_EQ(ShootPast(0, 0), 1);
  EXPECT_FLOAT_EQ(target->fDamage, 0);
  EXPECT_EQ(target->LastHitBy, 5);
  EXPECT_EQ(target->HitBy, 5);
  // One hit moves the next hit sound on by one, even though the damage is switched off.
  EXPECT_EQ(target->NextHitSound, SoundAfter(kFirstHitSound, 1));
  EXPECT_EQ(target->bPilotWounded, 0);
}

// Seeds the program's generator so that its next `count` draws satisfy
// `wanted`.
template <int count, class Wanted>
void SeedForDraws(Wanted wanted) {
  // Seeds are tried in turn from 1 until one fits. The condition must be one that some seed can
  // meet, as nothing else ends the search.
  for (uint32_t seed = 1;; ++seed) {
    platform::SeedRand(seed);
    int draws[count];
    for (int& d : draws) d = platform::Rand();
    if (wanted(draws)) {
      // The trial draws have used up the sequence, so the generator is seeded again and the code
      // under test receives the very draws that were accepted.
      platform::SeedRand(seed);
      return;
    }
  }
}

// The human's aircraft at a whole percent of its strength of 100.
class HitRollTest : public HitBoxTest {
 protected:
  void SetUp() override {
    // The base must run first: it makes the target that the following lines change.
    HitBoxTest::SetUp();
    target->bHuman = 1;
    target->pAIPilot = nullptr;
    target->fStrength = 100;
    game.GameMode = kTestFlightMode;
  }
  void AtPercent(int32_t percent) {
    target->fDamage = float(percent);
    // The table's rows share one target, and the rolls set these flags without a row clearing
    // them. Left over from an earlier row, a flag would look like a fresh failure.
    target->bPilotWounded = target->bOilFailure = target->bSmallFuelLeak = 0;
    target->bLargeFuelLeak = target->bHydraulicFailure = 0;
  }
};

TEST_F(HitRollTest, TheWoundRollBeatsADrawOf25To1499) {
  // The roll succeeds when draw % 1475 + 25 is below the percentage. At 100 %, 74 gives 99 and
  // wounds, 75 gives 100 and does not; 1475 + 74 wraps round to 74. At 25 % even a draw of 0 gives
  // 25, so there is no chance at all.
  const struct {
    int32_t percent, draw;
    bool wounded;
  } cases[] = {
      {100, 74, true}, {100, 75, false}, {100, 1475 + 74, true}, {100, 1474, false},
      {26, 0, true},   {25, 0, false},   {50, 24, true},         {50, 25, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.percent << "% draw " << c.draw);
    AtPercent(c.percent);
    SeedForDraws<1>([&](const int* d) { return d[0] == c.draw; });
    target->WoundRoll();
    EXPECT_EQ(target->bPilotWounded, c.wounded);
  }
}

TEST_F(HitRollTest, TheFailureRollBeatsADrawOf25To149AndPicksOneSystem) {
  // A null member pointer equals none of the four flags, so a row with it expects them all to stay
  // 0.
  int32_t CPlaneObject::*const none = nullptr;
  int32_t CPlaneObject::*const oil = &CPlaneObject::bOilFailure;
  int32_t CPlaneObject::*const small = &CPlaneObject::bSmallFuelLeak;
  int32_t CPlaneObject::*const large = &CPlaneObject::bLargeFuelLeak;
  int32_t CPlaneObject::*const hydraulic = &CPlaneObject::bHydraulicFailure;
  // The first draw decides whether something fails, as draw % 125 + 25 below the percentage; 125 +
  // 74 wraps to 74 and gives 99. The second draw % 10 picks the system: up to 2 the oil, 3 to 5
  // the small leak, 6 and 7 the large leak, 8 and 9 the hydraulics.
  const struct {
    int32_t percent, draw, kind;
    int32_t CPlaneObject::*failed;
  } cases[] = {
      {100, 74, 0, oil},    {100, 75, 0, none},       {100, 125 + 74, 0, oil}, {26, 0, 0, oil},
      {25, 0, 0, none},     {100, 0, 2, oil},          {100, 0, 3, small},      {100, 0, 5, small},
      {100, 0, 6, large},   {100, 0, 7, large},        {100, 0, 8, hydraulic},  {100, 0, 9, hydraulic},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.percent << "% draw " << c.draw << " kind " << c.kind);
    AtPercent(c.percent);
    SeedForDraws<2>([&](const int* d) { return d[0] == c.draw && d[1] % 10 == c.kind; });
    target->FailureRoll();
    for (int32_t CPlaneObject::*flag : {oil, small, large, hydraulic})
      EXPECT_EQ(target->*flag, flag == c.failed ? 1 : 0);
  }
}

// A hit that takes the human's aircraft to its strength destroys it on a
// draw above 75 of 100 with the engine running; otherwise the engine stops
// and the hydraulics fail. The seeds let neither wound nor failure roll
// succeed at 101 %.
TEST_F(HitRollTest, AFatalHitDestroysTheHumansAircraftOnlyOnAQuarterOfDraws) {
  const struct {
    int32_t draw, running;
    bool destroyed;
  } cases[] = {{76, 1, true}, {99, 1, true}, {75, 1, false}, {0, 1, false}, {99, 0, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "draw " << c.draw << " running " << c.running);
    // The hit adds 2, which makes 101 %. AtPercent leaves the destroyed flag and the lamp alone,
    // so they are reset separately.
    AtPercent(99);
    target->bDestroyed = target->WarningLamp2 = 0;
    target->bEmergencyPower = c.running;
    target->fThrust = 100;
    // The draws are taken in the order wound, failure, destruction. At 101 % a remainder of 76
    // gives 76 + 25 = 101, which is not below 101, so both rolls fail. A failed failure roll does
    // not draw a system, which leaves the third draw for the destruction.
    SeedForDraws<3>([&](const int* d) { return d[0] % 1475 >= 76 && d[1] % 125 >= 76 && d[2] % 100 == c.draw; });
    ASSERT_EQ(ShootPast(0, 0), 1);
    ASSERT_EQ(target->bPilotWounded, 0);
    EXPECT_EQ(target->bDestroyed, c.destroyed);
    EXPECT_EQ(target->bHydraulicFailure, !c.destroyed);
    EXPECT_EQ(target->bEmergencyPower, c.destroyed ? 1 : 0);
    EXPECT_EQ(target->fThrust, c.destroyed ? 100 : 0);
    // The second warning lamp lights whether the aircraft is destroyed or merely loses its engine.
    EXPECT_EQ(target->WarningLamp2, 1);
  }
}

}  // namespace
