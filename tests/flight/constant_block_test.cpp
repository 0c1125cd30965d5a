// The aircraft constant blocks: the type table's classes, the values the
// constructors write, the model parts they register for propellers and
// stores (never past the points, never on another store's key), the guns,
// and the stores' mass as the frame step presets it.

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <typeinfo>
#include <vector>

#include "flight/aircraft/flight_models.h"
#include "flight/default_flight_model.h"
#include "flight/flight_model_table.h"
#include "flight/test_track_model.h"
#include "render/model/model_instance.h"
#include "sim/plane/plane_frame.h"
#include "tests/sim/plane_fixture.h"
#include "tests/support/id_printing.h"

namespace {

using kelvo_test::PlaneFixture;

// Building a flight model writes the aircraft's constants onto the plane, so the tests set the
// plane's inputs, call Build and read the plane afterwards; the returned model can be dropped at
// once. Builds within one test share the plane, and what a class doesn't write keeps its earlier
// value.
class ConstantBlockTest : public PlaneFixture {
 protected:
  std::unique_ptr<CFlightModel> Build(AircraftTypeCode typeCode) {
    plane->nAircraftType = typeCode;
    return std::unique_ptr<CFlightModel>(MakeFlightModel(plane));
  }
  // Offset of each registered part, by key.
  std::map<int32_t, Vec3> Parts() const {
    // A key registered twice leaves one entry here, the later offset. The map's ascending order is
    // what the key lists below are compared in.
    std::map<int32_t, Vec3> parts;
    for (const ModelPart& part : plane->pModel->parts)
      parts[part.key] = {part.offset[0], part.offset[1], part.offset[2]};
    return parts;
  }
  CPlaneObject* plane = MakePlane();
};

// Several codes share a class: the F-94 gets the F9F's, the Yak-18 the T-6's and the OE-1 the
// F-51's. Code 99 and kNoTypeCode must still yield a model, the default one.
TEST_F(ConstantBlockTest, TypeTableChoosesTheClass) {
  const struct {
    AircraftTypeCode code;
    const std::type_info& type;
  } cases[] = {
      {kF86TypeCode, typeid(CF86FlightModel)},      {kF51TypeCode, typeid(CF51FlightModel)},      {kF9FTypeCode, typeid(CF9FFlightModel)},
      {kF94TypeCode, typeid(CF9FFlightModel)},      {kB29TypeCode, typeid(CB29FlightModel)},     {kF86bTypeCode, typeid(CF86bFlightModel)},
      {kT6TypeCode, typeid(CT6FlightModel)},      {kYak18TypeCode, typeid(CT6FlightModel)},      {kTestTrackTypeCode, typeid(CTestTrackModel)},
      {kOE1TypeCode, typeid(CF51FlightModel)},     {kTu2TypeCode, typeid(CTu2FlightModel)},     {kT33TypeCode, typeid(CT33FlightModel)},
      {kMig15UtiTypeCode, typeid(CMig15FlightModel)},   {kDefaultTypeCode, typeid(CDefaultFlightModel)}, {static_cast<AircraftTypeCode>(99), typeid(CDefaultFlightModel)},
      {kNoTypeCode, typeid(CDefaultFlightModel)},
  };
  for (const auto& c : cases) {
    const std::unique_ptr<CFlightModel> model = Build(c.code);
    const CFlightModel& made = *model;
    EXPECT_EQ(typeid(made), c.type) << c.code;
  }
}

// The refA column is read back from fWindSpeed, and hit holds half sizes. One flow value must
// reach both fuel flow fields, and stationLead both ApGains[19] and fStationLead.
TEST_F(ConstantBlockTest, EveryTypeWritesItsOwnBlock) {
  const struct {
    AircraftTypeCode code;
    float view;
    int32_t jet, props;
    float refA, cruise, flow, gearRest, gearHeight;
    Vec3 hit;
    int32_t guns, rounds;
    float apLead, stationLead, steerLead;
  } cases[] = {
      {kF86TypeCode, 160, 1, 1, 927, 481, 0.55f, 6.5f, 1, {19, 19, 8}, 3, 6, 8, 5, 9},
      {kF51TypeCode, 130, 0, 1, 558, 469, 0.19f, 6.5f, 1, {30, 30, 8}, 3, 6, 6, 10, 5},
      {kB29TypeCode, 325, 0, 4, 600, 400, 0.2f, 3.5f, 1, {80, 100, 20}, 3, 3, 6, 10, 5},
      {kC54TypeCode, 325, 0, 4, 600, 297, 0.2f, 6.5f, 7.5f, {30, 30, 8}, 0, 3, 6, 10, 5},
      {kC119TypeCode, 320, 0, 2, 450, 293, 0.2f, 7.5f, 1, {30, 30, 8}, 0, 3, 6, 10, 5},
      {kF86bTypeCode, 150, 0, 1, 600, 283, 0.2f, 3.5f, 1, {30, 30, 8}, 0, 3, 6, 10, 5},
      {kRB45TypeCode, 275, 1, 1, 600, 591, 3.5f, 3.5f, 1, {30, 30, 8}, 2, 5, 6, 10, 5},
      {kT6TypeCode, 150, 0, 1, 500, 249, 0.067f, 5.1f, 3.5f, {30, 30, 8}, 1, 6, 6, 10, 5},
      {kT33TypeCode, 150, 1, 1, 871, 642, 0.989f, 4.5f, 1, {19, 19, 8}, 6, 6, 8, 5, 10},
  };
  for (const auto& c : cases) {
    // The previous row leaves its count behind, such as 4 from the B-29. Starting from 1 keeps a
    // neighbour's number out of this row's check.
    plane->NumProps = 1;
    Build(c.code);
    EXPECT_EQ(plane->fViewDistance, c.view) << c.code;
    EXPECT_EQ(plane->bJet, c.jet) << c.code;
    EXPECT_EQ(plane->NumProps, c.props) << c.code;
    EXPECT_EQ(plane->fWindSpeed, c.refA) << c.code;
    EXPECT_EQ(plane->fCruiseSpeed, c.cruise) << c.code;
    EXPECT_EQ(plane->fFuelFlow, c.flow) << c.code;
    EXPECT_EQ(plane->fFuelFlowHigh, c.flow) << c.code;
    EXPECT_EQ(plane->fGearRest, c.gearRest) << c.code;
    EXPECT_EQ(plane->fGearHeight, c.gearHeight) << c.code;
    EXPECT_EQ(plane->vHalfSize.x, c.hit.x) << c.code;
    EXPECT_EQ(plane->vHalfSize.y, c.hit.y) << c.code;
    EXPECT_EQ(plane->vHalfSize.z, c.hit.z) << c.code;
    EXPECT_EQ(plane->NumGuns, c.guns) << c.code;
    EXPECT_EQ(plane->RoundsPerShot, c.rounds) << c.code;
    EXPECT_EQ(plane->ApGains[0], c.apLead) << c.code;
    EXPECT_EQ(plane->ApGains[19], c.stationLead) << c.code;
    EXPECT_EQ(plane->fStationLead, c.stationLead) << c.code;
    EXPECT_EQ(plane->fSteerLead, c.steerLead) << c.code;
    EXPECT_EQ(plane->fRollDampQHigh, 150) << c.code;
  }
}

TEST_F(ConstantBlockTest, FlightModelGainsReplaceTheAIPilots) {
  for (AircraftTypeCode code : {kF86TypeCode, kT6TypeCode}) {
    // 42 matches none of the expected gains, so one the constructor failed to write would show.
    plane->fHoldKz = plane->fHoldKvz = plane->fHoldKpitchRate = 42;
    Build(code);
    EXPECT_EQ(plane->fHoldKz, code == kT6TypeCode ? 0.0006f : 0.0015f);
    EXPECT_EQ(plane->fHoldKvz, code == kT6TypeCode ? 0.1f : 0.015f);
    EXPECT_EQ(plane->fHoldKpitchRate, code == kT6TypeCode ? 2.0f : 1.0f);
  }
}

TEST_F(ConstantBlockTest, PropellerPartsOnlyWhenShown) {
  context.Detail[2] = 1;
  Build(kB29TypeCode);
  std::map<int32_t, Vec3> parts = Parts();
  for (int32_t key = 96; key < 100; ++key) EXPECT_EQ(parts.count(key), 1u) << key;
  EXPECT_EQ(parts[96].y, -31.06f);
  EXPECT_EQ(parts[99].y, 31.06f);

  // Cleared so that whatever Parts() finds next comes from the second build alone.
  plane->pModel->parts.clear();
  context.Detail[2] = 0;
  Build(kB29TypeCode);
  EXPECT_TRUE(Parts().empty());
  EXPECT_EQ(plane->vPropHub[1].y, -13.84f);
}

// On the B-26 external tanks take keys 30 and 31, napalm 32 and 33, and bombs 34 onward; the
// F-51's rockets take 20 to 29. Counts are held at the points: 30 bombs give the ten keys 34 to
// 43, and 4 napalm tanks give only two.
TEST_F(ConstantBlockTest, StorePartsFollowTheirCounts) {
  const struct {
    const char* what;
    AircraftTypeCode code;
    int32_t rockets, bombs, napalm;
    float extFuel;
    std::vector<int32_t> keys;
  } cases[] = {
      {"nothing carried", kF86TypeCode, 0, 0, 0, 0, {}},
      {"eight rockets", kF51TypeCode, 8, 0, 0, 0, {20, 21, 22, 23, 24, 25, 26, 27}},
      {"more rockets than rails", kF51TypeCode, 40, 0, 0, 0, {20, 21, 22, 23, 24, 25, 26, 27, 28, 29}},
      {"a negative count", kF51TypeCode, -3, -1, -2, 0, {}},
      {"two bombs and tanks", kB26TypeCode, 0, 2, 0, 100, {30, 31, 34, 35}},
      {"four napalm tanks keep off the bomb keys", kB26TypeCode, 0, 0, 4, 0, {32, 33}},
      {"napalm beside every bomb point", kB26TypeCode, 0, 30, 4, 0, {32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43}},
  };
  for (const auto& c : cases) {
    plane->pModel->parts.clear();
    // A row without external fuel must not inherit the 2 tanks of an earlier row.
    plane->nDropTanks = 0;
    // Counts and fuel go in before Build, because the constructor reads them to decide which parts
    // to register.
    plane->nRockets = c.rockets;
    plane->nBombs = c.bombs;
    plane->nNapalm = c.napalm;
    plane->fExtFuel = c.extFuel;
    // Propeller parts are switched off, or their keys from 96 up would join the store keys
    // compared below.
    context.Detail[2] = 0;
    Build(c.code);
    std::vector<int32_t> keys;
    for (const auto& [key, offset] : Parts()) keys.push_back(key);
    EXPECT_EQ(keys, c.keys) << c.what;
    EXPECT_EQ(plane->nDropTanks, c.extFuel > 0 ? 2 : 0) << c.what;
  }
}

// Even keys are the left rails and odd keys the right ones, as the signs of y show. The F-86's
// first left rail is 10.5 ft out and its partner 10.5 + 0.7 = 11.2 ft, while the F4U's first pair
// is even at 10 ft.
TEST_F(ConstantBlockTest, StorePointsOfTheClasses) {
  plane->nRockets = 4;
  Build(kF86TypeCode);  // F-86: right rails 0.7 ft further out
  std::map<int32_t, Vec3> parts = Parts();
  EXPECT_EQ(parts[20].x, -2.75f);
  EXPECT_EQ(parts[20].y, -10.5f);
  EXPECT_EQ(parts[21].y, 11.2f);
  EXPECT_NEAR(parts[23].y, 12.6f, 1e-5);
  EXPECT_NEAR(parts[23].z, 2.05f, 1e-5);
  plane = MakePlane();  // a fresh plane: the F4U keeps the plane's own rails
  plane->nRockets = 4;
  Build(kF4UTypeCode);
  parts = Parts();
  EXPECT_EQ(parts[20].y, -10);
  EXPECT_EQ(parts[21].y, 10);
  EXPECT_EQ(parts[22].y, -14);
  EXPECT_EQ(parts[23].z, 2);
  Build(kF9FTypeCode);
  EXPECT_EQ(plane->vBombPoints[1].x, 5);
  EXPECT_EQ(plane->vBombPoints[1].y, 6.5f);
  Build(kMig15TypeCode);
  EXPECT_EQ(plane->vTankPoints[0].x, 3);
  EXPECT_EQ(plane->vTankPoints[1].y, 8.5f);
}

TEST_F(ConstantBlockTest, GunStations) {
  Build(kF86TypeCode);
  // The aim has components of size 800, 2.5 and 40, scaled to unit length. The length is about
  // 801.0, so x comes to about 0.9987 and y to 0.0031; guns 0 and 1 mirror each other in y.
  const float length = std::sqrt(800.0f * 800 + 2.5f * 2.5f + 40 * 40);
  EXPECT_NEAR(plane->vGunDir[0].x, 800 / length, 1e-6);
  EXPECT_NEAR(plane->vGunDir[0].y, 2.5f / length, 1e-6);
  EXPECT_NEAR(plane->vGunDir[1].y, -2.5f / length, 1e-6);
  EXPECT_EQ(plane->vGunPos[2].z, 3.5f);

  Build(kB29TypeCode);
  EXPECT_EQ(plane->GunType[0], 115);
  EXPECT_EQ(plane->GunType[1], 0);
  const float cones[3] = {0.866f, 0.866f, 0.34f};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(plane->bTurretGun[i], 1) << i;
    EXPECT_EQ(plane->fTurretCone[i], cones[i]) << i;
  }
  EXPECT_EQ(plane->vGunDir[0].x, -1);

  // The F-86 and B-29 built before on this plane have three guns each, so index 3 still holds its
  // default when this build starts.
  Build(kIL10TypeCode);  // four stations, three written: the fourth keeps the default
  EXPECT_EQ(plane->NumGuns, 4);
  EXPECT_EQ(plane->GunType[2], 0);
  EXPECT_EQ(plane->GunType[3], 0);
  EXPECT_EQ(plane->vGunPos[3].x, 50);
  EXPECT_EQ(plane->vGunPos[3].z, -2);
}

// A flight model that keeps what it finds on entry.
struct EntryRecorder : CFlightModel {
  // Copies the mass and force the step has already put on the plane and adds none of its own, so
  // the presets can be checked apart from a real model's forces.
  void ComputeForces(CPlaneObject* plane) override {
    mass = plane->fMass;
    force = plane->vForce;
  }
  float mass = 0;
  Vec3 force{};
};

// The sums come from figures per store: a rocket has 125 lb and 0.2 of area, a bomb 500 lb and
// 0.5, a napalm tank 600 lb and 0.5. In the third row 12, 11 and 5 are held at 10, 10 and 4, so
// the mass counts four napalm tanks where the B-26 above registers parts for two.
TEST_F(ConstantBlockTest, StoreMassAndDragOnEntry) {
  const struct {
    const char* what;
    int32_t rockets, bombs, napalm;
    float pounds, area;
  } cases[] = {
      {"two bombs", 0, 2, 0, 1000, 1.0f},
      {"rockets and napalm", 4, 0, 2, 500 + 1200, 0.8f + 1.0f},
      {"counts past the points are held at them", 12, 11, 5, 1250 + 5000 + 2400, 2 + 5 + 2},
      {"negative counts carry nothing", -5, -1, -7, 0, 0},
  };
  for (const auto& c : cases) {
    auto* recorder = new EntryRecorder;
    plane->pFlightModel = recorder;
    plane->nRockets = c.rockets;
    plane->nBombs = c.bombs;
    plane->nNapalm = c.napalm;
    // With ammunition and external fuel at zero, the expected mass is the base mass of 300 plus
    // the stores.
    plane->nAmmo = 0;
    plane->fExtFuel = 0;
    plane->nDropTanks = 0;
    plane->fControlMode = 0;
    plane->fBaseMass = 300;
    plane->vPosition = {0, 0, -5000};
    plane->SetOrientation(0, 0, 0);
    plane->vVelocity = plane->vBodyVelocity = {400, 0, 0};
    PlaneFrame frame;
    frame.throttle = 0.5f;
    RunStep(*plane, frame, 1.0f / 60);
    EXPECT_NEAR(recorder->mass, 300 + c.pounds * kPoundsToSlugs, 1e-3) << c.what;
    EXPECT_NEAR(recorder->force.x, -c.area * plane->fDynPressure, 1e-2) << c.what;
    // The plane must let go of the recorder before the delete, or it would be left holding a
    // dangling pointer.
    plane->pFlightModel = nullptr;
    delete recorder;
  }
}

}  // namespace
