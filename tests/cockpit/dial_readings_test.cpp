// The needle dials' angle laws as tables: each dial's value, range and angle
// at the values that matter, the edges of every range included.

#include <gtest/gtest.h>

#include "cockpit/instruments/dial_readings.h"
#include "core/units.h"

namespace {

struct AngleCase {
  float value;
  float degrees;
};

TEST(DialReadings, GmeterReadsTheLoadFactorWithinItsStops) {
  // Once the last argument says the plane is on the ground, the acceleration of -500 has no
  // effect. In the air a downward acceleration of -11 g adds to the 1 of level flight: 1 + 11 =
  // 12, held at 11, or 11 x 21 = 231 degrees.
  EXPECT_FLOAT_EQ(GmeterAngle(LoadFactor(-500, 1, 1)), 21) << "on the ground exactly 1";
  EXPECT_FLOAT_EQ(GmeterAngle(LoadFactor(0, 1, 0)), 21) << "level flight";
  EXPECT_FLOAT_EQ(GmeterAngle(LoadFactor(-11 * kGravity, 1, 0)), 231) << "n = 12 stops at 11";
  EXPECT_FLOAT_EQ(GmeterAngle(LoadFactor(6 * kGravity, 1, 0)), -84) << "n = -5 stops at -4";
  EXPECT_NEAR(GmeterAngle(LoadFactor(-2 * kGravity, 1, 0)), 63, 1e-3);
}

TEST(DialReadings, AltimeterHandsForOneHundredTenAndOneThousandFeet) {
  const AltimeterAngles a = AltimeterAnglesFor(12345);
  EXPECT_NEAR(a.bug, 44.442f, 1e-3);
  EXPECT_NEAR(a.shortNeedle, 84.42f, 1e-3);
  EXPECT_NEAR(a.longNeedle, 124.2f, 1e-3);
  // The fraction is cut towards zero: -250 feet gives -90 degrees, while -250.7 would give -90.25
  // and miss the tolerance.
  const AltimeterAngles below = AltimeterAnglesFor(-250.7f);
  EXPECT_NEAR(below.longNeedle, -90, 1e-3) << "below zero the hands turn back from the top";
  EXPECT_NEAR(AltimeterAnglesFor(999.9f).longNeedle, 359.64f, 1e-2) << "truncated to whole feet";
}

TEST(DialReadings, VerticalSpeedScaleNarrowsWithTheRate) {
  // Climb in feet per minute against the angle; the world z velocity is down.
  const AngleCase cases[] = {{0, 270},      {500, 290},   {1000, 310},  {1500, 328},  {2000, 346},  {3000, 375.5f},
                             {4000, 405},   {6000, 440},  {7000, 440},  {-1000, 230}, {-3000, 164.5f},
                             {-6000, 100},  {-9000, 100}};
  for (const AngleCase& c : cases) {
    // Feet per minute become feet per second with the sign turned to world z. The scale gives 40
    // degrees to the first 1000 and 36 to the second, stops at 6000, and mirrors descents about
    // 270.
    EXPECT_NEAR(VviAngle(ClimbRate(-c.value / 60)), c.degrees, 1e-2) << c.value << " ft/min";
  }
}

TEST(DialReadings, AirspeedInKnotsOrTheDensityMode) {
  EXPECT_FLOAT_EQ(AirspeedFullScale(1), 450);
  EXPECT_FLOAT_EQ(AirspeedFullScale(0), 600);
  EXPECT_NEAR(AirspeedReading(506.667f, 0.002377f, 0), 300, 1e-2) << "feet per second to knots";
  // In the density mode thinner air reads lower: 500 feet per second would be about 296 knots in
  // the other mode.
  EXPECT_NEAR(AirspeedReading(500, 0.002f, 1), 249.10818f, 1e-2) << "linear in the density";
  EXPECT_FLOAT_EQ(AirspeedAngle(500, 450), 340) << "500 knots stop at full scale";
  EXPECT_FLOAT_EQ(AirspeedAngle(-10, 450), 0) << "negative readings show 0";
  EXPECT_NEAR(AirspeedAngle(300, 600), 170, 1e-3);
}

TEST(DialReadings, GaugesWithTheirRangesAndZeros) {
  EXPECT_NEAR(RpmAngle(RpmReading(1, 1, 0)), 309, 1e-3) << "3000 + 1400 stops at 4000";
  EXPECT_NEAR(RpmAngle(RpmReading(1, 0, 0)), 51 + 258.0f / 4000 * 3000, 1e-3) << "engine stopped reads 3000";
  EXPECT_NEAR(RpmAngle(RpmReading(0.5f, 1, 1)), 51 + 258.0f / 4000 * 2800, 1e-3);
  EXPECT_NEAR(FuelPressureAngle(0), 154.2857f, 1e-3) << "stopped engine reads 5";
  EXPECT_NEAR(FuelPressureAngle(-3), 154.2857f, 1e-3);
  EXPECT_NEAR(FuelPressureAngle(50), 0, 1e-3);
  // Full scale 4000 spans 305 degrees from 117, so 3000 gives 228.75 more and 5000 stops at 422.
  // Angles past 360 are not wrapped.
  EXPECT_NEAR(HydPressureAngle(3000), 117 + 228.75f, 1e-3);
  EXPECT_NEAR(HydPressureAngle(5000), 422, 1e-3);
  EXPECT_NEAR(HydPressureAngle(-15), 117, 1e-3);
  EXPECT_NEAR(OilPressureAngle(80), 252, 1e-3);
  EXPECT_NEAR(TemperatureAngle(75, 1), 360, 1e-3);
  EXPECT_NEAR(TemperatureAngle(300, 0), 300, 1e-3);
  // A sixth of 720 is 120 on a scale of 600, which adds 52 degrees to the 230 at zero.
  EXPECT_NEAR(FuelAngle(FuelReading(720, 1), 1), 230 + 260.0f / 600 * 120, 1e-3) << "variant 1 in sixths";
  EXPECT_NEAR(FuelAngle(FuelReading(9000, 0), 0), 490, 1e-3) << "variant 0 stops at 6000";
  EXPECT_FLOAT_EQ(LimitToScale(-0.0f, 10), -0.0f);
}

TEST(DialReadings, TurnNeedleAndSlipBall) {
  // The bank comes in radians. Half of 90 degrees would be 45, beyond the stop at 30.
  EXPECT_NEAR(TurnNeedleAngle(30 * 0.0174533f), 15, 1e-2) << "half the bank";
  EXPECT_FLOAT_EQ(TurnNeedleAngle(90 * 0.0174533f), 30) << "stops at 30 degrees";
  EXPECT_FLOAT_EQ(TurnNeedleAngle(-2), -30);
  const BallPosition rest = SlipBallPosition(0, 365, 310);
  EXPECT_EQ(rest.x, 365);
  EXPECT_EQ(rest.y, 303);
  const BallPosition slip = SlipBallPosition(0.5f, 365, 310);
  EXPECT_EQ(slip.x, 391) << "limited to 0.3";
  EXPECT_EQ(slip.y, 298);
  // The sides differ by a pixel, +26 and -27, as a shift between 26 and 27 does when the position
  // is cut to whole pixels.
  EXPECT_EQ(SlipBallPosition(-0.5f, 365, 310).x, 338);
}

}  // namespace
