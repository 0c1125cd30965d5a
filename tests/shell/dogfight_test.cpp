// The stand-in dogfight mission flown headless in the built program: both
// pairs attack each other and bring an enemy into gun range near the
// nose, no round hits a fighter of the shooter's own side, and the
// camera, riding with the F-86 leader, records the fight in captures.
//
// Equal pursuers of equal skill meet head-on pass after pass: each flies
// its nose onto the other and turns at the same rate, so neither gets
// astern, and at a head-on pass the line of sight swings faster than either
// can turn. The gun cone is met, if ever, only at the edge of one pass, so
// whether a round is fired here is chance; the shot itself is the duel
// tests' (tests/ai/duel_test.cpp).

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "ai/combat/gun_sight.h"
#include "ai/pilot/ai_pilot.h"
#include "render/world/world.h"
#include "sim/plane/plane_math.h"
#include "sim/plane/plane_object.h"
#include "tests/shell/test_flight_fixture.h"
#include "tools/writers/stand_in_missions.h"

namespace {

using kelvo_test::TestFlightShell;

constexpr int kPasses = 2400, kCaptureEvery = 200;

class DogfightTest : public TestFlightShell {};

constexpr float kNearTheNose = 0.966f;  // cosine of 15 degrees

// The target inside gun range and near the fighter's nose.
bool NoseOnInGunRange(const CPlaneObject& plane, const CPlaneObject& target) {
  using namespace plane_math;
  const Vec3 d = Minus(target.vPosition, plane.vPosition);
  const float range = Vec3Length(d);
  return range < kFarthestGunRange && Vec3Dot(Row(plane.mOrient, 0), d) > kNearTheNose * range;
}

TEST_F(DogfightTest, BothPairsAttackEachOtherIntoGunRangeWhileTheCapturesRecordIt) {
  std::string script;
  for (int pass = kCaptureEvery; pass <= kPasses; pass += kCaptureEvery) script += std::to_string(pass) + " capture\n";
  StartTestFlight(writers::DogfightMission(), script.c_str());
  auto* world = static_cast<CWorld*>(GetGame()->FindProcess(WORLD_PROCESS_ID));
  ASSERT_NE(world, nullptr);
  std::map<int32_t, CPlaneObject*> fighters;
  for (auto* node = world->Objects.pHead; node; node = node->pNext) {
    if (node->pItem->nKind != kKindAircraft) continue;
    auto* plane = static_cast<CPlaneObject*>(node->pItem);
    if (!plane->bHuman) fighters[plane->nPlaneId] = plane;
  }
  ASSERT_EQ(fighters.size(), 4u);
  std::set<int32_t> attackers, closingSides;
  std::map<int32_t, float> damage;
  std::set<std::pair<int32_t, int32_t>> ownSideHits;  // shooter, victim
  for (int pass = 0; pass < kPasses; ++pass) {
    RunPasses(1);
    for (auto& [slot, plane] : fighters) {
      if (plane->fDamage > damage[slot]) {
        const auto shooter = fighters.find(plane->LastHitBy);
        if (shooter != fighters.end() && shooter->second->nSide == plane->nSide) ownSideHits.insert({shooter->first, slot});
        damage[slot] = plane->fDamage;
      }
      const CAIPilot& pilot = *plane->pAIPilot;
      const bool attacking = pilot.nTactic == CAIPilot::kAttack || pilot.nTactic == CAIPilot::kAttackHard;
      if (!attacking || !pilot.pTarget || pilot.pTarget->nSide == plane->nSide) continue;
      attackers.insert(slot);
      if (NoseOnInGunRange(*plane, *pilot.pTarget)) closingSides.insert(plane->nSide);
    }
  }
  EXPECT_EQ(attackers, (std::set<int32_t>{1, 2, 4, 5})) << "every fighter attacked an enemy";
  EXPECT_EQ(closingSides.size(), 2u) << "both pairs brought an enemy into gun range, nose on";
  EXPECT_TRUE(ownSideHits.empty()) << "a fighter hit by its own side, first by slot " << ownSideHits.begin()->first;
  for (int pass = kCaptureEvery; pass <= kPasses; pass += kCaptureEvery) {
    char name[32];
    std::snprintf(name, sizeof name, "frame-%06d.png", pass);
    EXPECT_TRUE(std::filesystem::exists(captures_ / name)) << name;
  }
}

}  // namespace
