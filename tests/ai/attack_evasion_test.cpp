// Attack and evasion: a worked state of the close pass, the far approach's
// throttle by skill, the breakaway's throttle by damage, and the points the
// breakaway and the extension steer to, never below 5,000 ft.

#include <gtest/gtest.h>

#include <cmath>

#include "tests/ai/ai_flight_fixture.h"
#include "tests/ai/pilot_routines.h"

namespace {

using kelvo_test::AIFlightFixture;
using namespace plane_math;

constexpr float kFloor = -5000;  // z of the lowest point the evasions aim at

class AttackEvasionTest : public AIFlightFixture {
 protected:
  CAIPilotTactics& pilot() { return kelvo_test::PilotRoutines(*plane); }

  // The plane level at the altitude heading north at 500 ft/s, the target
  // at the offset from it flying the same way.
  void Place(float altitude, const Vec3& targetOffset) {
    plane->SetOrientation(0, 0, 0);
    plane->vVelocity = {500, 0, 0};
    plane->fSpeed = 500;
    plane->vRates = plane->vBodyAccel = {0, 0, 0};
    plane->fThrottleTrim = 0;
    plane->fSkill = 3;  // no skill limit on the sticks
    MoveTo(*plane, 0, 0, -altitude);
    MoveTo(*target, targetOffset.x, targetOffset.y, targetOffset.z - altitude);
    target->vVelocity = {500, 0, 0};
    target->fSpeed = 500;
  }

  // What the steering law makes of a point, leaving its throttle trim as it
  // was.
  SteerResult Steered(const Vec3& point, const Vec3& velocity, const Vec3& forward, const Vec3& right) {
    const float trim = plane->fThrottleTrim;
    const SteerResult s = pilot().SteerToward(*plane, point, velocity, forward, right);
    plane->fThrottleTrim = trim;
    return s;
  }

  CPlaneObject* plane = AddPlane(0, kF86TypeCode, 0, {0, 0, -20000}, 0, 500);   // F-86
  CPlaneObject* target = AddPlane(1, kMig15TypeCode, 1, {0, 0, -20000}, 0, 500);  // MiG-15
};

// An F-86 at 550 ft/s closes on a MiG 1,000 ft ahead, 50 ft right and 30 ft
// above, crossing to the right at 100 ft/s: the pursuit law rolls and pulls
// toward it, yaws toward it and eases the throttle as it closes. Without
// fixed guns it flies its nose onto the MiG; with the F-86's guns, which
// point below the nose, it pulls the nose higher.
TEST_F(AttackEvasionTest, TheClosePassStickRudderAndThrottleOfAWorkedState) {
  auto attack = [&](int32_t guns) {
    Place(20000, {1000, 50, -30});
    plane->NumGuns = guns;
    plane->vVelocity = {550, 0, 0};
    plane->fSpeed = 550;
    target->vVelocity = {500, 100, 0};
    pilot().fAttackSpeed = 500;
    pilot().nTactic = CAIPilot::kAttack;
    pilot().Attack(*plane, target);
  };
  const int32_t sabreGuns = plane->NumGuns;
  attack(0);
  EXPECT_NEAR(plane->fStickX, 0.2488f, 2e-4f);
  EXPECT_NEAR(plane->fStickY, 0.3244f, 2e-4f);
  EXPECT_NEAR(plane->fRudder, 0.1369f, 2e-4f);
  EXPECT_NEAR(plane->fThrottle, 0.2711f, 2e-4f);
  EXPECT_EQ(plane->fBrakes, 0);
  attack(sabreGuns);
  EXPECT_GT(plane->fStickY, 0.3244f + 0.05f) << "the guns laid, not the nose";
}

// A target behind the wing line lies outside any gun line: the close pass
// turns toward the target itself, so the F-86 with its guns below the nose
// rolls and pulls as one without guns. A target 900 ft astern and 30 ft
// above is pulled toward, not pushed away from.
TEST_F(AttackEvasionTest, TheClosePassTurnsOntoATargetBehindTheWingLineAsWithoutGuns) {
  const struct {
    const char* where;
    Vec3 offset;  // from the plane, ft: forward, right, down
  } cases[] = {
      {"astern, a little above", {-900, 0, -30}},
      {"astern, a little below and left", {-900, -40, 30}},
      {"abeam right, level", {0, 900, 0}},
      {"behind, far below", {-600, 100, 700}},
  };
  auto sticks = [&](const Vec3& offset, int32_t guns) {
    Place(20000, offset);
    plane->NumGuns = guns;
    pilot().fAttackSpeed = 500;
    pilot().nTactic = CAIPilot::kAttack;
    pilot().Attack(*plane, target);
    return std::pair{plane->fStickX, plane->fStickY};
  };
  const int32_t sabreGuns = plane->NumGuns;
  for (const auto& c : cases) {
    const auto [bareX, bareY] = sticks(c.offset, 0);
    const auto [armedX, armedY] = sticks(c.offset, sabreGuns);
    EXPECT_NEAR(armedX, bareX, 1e-4f) << c.where;
    EXPECT_NEAR(armedY, bareY, 1e-4f) << c.where;
  }
  EXPECT_GT(sticks({-900, 0, -30}, sabreGuns).second, 0.5f) << "a target astern and above is pulled toward";
}

TEST_F(AttackEvasionTest, TheFarApproachCapsTheThrottleBySkillUnlessSlow) {
  // The target 20,000 ft dead ahead: the steering law asks 0.9.
  const struct {
    float skill, speed, throttle;
  } cases[] = {
      {0, 500, 0.5f}, {1.5f, 500, 0.75f}, {2, 500, 0.8334f}, {0, 480, 1},  // slower than the attack speed
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "skill " << c.skill << " at " << c.speed << " ft/s");
    Place(20000, {20000, 0, 0});
    plane->fSkill = c.skill;
    plane->fSpeed = c.speed;
    pilot().fAttackSpeed = 500;
    pilot().nTactic = CAIPilot::kAttack;
    pilot().Attack(*plane, target);
    EXPECT_NEAR(plane->fThrottle, c.throttle, 1e-3f);
  }
}

TEST_F(AttackEvasionTest, TheBreakAwayRunsOnThrottleByDamageAndNeverAimsBelow5000Feet) {
  const struct {
    float altitude, strength, damage, throttle;
  } cases[] = {
      {20000, 20, 0, 0},
      {20000, 20, 10, 0.5f},
      {20000, 0.5f, 0.25f, 0.25f},  // a strength below 1 counts as 1
      {3000, 20, 5, 0.25f},
  };
  const Vec3 offset{3000, 1000, 0};
  const Vec3 u = Unit(offset);
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.altitude << " ft, damage " << c.damage << " of " << c.strength);
    Place(c.altitude, offset);
    plane->fStrength = c.strength;
    plane->fDamage = c.damage;
    pilot().pTarget = target;
    pilot().nTactic = CAIPilot::kBreakAway;
    Vec3 point = Plus(plane->vPosition, Times(u, 100));
    point.z = std::min(point.z, kFloor);
    const Vec3 away = Times(u, -1);
    const SteerResult want =
        Steered(point, Times(u, -999), away, Unit(Plus(Cross(Row(plane->mOrient, 0), away), Unit({u.y, -u.x, 0}))));
    pilot().BreakAway(*plane);
    EXPECT_FLOAT_EQ(plane->fThrottle, c.throttle);
    EXPECT_FLOAT_EQ(plane->fStickX, want.stickX);
    EXPECT_FLOAT_EQ(plane->fStickY, want.stickY);
  }
}

TEST_F(AttackEvasionTest, TheExtensionAimsAwayFromTheTargetKeepingHeightAndSpeed) {
  const struct {
    float altitude;
    Vec3 targetOffset;
    float sink, speed;
    Vec3 away;   // the escape line from the target, its downward share at most 0.5
    Vec3 shift;  // of the point from 100 ft along the escape line
    const char* what;
  } cases[] = {
      {3000, {3000, 0, 0}, 0, 500, {1, 0, 0}, {0, 0, -2000}, "up to 5,000 ft"},
      {20000, {0, 3000, 0}, 0, 500, {0, 1, 0}, {0, 0, 0}, "level"},
      {20000, {3000, 0, 0}, 100, 500, {1, 0, 0}, {0, 0, -1000}, "diving at 100 ft/s: 1,000 ft higher"},
      {20000, {3000, 0, 0}, 0, 200, {1, 0, 0}, {0, 0, 100}, "at 200 ft/s: 100 ft lower"},
      {20000, {0, 1000, 10000}, 0, 500, {0, 0.195180f, 0.980767f}, {0, 0, 0}, "target far below"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Place(c.altitude, c.targetOffset);
    plane->vVelocity.z = c.sink;
    plane->fSpeed = c.speed;
    pilot().pTarget = target;
    pilot().nTactic = CAIPilot::kExtend;
    const Vec3 point = Plus(Minus(plane->vPosition, Times(c.away, 100)), c.shift);
    const Vec3 e = Unit(Minus(Times(Unit(plane->vVelocity), 2), c.away));
    const SteerResult want = Steered(point, Times(e, std::max(c.speed, 300.0f)), e, Unit({-e.y, e.x, 0}));
    pilot().Extend(*plane);
    EXPECT_NEAR(plane->fStickX, want.stickX, 1e-4f);
    EXPECT_NEAR(plane->fStickY, want.stickY, 1e-4f);
    EXPECT_NEAR(plane->fThrottle, want.throttle, 1e-4f);
  }
}

}  // namespace
