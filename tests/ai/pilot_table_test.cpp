// Every aircraft type code builds the AI pilot class of the type table, with
// the class's tuning written over the base defaults and the plane's
// altitude-hold values set.

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <typeinfo>

#include "ai/pilot/ai_pilot_table.h"
#include "ai/pilot/pilot_classes.h"
#include "ai/tuning/tactic_weights.h"
#include "tests/sim/plane_fixture.h"
#include "tests/support/id_printing.h"

namespace {

using kelvo_test::PlaneFixture;

// Builds AI pilots by type code on one plane and compares their class, tuning, weights and
// defaults with tables of expected values. Make puts the code into the plane, because MakeAIPilot
// is given nothing else, and the returned unique_ptr owns the pilot. Building a pilot also writes
// altitude-hold values into the plane, so within a test the plane is shared by all the builds. The
// row table covers the tuning that sets classes apart, the cell table picks out single weights,
// and the last two tests compare pairs of pilots.
class PilotTableTest : public PlaneFixture {
 protected:
  std::unique_ptr<CAIPilot> Make(AircraftTypeCode typeCode) {
    plane->nAircraftType = typeCode;
    return std::unique_ptr<CAIPilot>(MakeAIPilot(plane));
  }
  // GoogleTest makes a new fixture for each test, so a test starts with its own plane, but the
  // rows inside one test reuse it.
  CPlaneObject* plane = MakePlane();
};

// One row per class: a type code of it, its class, and the values that set
// it apart.
struct ClassRow {
  AircraftTypeCode typeCode;
  // A reference is enough here, since the type_info objects that typeid yields last until the
  // program ends.
  const std::type_info& type;
  // The range reference also decides the expected range gain, which has no column of its own:
  // 50000 goes with 0.00005 and 90000 with 0.000015.
  float rangeRef, pitchIntegralGain, strikeSpeedLimit, bombLead, strikeRollDamp;
  // A zero align gain also stands for the other take-off pitch rate gain, 0.1 in place of 1.01.
  float tkoAlignGain, finalSpeed, patternRadius, patternHeight;
  int32_t landingStep;
  float breakDelay, breakInterval;
  // Points at the shared base matrix. The test counts the cells where the pilot differs from it
  // and does not expect an exact copy.
  const TacticWeights* baseWeights;
};

// The values are matched to the fields by position, and neighbouring columns are floats, so two
// swapped numbers would still compile. Several codes share a class: the T-33 gets the F-80 pilot,
// the Yak-18 the T-6 pilot and the MiG-15 UTI the MiG-15 pilot. The code 99, the default code and
// the no-type code all end up with the F-51 pilot, which is the fallback for a code without a
// class of its own.
const ClassRow kRows[] = {
    {kF86TypeCode, typeid(CF86AIPilot), 90000, 0, 400, 500, 0.001f, 5, 180, 4000, 800, -1, 5, 3, &kWeightsA},
    {kF51TypeCode, typeid(CF51AIPilot), 90000, 0, 506, 630, 0.145f, 5, 180, 4000, 800, -1, 3, 5, &kWeightsA},
    {kF9FTypeCode, typeid(CF9FAIPilot), 90000, 0, 506, 630, 0.001f, 5, 180, 4000, 800, -1, 3, 5, &kWeightsB},
    {kF80TypeCode, typeid(CF80AIPilot), 90000, 0, 250, 630, 0.001f, 5, 200, 3000, 800, -1, 5, 3, &kWeightsA},
    {kAD4TypeCode, typeid(CAD4AIPilot), 50000, 0, 450, 10000, 0.001f, 5, 180, 4000, 800, -1, 3, 5, &kWeightsB},
    {kF4UTypeCode, typeid(CF4UAIPilot), 90000, 0, 506, 630, 0.001f, 5, 180, 4000, 800, -1, 5, 3, &kWeightsA},
    {kMig15TypeCode, typeid(CMig15AIPilot), 90000, 0, 506, 630, 0.001f, 5, 180, 3000, 1200, -1, 5, 5, &kWeightsA},
    {kYak9TypeCode, typeid(CYak9AIPilot), 90000, 0, 506, 630, 0.001f, 5, 180, 4000, 800, -1, 3, 2, &kWeightsA},
    {kF82TypeCode, typeid(CF82AIPilot), 50000, 0.001f, 450, 10000, 0.001f, 0, 150, 4000, 800, -1, 5, 3, &kWeightsB},
    {kF94TypeCode, typeid(CF94AIPilot), 90000, 0, 400, 500, 0.001f, 5, 180, 4000, 800, -1, 5, 3, &kWeightsA},
    {kF84TypeCode, typeid(CF84AIPilot), 50000, 0, 450, 10000, 0.001f, 0, 220, 4000, 800, -1, 5, 3, &kWeightsB},
    {kB29TypeCode, typeid(CB29AIPilot), 90000, 0, 506, 630, 0.001f, 5, 180, 4000, 800, -1, 5, 3, &kWeightsC},
    {kB26TypeCode, typeid(CB26AIPilot), 90000, 0, 506, 630, 0.001f, 5, 180, 4000, 800, -1, 5, 3, &kWeightsC},
    {kC54TypeCode, typeid(CC54AIPilot), 90000, 0, 506, 630, 0.001f, 5, 180, 4000, 800, -1, 5, 3, &kWeightsC},
    {kC119TypeCode, typeid(CC119AIPilot), 90000, 0, 506, 630, 0.001f, 5, 180, 4000, 800, -1, 5, 3, &kWeightsC},
    {kF86bTypeCode, typeid(CF86bAIPilot), 50000, 0.001f, 450, 10000, 1, 0, 140, 4000, 800, 5, 5, 3, &kWeightsD},
    {kRB45TypeCode, typeid(CRB45AIPilot), 90000, 0, 250, 630, 0.001f, 5, 180, 4000, 800, -1, 5, 3, &kWeightsC},
    {kT6TypeCode, typeid(CT6AIPilot), 90000, 0, 450, 650, 0.05f, 5, 180, 4000, 800, -1, 3, 5, &kWeightsA},
    {kPBM5TypeCode, typeid(CPBM5AIPilot), 90000, 0, 506, 630, 0.001f, 5, 180, 4000, 800, -1, 5, 3, &kWeightsB},
    {kF3DTypeCode, typeid(CF3DAIPilot), 90000, 0, 506, 630, 0.001f, 5, 180, 4000, 800, -1, 5, 3, &kWeightsB},
    {kF2HTypeCode, typeid(CF2HAIPilot), 50000, 0, 450, 10000, 0.001f, 5, 200, 4000, 800, -1, 5, 3, &kWeightsB},
    {kTestTrackTypeCode, typeid(CF51AIPilot), 90000, 0, 506, 630, 0.145f, 5, 180, 4000, 800, -1, 3, 5, &kWeightsA},
    {kF7FTypeCode, typeid(CF7FAIPilot), 90000, 0, 506, 630, 0.001f, 5, 180, 4000, 800, -1, 3, 5, &kWeightsB},
    {kOE1TypeCode, typeid(CF51AIPilot), 90000, 0, 506, 630, 0.145f, 5, 180, 4000, 800, -1, 3, 5, &kWeightsA},
    {kLa7TypeCode, typeid(CLa7AIPilot), 90000, 0, 506, 630, 0.145f, 5, 180, 4000, 800, -1, 5, 3, &kWeightsA},
    {kIL10TypeCode, typeid(CIL10AIPilot), 90000, 0, 506, 630, 0.001f, 5, 180, 4000, 800, -1, 5, 3, &kWeightsC},
    {kPo2TypeCode, typeid(CF51AIPilot), 90000, 0, 506, 630, 0.145f, 5, 180, 4000, 800, -1, 3, 5, &kWeightsA},
    {kTu2TypeCode, typeid(CTu2AIPilot), 90000, 0, 250, 630, 0.001f, 5, 180, 4000, 800, -1, 5, 3, &kWeightsC},
    {kT33TypeCode, typeid(CF80AIPilot), 90000, 0, 250, 630, 0.001f, 5, 200, 3000, 800, -1, 5, 3, &kWeightsA},
    {kYak18TypeCode, typeid(CT6AIPilot), 90000, 0, 450, 650, 0.05f, 5, 180, 4000, 800, -1, 3, 5, &kWeightsA},
    {kMig15UtiTypeCode, typeid(CMig15AIPilot), 90000, 0, 506, 630, 0.001f, 5, 180, 3000, 1200, -1, 5, 5, &kWeightsA},
    {kDefaultTypeCode, typeid(CF51AIPilot), 90000, 0, 506, 630, 0.145f, 5, 180, 4000, 800, -1, 3, 5, &kWeightsA},
    {static_cast<AircraftTypeCode>(99), typeid(CF51AIPilot), 90000, 0, 506, 630, 0.145f, 5, 180, 4000, 800, -1, 3, 5, &kWeightsA},
    {kNoTypeCode, typeid(CF51AIPilot), 90000, 0, 506, 630, 0.145f, 5, 180, 4000, 800, -1, 3, 5, &kWeightsA},
};

// The weight cells where a class's matrix differs from its base.
int CountChangedCells(const CAIPilot& pilot, const TacticWeights& base) {
  int changed = 0;
  // Each comparison adds 0 or 1. A cell that a class rewrites with its base value therefore does
  // not count as changed.
  for (int j = 0; j < CAIPilot::kNumInputs; ++j)
    for (int c = 0; c < CAIPilot::kNumTactics; ++c) changed += pilot.fTacticWeights[j][c] != base[j][c];
  return changed;
}

TEST_F(PilotTableTest, EveryTypeCodeBuildsItsClassWithItsTuning) {
  for (const ClassRow& row : kRows) {
    // Names the type code in every failure below, as the expectations themselves do not say which
    // row they belong to.
    SCOPED_TRACE(row.typeCode);
    // The plane is reused, so without this the gains left by the row before could pass for those
    // of this build.
    plane->fHoldKz = plane->fHoldKvz = plane->fHoldKheading = 0;
    const std::unique_ptr<CAIPilot> pilot = Make(row.typeCode);
    const CAIPilot& p = *pilot;
    // Through a reference to the polymorphic base, typeid gives the class actually built. The
    // match is exact: a class derived from the expected one would fail, where a dynamic_cast would
    // accept it.
    EXPECT_EQ(typeid(p), row.type);
    EXPECT_EQ(p.fRangeRef, row.rangeRef);
    // The exact comparison of floats works because the expected values are float literals too,
    // rounded in the same way. The same holds for the other gains in this test.
    EXPECT_EQ(p.fRangeGain, row.rangeRef == 50000 ? 0.00005f : 0.000015f);
    EXPECT_EQ(p.fPitchIntegralGain, row.pitchIntegralGain);
    EXPECT_EQ(p.fStrikeSpeedLimit, row.strikeSpeedLimit);
    EXPECT_EQ(p.fBombLead, row.bombLead);
    EXPECT_EQ(p.fStrikeRollDamp, row.strikeRollDamp);
    EXPECT_EQ(p.fTkoAlignGain, row.tkoAlignGain);
    EXPECT_EQ(p.fTkoPitchRateGain, row.tkoAlignGain == 0 ? 0.1f : 1.01f);
    EXPECT_EQ(p.fFinalSpeed, row.finalSpeed);
    EXPECT_EQ(p.fPatternRadius, row.patternRadius);
    EXPECT_EQ(p.fPatternHeight, row.patternHeight);
    EXPECT_EQ(p.nLandingStep, row.landingStep);
    EXPECT_EQ(p.fBreakDelay, row.breakDelay);
    EXPECT_EQ(p.fBreakInterval, row.breakInterval);
    // From here to the take-off pitch gain the values are the same for all the rows, so they are
    // written here and not in the table.
    EXPECT_EQ(p.fRunInSpeed, 365);
    EXPECT_EQ(p.fPassRollRate, 2);
    EXPECT_EQ(p.fPassThrottleGain, 0.03f);
    EXPECT_EQ(p.fTkoPitchGain, 4);
    // A limit and not an exact count, so a class may adjust a few cells while a pilot built on
    // quite a different matrix should go over it. Which cells change is checked in the next test.
    EXPECT_LE(CountChangedCells(p, *row.baseWeights), 5) << "a few cells changed from the base matrix";
    // The base defaults that no class rewrites.
    EXPECT_EQ(p.nTactic, 0);
    EXPECT_EQ(p.nReplanPeriod, 60);
    EXPECT_EQ(p.nOrderedTactic, 99);
    EXPECT_EQ(p.nTacticTimer, -1);
    EXPECT_EQ(p.fAttackSpeed, 530);
    EXPECT_EQ(p.fBingoFuel, 1.0f);
    // A high index shows that the defaults are filled in well beyond the first element; the route
    // point below serves the same purpose.
    EXPECT_EQ(p.aWaypoints[9].nTactic, -1);
    EXPECT_EQ(p.aWaypoints[9].fRadius, 0.01f);
    EXPECT_EQ(p.vRoutePoint[7].y, 7000);
    EXPECT_EQ(p.vRouteDir.z, -1);
    // The plane's altitude hold.
    EXPECT_EQ(plane->fHoldKz, 0.003f);
    EXPECT_EQ(plane->fHoldKvz, 0.003f);
    EXPECT_EQ(plane->fHoldKheading, 1);
    EXPECT_EQ(plane->fHoldZ, 10000);
    // The F86b row is followed by rows that expect 0 again, so a build must write this value even
    // when it is zero, or the 0.0001 would stay in the shared plane.
    EXPECT_EQ(plane->fHoldIntegral, row.typeCode == kF86bTypeCode ? 0.0001f : 0);
  }
}

TEST_F(PilotTableTest, TheWeightMatricesCarryTheirClassesCells) {
  // The value is the final weight in the cell, not the change from the base matrix. Input is the
  // row and tactic the column, in the order the pilot's matrix is indexed.
  const struct {
    AircraftTypeCode typeCode;
    int input, tactic;
    float value;
  } cells[] = {
      {kF86TypeCode, kInputGuns, 0, -1.5f},            {kF86TypeCode, kInputEnergy, 11, 1},
      {kF51TypeCode, kInputOrder, 7, 6},               {kF51TypeCode, kInputPersistence, 7, 0.5f},
      {kF4UTypeCode, kInputGuns, 5, -1},               {kMig15TypeCode, kInputGuns, 1, 3},
      {kMig15TypeCode, kInputGround, 8, 0},              {kYak9TypeCode, kInputWaypointMatch, 8, 16},
      {kF84TypeCode, kInputGuns, 2, 2},               {kF3DTypeCode, kInputWaypointMatch, 12, 9},
      {kLa7TypeCode, kInputAggression, 7, 0},         {kF9FTypeCode, kInputPersistence, 11, -0.01f},
      {kF80TypeCode, kInputGround, 13, 2.5f},          {kB29TypeCode, kInputWaypointMatch, 0, 4},
      {kB29TypeCode, kInputConstant, 2, 0},           {kF86bTypeCode, kInputDamage, 8, 1},
      {kT6TypeCode, kInputDamage, 9, 1},             {kF2HTypeCode, kInputAggression, 6, -0.3f},
  };
  for (const auto& c : cells) {
    // A new pilot is built for each cell, even where two cells in a row belong to the same type,
    // so the order of the entries does not matter.
    const std::unique_ptr<CAIPilot> pilot = Make(c.typeCode);
    EXPECT_EQ(pilot->fTacticWeights[c.input][c.tactic], c.value)
        << "type " << c.typeCode << " input " << c.input << " tactic " << c.tactic;
  }
}

TEST_F(PilotTableTest, TheF94IsTunedExactlyAsTheF86) {
  const std::unique_ptr<CAIPilot> f86 = Make(kF86TypeCode);
  // The second build writes its hold values over those of the first in the shared plane. That does
  // no harm here, because the comparison reads the two pilots and not the plane.
  const std::unique_ptr<CAIPilot> f94 = Make(kF94TypeCode);
  // The tuning block: the floats from fRangeRef to fBreakInterval.
  const auto* a = reinterpret_cast<const char*>(&f86->fRangeRef);
  const auto* b = reinterpret_cast<const char*>(&f94->fRangeRef);
  // The + 1 takes the end to just past fBreakInterval, so that this last float is included. The
  // block is taken by address, so its extent follows the order in which the members are declared:
  // a tuning field moved outside these two ends would drop out of the comparison unnoticed.
  const size_t size = size_t(reinterpret_cast<const char*>(&f86->fBreakInterval + 1) - a);
  // Compares bytes and not numbers, so even 0 and -0 would count as different.
  EXPECT_EQ(std::memcmp(a, b, size), 0);
  // The starting sub-state is an integer and not one of the floats of the block, so it gets its
  // own check.
  EXPECT_EQ(f86->nLandingStep, f94->nLandingStep);
}

TEST_F(PilotTableTest, SecondF86PassGainsDifferFromEveryOtherClass) {
  const std::unique_ptr<CAIPilot> f86b = Make(kF86bTypeCode);
  const std::unique_ptr<CAIPilot> f86 = Make(kF86TypeCode);
  // The two classes lie far apart: the roll aim is 0.1 against 4 and the closure gain 0.001
  // against 0.05, so a build that mixed up the two F-86 classes would fail clearly.
  EXPECT_EQ(f86b->fPassRollAim, 0.1f);
  EXPECT_EQ(f86b->fPassYawAim, 2);
  EXPECT_EQ(f86b->fPassClosure, 0.001f);
  EXPECT_EQ(f86->fPassRollAim, 4);
  EXPECT_EQ(f86->fPassPitchRate, 10);
  EXPECT_EQ(f86->fPassLead, 0.2f);
  EXPECT_EQ(f86->fPassClosure, 0.05f);
}

}  // namespace
