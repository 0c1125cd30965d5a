// The engine laws and roll-gain laws of the single-body model, with the
// worked thrust values of the F4U and the F-86.

#include "flight/body/engine_law.h"

#include <gtest/gtest.h>

#include "flight/aircraft/flight_models.h"
#include "flight/body/body_forces.h"

namespace {

// The power laws give thrust as 550 x horsepower / speed, with speed held at vMin or more: at 20
// ft/s the flat law divides by 100. A jet sums a x speed - c x altitude + t0 + ti, with tg added
// on the ground and speed held between its bounds; at throttle 0 only ti is left.
TEST(EngineLaw, ThrustOfEachLaw) {
  const EngineLaw flat{.kind = EngineLawKind::FlatPower, .p0 = 6800, .vMin = 100};
  // Here c is the power lost per foot above h0: at 20000 ft, 1850 - 0.02 x 10000 = 1650.
  const EngineLaw rated{.kind = EngineLawKind::RatedAltitude, .p0 = 1850, .h0 = 10000, .c = 0.02f, .vMin = 400};
  const EngineLaw lapse{.kind = EngineLawKind::PowerLapse, .p0 = 3000, .c = 0.085f, .vMin = 100};
  const EngineLaw jet{
      .kind = EngineLawKind::Jet, .c = 0.085f, .a = 6.21f, .t0 = 2900, .tg = 2000, .ti = 300, .vHi = 1019};
  const EngineLaw boundedJet{.kind = EngineLawKind::Jet, .c = 0.32f, .a = 9, .t0 = 6350, .ti = 300, .vLo = 400};
  const struct {
    const char* what;
    const EngineLaw& law;
    float throttle, speed, altitude;
    bool onGround;
    float thrust;
  } cases[] = {
      {"flat power at speed", flat, 1, 400, 20000, false, 550 * 6800 / 400.0f},
      {"flat power below its floor speed", flat, 0.5f, 20, 0, false, 550 * 6800 * 0.5f / 100},
      {"rated power below the rated altitude", rated, 1, 500, 9000, false, 550 * 1850 / 500.0f},
      {"rated power at the rated altitude", rated, 1, 500, 10000, false, 550 * 1850 / 500.0f},
      {"rated power above it", rated, 1, 500, 20000, false, 550 * (1850 - 0.02f * 10000) / 500},
      {"rated power below its floor speed", rated, 1, 300, 0, false, 550 * 1850 / 400.0f},
      {"power lapse", lapse, 1, 200, 10000, false, 550 * (3000 - 850.0f) / 200},
      {"jet in the air", jet, 1, 500, 10000, false, 6.21f * 500 - 850 + 2900 + 300},
      {"jet on the ground", jet, 1, 500, 0, true, 6.21f * 500 + 2900 + 2000 + 300},
      {"jet above its top speed bound", jet, 1, 1200, 0, false, 6.21f * 1019 + 2900 + 300},
      {"jet at idle keeps its idle thrust", jet, 0, 500, 0, false, 300},
      {"jet below its low speed bound", boundedJet, 1, 100, 0, false, 9 * 400 + 6350 + 300},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(EngineThrust(c.law, c.throttle, c.speed, c.altitude, c.onGround), c.thrust, c.thrust * 1e-5f) << c.what;
  }
}

// These use the aircraft's own blocks, so a changed engine constant shows here and not in the test
// above. For the F4U, 550 x 3000 / 200 = 8250.
TEST(EngineLaw, WorkedValues) {
  // The F4U at sea level, full throttle and 200 ft/s.
  EXPECT_NEAR(EngineThrust(CF4UFlightModel::Body().engine, 1, 200, 0, false), 8250, 0.01);
  // The F-86 at 800 ft/s and 10000 ft.
  EXPECT_NEAR(EngineThrust(CF86FlightModel::Body().engine, 1, 800, 10000, false), 7805, 0.01);
}

// Each gain is two straight lines that meet at q = 10 and end at q = 200, then stays flat. UpTo1_5
// reaches 0.5 and then 1.5, so midway, at 105, it is 1.0; UpTo3 reaches 1 and then 3, with 2
// midway.
TEST(RollGain, BothLawsAreContinuousAtTheirCorners) {
  const struct {
    RollLaw law;
    float q, gain;
  } cases[] = {
      {RollLaw::UpTo1_5, 0, 0},      {RollLaw::UpTo1_5, 5, 0.25f},  {RollLaw::UpTo1_5, 10, 0.5f},
      {RollLaw::UpTo1_5, 105, 1.0f}, {RollLaw::UpTo1_5, 200, 1.5f}, {RollLaw::UpTo1_5, 5000, 1.5f},
      {RollLaw::UpTo3, 5, 0.5f},     {RollLaw::UpTo3, 10, 1},       {RollLaw::UpTo3, 105, 2},
      {RollLaw::UpTo3, 200, 3},      {RollLaw::UpTo3, 201, 3},
  };
  for (const auto& c : cases) EXPECT_NEAR(RollGain(c.law, c.q), c.gain, 1e-5) << c.q;
}

}  // namespace
