// Two AI fighters in the harness: an F-86 above and behind an unarmed MiG-15
// closes on it, fires only with the MiG inside its gun cone, hits it, and
// the hit MiG breaks away; once the MiG is destroyed the F-86 stops
// attacking.

#include <gtest/gtest.h>

#include "core/aircraft_type_table.h"
#include "tests/ai/ai_flight_fixture.h"

namespace {

using kelvo_test::AIFlightFixture;
using namespace plane_math;


// The cosine between the shooter's gun line and the line to the target.
float GunLineCosine(const CPlaneObject& shooter, const CPlaneObject& target) {
  const Vec3 gunLine = Plus(Row(shooter.mOrient, 0), Times(Row(shooter.mOrient, 2), 0.0436f));
  return Vec3Dot(Unit(Minus(target.vPosition, shooter.vPosition)), gunLine);
}

bool IsAttacking(const CAIPilot& pilot) {
  return pilot.nTactic == CAIPilot::kAttack || pilot.nTactic == CAIPilot::kAttackHard;
}

class AIDuelTest : public AIFlightFixture {};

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
  EXPECT_LT(nearest, 300) << "the F-86 closed on the MiG";
  EXPECT_GT(shots, 10);
  EXPECT_EQ(shotsOutsideCone, 0);
  EXPECT_GT(mig->fDamage, mig->fStrength) << "the MiG was shot down";
  EXPECT_TRUE(brokeAwayWhenHit);
  EXPECT_FALSE(evadedUnhurt) << "the damage drove the evasion";
  EXPECT_FALSE(IsAttacking(*sabre->pAIPilot)) << "no attack on a destroyed enemy";
}

}  // namespace
