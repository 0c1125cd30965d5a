// The default flight model: a level body moved straight by its controls,
// faster the higher it is, that cancels gravity; and the type table's choice
// of it.

#include <gtest/gtest.h>

#include <memory>

#include "core/units.h"
#include "flight/default_flight_model.h"
#include "flight/flight_model_table.h"
#include "sim/plane/plane_math.h"
#include "tests/sim/plane_fixture.h"
#include "tests/support/id_printing.h"

namespace {

using kelvo_test::PlaneFixture;

class DefaultFlightModelTest : public PlaneFixture {
 protected:
  // A body `height` ft above sea level (the world has no terrain), nose east.
  void Place(float height) {
    plane->vPosition = {1000, 2000, -height};
    plane->SetOrientation(0, 0, 1.5707963f);
    plane->fStickX = plane->fStickY = plane->fRudder = 0;
    plane->fThrottle = 0.5f;
  }
  Vec3 MovedBy() {
    const Vec3 before = plane->vPosition;
    model->ComputeForces(plane);
    return plane_math::Minus(plane->vPosition, before);
  }
  CPlaneObject* plane = MakePlane();
  std::unique_ptr<CFlightModel> model = std::make_unique<CDefaultFlightModel>(plane);
};

TEST_F(DefaultFlightModelTest, StickMovesTheBodyByItsHeight) {
  const struct {
    float height, stickY, stickX, throttle;
    Vec3 move;  // world axes, the nose pointing east
  } cases[] = {
      {50, 0.7f, 0, 0.5f, {0, -2.5f, 0}},      // backward along the nose
      {5000, 0.7f, 0, 0.5f, {0, -50, 0}},      // the height counts up to 1000 ft
      {0.5f, -0.7f, 0, 0.5f, {0, 0.05f, 0}},   // and at least 1 ft
      {50, 0.15f, 0, 0.5f, {0, 0, 0}},         // inside the dead zone
      {50, 0, -0.3f, 0.5f, {0.5f, 0, 0}},      // right wing points south: -0.1 moves north
      {50, 0, 0, 1.0f, {0, 0, -4}},            // full throttle climbs 0.8 x h x 0.1
      {50, 0, 0, 0.0f, {0, 0, 4}},
      {50, 0, 0, 0.55f, {0, 0, 0}},
  };
  for (const auto& c : cases) {
    Place(c.height);
    plane->fStickY = c.stickY;
    plane->fStickX = c.stickX;
    plane->fThrottle = c.throttle;
    const Vec3 moved = MovedBy();
    EXPECT_NEAR(moved.x, c.move.x, 1e-3) << c.height << " " << c.stickY << " " << c.stickX << " " << c.throttle;
    EXPECT_NEAR(moved.y, c.move.y, 1e-3) << c.height << " " << c.stickY << " " << c.stickX << " " << c.throttle;
    EXPECT_NEAR(moved.z, c.move.z, 1e-3) << c.height << " " << c.stickY << " " << c.stickX << " " << c.throttle;
    EXPECT_DOUBLE_EQ(plane->vPositionD[2], plane->vPosition.z);
  }
}

TEST_F(DefaultFlightModelTest, HeightStaysBetweenSeaLevelAnd60000Feet) {
  Place(0.05f);
  plane->fThrottle = 0;
  MovedBy();
  EXPECT_EQ(plane->vPosition.z, 0);
  Place(59990);
  plane->fThrottle = 1;
  MovedBy();
  EXPECT_EQ(plane->vPosition.z, -60000);
}

TEST_F(DefaultFlightModelTest, CancelsGravityLevelsTheBodyAndDrivesTheYawRate) {
  Place(1000);
  plane->SetOrientation(0.4f, 0.3f, 2.0f);
  plane->vVelocity = {100, 20, 5};
  plane->fRudder = 0.7f;
  plane->vRates = {0, 0, 0.1f};
  model->ComputeForces(plane);
  EXPECT_FLOAT_EQ(plane->vForce.z, -kGravity * 360);
  EXPECT_FLOAT_EQ(plane->fMass, 360);
  EXPECT_FLOAT_EQ(plane->vMoment.z, (0.5f - 0.1f) * 32000);
  float roll = 0, pitch = 0, heading = 0;
  plane->GetAttitude(roll, pitch, heading);
  EXPECT_NEAR(roll, 0, 1e-6);
  EXPECT_NEAR(pitch, 0, 1e-6);
  EXPECT_NEAR(heading, 2.0f, 1e-5);
  EXPECT_EQ(plane->vVelocity.x, 0);
  EXPECT_EQ(plane->vBodyVelocity.z, 0);

  plane->fRudder = 0.1f;
  plane->vRates = {0, 0, 0.3f};
  model->ComputeForces(plane);
  EXPECT_EQ(plane->vRates.z, 0) << "inside the dead zone the yaw stops";
  EXPECT_EQ(plane->vMoment.z, 0);
}

TEST_F(DefaultFlightModelTest, TypeCodesAbove30GetTheDefaultModel) {
  for (AircraftTypeCode type : {kDefaultTypeCode, kTu2ModelTypeCode, static_cast<AircraftTypeCode>(99), kNoTypeCode}) {
    plane->nAircraftType = type;
    plane->fBaseMass = 1;
    std::unique_ptr<CFlightModel> made(MakeFlightModel(plane));
    EXPECT_NE(dynamic_cast<CDefaultFlightModel*>(made.get()), nullptr) << type;
    EXPECT_EQ(plane->fBaseMass, 360) << "the constructor writes the constants";
  }
}

}  // namespace
