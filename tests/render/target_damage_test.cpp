/*
 * Blasts and bullets are sent through CheckHit against the three-target depot group, and the tests
 * then read back damage, state, drawn mesh, started effects and kill messages. The fixture loads
 * the group, replaces the static effects hook with one that records target ids, and holds a
 * listener on the mission event class. Effects and messages pile up between calls, so a test
 * empties both before the hit it wants to examine. The hook is shared by all target-group objects,
 * which is why the destructor puts the old one back.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/mission_events.h"
#include "render/targets/target_group_instance.h"
#include "render/targets/target_group_model.h"
#include "tests/render/target_groups_fixture.h"

namespace {

using kelvo_test::OneGroupDatabase;

// Records the kills the bus delivers and the effects the object starts.
class KillListener : public CProcessObj {
 public:
  explicit KillListener(kelvo_test::WorldFixture& f)
      : CProcessObj(&f.game, &f.executeList, &f.postOffice, &f.gameHandle, 99, 0, MISSION_EVENT_MESSAGE_CLASS) {}
  // Empties the queue: GetMsg is called until it yields a message whose class is 0, which marks
  // the end and is not returned. A second call straight after gives an empty list.
  std::vector<ProcessMsg> Take() {
    std::vector<ProcessMsg> messages;
    for (ProcessMsg m = GetMsg(); m.MsgClass; m = GetMsg()) messages.push_back(m);
    return messages;
  }
};

// Lives outside the fixture because the recording lambda captures nothing. Each fixture clears it,
// so ids from an earlier test do not leak in.
std::vector<int32_t> effectsStarted;

struct TargetDamageTest : kelvo_test::TargetGroupsFixture {
  TargetDamageTest() {
    previousEffects = CTargetGroupObject::StartDestroyedEffects;
    CTargetGroupObject::StartDestroyedEffects = [](CTargetGroupObject&, const CTarget& target) {
      effectsStarted.push_back(target.globalId);
    };
    effectsStarted.clear();
    // EXPECT rather than ASSERT, since an ASSERT returns from its function and cannot be used in a
    // constructor.
    EXPECT_EQ(Read(OneGroupDatabase()), 1) << shown;
  }
  ~TargetDamageTest() override { CTargetGroupObject::StartDestroyedEffects = previousEffects; }

  // The reference dies with the next Read, which replaces the whole target-group object.
  CTarget& Target(size_t i) { return targets->Groups[0]->targets[i]; }
  // The entry's mesh in the group's visual (null: not drawn).
  const CMesh* Shape(size_t i) {
    // Entries are searched by id because drawing sorts them, so an entry's position need not match
    // the target's index.
    for (const TargetEntry& entry : targets->Groups[0]->pVisual->entries) {
      if (entry.id == Target(i).entryId) return entry.mesh;
    }
    return nullptr;
  }

  CTargetGroupObject::DestroyedEffects previousEffects;
  // Built after the world it registers with, since base classes are constructed first, and
  // destroyed before it.
  KillListener listener{*this};
};

// Damage is damage * (1 - (distance / radius)^3) with the fraction dropped. In the first case 75
// of 150 ft is a half, its cube is 0.125, and 500 * 0.875 = 437.5 is stored as 437. The small
// cube, 25 ft away, gets 497.
TEST_F(TargetDamageTest, BlastDamageFallsWithTheCubeOfTheDistance) {
  struct Case {
    const char* what;
    Vec3 from, to;
    float radius;
    int32_t damage;
    // Only a direct hit gives 1. A ground burst near a target, or a path across the apron, can do
    // damage and still return 0.
    int hit;
    int32_t cube, small, apron;  // damage each target has afterwards
  };
  // The cube stands at (1000, 2000), the small cube at (1100, 2000), the
  // apron (drawn first) at (800, 2000); the ground is at z = 0.
  const std::vector<Case> cases = {
      {"bomb 75 ft from the cube, on the ground", {1075, 2000, -100}, {1075, 2000, -0.5f}, 150, 500, 0, 437, 497, 0},
      {"falling through the cube's middle", {1000, 2000, -100}, {1000, 2000, -5}, 150, 100, 1, 100, 69, 0},
      {"bullet across the cube", {980, 2000, -10}, {1020, 2000, -10}, 0, 20, 1, 20, 0, 0},
      {"across the apron (never hit directly)", {700, 2000, -0.5f}, {810, 2000, -0.5f}, 100, 30, 0, 0, 0, 29},
      {"high above the group: no burst", {1075, 2000, -400}, {1075, 2000, -300}, 150, 500, 0, 0, 0, 0},
      {"outside the group's box", {1000, 3000, -100}, {1000, 3000, -0.5f}, 5000, 500, 0, 0, 0, 0},
      {"the cube just beyond the radius", {1150, 2000, -100}, {1150, 2000, -0.5f}, 150, 500, 0, 0, 481, 0},
  };
  for (const Case& c : cases) {
    // A fresh read sets all damage back to 0, so the cases do not add up.
    ASSERT_EQ(Read(OneGroupDatabase()), 1);
    // Its own strength of 50 would not survive the 497 points of the first case.
    Target(1).strength = 100000;  // keep the small cube standing
    // The end of the path comes first and its start fourth; the 3 is the id that a kill reports in
    // Value1.
    EXPECT_EQ(targets->CheckHit(c.to, c.radius, 3, c.from, c.damage), c.hit) << c.what;
    EXPECT_EQ(Target(0).damage, c.cube) << c.what;
    EXPECT_EQ(Target(1).damage, c.small) << c.what;
    EXPECT_EQ(Target(2).damage, c.apron) << c.what;
  }
}

TEST_F(TargetDamageTest, GroupSixSixteenWidensSmallBlastsTenfold) {
  writers::TargetsDatabase database = OneGroupDatabase();
  database.groups[0].number = 616;
  ASSERT_EQ(Read(database), 1);
  // 40 ft from the cube: a 5-ft blast counts as 50 ft.
  targets->CheckHit({1040, 2000, -0.5f}, 5, 3, {1040, 2000, -100}, 100);
  EXPECT_EQ(Target(0).damage, int32_t(100 * (1 - 0.512f)));
}

TEST_F(TargetDamageTest, ATargetIsDestroyedOnceAndReportedOnce) {
  // Default strength 500: 437 leaves it standing, the next 437 destroys it.
  const Vec3 above{1075, 2000, -100}, ground{1075, 2000, -0.5f};
  targets->CheckHit(ground, 150, 3, above, 500);
  EXPECT_EQ(Target(0).state, 0);
  listener.Take();  // the small cube fell at the first blast
  effectsStarted.clear();

  targets->CheckHit(ground, 150, 4, above, 500);
  // The fraction is dropped at each blast, so two give 2 * 437 = 874, not 875.
  EXPECT_EQ(Target(0).damage, 874);
  EXPECT_EQ(Target(0).state, 1);
  EXPECT_EQ(Shape(0), &dynamic_cast<CTargetGroupModel*>(world->FindModel(200))->parts[1].mesh) << "rubble";
  // The global id is the group number times 1000 plus the target id: 7 * 1000 + 1.
  EXPECT_EQ(effectsStarted, std::vector<int32_t>{7001});
  std::vector<ProcessMsg> kills = listener.Take();
  ASSERT_EQ(kills.size(), 1u);
  EXPECT_EQ(kills[0].MsgClass, int32_t(MISSION_EVENT_MESSAGE_CLASS));
  EXPECT_EQ(kills[0].MsgId, kEventDestroyed);
  EXPECT_EQ(kills[0].Value1, 4) << "the attacker";
  // Value2 carries a float in an integer field, so it must be converted before comparing.
  EXPECT_EQ(ValueToFloat(kills[0].Value2), 7001.0f) << "the global target id";

  targets->CheckHit(ground, 150, 5, above, 500);
  EXPECT_EQ(Target(0).damage, 1311) << "damage keeps adding up";
  EXPECT_TRUE(listener.Take().empty());
  EXPECT_EQ(effectsStarted.size(), 1u);
}

TEST_F(TargetDamageTest, ATypeWithoutADestroyedShapeDisappears) {
  ASSERT_NE(Shape(1), nullptr);
  // 60 points against a strength of 50 destroy it in one blow, and the model has no part for type
  // 2 in state 1.
  targets->CheckHit({1100, 2000, -0.5f}, 150, 3, {1100, 2000, -100}, 60);
  EXPECT_EQ(Target(1).state, 1);
  EXPECT_EQ(Shape(1), nullptr);
}

TEST_F(TargetDamageTest, DamageStopsAtTheLargestWholeNumber) {
  Target(0).damage = 2147483000;
  // The sum would be 2147484000, which is 353 more than an int32 can hold. Radius 0 leaves the
  // direct hit as the only source of damage.
  targets->CheckHit({1000, 2000, -5}, 0, 3, {1000, 2000, -100}, 1000);
  EXPECT_EQ(Target(0).damage, 2147483647);
}

}  // namespace
