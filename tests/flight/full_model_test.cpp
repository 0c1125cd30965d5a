// The full component model: the worked F-86 state panel by panel, the tail
// and the fin; the split between human and AI pilots; the powerplant's
// thrust rules; the mended faults (a zero speed in the pitch loop, values
// that are not numbers, struts that would pull, gear drag in a climb);
// every full class settling on its wheels at rest; and what keeps the two
// models of one aircraft one airplane (the jets' drag rise, the fuselage's
// drag area).

#include "flight/full/full_model.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/units.h"
#include "flight/aircraft/flight_models.h"
#include "flight/body/body_forces.h"
#include "flight/flight_model_table.h"
#include "flight/full/components.h"
#include "sim/plane/plane_frame.h"
#include "sim/plane/plane_math.h"
#include "tests/sim/plane_fixture.h"
#include "tests/support/id_printing.h"

namespace {

using kelvo_test::PlaneFixture;

class FullModelTest : public PlaneFixture {
 protected:
  // Level, nose north, `altitude` ft up, still, gear up, full fuel.
  CPlaneObject* Still(AircraftTypeCode typeCode, float altitude) {
    CPlaneObject* p = MakePlane();
    p->nAircraftType = typeCode;
    delete p->pFlightModel;
    p->pFlightModel = MakeFlightModel(p);  // the class, with its constant block
    p->SetOrientation(0, 0, 0);
    MoveTo(*p, 0, 0, -altitude);
    p->vVelocity = p->vBodyVelocity = p->vRates = p->vBodyAccel = {0, 0, 0};
    p->fAirDensity = CPlaneObject::AirDensity(altitude);
    p->fDynPressure = p->fMach = 0;
    p->fThrottle = 1;
    p->fGear = p->fBrakes = p->fFlaps = 0;
    p->fPitchCmd = p->fRollCmd = p->fYawCmd = 0;
    p->fFuel = 500;
    p->fExtFuel = 0;
    p->bOnGround = 0;
    p->bOverCarrier = 0;
    p->bEmergencyPower = 1;
    p->fControlMode = 3;
    p->fAutopilot = 0;
    return p;
  }

  // The worked state of the F-86 tables, on the class of the type code.
  CPlaneObject* WorkedF86(AircraftTypeCode typeCode = kF86TypeCode) {
    CPlaneObject* p = Still(typeCode, 10000);
    p->vBodyVelocity = {600, 10, 30};
    p->vRates = {0.1f, 0.05f, -0.02f};
    p->fAirDensity = 0.002f;
    p->fMach = 0.6f;
    p->fRollCmd = 0.3f;
    p->fFlaps = 0.5f;
    p->fPitchCmd = 0.2f;
    p->fYawCmd = 0.2f;
    p->vVelocity = {600, 0, 0};
    p->fSpeed = 600;
    p->fPitchLoopElevator = 0;
    return p;
  }
};

// Four significant digits of the larger of the two vectors' components.
void ExpectNear4(const Vec3& got, const Vec3& want, const std::string& what) {
  const float scale = std::fmax(std::fabs(want.x), std::fmax(std::fabs(want.y), std::fabs(want.z)));
  const float each[3][2] = {{got.x, want.x}, {got.y, want.y}, {got.z, want.z}};
  for (const auto& [g, w] : each) {
    const float digits = std::fmax(std::fabs(w) * 5e-4f, scale * 5e-5f);
    EXPECT_NEAR(g, w, digits) << what;
  }
}

// The F-86 rows are the tables' own worked state; the F-51 rows are the
// same inputs through the panel steps by hand with the F-51's constants (its
// right outer panel flat, the left one at 7.5 degrees; 50 degrees of flap;
// the inner-panel fade at its own 65 lb/ft^2; the laminar zero-lift drag).
TEST_F(FullModelTest, WorkedStateReproducesEveryPanelTailAndFin) {
  using Component = ComponentOutput (*)(const Surfaces&, CPlaneObject&);
  const Component rightOuter = [](const Surfaces& s, CPlaneObject& p) { return WingPanelForces(s.rightOuter, p); };
  const Component leftOuter = [](const Surfaces& s, CPlaneObject& p) { return WingPanelForces(s.leftOuter, p); };
  const Component rightInner = [](const Surfaces& s, CPlaneObject& p) { return WingPanelForces(s.rightInner, p); };
  const Component leftInner = [](const Surfaces& s, CPlaneObject& p) { return WingPanelForces(s.leftInner, p); };
  const Component tail = [](const Surfaces& s, CPlaneObject& p) { return TailplaneForces(s.tail, p); };
  const Component fin = [](const Surfaces& s, CPlaneObject& p) { return FinForces(s.fin, p); };
  struct Row {
    const char* what;
    AircraftTypeCode typeCode;
    Component run;
    Vec3 force, moment;
  };
  const Row rows[] = {
      {"F-86 right outer", kF86TypeCode, rightOuter, {-20.44f, -71.89f, -1299}, {-51190, -216.1f, 817.4f}},
      {"F-86 left outer", kF86TypeCode, leftOuter, {66.60f, 378.2f, -7049}, {277800, -1552, 2541}},
      {"F-86 right inner", kF86TypeCode, rightInner, {-116.1f, -1353, -24510}, {-286300, -2378, 1488}},
      {"F-86 left inner", kF86TypeCode, leftInner, {-125.5f, 1267, -23740}, {277300, -2294, -1588}},
      {"F-86 tailplane", kF86TypeCode, tail, {-13.38f, -0.0122f, 252.9f}, {0, 6758, 0.3259f}},
      {"F-86 fin", kF86TypeCode, fin, {-1.853f, -837.5f, -0.7904f}, {-4011, -21.57f, 32260}},
      {"F-51 right outer", kF51TypeCode, rightOuter, {84.50f, -1.190f, -3121}, {-49130, -383.1f, -1330}},
      {"F-51 left outer", kF51TypeCode, leftOuter, {159.9f, 1002, -7648}, {121200, -899.2f, 2417}},
      {"F-51 right inner", kF51TypeCode, rightInner, {-2041, -2051, -15360}, {-100000, 178.8f, 13270}},
      {"F-51 left inner", kF51TypeCode, leftInner, {-1993, 1905, -14950}, {97250, 179.2f, -12940}},
  };
  for (const Row& row : rows) {
    CPlaneObject* p = WorkedF86(row.typeCode);
    const ComponentOutput out = row.run(FullModelConstants(row.typeCode)->surfaces, *p);
    ExpectNear4(out.force, row.force, std::string(row.what) + " force");
    ExpectNear4(out.moment, row.moment, std::string(row.what) + " moment");
  }
  CPlaneObject* p = WorkedF86();
  TailplaneForces(CF86FlightModel::Full().surfaces.tail, *p);
  // The tables' worked state gives 0.01773 with the loop's gravity at 32.17;
  // with the one gravity of core/units.h (32.17405) the loop asks 0.01774.
  EXPECT_NEAR(p->fPitchLoopElevator, 0.01774f, 0.000005f);
}

// Wings level without sideslip at 20,000 ft and 580 ft/s, 1.5 degrees
// nose up, controls centred: the seven components of every full class add
// to no rolling moment and no side force, but for the F-51's airframe. Its
// flat right outer panel lifts straight up while the left one's lift leans
// 7.5 degrees inboard: 201.7 ft lbf to the left (35,633 against 35,432) and
// 294.1 lbf of side force to the right, which in flight sideslips it to the
// right, and its dihedral then rolls it left.
TEST_F(FullModelTest, LevelFlightRollsOnlyTheF51Airframe) {
  struct Case {
    const char* what;
    AircraftTypeCode typeCode;
    float rollingMoment, sideForce;
  };
  const Case cases[] = {
      {"F-86", kF86TypeCode, 0, 0},         {"MiG-15", kMig15TypeCode, 0, 0}, {"MiG-15UTI", kMig15UtiTypeCode, 0, 0},          {"F-80", kF80TypeCode, 0, 0},
      {"T-33", kT33TypeCode, 0, 0},        {"Yak-9", kYak9TypeCode, 0, 0},  {"T-6", kT6TypeCode, 0, 0},                {"Yak-18", kYak18TypeCode, 0, 0},
      {"F-51", kF51TypeCode, -201.7f, 294.1f}, {"OE-1", kOE1TypeCode, -201.7f, 294.1f},
  };
  const float alpha = 1.5f * 0.01745329f;
  for (const Case& c : cases) {
    CPlaneObject* p = Still(c.typeCode, 20000);
    p->vVelocity = p->vBodyVelocity = {580 * std::cos(alpha), 0, 580 * std::sin(alpha)};
    p->fSpeed = 580;
    p->fAirDensity = 0.001267f;
    p->fMach = 0.5593f;
    p->fDynPressure = 0.5f * 0.001267f * 580 * 580;
    p->vForce = p->vMoment = {0, 0, 0};
    AddFullForces(*FullModelConstants(c.typeCode), *p);
    EXPECT_NEAR(p->vMoment.x, c.rollingMoment, 0.5f) << c.what;
    EXPECT_NEAR(p->vForce.y, c.sideForce, 0.2f) << c.what;
  }
}

TEST_F(FullModelTest, AiFlownPlaneGetsExactlyTheSingleBodyForces) {
  CPlaneObject* p = WorkedF86();
  p->fControlMode = 0;
  p->fDynPressure = 360;
  p->fMass = 300;
  p->vInertia = {5, 6, 7};
  p->vForce = p->vMoment = {0, 0, 0};
  p->fPitchLoopElevator = 0.4f;
  CPlaneObject* twin = WorkedF86();
  twin->vForce = twin->vMoment = {0, 0, 0};
  twin->fControlMode = 0;
  twin->fDynPressure = 360;
  twin->fMass = 300;
  twin->vInertia = {5, 6, 7};
  AddBodyForces(CF86FlightModel::Body(), *twin);
  p->pFlightModel->ComputeForces(p);
  EXPECT_EQ(p->vForce.x, twin->vForce.x);
  EXPECT_EQ(p->vForce.z, twin->vForce.z);
  EXPECT_EQ(p->vMoment.y, twin->vMoment.y);
  EXPECT_EQ(p->fMass, 300);
  EXPECT_EQ(p->vInertia.z, 7);
  EXPECT_EQ(p->fPitchLoopElevator, 0.4f);
}

TEST_F(FullModelTest, HumanFlownPlaneAtRestGetsOnlyThrustFromTheComponents) {
  CPlaneObject* p = Still(kF86TypeCode, 10000);
  p->vForce = p->vMoment = {0, 0, 0};
  p->fMass = 293;
  p->pFlightModel->ComputeForces(p);
  // Standing still, the F-86 makes its 5200 lb of static thrust; no
  // surface has wind to work with.
  EXPECT_NEAR(p->vForce.x, (-0.1415f * 10000 + 4900) + 300, 0.5f);
  EXPECT_NEAR(p->vForce.y, 0, 1e-3f);
  EXPECT_NEAR(p->vForce.z, 0, 1e-3f);
  EXPECT_EQ(p->fBaseMass, 293);
  EXPECT_EQ(p->fAlpha, 0);
}

TEST_F(FullModelTest, PowerplantThrustRules) {
  struct Case {
    const char* what;
    AircraftTypeCode typeCode;
    float altitude, fuel, thrust;
  };
  const Case cases[] = {
      {"F-86 at sea level", kF86TypeCode, 0, 500, 5200},
      {"MiG-15 at sea level", kMig15TypeCode, 0, 500, 3200},
      {"F-51 just below its ceiling", kF51TypeCode, 29999, 500, (4000 - 0.0286f * 29999) * 550 / 100},
      {"F-51 at its ceiling", kF51TypeCode, 30000, 500, 0},
      {"F-86 out of fuel", kF86TypeCode, 0, 0.5f, 0},
      // Its single-body engine's static thrust, 4500 + 500 lb: with 500 lb
      // more the full model outclimbed its twin by 11 %.
      {"F-80 at sea level", kF80TypeCode, 0, 500, 5000},
  };
  for (const Case& c : cases) {
    CPlaneObject* p = Still(c.typeCode, c.altitude);
    p->fFuel = c.fuel;
    const ComponentOutput out = PowerplantForces(FullModelConstants(c.typeCode)->power, *p);
    EXPECT_NEAR(out.force.x, c.thrust, 1.0f) << c.what;
    if (c.fuel < 1) {
      EXPECT_EQ(p->bEmergencyPower, 0) << c.what;
    }
  }
}

// Mended: the pitch loop's demanded rate divides by the last frame's speed,
// which is 0 at rest; the elevator runs to its limit instead of becoming a
// value that is not a number.
TEST_F(FullModelTest, PitchLoopAtRestRunsToItsLimitWithoutDividingByZero) {
  CPlaneObject* p = Still(kF86TypeCode, 0);
  p->fSpeed = 0;
  const Tailplane& tail = CF86FlightModel::Full().surfaces.tail;
  for (int i = 0; i < 3; ++i) {
    const ComponentOutput out = TailplaneForces(tail, *p);
    EXPECT_TRUE(std::isfinite(out.force.z));
  }
  EXPECT_EQ(std::fabs(p->fPitchLoopElevator), 1.0f);
}

// Mended: one step fed a value that is not a number leaves no such value in
// the pitch loop, the struts or the plane's sums.
TEST_F(FullModelTest, ValueThatIsNotANumberNeverSticksInAState) {
  CPlaneObject* p = Still(kF86TypeCode, 0);
  p->fGear = 1;
  p->fPitchLoopElevator = 0.25f;
  p->fSpeed = std::nanf("");
  p->vForce = p->vMoment = {0, 0, 0};
  p->vBodyVelocity.x = std::nanf("");
  p->pFlightModel->ComputeForces(p);
  EXPECT_EQ(p->fPitchLoopElevator, 0.25f);
  EXPECT_TRUE(std::isfinite(p->fGear1Value) && std::isfinite(p->fGear2Value) && std::isfinite(p->fThirdStrut));
  EXPECT_TRUE(std::isfinite(p->vForce.x) && std::isfinite(p->vForce.z) && std::isfinite(p->vMoment.y));
}

// Mended: a strut springing back faster than its spring pushes would give a
// negative force along the normal, pulling the aircraft into the ground.
TEST_F(FullModelTest, StrutSpringingBackNeverPullsTheAircraftDown) {
  CPlaneObject* p = Still(kF86TypeCode, 0);
  p->fGear = 1;
  // Every wheel's rest point 0.01 ft below the surface, each strut 0.3 ft
  // short of its rest length: it extends at its rate limit.
  MoveTo(*p, 0, 0, -(p->vLeftMainWheel.z + p->fGearRest) + 0.01f);
  p->fGear1Value = p->fGear2Value = p->fGearRest - 0.3f;
  p->vThirdWheel.z = p->vLeftMainWheel.z + p->fGearRest - p->fThirdGearLength;
  p->fThirdStrut = p->fThirdGearLength - 0.3f;
  ComponentOutput out;
  UndercarriageForces(CF86FlightModel::Full().power, *p, 0, {0, 0, 0}, out);
  EXPECT_EQ(p->bOnGround, 3);
  EXPECT_LE(out.force.z, 0.0f);
}

// Each touching wheel brakes against the motion by its share of the base
// weight: the brake factor times the brake setting plus a rolling share,
// capped per wheel; the left main wheel loses it with the nose down, the
// T-6's right main wheel with the nose not above the horizon.
TEST_F(FullModelTest, EachWheelBrakesByTheBrakeSettingAndItsFrictionRule) {
  constexpr float kRoll = 0.0001f;  // the rolling share at 1 ft/s
  const struct {
    AircraftTypeCode code;
    const Powerplant* power;
    float pitch, brakes;
    float left, right, third;  // each wheel's friction share of the weight
    const char* what;
  } cases[] = {
      {kF86TypeCode, &CF86FlightModel::Full().power, 0, 0, kRoll, kRoll, kRoll, "released: rolling only"},
      {kF86TypeCode, &CF86FlightModel::Full().power, 0, 0.5f, 0.05f + kRoll, 0.05f + kRoll, 0.05f + kRoll, "half brakes"},
      {kF86TypeCode, &CF86FlightModel::Full().power, 0, 1, 0.1f + kRoll, 0.1f + kRoll, 0.1f + kRoll, "full brakes"},
      {kF86TypeCode, &CF86FlightModel::Full().power, -0.11f, 1, 0, 0.1f + kRoll, 0.1f + kRoll, "nose 6 degrees down"},
      {kF86TypeCode, &CF86FlightModel::Full().power, -0.09f, 1, 0.1f + kRoll, 0.1f + kRoll, 0.1f + kRoll, "nose 5 degrees down"},
      {kF51TypeCode, &CF51FlightModel::Full().power, 0, 1, 0.4f, 0.4f, 0.2f, "F-51: capped"},
      {kT6TypeCode, &CT6FlightModel::Full().power, 0, 1, 0.1f + kRoll, 0, 0.1f + kRoll, "T-6, nose level"},
      {kT6TypeCode, &CT6FlightModel::Full().power, 0.05f, 1, 0.1f + kRoll, 0.1f + kRoll, 0.1f + kRoll, "T-6, nose up"},
  };
  constexpr float kBaseMass = 400;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    CPlaneObject* p = Still(c.code, 0);
    p->SetOrientation(0, c.pitch, 0);
    MoveTo(*p, 0, 0, 5);  // every wheel's rest point below the surface
    p->fGear = 1;
    p->fBrakes = c.brakes;
    p->fBaseMass = kBaseMass;
    p->vVelocity = {1, 0, 0};  // rolling north at 1 ft/s
    ComponentOutput out;
    UndercarriageForces(*c.power, *p, 0, {0, 0, 0}, out);
    ASSERT_EQ(p->bOnGround, 3);
    // The struts push along the upward normal; only friction acts north.
    const Vec3 world = plane_math::ToWorld(p->mOrient, out.force);
    const float shares = c.left + c.right + c.third;
    EXPECT_NEAR(world.x, -shares * kBaseMass * kGravity, 1e-3f * kBaseMass);
  }
}

// Mended: the gear's drag came only with the wheel step, which a climb
// faster than 20 ft/s skips; a lowered gear now drags in a climb too.
TEST_F(FullModelTest, LoweredGearDragsInAClimb) {
  const Powerplant& power = CF86FlightModel::Full().power;
  float drag[2];
  for (int gear = 0; gear < 2; ++gear) {
    CPlaneObject* p = Still(kF86TypeCode, 10000);
    p->vVelocity = p->vBodyVelocity = {300, 0, -50};
    p->fGear = float(gear);
    drag[gear] = PowerplantForces(power, *p).force.x;
  }
  const float q = 0.5f * CPlaneObject::AirDensity(10000) * (300 * 300 + 50 * 50);
  EXPECT_NEAR(drag[0] - drag[1], 7 * q * 300 / std::sqrt(300.0f * 300 + 50 * 50), 0.5f);
}

// Each full class let go just clear of the runway, brakes on and throttle
// closed, comes to rest on its three wheels with every strut inside its
// stroke.
TEST_F(FullModelTest, EveryFullClassSettlesOnItsWheelsInsideItsStrokes) {
  for (AircraftTypeCode code : {kF86TypeCode, kF51TypeCode, kF80TypeCode, kMig15TypeCode, kYak9TypeCode, kT6TypeCode, kT33TypeCode}) {
    CPlaneObject* p = Still(code, 0);
    MoveTo(*p, 0, 0, -(p->vLeftMainWheel.z + p->fGearRest) - 0.5);
    p->fGear = 1;
    p->fBrakes = 1;
    p->fThrottle = 0;
    p->bHuman = 0;
    PlaneFrame frame;
    for (int i = 0; i < 20 * 60; ++i) {
      p->fFuel = 0.5f;  // engine out: no idle thrust to creep on
      p->fExtFuel = 0;
      RunStep(*p, frame, kSubStep);
    }
    EXPECT_EQ(p->bOnGround, 3) << code;
    EXPECT_LT(Vec3Length(p->vVelocity), 0.5f) << code;
    for (const float strut : {p->fGear1Value, p->fGear2Value}) {
      EXPECT_GT(strut, 0) << code;
      EXPECT_LT(strut, p->fGearRest) << code;
    }
    EXPECT_GT(p->fThirdStrut, 0) << code;
    EXPECT_LT(p->fThirdStrut, p->fThirdGearLength) << code;
  }
}

// A wing panel's drag coefficient at zero lift: its zero-lift rule, plus
// one unit per unit of Mach number above 0.7734 on a jet's wing. The swept
// panels of the F-86 and MiG-15 had no rise and carried the F-86 past
// Mach 1 in level flight.
TEST_F(FullModelTest, JetPanelsDragMoreAboveTheirCriticalMach) {
  struct Case {
    const char* what;
    AircraftTypeCode typeCode;
    const WingPanel& (*panel)(const Surfaces&);
    float mach, cd0;
  };
  const auto outer = [](const Surfaces& s) -> const WingPanel& { return s.rightOuter; };
  const auto inner = [](const Surfaces& s) -> const WingPanel& { return s.leftInner; };
  const Case cases[] = {
      {"F-86 outer below", kF86TypeCode, outer, 0.7f, 0.006f},
      {"F-86 outer above", kF86TypeCode, outer, 0.9f, 0.006f + 0.1266f},
      {"MiG-15 inner above", kMig15TypeCode, inner, 0.85f, 0.006f + 0.0766f},
      {"T-33 outer above", kT33TypeCode, outer, 0.85f, 0.007f + 0.0766f},
      {"F-51 outer, a propeller wing", kF51TypeCode, outer, 0.9f, 0.005f},
      {"T-6 inner, a propeller wing", kT6TypeCode, inner, 0.9f, 0.006f},
  };
  for (const Case& c : cases) {
    const WingPanel& panel = c.panel(FullModelConstants(c.typeCode)->surfaces);
    CPlaneObject* p = Still(c.typeCode, 0);
    // The angle of attack at which the undeflected panel lifts nothing.
    const bool isOuter = panel.kind == PanelKind::Outer;
    const float slope = 0.50497f * c.mach + panel.liftSlope;
    const float alpha = -0.03491f - (isOuter ? -0.02518f : 0.0644f) / slope;
    const float dip = std::asin(std::sin(alpha) / std::cos(panel.dihedral * 0.01745329f));
    p->vBodyVelocity = {600 * std::cos(dip), 0, 600 * std::sin(dip)};
    p->fAirDensity = 0.002f;
    p->fMach = c.mach;
    const float q = 0.5f * 0.002f * 600 * 600;
    const ComponentOutput out = WingPanelForces(panel, *p);
    EXPECT_NEAR(Vec3Length(out.force) / (q * panel.area), c.cd0, 2e-5f) << c.what;
  }
}

// One airframe drags alike on both models: every full class's fuselage has
// at least its single-body build-up's body drag area. The F-86, F-80, T-33
// and T-6 had far less and outclimbed their twins by 12 to 40 %.
TEST_F(FullModelTest, FuselageDragsAtLeastAsTheSingleBodyDoes) {
  for (AircraftTypeCode code : {kF86TypeCode, kF51TypeCode, kF80TypeCode, kMig15TypeCode, kYak9TypeCode, kT6TypeCode, kT33TypeCode}) {
    const Powerplant& power = FullModelConstants(code)->power;
    float force[2];
    for (int i = 0; i < 2; ++i) {
      CPlaneObject* p = Still(code, 0);
      p->vVelocity = p->vBodyVelocity = {400, 0, 0};
      p->fDynPressure = i == 0 ? 100.0f : 200.0f;
      force[i] = PowerplantForces(power, *p).force.x;
    }
    // Only the fuselage's drag reads the plane's dynamic pressure.
    EXPECT_GE((force[0] - force[1]) / 100, SingleBodyConstants(code)->bodyArea - 1e-4f) << code;
  }
}

}  // namespace
