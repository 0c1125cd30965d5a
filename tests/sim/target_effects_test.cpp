/*
 * Runs the effect that InstallTargetEffects puts into the static hook
 * CTargetGroupObject::StartDestroyedEffects and checks the smoke and the blast it leaves in the
 * world. The hook is shared by the whole program, so the test saves the previous one and puts it
 * back straight after the call.
 */
#include <gtest/gtest.h>

#include "render/targets/target_group_object.h"
#include "sim/effects/target_effects.h"
#include "sim/ordnance/ordnance_obj.h"
#include "sim/smoke/smoke_obj.h"
#include "tests/sim/plane_fixture.h"

namespace {

struct TargetEffectsTest : kelvo_test::PlaneFixture {};

TEST_F(TargetEffectsTest, ADestroyedTargetSmokesAtItsFootAndExplodesAtItsCentre) {
  auto* targets = new CTargetGroupObject(&game, &executeList, &postOffice, &gameHandle, world.get(), 0);
  CTarget target;
  target.worldPosition = {1000, 2000, -50};
  target.centre = {1000, 2000, -60};
  target.effectScale = 2.5f;
  auto* previous = CTargetGroupObject::StartDestroyedEffects;
  InstallTargetEffects();
  CTargetGroupObject::StartDestroyedEffects(*targets, target);
  CTargetGroupObject::StartDestroyedEffects = previous;

  ObjectListNode* list = world->GetObjectsOfKind(kKindSmoke | kKindOrdnance);
  ASSERT_NE(list, nullptr);
  ASSERT_NE(list->pNext, nullptr);
  auto* smoke = dynamic_cast<CSmokeObj*>(list->pObject);
  auto* blast = dynamic_cast<COrdnanceObj*>(list->pNext->pObject);
  CWorld::FreeObjectList(&list);
  ASSERT_NE(smoke, nullptr);
  ASSERT_NE(blast, nullptr);
  EXPECT_EQ(smoke->Type, 4);
  // Heights are negative z: the smoke starts at worldPosition, -50 less 0.25, a quarter foot
  // higher, while the blast takes the centre's -60 unchanged.
  EXPECT_EQ(smoke->vPosition.z, -50.25f);
  EXPECT_EQ(smoke->fStartDelay, 3.0f);
  EXPECT_EQ(smoke->fSize, 2.5f);
  EXPECT_EQ(smoke->TrailSlot, 0);
  EXPECT_EQ(blast->Kind, 999);
  EXPECT_EQ(blast->Owner, 99);
  EXPECT_EQ(blast->vPosition.z, -60.0f);
  EXPECT_EQ(blast->vFlightVel.x, 0.0f);
  EXPECT_EQ(blast->fEffectScale, 2.5f);
}

}  // namespace
