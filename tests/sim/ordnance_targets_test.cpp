// Ordnance against the ground targets and the ships: the blast damage of
// bombs and rockets falling off with distance, a bomb destroying a target,
// and rounds striking a target or a ship directly.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "render/model/material.h"
#include "render/targets/target_group_instance.h"
#include "render/targets/target_group_model.h"
#include "render/targets/target_group_object.h"
#include "sim/effects/target_effects.h"
#include "sim/ships/ship_obj.h"
#include "tests/sim/ordnance_fixture.h"

namespace {

using kelvo_test::Listener;
using kelvo_test::OrdnanceFixture;

// A round at 3000 ft/s covers 50 ft in one such frame, and the direct strikes below are laid out
// for that.
constexpr double kStep = 1.0 / 60.0;
constexpr int32_t kGroupModel = 200;

class OrdnanceTargetsTest : public OrdnanceFixture {
 protected:
  // EXPECT stands here because a fatal ASSERT returns from the function, which a constructor does
  // not allow. The model has to be registered before Group asks the world for a visual of
  // kGroupModel.
  OrdnanceTargetsTest() {
    auto* model = new CTargetGroupModel;
    model->type = kModelTargetGroup;
    model->modelIndex = kGroupModel;
    EXPECT_EQ(world->AddModel(model), 1);
    targets = new CTargetGroupObject(&game, &executeList, &postOffice, &gameHandle, world.get(), 0);
  }
  // The hook is static, so a value left in it by one test would still be set for the next test in
  // the same process.
  ~OrdnanceTargetsTest() override { CTargetGroupObject::StartDestroyedEffects = nullptr; }

  // One group at the origin on the sea-level ground: a 20 ft target box at
  // each east offset.
  CTargetGroup& Group(const std::vector<float>& eastOffsets, int32_t strength = 100000) {
    // The reference returned points into targets->Groups and dies when that list is cleared. The
    // default strength of 100000 is far above one blast's 500, so targets outlast a blast unless a
    // test asks for less.
    auto group = std::make_unique<CTargetGroup>();
    group->pWorld = world.get();
    group->groupNumber = 7;
    group->pVisual = dynamic_cast<CTargetGroupInstance*>(world->CreateVisual(kGroupModel, kTargetList));
    group->boxMin = {-500, -500, -500};
    group->boxMax = {500, 500, 500};
    int32_t id = 0;
    for (float east : eastOffsets) {
      CTarget target;
      target.id = id++;
      target.globalId = target.id + 7000;
      // Without a visual the target takes entry 0, so a failed cast does not stop the damage
      // checks.
      target.entryId = group->pVisual ? group->pVisual->AddTarget(1) : 0;
      target.strength = strength;
      target.offset = {0, east, 0};
      target.worldPosition = {0, east, 0};
      // Height is negative z, so the box stands from the ground at 0 up to 20 ft.
      target.boxMin = {-10, east - 10, -20};
      target.boxMax = {10, east + 10, 0};
      target.centre = {0, east, -10};
      group->targets.push_back(target);
      // The group's box keeps 500 ft beyond its easternmost target: an offset of 200 gives 710.
      // The west side stays at -500, so offsets are expected to be zero or positive.
      group->boxMax.y = std::max(group->boxMax.y, east + 510);
    }
    targets->Groups.push_back(std::move(group));
    return *targets->Groups.back();
  }

  CTargetGroupObject* targets = nullptr;
};

TEST_F(OrdnanceTargetsTest, BlastDamageFallsOffWithTheCubeOfTheDistance) {
  // The e of the formulas is the level distance to the target's offset, not to the near face of
  // its box. A bomb at 75 ft gives 500 x (1 - 0.125) = 437.5, and the fraction is dropped.
  const std::vector<float> offsets{0, 50, 75, 100, 140, 150, 200};
  const struct {
    int32_t kind;
    std::vector<int32_t> damage;
  } cases[] = {
      // 500 x (1 - (e / 150)^3); inside the box the full 500.
      {kOrdnanceBomb, {500, 481, 437, 351, 93, 0, 0}},
      // 125 x (1 - (e / 100)^3); from 100 ft on nothing.
      {kOrdnanceRocket, {125, 109, 72, 0, 0, 0, 0}},
  };
  double t = 0;
  for (const auto& c : cases) {
    // Fresh targets for each kind, as damage adds up on a target.
    targets->Groups.clear();
    CTargetGroup& group = Group(offsets);
    executeList.FrameTime = t;
    // From 1 ft up at 100 ft/s, the 0.05 s step would end well below the ground, so the blast
    // comes in the first frame, straight below at the origin.
    COrdnanceObj* blast = Make(c.kind, {0, 0, -1}, {0, 0, 100}, 3);
    RunFrame(t += 0.05);
    ASSERT_EQ(blast->bKeyframed, 1) << c.kind;
    std::vector<int32_t> dealt;
    for (const CTarget& target : group.targets) dealt.push_back(target.damage);
    EXPECT_EQ(dealt, c.damage) << c.kind;
    RunUntilDeleted(blast, t + kStep, t + 5);
    t += 5;
  }
}

TEST_F(OrdnanceTargetsTest, ABombDestroysATargetWhichSmokesAndBurns) {
  InstallTargetEffects();
  // At 75 ft the bomb deals 437, just over this strength of 400.
  CTargetGroup& group = Group({75}, 400);
  Listener events(*this, MISSION_EVENT_MESSAGE_CLASS);
  Make(kOrdnanceBomb, {0, 0, -1}, {0, 0, 100}, 3);
  RunFrame(0.05);
  EXPECT_EQ(group.targets[0].state, 1);
  const std::vector<ProcessMsg> kills = events.Take();
  ASSERT_EQ(kills.size(), 1u);
  EXPECT_EQ(kills[0].Value1, 3);
  EXPECT_EQ(ValueToFloat(kills[0].Value2), 7000.0f);
  int smoke = 0, fire = 0;
  for (auto* node = world->Objects.pHead; node; node = node->pNext) {
    // The bomb is still in the world showing its explosion, so ordnance is counted by its Kind as
    // well.
    if (node->pItem->nKind == kKindSmoke) ++smoke;
    if (node->pItem->nKind == kKindOrdnance && static_cast<COrdnanceObj*>(node->pItem)->Kind == kOrdnanceFireEffect) {
      ++fire;
    }
  }
  EXPECT_EQ(smoke, 1);
  EXPECT_EQ(fire, 1);
}

TEST_F(OrdnanceTargetsTest, ARoundStrikingATargetStopsWhereItStruck) {
  CTargetGroup& group = Group({0});
  // Low over the ground, straight through the target's box.
  COrdnanceObj* round = Make(kOrdnanceBullet, {-30, 0, -10}, {3000, 0, 0}, 2);
  // The step runs from x = -30 to about 20, both outside the box from -10 to 10, so a test of the
  // end points alone would miss the target.
  RunFrame(kStep);
  ASSERT_EQ(round->bKeyframed, 1);
  EXPECT_EQ(round->Frame, 17);
  EXPECT_EQ(group.targets[0].damage, 2);
  EXPECT_NEAR(round->vPosition.x, 20, 1) << "where it struck, not at the holder of all groups";
  EXPECT_EQ(round->vFlightVel.x, 0.0f);
}

TEST_F(OrdnanceTargetsTest, ARoundStrikingAShipDamagesIt) {
  AddKeyed(CShipObj::kValleyForge, {0, 1});
  auto* ship = new CShipObj(&game, &executeList, &postOffice, &gameHandle, world.get(), 0, CShipObj::kValleyForge);
  const Vec3 at = ship->vPosition;
  // The ship sets its own position, so the round starts relative to it and crosses from 30 ft west
  // to about 20 ft east.
  COrdnanceObj* round = Make(kOrdnanceAIShell, {at.x + 50, at.y - 30, at.z}, {0, 3000, 0}, 4);
  RunFrame(kStep);
  ASSERT_EQ(round->bKeyframed, 1);
  EXPECT_EQ(ship->Damage, 5.0f);
  EXPECT_EQ(ship->LastHitBy, 4);
  // The path stays 50 ft off in x, so a distance within 10 ft shows that the round was moved onto
  // the ship.
  EXPECT_LE(Vec3Length({round->vPosition.x - at.x, round->vPosition.y - at.y, round->vPosition.z - at.z}), 10.01f);
}

}  // namespace
