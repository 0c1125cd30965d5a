// The instrument base and the shape builders: builder points and colours,
// the turn with its oval correction and truncation, and builds that fail for
// want of memory.

#include <gtest/gtest.h>

#include <vector>

#include "cockpit/instruments/device.h"
#include "cockpit/instruments/needle_dials.h"
#include "cockpit/instruments/needle_shapes.h"
#include "render/model/execute_batch.h"

namespace {

// A device with plain lists for the builders to fill.
class ListDevice : public CDevice {
 public:
  // Makes the given number of lists through the base, and 0 is allowed. Draw queues nothing, so an
  // empty batch after Update shows what the base itself adds.
  explicit ListDevice(int32_t lists) { CreatePolygons(lists); }
  int Draw(platform::Surface*) override { return 1; }
};

// Copies exactly nVerts points, so comparing the result with a literal list checks the count and
// the order of the corners as well as their positions.
std::vector<DevicePoint> ShapeOf(const DevicePolygon& list) {
  return {list.pShape.get(), list.pShape.get() + list.nVerts};
}

// Restores the allocation hook whatever a test leaves in it.
struct AllocationHook {
  // The count is a global: that many arrays are granted, then the next one fails. With 0 the first
  // request fails, and -1 in the destructor switches the limit off so that later tests can
  // allocate.
  explicit AllocationHook(int32_t arraysBeforeFailure) { DeviceArraysBeforeFailure = arraysBeforeFailure; }
  ~AllocationHook() { DeviceArraysBeforeFailure = -1; }
};

// The second argument is the first list a builder fills, so the calls must not overlap: the scaled
// needle takes lists 0 and 1, the turn needle 2 and 3, the offset needle 4 and the rim needle 5.
TEST(NeedleShapes, ScaledBuildersTruncateTheirPoints) {
  ListDevice device(8);
  ASSERT_EQ(BuildScaledNeedle(&device, 0, 0, 1, 0.75f), 1);
  EXPECT_EQ(ShapeOf(device.pPolygons[0]), (std::vector<DevicePoint>{{0, -22}, {-2, -19}, {-2, -2}, {2, -2}, {2, -19}}));
  EXPECT_EQ(device.pPolygons[1].nVerts, 8) << "the hub";
  ASSERT_EQ(BuildTurnNeedle(&device, 2, 0, 1.5f, 1.25f), 1);
  EXPECT_EQ(ShapeOf(device.pPolygons[2]),
            (std::vector<DevicePoint>{{-1, -30}, {-3, -33}, {-3, -56}, {0, -63}, {3, -56}, {3, -33}, {1, -30}}));
  EXPECT_EQ(ShapeOf(device.pPolygons[3]), (std::vector<DevicePoint>{{-1, 0}, {-1, -30}, {1, -30}, {1, 0}}));
  ASSERT_EQ(BuildOffsetNeedle(&device, 4, 0, 1, 0.75f), 1);
  EXPECT_EQ(ShapeOf(device.pPolygons[4]), (std::vector<DevicePoint>{{0, -44}, {-2, -24}, {-1, -13}, {1, -13}, {2, -24}}));
  ASSERT_EQ(BuildRimNeedle(&device, 5, 0, 1, 0.925f), 1);
  EXPECT_EQ(ShapeOf(device.pPolygons[5]), (std::vector<DevicePoint>{{0, -50}, {-2, -32}, {-1, -27}, {1, -27}, {2, -32}}));
}

TEST(NeedleShapes, ListsCarryTheirTrianglesVerticesAndBatchRecord) {
  ListDevice device(4);
  ASSERT_EQ(BuildTailNeedle(&device, 0, 0, 1, 1), 1);
  // Vertices and triangles of the four lists in order. Each triangle count is the vertex count
  // less two, as when a convex outline is cut into triangles: 8 corners give 6.
  const int32_t counts[4][2] = {{5, 3}, {8, 6}, {8, 6}, {4, 2}};
  for (int i = 0; i < 4; ++i) {
    const DevicePolygon& list = device.pPolygons[i];
    EXPECT_EQ(list.nVerts, counts[i][0]);
    EXPECT_EQ(list.nTris, counts[i][1]);
    EXPECT_EQ(list.Batch.VertexCount, list.nVerts);
    // The batch record points into the list's own vertices and material instead of holding copies,
    // so it is good only while that list lives and stays in place.
    EXPECT_EQ(list.Batch.pVertices, list.pVerts.get());
    EXPECT_EQ(list.Batch.pMaterial, &list.Material);
    EXPECT_EQ(list.Batch.ShadeMode, 2);
    EXPECT_FLOAT_EQ(list.pVerts[0].sz, 0.1f);
    EXPECT_FLOAT_EQ(list.pVerts[0].rhw, 10.0f);
  }
  EXPECT_EQ(ShapeOf(device.pPolygons[2])[0], (DevicePoint{-2, 16})) << "the tail knob";
  EXPECT_EQ(device.pPolygons[3].pTris[0].v2, 3);
}

TEST(NeedleShapes, ColoursByTimeOfDay) {
  struct Case {
    int32_t timeOfDay;
    ListColour needle, hub;
  };
  const Case cases[] = {{0, {192, 192, 192}, {70, 70, 70}},
                        {1, {165, 140, 130}, {75, 45, 35}},
                        {2, {165, 140, 130}, {75, 45, 35}},
                        {3, {255, 80, 80}, {70, 0, 0}},
                        {4, {192, 192, 192}, {70, 70, 70}}};
  for (const Case& c : cases) {
    ListDevice device(2);
    ASSERT_EQ(BuildScaledNeedle(&device, 0, c.timeOfDay, 1, 1), 1);
    const DevicePolygon& needle = device.pPolygons[0];
    const DevicePolygon& hub = device.pPolygons[1];
    EXPECT_EQ(needle.nRed, c.needle.red) << "time " << c.timeOfDay;
    EXPECT_EQ(needle.nGreen, c.needle.green) << "time " << c.timeOfDay;
    EXPECT_EQ(hub.nBlue, c.hub.blue) << "time " << c.timeOfDay;
    // Packs opaque alpha, red, green and blue from the high byte down: time 3 with (255, 80, 80)
    // gives 0xFFFF5050. Vertex 4 is the needle's last, so the colour must have reached the end of
    // the list.
    const uint32_t argb = 0xFF000000u | uint32_t(c.needle.red) << 16 | uint32_t(c.needle.green) << 8 | c.needle.blue;
    EXPECT_EQ(needle.pVerts[4].color, argb);
    EXPECT_EQ(needle.Material.diffuse[0], c.needle.red);
    EXPECT_EQ(needle.Material.ambient[0], 0);
  }
}

TEST(NeedleShapes, TurnedNeedlesShortenUpAndDownAndTruncate) {
  ListDevice device(2);
  ASSERT_EQ(BuildLongNeedle(&device, 0, 0), 1);
  const DevicePoint centre{100, 100};
  device.RotatePolygon(0, 0, &centre);
  // The fraction is dropped after the centre is added: 0.82 * 35 = 28.7 and 100 - 28.7 = 71.3,
  // hence 71. Truncating the length first would give 72.
  EXPECT_EQ(device.pPolygons[0].pPoints[0], (DevicePoint{100, 71})) << "0.82 of 35 straight up, truncated";
  device.RotatePolygon(0, 90 * kDegreesToRadians, &centre);
  EXPECT_EQ(device.pPolygons[0].pPoints[0], (DevicePoint{135, 100})) << "full length to the right";
  EXPECT_FLOAT_EQ(device.pPolygons[0].pVerts[0].sy, 100.0f);
  device.RotatePolygonScaled(0, 0, &centre, 0.82f);
  EXPECT_EQ(device.pPolygons[0].pPoints[0], (DevicePoint{100, 71}));
  device.RotatePolygonScaled(0, 90 * kDegreesToRadians, &centre, 0.82f);
  EXPECT_EQ(device.pPolygons[0].pPoints[0].x, 128) << "scaled: 0.82 of 35 in every direction";
}

TEST(NeedleShapes, AFailedAllocationLeavesTheListUntouchedAndFailsTheDial) {
  {
    ListDevice device(2);
    // The fourth array is the one refused. The first three had succeeded, so the checks below
    // prove that a builder hands nothing to the list until it has all four.
    AllocationHook hook(3);  // the needle's four arrays do not all fit
    testing::internal::CaptureStderr();
    EXPECT_EQ(BuildLongNeedle(&device, 0, 0), 0);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("Could not allocate memory for the needle polygon."),
              std::string::npos);
    EXPECT_EQ(device.pPolygons[0].nVerts, 0) << "nothing written";
    EXPECT_EQ(device.pPolygons[0].pVerts, nullptr);
    EXPECT_EQ(device.pPolygons[0].nRed, 0);
  }
  CExecuteBatch batch = CExecuteBatch::PreTransformed();
  {
    AllocationHook hook(0);
    testing::internal::CaptureStderr();
    // Built while the hook refuses the first array, so the constructor reports the error and sets
    // bFailed. Update then returns 0 on that flag without another message.
    CGmeterDevice gmeter;
    EXPECT_NE(testing::internal::GetCapturedStderr().find("ERROR 68 - Could not create polygon lists for CGmeterDevice!"),
              std::string::npos);
    EXPECT_EQ(gmeter.bFailed, 1);
    testing::internal::CaptureStderr();
    EXPECT_EQ(gmeter.Update(&batch, nullptr), 0);
    EXPECT_EQ(gmeter.Update(&batch, nullptr), 0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "reported once, at construction";
  }
  {
    // Must be made before the hook is set, or the constructor's own arrays would use up the count.
    // The 12 arrays then serve lists 0 to 2 during Update, and list 3 gets none.
    CAltimeterDevice altimeter;
    AllocationHook hook(12);  // four arrays a list: the bug and the short needle, not the long needle
    testing::internal::CaptureStderr();
    EXPECT_EQ(altimeter.Update(&batch, nullptr), 0);
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(altimeter.bFailed, 1);
    EXPECT_EQ(altimeter.pPolygons[2].nVerts, 16) << "the lists before the failure are complete";
    EXPECT_EQ(altimeter.pPolygons[3].nVerts, 0);
    EXPECT_TRUE(batch.queue.empty());
  }
  ListDevice plain(0);
  EXPECT_EQ(plain.Update(&batch, nullptr), 1) << "the base adds nothing";
  EXPECT_TRUE(batch.queue.empty());
}

}  // namespace
