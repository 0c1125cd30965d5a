// Two AI fighters in the harness: an F-86 above and behind an unarmed MiG-15
// closes on it, fires only with the MiG inside its gun cone, hits it, and
// the hit MiG breaks away; once the MiG is destroyed the F-86 stops
// attacking. An AI astern of a target flying straight and level lays its
// guns on it and shoots it down. An attacking fighter pulls the load its
// skill allows.

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

#include "ai/combat/gun_sight.h"
#include "core/units.h"
#include "core/aircraft_type_table.h"
#include "tests/ai/ai_flight_fixture.h"
#include "tests/support/id_printing.h"

namespace {

using kelvo_test::AIFlightFixture;
using namespace plane_math;


// The cosine between the shooter's nose and the line to the point from which
// its guns' rounds meet the target.
float GunLineCosine(const CPlaneObject& shooter, const CPlaneObject& target) {
  const Vec3 aim = NoseAimPoint(shooter, SightOf(shooter), target.vPosition);
  return Vec3Dot(Unit(Minus(aim, shooter.vPosition)), Row(shooter.mOrient, 0));
}

bool IsAttacking(const CAIPilot& pilot) {
  return pilot.nTactic == CAIPilot::kAttack || pilot.nTactic == CAIPilot::kAttackHard;
}

class AIDuelTest : public AIFlightFixture {};

// One flight of a table of cases.
struct CaseFlight : AIFlightFixture {
  void TestBody() override {}
};

bool Downed(const CPlaneObject& plane) { return plane.fDamage > plane.fStrength; }

TEST_F(AIDuelTest, ClosesFiresInsideTheGunConeAndTheHitEnemyBreaksAway) {
  CPlaneObject* sabre = AddPlane(0, kF86TypeCode, 0, {0, 0, -16500}, 0, 600);
  CPlaneObject* mig = AddPlane(1, kMig15TypeCode, 1, {5000, 0, -15000}, 0, 550);
  sabre->nAmmo = 1500;
  sabre->fSkill = 2;
  sabre->pAIPilot->fAggression = 1;
  mig->nAmmo = 0;
  mig->fSkill = 3;
  for (CPlaneObject* p : {sabre, mig}) p->pAIPilot->nTactic = CAIPilot::kLevelOff;

  float nearest = 1e9f, lastShot = sabre->fLastFireTime;
  int shots = 0, shotsOutsideCone = 0;
  bool brokeAwayWhenHit = false, evadedUnhurt = false;
  Fly(60, [&] {
    const float range = Vec3Length(Minus(sabre->vPosition, mig->vPosition));
    if (IsAttacking(*sabre->pAIPilot)) nearest = std::min(nearest, range);
    if (sabre->fLastFireTime != lastShot) {
      lastShot = sabre->fLastFireTime;
      ++shots;
      // Rounds go at the sub-steps inside the cone; by the frame's end the
      // geometry has moved a little.
      if (GunLineCosine(*sabre, *mig) < 0.97f || range > 820) ++shotsOutsideCone;
    }
    const int32_t tactic = mig->pAIPilot->nTactic;
    const bool evading = tactic == CAIPilot::kBreakAway || tactic == CAIPilot::kExtend;
    if (mig->fDamage > 0 && tactic == CAIPilot::kBreakAway) brokeAwayWhenHit = true;
    if (mig->fDamage == 0 && evading) evadedUnhurt = true;
    return true;
  });
  EXPECT_LT(nearest, 800) << "the F-86 closed into gun range";
  EXPECT_GT(shots, 10);
  EXPECT_EQ(shotsOutsideCone, 0);
  EXPECT_GT(mig->fDamage, mig->fStrength) << "the MiG was shot down";
  EXPECT_TRUE(brokeAwayWhenHit);
  EXPECT_FALSE(evadedUnhurt) << "the damage drove the evasion";
  EXPECT_FALSE(IsAttacking(*sabre->pAIPilot)) << "no attack on a destroyed enemy";
}

// An AI fighter 1,000 ft astern of an unarmed target that flies straight and
// level, a little faster than the target: it closes into gun range, fires
// and shoots the target down within half a minute. Its guns point below its
// nose and its rounds fall on their way, so a pursuit that holds the nose on
// the target sends every round under it.
TEST_F(AIDuelTest, AnAIAsternOfASteadyTargetShootsItDown) {
  const struct {
    const char* what;
    AircraftTypeCode shooterType, targetType;
    float skill, shooterSpeed, targetSpeed;
    int32_t rounds;  // the type's load
  } cases[] = {
      {"MiG-15 of the best skill behind an F-86", kMig15TypeCode, kF86TypeCode, 3, 620, 600, 200},
      {"F-86 of skill 2 behind a MiG-15", kF86TypeCode, kMig15TypeCode, 2, 620, 600, 1602},
      {"F-51 of skill 0 behind a Tu-2", kF51TypeCode, kTu2TypeCode, 0, 420, 380, 1600},
  };
  for (const auto& c : cases) {
    CaseFlight flight;
    CPlaneObject* target = flight.AddPlane(0, c.targetType, 0, {0, 0, -16000}, 0, c.targetSpeed);
    CPlaneObject* shooter = flight.AddPlane(4, c.shooterType, 1, {-1000, 0, -16000}, 0, c.shooterSpeed);
    target->nAmmo = 0;
    target->pAIPilot->nTactic = CAIPilot::kLevelOff;
    target->pAIPilot->nReplanPeriod = INT_MAX;  // it holds its course
    shooter->nAmmo = c.rounds;
    shooter->fSkill = c.skill;
    shooter->pAIPilot->fAggression = 1;
    shooter->pAIPilot->nTactic = CAIPilot::kLevelOff;
    flight.Fly(30, [&] { return !Downed(*target); });
    EXPECT_LT(shooter->nAmmo, c.rounds) << c.what << ": it fired";
    EXPECT_TRUE(Downed(*target)) << c.what << ": damage " << target->fDamage << " of " << target->fStrength;
  }
}

// The load factor the aerodynamic and engine forces give the plane between
// two velocities one frame apart: the acceleration less gravity, along the
// body's up axis, in g.
float LoadFactor(const CPlaneObject& plane, const Vec3& velocityBefore, double frame) {
  const Vec3 accel = Times(Minus(plane.vVelocity, velocityBefore), float(1 / frame));
  return -Vec3Dot(Minus(accel, {0, 0, kGravity}), Row(plane.mOrient, 2)) / kGravity;
}

// A fighter attacking a target above and behind it pulls as hard as its
// skill lets the pursuit hold the stick: the stick limit c = 0.25 + 0.25005
// skill, the command shaped to c^2 by the plane, and the simple model's load
// gain of 6.5 give 1 + 6.5 c^2 g. At 600 ft/s and 16,000 ft neither type's
// wing limits this (its lift coefficient bound allows over 6.8 g), so an
// F-86 and a MiG-15 of skill 2 both turn at 4.66 g, 14 degrees a second.
TEST_F(AIDuelTest, AnAttackingFighterPullsTheLoadItsSkillAllows) {
  const struct {
    AircraftTypeCode type;
    float skill, load;  // g
  } cases[] = {
      {kF86TypeCode, 0, 1.41f}, {kF86TypeCode, 1, 2.63f}, {kF86TypeCode, 2, 4.66f}, {kMig15TypeCode, 2, 4.66f}};
  for (const auto& c : cases) {
    CaseFlight flight;
    CPlaneObject* fighter = flight.AddPlane(0, c.type, 0, {0, 0, -16000}, 0, 600);
    CPlaneObject* target = flight.AddPlane(4, kF86TypeCode, 1, {-3000, 0, -19000}, 0, 600);
    target->nAmmo = fighter->nAmmo = 0;
    target->pAIPilot->nTactic = CAIPilot::kLevelOff;
    fighter->fSkill = c.skill;
    for (CPlaneObject* p : {fighter, target}) p->pAIPilot->nReplanPeriod = INT_MAX;
    fighter->pAIPilot->nTactic = CAIPilot::kAttack;
    fighter->pAIPilot->pTarget = target;
    flight.Fly(1.5);  // the pull settles
    float least = 1e9f, most = -1e9f;
    Vec3 before = fighter->vVelocity;
    flight.Fly(1, [&] {
      const float n = LoadFactor(*fighter, before, AIFlightFixture::kFrame);
      least = std::min(least, n);
      most = std::max(most, n);
      before = fighter->vVelocity;
      return true;
    });
    EXPECT_NEAR(least, c.load, 0.15f) << "type " << c.type << " skill " << c.skill;
    EXPECT_NEAR(most, c.load, 0.15f) << "type " << c.type << " skill " << c.skill;
  }
}

}  // namespace
