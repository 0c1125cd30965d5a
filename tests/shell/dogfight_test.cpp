// The stand-in dogfight mission flown headless in the built program: both
// pairs attack each other and fire, no round hits a fighter of the
// shooter's own side, and the camera, riding with the F-86 leader, records
// the fight in captures.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "ai/pilot/ai_pilot.h"
#include "render/world/world.h"
#include "sim/plane/plane_object.h"
#include "tests/shell/test_flight_fixture.h"
#include "tools/writers/stand_in_missions.h"

namespace {

using kelvo_test::TestFlightShell;

constexpr int kPasses = 2400, kCaptureEvery = 200;

class DogfightTest : public TestFlightShell {};

TEST_F(DogfightTest, BothPairsAttackEachOtherAndFireWhileTheCapturesRecordIt) {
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
  std::set<int32_t> attackers, firingSides;
  std::map<int32_t, float> damage;
  std::map<int32_t, int32_t> startAmmo;
  for (auto& [slot, plane] : fighters) startAmmo[slot] = plane->nAmmo;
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
      if (attacking && pilot.pTarget && pilot.pTarget->nSide != plane->nSide) attackers.insert(slot);
      if (plane->nAmmo < startAmmo[slot]) firingSides.insert(plane->nSide);
    }
  }
  EXPECT_EQ(attackers, (std::set<int32_t>{1, 2, 4, 5})) << "every fighter attacked an enemy";
  EXPECT_EQ(firingSides.size(), 2u) << "both pairs fired";
  EXPECT_TRUE(ownSideHits.empty()) << "a fighter hit by its own side, first by slot " << ownSideHits.begin()->first;
  for (int pass = kCaptureEvery; pass <= kPasses; pass += kCaptureEvery) {
    char name[32];
    std::snprintf(name, sizeof name, "frame-%06d.png", pass);
    EXPECT_TRUE(std::filesystem::exists(captures_ / name)) << name;
  }
}

}  // namespace
