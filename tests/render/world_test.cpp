// The world container: models, render lists, objects by kind, the ground
// queries without a terrain map, the world box and the camera set from
// outside.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <new>
#include <vector>

#include "render/model/material.h"
#include "render/world/world_object.h"
#include "tests/render/world_fixture.h"

// Lets a test make nothrow allocations fail: -1 never fails, otherwise the
// number of nothrow allocations that still succeed.
namespace {
// The replacement operator below serves the whole test program, so while this counter is 0 or more
// it governs nothrow allocations everywhere, not just in the world. It has to be back at -1 before
// the next test starts.
int nothrowAllocationsLeft = -1;
}

// Replaces the nothrow form alone. Plain new is untouched, so gtest, std::vector and the objects a
// test makes with plain new still get their memory while a failure is set up.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  // Zero is tested before the count goes down, so the counter rests at 0 and further requests keep
  // failing. Starting from 1, the first request lowers it to 0 and succeeds, and the second gets
  // null.
  if (nothrowAllocationsLeft == 0) return nullptr;
  if (nothrowAllocationsLeft > 0) --nothrowAllocationsLeft;
  // The function is noexcept, so a bad_alloc escaping from plain new would end the program. It has
  // to become the null that nothrow callers expect.
  try {
    return ::operator new(size);
  } catch (...) {
    return nullptr;
  }
}

namespace {

using kelvo_test::deletedVisuals;
using kelvo_test::FakeVisual;

// Limits the failure to a scope, so the counter is restored even when a test returns early. The
// destructor sets -1 and not the previous value, so two of these must not be nested.
struct NothrowFailure {
  explicit NothrowFailure(int succeeding) { nothrowAllocationsLeft = succeeding; }
  ~NothrowFailure() { nothrowAllocationsLeft = -1; }
};

class WorldTest : public kelvo_test::WorldFixture {};

// Copies the item pointers in list order, so that a whole list can be compared in one expectation.
// The items still belong to whoever owned them.
template <class T>
std::vector<T*> Items(const WorldList<T>& list) {
  std::vector<T*> items;
  for (auto* node = list.pHead; node; node = node->pNext) items.push_back(node->pItem);
  return items;
}

TEST_F(WorldTest, StartsWithTheDocumentedBoxSunAndCamera) {
  // The order is min x, min y, bottom, max x, max y, top. Height grows towards negative z, so the
  // bottom, 100, is the larger number and the top is -70000.
  const float box[6] = {-105600, -105600, 100, 105600, 105600, -70000};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(world->WorldBox[i], box[i]) << i;
  EXPECT_EQ(world->SunColor[0] + world->SunColor[1] + world->SunColor[2], 3 * 255);
  EXPECT_EQ(world->SunDirection[1], -1.0f);
  EXPECT_FLOAT_EQ(world->CamSpring, 0.01f);
  EXPECT_FLOAT_EQ(world->CamMinDistance, 50.0f);
  EXPECT_EQ(world->ProcessId, 3);
  EXPECT_EQ(game.FindProcess(3), world.get());
}

TEST_F(WorldTest, RegistersWithTheViewAndSetsItsBackground) {
  EXPECT_EQ(view.pWorld, world.get());
  // The low byte of each channel counts, divided by 255: 256 + 51 wraps to 51 and gives 0.2, 102
  // gives 0.4, and -1 wraps to 255 and gives 1.0.
  ASSERT_EQ(world->SetBackgroundColor(256 + 51, 102, -1), 1);
  platform::d3d::MaterialDesc material;
  ASSERT_EQ(device.GetMaterial(view.hBackgroundMaterial, &material), platform::d3d::kOk);
  for (const platform::d3d::ColorValue& c : {material.diffuse, material.ambient, material.specular}) {
    EXPECT_FLOAT_EQ(c.r, 0.2f);
    EXPECT_FLOAT_EQ(c.g, 0.4f);
    EXPECT_FLOAT_EQ(c.b, 1.0f);
    EXPECT_FLOAT_EQ(c.a, 1.0f);
  }
  EXPECT_EQ(material.rampSize, 1u);
  // The view outlives the world here, so the world has to take its pointer out of the view as it
  // is destroyed, or the view would keep a dangling one.
  world.reset();
  EXPECT_EQ(view.pWorld, nullptr);
}

TEST_F(WorldTest, CreateVisualPutsTheInstanceIntoTheNumberedList) {
  AddModel(10);
  AddModel(20, kModelTerrain);
  AddModel(30, kModelSky);
  struct Case {
    // The land and sky lists need a model of their own kind, hence 20 and 30. The plain model 10
    // serves the other three lists.
    int32_t model, list;
  } cases[] = {{10, kMovingList}, {20, kLandList}, {10, kTargetList}, {30, kSkyList}, {10, kShadowList}};
  for (const Case& c : cases) {
    CVisualInstance* visual = world->CreateVisual(c.model, c.list);
    ASSERT_NE(visual, nullptr) << c.list;
    // Starts false and the switch has no default, so a case added for a list the switch does not
    // know fails instead of passing unchecked.
    bool found = false;
    switch (c.list) {
      case kMovingList: found = world->MovingList.Find(visual); break;
      case kLandList: found = world->LandList.Find(static_cast<CLandInstance*>(visual)); break;
      case kTargetList: found = world->TargetList.Find(visual); break;
      case kSkyList: found = world->SkyList.Find(static_cast<CSkyInstance*>(visual)); break;
      case kShadowList: found = world->ShadowList.Find(visual); break;
    }
    EXPECT_TRUE(found) << c.list;
  }
}

TEST_F(WorldTest, CreateVisualWithoutTheModelGivesNullSilently) {
  testing::internal::CaptureStderr();
  EXPECT_EQ(world->CreateVisual(99, kMovingList), nullptr);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

// The list number has to be checked before the model makes an instance. The wrong-class test below
// differs: there the instance is made first and then deleted.
TEST_F(WorldTest, CreateVisualWithABadListNumberReportsAndKeepsNothing) {
  auto* model = AddModel(10);
  for (int32_t list : {0, 6, -1}) {
    testing::internal::CaptureStderr();
    EXPECT_EQ(world->CreateVisual(10, list), nullptr);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("Unknown List."), std::string::npos);
  }
  // No instance was made, so none can be left behind.
  EXPECT_EQ(model->made, 0);
}

TEST_F(WorldTest, CreateVisualOfTheWrongClassForTheLandOrSkyListIsRefused) {
  AddModel(10);
  EXPECT_EQ(world->CreateVisual(10, kLandList), nullptr);
  EXPECT_EQ(world->CreateVisual(10, kSkyList), nullptr);
  // One deletion for each refused call: the instance's class is known only once it exists, so
  // CreateVisual has to delete what it cannot put into the list.
  EXPECT_EQ(deletedVisuals, 2);
  EXPECT_TRUE(world->LandList.Empty());
  EXPECT_TRUE(world->SkyList.Empty());
}

TEST_F(WorldTest, CreateVisualDeletesTheInstanceWhenNoNodeCanBeMade) {
  AddModel(10);
  {
    // With 0 the first nothrow allocation already fails. The instance is still made, as the single
    // deletion counted below shows, and it would leak if CreateVisual returned null without
    // deleting it.
    NothrowFailure failure(0);
    EXPECT_EQ(world->CreateVisual(10, kMovingList), nullptr);
  }
  EXPECT_EQ(deletedVisuals, 1);
  EXPECT_TRUE(world->MovingList.Empty());
}

TEST_F(WorldTest, RemoveVisualDeletesOnlyFromTheRightList) {
  FakeVisual* visual = Place(10, kTargetList, 0, 0, 0);
  // A visual that is not in the named list must be left alone, as it still belongs to the list
  // that holds it.
  world->RemoveVisual(visual, kMovingList);
  EXPECT_EQ(deletedVisuals, 0);
  EXPECT_TRUE(world->TargetList.Find(visual));
  world->RemoveVisual(visual, kTargetList);
  EXPECT_EQ(deletedVisuals, 1);
  EXPECT_TRUE(world->TargetList.Empty());
  // Removing the last node has to clear the tail as well as the head, otherwise the tail would
  // point at a freed node.
  EXPECT_EQ(world->TargetList.pTail, nullptr);
}

TEST_F(WorldTest, ModelsOfOneIndexStackAndUnloadFirstFirst) {
  auto* first = AddModel(7);
  auto* second = AddModel(7);
  // Both models stay loaded under index 7 and the older one answers. The newer one comes into view
  // once the older is unloaded.
  EXPECT_EQ(world->FindModel(7), first);
  world->UnloadModel(7);
  EXPECT_EQ(world->FindModel(7), second);
  world->UnloadModel(7);
  EXPECT_EQ(world->FindModel(7), nullptr);
  world->UnloadModel(7);  // none left: nothing happens
  EXPECT_TRUE(world->Models.Empty());
}

TEST_F(WorldTest, LoadModelFailsForAMissingFile) {
  testing::internal::CaptureStderr();
  EXPECT_EQ(world->LoadModel("Models\\NoSuchModel", 3), 0);
  // Ends the capture and drops the text: the message is kept out of the test output but its
  // wording is not checked.
  testing::internal::GetCapturedStderr();
  EXPECT_TRUE(world->Models.Empty());
}

TEST_F(WorldTest, ClearDeletesVisualsModelsAndLeavesNoMapBehind) {
  AddModel(101, kModelMap);
  EXPECT_NE(world->pLandMap, nullptr);
  Place(10, kMovingList, 0, 0, 0);
  Place(11, kShadowList, 0, 0, 0);
  // A third visual, from a model that already has one, so Clear has to delete three visuals from
  // three lists.
  world->CreateVisual(10, kTargetList);
  auto* material = new CMaterial;
  // The node is linked by hand, so Count must be set to match. Clear takes over both node and
  // material, which is why the test deletes neither.
  world->ExtraMaterials.pHead = new MaterialListNode{material, nullptr};
  world->ExtraMaterials.Count = 1;

  world->Clear();
  EXPECT_EQ(deletedVisuals, 3);
  EXPECT_TRUE(world->MovingList.Empty() && world->ShadowList.Empty() && world->TargetList.Empty());
  EXPECT_TRUE(world->Models.Empty());
  EXPECT_EQ(world->pLandMap, nullptr);
  EXPECT_EQ(world->ExtraMaterials.pHead, nullptr);
  EXPECT_EQ(world->ExtraMaterials.Count, 0);
  world->Clear();  // a second clear finds nothing to delete
}

TEST_F(WorldTest, UnloadingTheMapModelForgetsTheMap) {
  AddModel(101, kModelMap);
  world->UnloadModel(101);
  // The world keeps a separate pointer to the map, which would dangle if unloading the model did
  // not reset it.
  EXPECT_EQ(world->pLandMap, nullptr);
}

// A bare process whose inbox shows what was posted. The mask picks the message classes it
// receives: 0x1 lets in the class 1 request checked below.
class Subscriber : public CProcessObj {
 public:
  Subscriber(kelvo_test::WorldFixture& f, uint32_t mask)
      : CProcessObj(&f.game, &f.executeList, &f.postOffice, &f.gameHandle, 1, 0, mask) {}
};

TEST_F(WorldTest, ObjectsOfKindInObjectOrder) {
  CWorldObject plane1(&game, &executeList, &postOffice, &gameHandle, world.get(), kKindAircraft, 1, 1, 0);
  CWorldObject shell(&game, &executeList, &postOffice, &gameHandle, world.get(), kKindOrdnance, 102, 1, 0);
  CWorldObject smoke(&game, &executeList, &postOffice, &gameHandle, world.get(), kKindSmoke, 103, 1, 0);
  CWorldObject plane2(&game, &executeList, &postOffice, &gameHandle, world.get(), kKindAircraft, 1, 1, 0);
  CWorldObject odd(&game, &executeList, &postOffice, &gameHandle, world.get(), 0x4000, 1, 1, 0);

  // Kinds are bits and an object is listed when its kind shares one with the mask. 0x11 takes in
  // aircraft and ordnance but not smoke, in the order the objects were made, and 0 matches
  // nothing.
  struct Case {
    uint32_t mask;
    std::vector<CWorldObject*> expected;
  } cases[] = {
      {0x11, {&plane1, &shell, &plane2}},
      {kKindSmoke, {&smoke}},
      {0x4000, {&odd}},
      {0xffff, {&plane1, &shell, &smoke, &plane2, &odd}},
      {0, {}},
      {kKindShip, {}},
  };
  for (const Case& c : cases) {
    // Starts true, so the check fails unless the call itself writes false.
    bool outOfMemory = true;
    ObjectListNode* list = world->GetObjectsOfKind(c.mask, &outOfMemory);
    EXPECT_FALSE(outOfMemory);
    std::vector<CWorldObject*> got;
    for (ObjectListNode* node = list; node; node = node->pNext) got.push_back(node->pObject);
    EXPECT_EQ(got, c.expected) << std::hex << c.mask;
    EXPECT_EQ(list == nullptr, c.expected.empty());
    // The caller owns the nodes and must free them; the objects stay alive. The call also sets the
    // caller's pointer to null, and it accepts the null that stands for an empty result.
    CWorld::FreeObjectList(&list);
    EXPECT_EQ(list, nullptr);
  }
}

// The kept lists against the fresh ones: objects of several kinds join and
// leave the world one step at a time, and after each step every mask's
// kept list holds what GetObjectsOfKind lists, in the same order. The masks
// are asked after every step, so a kept list that misses a change shows.
TEST_F(WorldTest, KeptObjectsOfKindFollowObjectsJoiningAndLeaving) {
  const uint32_t masks[] = {kKindAircraft | kKindBailOut | kKindShip, kKindTargetGroups, kKindOrdnance, 0xffff, 0};
  auto fresh = [&](uint32_t mask) {
    std::vector<CWorldObject*> objects;
    ObjectListNode* list = world->GetObjectsOfKind(mask);
    for (ObjectListNode* node = list; node; node = node->pNext) objects.push_back(node->pObject);
    CWorld::FreeObjectList(&list);
    return objects;
  };
  std::vector<std::unique_ptr<CWorldObject>> objects;
  auto add = [&](int32_t kind) {
    objects.push_back(
        std::make_unique<CWorldObject>(&game, &executeList, &postOffice, &gameHandle, world.get(), kind, 1, 1, 0));
  };
  // Erasing moves later objects down one place. Once the round and the first aircraft are gone the
  // ship is at index 0, which is why a later step removes 0 to take it out.
  auto remove = [&](size_t i) { objects.erase(objects.begin() + long(i)); };
  struct Step {
    const char* what;
    std::function<void()> change;
  } steps[] = {
      {"an aircraft", [&] { add(kKindAircraft); }},
      {"a round", [&] { add(kKindOrdnance); }},
      {"a ship", [&] { add(kKindShip); }},
      {"a second aircraft", [&] { add(kKindAircraft); }},
      {"target groups", [&] { add(kKindTargetGroups); }},
      {"a bailed-out pilot", [&] { add(kKindBailOut); }},
      {"the round leaves", [&] { remove(1); }},
      {"the first aircraft leaves", [&] { remove(0); }},
      {"an aircraft after them all", [&] { add(kKindAircraft); }},
      {"the ship leaves", [&] { remove(0); }},
      {"every object leaves", [&] { objects.clear(); }},
      {"an aircraft in the empty world", [&] { add(kKindAircraft); }},
  };
  for (const Step& step : steps) {
    step.change();
    for (uint32_t mask : masks) EXPECT_EQ(world->ObjectsOfKind(mask), fresh(mask)) << step.what << ", mask " << mask;
  }
}

TEST_F(WorldTest, ObjectsOfKindTellsOutOfMemoryFromNone) {
  CWorldObject a(&game, &executeList, &postOffice, &gameHandle, world.get(), kKindAircraft, 1, 1, 0);
  CWorldObject b(&game, &executeList, &postOffice, &gameHandle, world.get(), kKindAircraft, 1, 1, 0);
  bool outOfMemory = false;
  {
    // Two aircraft are needed to fail halfway. The result is null and not a list of one, so a
    // caller never takes a partial list for a full one.
    NothrowFailure failure(1);  // the first node is made, the second is not
    EXPECT_EQ(world->GetObjectsOfKind(kKindAircraft, &outOfMemory), nullptr);
  }
  EXPECT_TRUE(outOfMemory);
  // The flag is still true from the failed call, so this also shows that a successful call resets
  // it.
  EXPECT_EQ(world->GetObjectsOfKind(kKindShip, &outOfMemory), nullptr);
  EXPECT_FALSE(outOfMemory);
}

TEST_F(WorldTest, DeleteObjectsOfKindOnlyPostsRequests) {
  Subscriber system(*this, 0x1);
  auto* plane = new CWorldObject(&game, &executeList, &postOffice, &gameHandle, world.get(), kKindAircraft, 1, 1, 0);
  auto* sky = new CWorldObject(&game, &executeList, &postOffice, &gameHandle, world.get(), kKindSky, 100, 4, 0);
  world->DeleteObjectsOfKind(kKindAircraft);

  // One request for the aircraft and none for the sky object, whose kind is outside the mask.
  ASSERT_EQ(system.Inbox.size(), 1u);
  const ProcessMsg& request = system.Inbox.front();
  EXPECT_EQ(request.MsgClass, 1);
  EXPECT_EQ(request.MsgId, 1);
  EXPECT_EQ(request.Value1, 0);
  EXPECT_EQ(request.Value2, 0);
  EXPECT_EQ(request.pData, plane);
  // Both objects are still in the world after the call. Nothing in this test acts on the request,
  // so the test deletes them itself.
  EXPECT_EQ(Items(world->Objects), (std::vector<CWorldObject*>{plane, sky}));
  delete plane;
  delete sky;
}

TEST_F(WorldTest, GroundIsSeaLevelWithoutATerrainMap) {
  struct Case {
    Vec3 point;
    float height;
  } cases[] = {{{0, 0, -5000}, 5000}, {{12345, -678, 0}, 0}, {{0, 0, 40}, -40}, {{-9e4f, 9e4f, -70000}, 70000}};
  for (const Case& c : cases) {
    // Height and normal start with wrong values, so results the call did not write would show. The
    // height is that of the point above sea level, -z: z = -5000 gives 5000, and z = 40, below the
    // sea, gives -40.
    float height = 1;
    Vec3 normal{1, 1, 1};
    world->GetGroundHeight(c.point, height, normal);
    EXPECT_EQ(height, c.height);
    EXPECT_EQ(normal.x, 0.0f);
    EXPECT_EQ(normal.y, 0.0f);
    EXPECT_EQ(normal.z, -1.0f);
    EXPECT_EQ(world->GetTerrainType(c.point), 0);
  }
}

TEST_F(WorldTest, SphereInWorldBoxCountsTouchingAsInside) {
  struct Case {
    Vec3 centre;
    float radius;
    int inside;
  } cases[] = {
      {{0, 0, 105}, 10, 1},          // 105 - 10 <= 100: touches the bottom
      {{0, 0, 111}, 10, 0},          // below the bottom
      {{0, 0, 110}, 10, 1},          // exactly touching
      {{0, 0, -70010}, 10, 1},       // touches the top
      {{0, 0, -70011}, 10, 0},       // above the top
      {{105610, 0, -1000}, 10, 1},   // touches max x
      {{105611, 0, -1000}, 10, 0},   // beyond max x
      {{-105611, 0, -1000}, 10, 0},  // beyond min x
      {{0, 105611, -1000}, 10, 0},   // beyond max y
      {{0, -105611, -1000}, 10, 0},  // beyond min y
      {{0, 0, -1000}, 0, 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(world->SphereInWorldBox(c.centre, c.radius), c.inside)
        << c.centre.x << "," << c.centre.y << "," << c.centre.z;
  }
}

TEST_F(WorldTest, SetWorldBoxTakesHeightBoundsFromTheCornersZ) {
  world->SetWorldBox({-10, -20, 50}, {10, 20, -500});
  const float box[6] = {-10, -20, 50, 10, 20, -500};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(world->WorldBox[i], box[i]) << i;
  // The bottom is 50: a sphere at 55 with radius 4 reaches only 51 and is outside, while radius 5
  // touches 50. At the top, -505 + 5 touches -500 and -506 + 5 falls short.
  EXPECT_EQ(world->SphereInWorldBox({0, 0, 55}, 4), 0);
  EXPECT_EQ(world->SphereInWorldBox({0, 0, 55}, 5), 1);
  EXPECT_EQ(world->SphereInWorldBox({0, 0, -505}, 5), 1);
  EXPECT_EQ(world->SphereInWorldBox({0, 0, -506}, 5), 0);
}

TEST_F(WorldTest, CameraSetFromOutsideHoldsForOneFrame) {
  game.bAircraftInfo = 1;  // the aircraft information page places the camera itself
  world->SetCamera({1, 2, -3}, {0, 1, 0}, {-1, 0, 0});
  EXPECT_EQ(world->bCameraSet, 1);
  EXPECT_EQ(world->vCamPos.z, -3.0f);
  EXPECT_EQ(world->vCamForward.y, 1.0f);
  EXPECT_EQ(world->vCamRight.x, -1.0f);
  EXPECT_EQ(world->Execute(), 1);
  // Execute uses up the flag, so a camera set from outside must be set again for each frame. The
  // position itself stays as it was.
  EXPECT_EQ(world->bCameraSet, 0);
  EXPECT_EQ(world->vCamPos.z, -3.0f);
}

}  // namespace
