// The single-body force model: the aircraft at rest on its wheels, the yaw
// dead zone, flaps, fuel cut-off, brakes and the carrier's arresting gear,
// the T-6's bounded ground force, outputs that stay numbers whatever the
// state, and the jets' compressibility drag rise.

#include "flight/body/body_forces.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "flight/aircraft/flight_models.h"
#include "flight/flight_model_table.h"
#include "sim/plane/flight_model.h"
#include "tests/sim/plane_fixture.h"
#include "tests/support/id_printing.h"

namespace {

using kelvo_test::PlaneFixture;

struct Output {
  Vec3 force{}, moment{};
};

class BodyForcesTest : public PlaneFixture {
 protected:
  // Level, nose north, moving at `speed` ft/s along the nose, `altitude` ft
  // above the flat world.
  void Fly(float speed, float altitude) {
    plane->SetOrientation(0, 0, 0);
    plane->vPosition = {0, 0, -altitude};
    plane->vBodyVelocity = {speed, 0, 0};
    plane->vVelocity = {speed, 0, 0};
    plane->vRates = {0, 0, 0};
    plane->fDynPressure = 0.5f * 0.002377f * speed * speed;
    plane->fMass = 300;
    plane->vInertia = {1, 1, 1};
    plane->fThrottle = 1;
    plane->fGear = 0;
    plane->fBrakes = 0;
    plane->fFlaps = 0;
    plane->fPitchCmd = plane->fRollCmd = plane->fYawCmd = 0;
    plane->fFuel = 500;
    plane->fExtFuel = 0;
    plane->bOnGround = 0;
    plane->bOverCarrier = 0;
    plane->bEmergencyPower = 1;
  }
  Output Forces(const BodyConstants& body) {
    Output out;
    float mass = -1;
    Vec3 inertia{};
    BodyForces(body, *plane, out.force, out.moment, mass, inertia);
    EXPECT_EQ(mass, 0);
    EXPECT_EQ(inertia.x, 1);
    return out;
  }
  CPlaneObject* plane = MakePlane();
};

TEST_F(BodyForcesTest, AtRestOnItsWheels) {
  const BodyConstants& f4u = CF4UFlightModel::Body();
  Fly(0, 0);
  plane->fGear = 1;
  plane->fThrottle = 0.5f;
  plane->vRates = {0.2f, 0.1f, 0.05f};
  plane->fYawCmd = 0.5f;
  const Output out = Forces(f4u);
  const float weight = f4u.mass * kGravity;
  EXPECT_EQ(plane->bOnGround, 1);
  EXPECT_EQ(plane->fBaseMass, f4u.mass);
  EXPECT_EQ(plane->vBaseInertia.y, 1);
  EXPECT_EQ(plane->fAlpha, 0);
  // Thrust along the nose at its floor speed; the probe 10 ft below the
  // surface gives 0.2 x depth x weight up; no friction at rest.
  EXPECT_NEAR(out.force.x, 550 * 3000 * 0.5f / 100, 0.01);
  EXPECT_NEAR(out.force.y, 0, 1e-4);
  EXPECT_NEAR(out.force.z, 0.2f * -10 * weight, 0.5);
  EXPECT_NEAR(out.moment.x, -3 * 0.2f - 0.2f, 1e-5);
  EXPECT_NEAR(out.moment.y, 15 * (0 + f4u.groundPitchBias) - 0.1f, 1e-5);
  EXPECT_NEAR(out.moment.z, 0.5f - 3 * 0.05f, 1e-5);

  plane->fBrakes = 1;
  EXPECT_NEAR(Forces(f4u).force.x, 0, 1e-3) << "no thrust while braking on the ground";
}

TEST_F(BodyForcesTest, GearUpMeansNoGroundContact) {
  Fly(0, 0);
  plane->bOnGround = 1;
  const Output out = Forces(CF4UFlightModel::Body());
  EXPECT_EQ(plane->bOnGround, 0);
  EXPECT_NEAR(out.force.z, 0, 1e-3);
}

TEST_F(BodyForcesTest, RudderDeadZone) {
  const struct { float command, yaw; } cases[] = {{0.1f, 0.1f}, {-0.1f, -0.1f}, {0.0999f, 0}, {-0.0999f, 0}};
  for (const auto& c : cases) {
    Fly(0, 1000);
    plane->fYawCmd = c.command;
    EXPECT_NEAR(Forces(CF4UFlightModel::Body()).moment.z, c.yaw, 1e-6) << c.command;
  }
}

TEST_F(BodyForcesTest, FlapsRaiseTheLiftLimit) {
  // Flying steeply nose up against the flight path: the lift coefficient
  // sits at its limit.
  float lift[2];
  for (int flaps = 0; flaps < 2; ++flaps) {
    Fly(300, 5000);
    plane->vVelocity = {300, 0, 100};
    plane->vBodyVelocity = {300, 0, 100};
    plane->fFlaps = float(flaps);
    plane->fThrottle = 0;
    const Output out = Forces(CF84FlightModel::Body());
    Vec3 wind{-300, 0, -100};
    Vec3Normalize(wind, wind);
    // The lift is what stands across the wind in the x-z plane.
    lift[flaps] = std::fabs(out.force.x * -wind.z + out.force.z * wind.x);
  }
  const float q = 0.5f * 0.002377f * 300 * 300;
  const float s = CF84FlightModel::Body().wingArea;
  // Across the wind also lies the part of the thrust; at throttle 0 only
  // the idle thrust, the same in both runs.
  EXPECT_NEAR(lift[1] - lift[0], 0.8f * q * s, 0.01f * q * s);
}

TEST_F(BodyForcesTest, FuelCutOff) {
  const struct {
    const char* what;
    const BodyConstants& body;
    float fuel, extFuel;
    bool thrust;
  } cases[] = {
      {"both tanks below 1", CF4UFlightModel::Body(), 0.5f, 0.5f, false},
      {"external fuel left", CF4UFlightModel::Body(), 0.5f, 1.0f, true},
      {"internal fuel left", CF4UFlightModel::Body(), 1.0f, 0, true},
      {"an engine that runs dry", CPBM5FlightModel::Body(), 0, 0, true},
  };
  for (const auto& c : cases) {
    Fly(5, 1000);
    plane->fFuel = c.fuel;
    plane->fExtFuel = c.extFuel;
    const Output out = Forces(c.body);
    EXPECT_EQ(out.force.x > 1000, c.thrust) << c.what;
    EXPECT_EQ(plane->bEmergencyPower, c.thrust ? 1 : 0) << c.what;
  }
}

// Rolling on the carrier deck with the brakes on: the arresting force adds
// a(n) weights, n the pilot's place in his flight as the plane keeps it
// from the mission slot, for AI and human pilots alike.
TEST_F(BodyForcesTest, CarrierArrestingForce) {
  const struct {
    const char* what;
    const BodyConstants& body;
    float controlMode;
    int32_t position;
    float factor;
  } cases[] = {
      {"AD-4 AI leader", CAD4FlightModel::Body(), 0, 1, 0.25f},
      {"AD-4 AI wingman", CAD4FlightModel::Body(), 0, 2, 1.0f},
      {"F9F AI wingman", CF9FFlightModel::Body(), 0, 2, 1.0f},
      {"F-51 AI leader", CF51FlightModel::Body(), 0, 1, 1.1f},
      {"F-51 AI wingman", CF51FlightModel::Body(), 0, 2, 1.2f},
      {"F4U human leader", CF4UFlightModel::Body(), 3, 1, 0.25f},
      {"F4U human wingman", CF4UFlightModel::Body(), 3, 2, 1.0f},
  };
  for (const auto& c : cases) {
    float along[2];
    for (int deck = 0; deck < 2; ++deck) {
      Fly(100, 50);
      plane->fGear = 1;
      plane->fBrakes = 1;
      plane->bOverCarrier = deck;
      plane->bOnGround = 1;
      plane->fControlMode = c.controlMode;
      plane->FlightPosition = c.position;
      if (!deck) plane->vPosition.z = 30;  // under the sea: contact without the deck
      const Output out = Forces(c.body);
      EXPECT_EQ(plane->bOnGround, 1) << c.what;
      along[deck] = out.force.x;
    }
    const float weight = c.body.mass * kGravity;
    // The deck run also loses its lift; at alpha 0 lift is vertical, so x
    // differs by the arresting force alone.
    EXPECT_NEAR(along[0] - along[1], c.factor * weight, 0.01f * weight) << c.what;
  }
}

TEST_F(BodyForcesTest, TrainerGroundForceIsBounded) {
  const float weight = CT6FlightModel::Body().mass * kGravity;
  Fly(0, 0);
  plane->fGear = 1;
  // Climbing fast out of a shallow contact: the spring term would pull the
  // aircraft down.
  plane->vVelocity = {1000, 0, -400};
  EXPECT_LE(Forces(CT6FlightModel::Body()).force.z, 0.0f);
  // The probe 5000 ft deep: the push is held at 20 weights.
  plane->vVelocity = {0, 0, 0};
  plane->vPosition.z = 5000;
  EXPECT_NEAR(Forces(CT6FlightModel::Body()).force.z, -20 * weight, 0.01f * weight);
  // Other classes have no bound.
  EXPECT_LT(Forces(CF51FlightModel::Body()).force.z, -100 * CF51FlightModel::Body().mass * kGravity);
}

// Any pitch demand at rest, where Q is 0, and any state that is not a
// number give numbers, and fAlpha keeps none that is not.
TEST_F(BodyForcesTest, OutputsStayNumbers) {
  for (float command : {-1.0f, 0.0f, 1.0f}) {
    Fly(0, 0);
    plane->fDynPressure = 0;
    plane->fGear = 1;
    plane->fPitchCmd = command;  // a full push of the Tu-2 demands no lift at all
    const Output out = Forces(CTu2FlightModel::Body());
    EXPECT_TRUE(std::isfinite(out.moment.y)) << command;
    EXPECT_TRUE(std::isfinite(out.force.x)) << command;
  }
  const float nan = std::nanf("");
  const struct {
    const char* what;
    Vec3 velocity;
    float dynPressure;
  } bad[] = {{"velocity", {nan, 0, 0}, 10}, {"dynamic pressure", {100, 0, 0}, nan}};
  for (const auto& c : bad) {
    Fly(100, 1000);
    plane->vVelocity = c.velocity;
    plane->vBodyVelocity = c.velocity;
    plane->fDynPressure = c.dynPressure;
    const Output out = Forces(CF86FlightModel::Body());
    for (float value : {out.force.x, out.force.y, out.force.z, out.moment.x, out.moment.y, out.moment.z}) {
      EXPECT_EQ(value, 0) << c.what;
    }
    EXPECT_EQ(plane->fAlpha, 0) << c.what;
  }
}

TEST_F(BodyForcesTest, NoseDownWithThrottleClosedAddsDrag) {
  float drag[2];
  for (int closed = 0; closed < 2; ++closed) {
    Fly(400, 5000);
    plane->SetOrientation(0, -0.5f, 0);
    plane->vVelocity = {400 * std::cos(0.5f), 0, 400 * std::sin(0.5f)};
    plane->fThrottle = closed ? 0.0f : 1.0f;
    drag[closed] = Forces(CB29FlightModel::Body()).force.x;
    if (!closed) drag[closed] -= EngineThrust(CB29FlightModel::Body().engine, 1, 400, 5000, false);
  }
  const float o = std::sin(0.5f);
  EXPECT_NEAR(drag[0] - drag[1], 0.75f * o * 300 * kGravity, 2.0f);
}

}  // namespace

namespace {

// Rolling on level ground with the nose raised: the wheels' push leans
// forward with the nose and holds against gravity's pull back along the
// body, so only rolling friction slows the aircraft.
TEST_F(BodyForcesTest, GroundPushHoldsARaisedNoseAgainstGravity) {
  const BodyConstants& f7f = CF7FFlightModel::Body();
  Fly(50, 0);
  plane->SetOrientation(0, 0.1f, 0);
  plane->vBodyVelocity = {50 * plane->mOrient[0][0], 0, 50 * plane->mOrient[2][0]};
  plane->fGear = 1;
  plane->fThrottle = 0;
  plane->fDynPressure = 0;
  plane->vPosition.z = 5 - f7f.probeDepth;  // the probe 5 ft deep: one weight of push
  const Output out = Forces(f7f);
  const float weight = f7f.mass * kGravity;
  const float gravityAlong = weight * plane->mOrient[0][2];
  const float friction = 0.05f * weight;
  EXPECT_NEAR(out.force.x + gravityAlong, -friction, 0.01f * weight);
}

// Every jet's wing drags more above Mach 0.7734, one unit of drag
// coefficient on its wing area per unit of Mach number; no propeller
// aircraft's wing does. Without the rise the jets flew on past the speed of
// sound at altitude.
TEST_F(BodyForcesTest, JetWingsDragMoreAboveTheirCriticalMach) {
  for (AircraftTypeCode code : kTypeCodes) {
    if (code > kMig15UtiTypeCode) break;
    const BodyConstants* body = SingleBodyConstants(code);
    if (!body) continue;
    float drag[2];
    for (int i = 0; i < 2; ++i) {
      Fly(900, 0);
      plane->fMach = i == 0 ? 0.7f : 0.9f;
      drag[i] = -Forces(*body).force.x;
    }
    const bool jet = body->engine.kind == EngineLawKind::Jet;
    const float rise = jet ? plane->fDynPressure * body->wingArea * (0.9f - 0.7734f) : 0.0f;
    EXPECT_NEAR(drag[1] - drag[0], rise, 1e-3f * plane->fDynPressure * body->wingArea) << code;
  }
}

}  // namespace
