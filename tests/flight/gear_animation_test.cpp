// The animated gear parts as a model instance sees them: the F-86's
// sequence in time, the attitudes a plane is built with, reversing and
// overshooting the travel, the instant gear of a class without a table,
// and the damage smoke point a seeded generator picks.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>

#include "flight/aircraft/flight_models.h"
#include "flight/flight_model_table.h"
#include "platform/random.h"
#include "render/model/model_instance.h"
#include "sim/plane/moving_part.h"
#include "tests/sim/plane_fixture.h"
#include "tests/support/id_printing.h"

namespace {

using kelvo_test::PlaneFixture;

constexpr float kStep = 0.02f;

class GearAnimationTest : public PlaneFixture {
 protected:
  void Build(AircraftTypeCode typeCode, float gear) {
    plane->nAircraftType = typeCode;
    plane->fGear = gear;
    context.Detail[2] = 0;
    model.reset(MakeFlightModel(plane));
  }
  const ModelPart* Part(int32_t key) const {
    for (const ModelPart& part : plane->pModel->parts) {
      if (part.key == key) return &part;
    }
    return nullptr;
  }
  bool Shown(int32_t key) const { return Part(key) != nullptr; }
  void Move(float direction) {
    plane->fGearDirection = direction;
    plane->bGearMoving = 1;
  }
  // Frames of kStep until `seconds` have passed.
  void Run(float seconds) {
    plane->fFrameDt = kStep;
    for (int i = 0; i < int(seconds / kStep + 0.5f); ++i) {
      if (plane->bGearMoving) plane->AnimateGear();
    }
  }
  static bool Identity(const ModelPart& part, float tolerance) {
    const float identity[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    for (int r = 0; r < 3; ++r) {
      for (int c = 0; c < 3; ++c) {
        if (std::abs(part.rows[r][c] - identity[r][c]) > tolerance) return false;
      }
    }
    return true;
  }
  CPlaneObject* plane = MakePlane();
  std::unique_ptr<CFlightModel> model;
};

// Lowering the F-86's gear takes 6 s: door keys 1 and 0 open from 0.3 s
// and 0.9 s, the legs (keys 3, 2 and the nose leg 4) swing out from 1.8 s
// to 4.2 s, and the doors close from 4.2 s (key 0) and 4.8 s (key 1) and
// are gone at 5.1 s and 5.7 s.
TEST_F(GearAnimationTest, F86LoweringSequence) {
  Build(kF86TypeCode, 0);
  EXPECT_EQ(plane->NumMovingParts, 7);
  EXPECT_EQ(plane->fGearTravelTime, 6);
  EXPECT_TRUE(plane->pModel->parts.empty());
  Move(1);
  const struct {
    float until;
    std::map<int32_t, bool> shown;
  } timeline[] = {
      {0.28f, {{0, false}, {1, false}, {2, false}, {3, false}, {4, false}}},
      {0.34f, {{0, false}, {1, true}, {2, false}, {3, false}, {4, false}}},
      {0.94f, {{0, true}, {1, true}, {2, false}, {3, false}, {4, false}}},
      {1.78f, {{0, true}, {1, true}, {2, false}, {3, false}, {4, false}}},
      {1.84f, {{0, true}, {1, true}, {2, true}, {3, true}, {4, true}}},
      {4.1f, {{0, true}, {1, true}, {2, true}, {3, true}, {4, true}}},
      {5.08f, {{0, true}, {1, true}, {2, true}, {3, true}, {4, true}}},
      {5.14f, {{0, false}, {1, true}, {2, true}, {3, true}, {4, true}}},
      {5.68f, {{0, false}, {1, true}, {2, true}, {3, true}, {4, true}}},
      {5.74f, {{0, false}, {1, false}, {2, true}, {3, true}, {4, true}}},
  };
  float now = 0;
  for (const auto& moment : timeline) {
    Run(moment.until - now);
    now = moment.until;
    for (const auto& [key, shown] : moment.shown) EXPECT_EQ(Shown(key), shown) << "key " << key << " at " << now;
    if (now > 1.0f && now < 1.8f) {
      // Door A (key 1) has turned from -70 degrees to open: x row fixed.
      EXPECT_TRUE(Identity(*Part(1), 1e-3f)) << "door A open at " << now;
    }
    if (now > 4.0f && now < 4.2f) {
      EXPECT_FALSE(Identity(*Part(3), 0.03f)) << "leg still turning at " << now;
    }
  }
  EXPECT_EQ(plane->bGearMoving, 1);
  Run(0.3f);
  EXPECT_EQ(plane->bGearMoving, 0);
  EXPECT_EQ(plane->fGear, 1);
  for (int32_t key : {2, 3, 4}) EXPECT_TRUE(Identity(*Part(key), 2e-3f)) << key;
  // The nose leg turns about y: its y row never moves.
  EXPECT_EQ(Part(4)->rows[1][1], 1);
  EXPECT_EQ(Part(4)->offset[0], 11.25f);
}

TEST_F(GearAnimationTest, BuiltPositions) {
  Build(kF86TypeCode, 1);
  for (int32_t key : {2, 3, 4}) {
    ASSERT_TRUE(Shown(key)) << key;
    EXPECT_TRUE(Identity(*Part(key), 0)) << key;
  }
  EXPECT_FALSE(Shown(0));
  EXPECT_FALSE(Shown(1));
  EXPECT_EQ(Part(3)->offset[1], 6.65f);

  plane->pModel->parts.clear();
  Build(kC54TypeCode, 0);  // the C-54's legs are never hidden
  for (int32_t key : {4, 5, 6}) EXPECT_TRUE(Shown(key)) << key;
  for (int32_t key : {0, 1, 2, 3}) EXPECT_FALSE(Shown(key)) << key;
  EXPECT_NEAR(Part(6)->rows[0][2], -1, 1e-6) << "the nose leg stowed 90 degrees about y";
}

TEST_F(GearAnimationTest, ReversingTurnsBackAtTheSameRate) {
  Build(kF86TypeCode, 0);
  Move(1);
  Run(2.6f);
  ModelPart halfway = *Part(3);
  Run(0.8f);
  Move(-1);
  Run(0.8f);
  EXPECT_NEAR(plane->fGear, 2.6f / 6, 1e-4);
  for (int r = 0; r < 3; ++r) {
    for (int c = 0; c < 3; ++c) EXPECT_NEAR(Part(3)->rows[r][c], halfway.rows[r][c], 2e-3) << r << c;
  }
}

TEST_F(GearAnimationTest, OvershootIsCutToTheStop) {
  Build(kB26TypeCode, 0);  // the B-26: 5 s of travel
  EXPECT_EQ(plane->fGearTravelTime, 5);
  Move(1);
  Run(4.8f);
  plane->fFrameDt = 1.0f;  // only 0.2 s of it is left
  plane->AnimateGear();
  EXPECT_EQ(plane->fGear, 1);
  EXPECT_EQ(plane->bGearMoving, 0);
  // Main leg key 1 (window 0.65-0.95) snapped to its down attitude.
  EXPECT_TRUE(Identity(*Part(1), 0));
}

TEST_F(GearAnimationTest, WithoutATableTheGearSwitchesAtOnce) {
  Build(kF9FTypeCode, 0);
  EXPECT_EQ(plane->NumMovingParts, 0);
  Move(1);
  plane->fFrameDt = kStep;
  plane->AnimateGear();
  EXPECT_EQ(plane->fGear, 1);
  EXPECT_EQ(plane->bGearMoving, 0);
}

// A seed whose first number has the given low two bits.
uint32_t SeedDrawing(int lowBits) {
  for (uint32_t seed = 1;; ++seed) {
    platform::SeedRand(seed);
    if ((platform::Rand() & 3) == lowBits) return seed;
  }
}

TEST_F(GearAnimationTest, SeededGeneratorPicksTheEnginePoint) {
  const struct {
    AircraftTypeCode code;
    int lowBits;
    Vec3 point;
  } cases[] = {
      {kC54TypeCode, 0, {1.48f, -26.34f, 0.45f}}, {kC54TypeCode, 1, {1.48f, 26.34f, 0.45f}},   {kC54TypeCode, 2, {1.75f, -12.15f, 2.28f}},
      {kC54TypeCode, 3, {1.75f, 12.15f, 2.28f}},  {kB29TypeCode, 2, {-9.18f, -13.89f, 0.97f}}, {kB26TypeCode, 2, {-11.71f, -9.18f, 0.57f}},
      {kB26TypeCode, 3, {-11.71f, 9.18f, 0.57f}}, {kIL10TypeCode, 3, {-22.38f, 0, 0}},          {kF86TypeCode, 1, {0, 0, 0}},
  };
  for (const auto& c : cases) {
    plane->vSmokePoint = {0, 0, 0};
    platform::SeedRand(SeedDrawing(c.lowBits));
    Build(c.code, 0);
    EXPECT_EQ(plane->vSmokePoint.x, c.point.x) << c.code << " " << c.lowBits;
    EXPECT_EQ(plane->vSmokePoint.y, c.point.y) << c.code << " " << c.lowBits;
    EXPECT_EQ(plane->vSmokePoint.z, c.point.z) << c.code << " " << c.lowBits;
  }
}

}  // namespace
