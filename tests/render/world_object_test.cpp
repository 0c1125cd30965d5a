// The world object base: serial numbers, the object list, the visual and
// its extents, the network state block and the base's hit test.

#include "render/world/world_object.h"

#include <gtest/gtest.h>

#include "core/ai_commands.h"
#include "tests/render/world_fixture.h"

namespace {

using kelvo_test::deletedVisuals;

// Tests hold raw object pointers and delete them in the body, in the order under test. The fixture
// resets the world only after the body, so most objects go while their world still exists.
class WorldObjectTest : public kelvo_test::WorldFixture {
 protected:
  // The model is not added here. A test that wants a visual calls AddModel with the same index
  // first; otherwise the object is made without one.
  CWorldObject* Make(int32_t kind, int32_t modelIndex, int32_t list = kMovingList) {
    return new CWorldObject(&game, &executeList, &postOffice, &gameHandle, world.get(), kind, modelIndex, list, 0);
  }
  std::vector<CWorldObject*> Objects() const {
    std::vector<CWorldObject*> items;
    for (auto* node = world->Objects.pHead; node; node = node->pNext) items.push_back(node->pItem);
    return items;
  }
  // Follows pPrev from the tail but inserts at the front, so the result reads in forward order. It
  // equals Objects() only if both link directions agree.
  std::vector<CWorldObject*> ObjectsBackwards() const {
    std::vector<CWorldObject*> items;
    for (auto* node = world->Objects.pTail; node; node = node->pPrev) items.insert(items.begin(), node->pItem);
    return items;
  }
};

// The counter is static and runs on across tests, so the numbers are checked relative to the first
// object. If that is n, the deleted one keeps n + 1, the third takes n + 2 and the counter stands
// at n + 3.
TEST_F(WorldObjectTest, NumbersAreSerialAndNeverReused) {
  CWorldObject* first = Make(kKindAircraft, 1);
  CWorldObject* second = Make(kKindAircraft, 1);
  EXPECT_EQ(second->nObjectNumber, first->nObjectNumber + 1);
  delete second;
  CWorldObject* third = Make(kKindAircraft, 1);
  EXPECT_EQ(third->nObjectNumber, first->nObjectNumber + 2);
  EXPECT_EQ(CWorldObject::NextObjectNumber, third->nObjectNumber + 1);
  delete first;
  delete third;
}

// The radius of 27.9 becomes an extent of 27 on each axis: the fraction is dropped, not rounded.
// Deleting the object also deletes its visual and takes it off the render list.
TEST_F(WorldObjectTest, TakesAVisualOfItsModelWithIntegerExtents) {
  AddModel(1)->radius = 27.9f;
  CWorldObject* plane = Make(kKindAircraft, 1, kMovingList);
  ASSERT_NE(plane->pVisual, nullptr);
  EXPECT_TRUE(world->MovingList.Find(plane->pVisual));
  EXPECT_EQ(plane->bHasVisual, 1);
  for (int32_t extent : plane->HalfExtent) EXPECT_EQ(extent, 27);
  EXPECT_EQ(plane->ProcessId, 4);
  EXPECT_EQ(plane->nKind, kKindAircraft);
  EXPECT_EQ(plane->nModelIndex, 1);
  EXPECT_EQ(plane->nRenderList, kMovingList);
  EXPECT_EQ(plane->pWorld, world.get());
  delete plane;
  EXPECT_EQ(deletedVisuals, 1);
  EXPECT_TRUE(world->MovingList.Empty());
}

TEST_F(WorldObjectTest, StartsWithTheNetworkStateBlock) {
  CWorldObject* object = Make(kKindAircraft, 1);
  EXPECT_EQ(object->bLocal, 0);
  EXPECT_EQ(object->NetLastPosX, -1000000.0);
  EXPECT_EQ(object->NetLastPosY, -1000000.0);
  EXPECT_EQ(object->NetLastPosZ, -20000.0f);
  EXPECT_EQ(object->NetXAxis.x, 1.0f);
  EXPECT_EQ(object->NetYAxis.y, 1.0f);
  EXPECT_EQ(object->NetRates.x, 0.01f);
  EXPECT_EQ(object->NetBodyVelocity.x + object->NetBodyAccel.z + object->NetStateTime + object->NetExtrapolatedTo, 0);
  EXPECT_EQ(object->LastHitBy, -1);
  delete object;
}

// Model 555 is never added, so there is no radius to take extents from and they stay 0. The object
// still joins the world's object list and must leave it on deletion.
TEST_F(WorldObjectTest, WithoutItsModelItDrawsNothingAndOnlyUnlinks) {
  CWorldObject* object = Make(kKindShip, 555);
  EXPECT_EQ(object->pVisual, nullptr);
  EXPECT_EQ(object->bHasVisual, 0);
  for (int32_t extent : object->HalfExtent) EXPECT_EQ(extent, 0);
  EXPECT_EQ(Objects(), std::vector<CWorldObject*>{object});
  delete object;
  EXPECT_TRUE(world->Objects.Empty());
  EXPECT_EQ(world->Objects.pTail, nullptr);
}

TEST_F(WorldObjectTest, DeletionKeepsTheObjectListLinkedBothWays) {
  CWorldObject* a = Make(kKindAircraft, 1);
  CWorldObject* b = Make(kKindSmoke, 103);
  CWorldObject* c = Make(kKindOrdnance, 102);
  CWorldObject* d = Make(kKindSky, 100);
  EXPECT_EQ(Objects(), (std::vector<CWorldObject*>{a, b, c, d}));
  delete b;  // middle
  EXPECT_EQ(Objects(), (std::vector<CWorldObject*>{a, c, d}));
  EXPECT_EQ(ObjectsBackwards(), Objects());
  delete a;  // head
  delete d;  // tail
  EXPECT_EQ(Objects(), std::vector<CWorldObject*>{c});
  EXPECT_EQ(ObjectsBackwards(), Objects());
  // By now c is both head and tail, so this deletion has to clear both ends of the list.
  delete c;
  EXPECT_TRUE(world->Objects.Empty());
}

// Only the second object has a visual, since model 1 is not added. Clear deletes that visual and
// nulls the object's pointer, which keeps the later delete from freeing it twice; the count
// therefore stays at 1.
TEST_F(WorldObjectTest, ObjectDeletedAfterClearOnlyUnlinksItself) {
  CWorldObject* plane = Make(kKindAircraft, 1);
  AddModel(2);
  CWorldObject* other = Make(kKindAircraft, 2);
  world->Clear();
  EXPECT_EQ(deletedVisuals, 1);
  EXPECT_EQ(other->pVisual, nullptr);
  delete other;
  delete plane;
  EXPECT_EQ(deletedVisuals, 1);
  EXPECT_TRUE(world->Objects.Empty());
}

TEST_F(WorldObjectTest, ObjectOutlivingTheWorldDeletesCleanly) {
  AddModel(2);
  CWorldObject* stray = Make(0x10000, 2);
  // The world goes first and clears the object's node and visual pointers. Without that, the
  // destructor would follow pointers into freed memory.
  world.reset();
  EXPECT_EQ(stray->pWorldNode, nullptr);
  EXPECT_EQ(stray->pVisual, nullptr);
  delete stray;
}

TEST_F(WorldObjectTest, BaseExecuteDrainsTheInboxAndNothingHitsTheBase) {
  // Built directly because Make passes 0 as the last argument. Here it is a message class, and
  // posts to that class reach the Inbox.
  CWorldObject* object = new CWorldObject(&game, &executeList, &postOffice, &gameHandle, world.get(), kKindSmoke, 103,
                                          kMovingList, AI_COMMAND_MESSAGE_CLASS);
  postOffice.Post(AI_COMMAND_MESSAGE_CLASS, kStartAttack);
  postOffice.Post(AI_COMMAND_MESSAGE_CLASS, kAttackOrder);
  EXPECT_EQ(object->Inbox.size(), 2u);
  EXPECT_EQ(object->Execute(), 1);
  EXPECT_TRUE(object->Inbox.empty());
  EXPECT_EQ(object->CheckHit({0, 0, 0}, 100.0f, 7, {1, 1, 1}, 50), 0);
  delete object;
}

}  // namespace
