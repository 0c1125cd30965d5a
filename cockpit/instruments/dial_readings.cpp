/*
 * Converts plane values into needle angles and the ball's position with plain functions that keep
 * no state. Most dials work in two steps, first a reading in the dial's units and then an angle
 * from it, with out-of-range values held at the ends of the scale. Angles may pass 360, which is
 * harmless because they end up in a sine and cosine.
 */
#include "cockpit/instruments/dial_readings.h"

#include <cmath>
#include <cstdlib>

#include "core/units.h"

namespace {

// This is 1 / 32.2.
constexpr float kFeetPerSecondToG = 0.03105590062111801f;
constexpr float kDensityModeFactor = 249.10818f;
constexpr float kHalfBankDegrees = 28.645f;

// The scale of the vertical speed indicator: degrees from the zero for a
// climb or descent of u feet per minute.
float VviScale(float u) {
  // The pieces meet at their limits, so the needle does not jump: 1000 gives 40 degrees, 2000
  // gives 76, 4000 gives 135 and 6000 gives 170.
  if (u == 0) return 0;
  if (u <= 1000) return 0.04f * u;
  if (u <= 2000) return 40 + 0.036f * (u - 1000);
  if (u <= 4000) return 76 + 0.0295f * (u - 2000);
  return 135 + 0.0175f * (u - 4000);
}

}  // namespace

float LimitToScale(float value, float fullScale) {
  if (value > fullScale) value = fullScale;
  if (value < 0) value = 0;
  return value;
}

float LoadFactor(float bodyAccelZ, float orientZZ, int32_t onGround) {
  // With orientZZ at 1, no acceleration reads 1 g and -64.4 reads 3 g.
  float n = -bodyAccelZ * kFeetPerSecondToG + orientZZ;
  if (n < -4) n = -4;
  if (n > 11) n = 11;
  if (onGround) n = 1;
  return n;
}

float GmeterAngle(float loadFactor) { return 21 * loadFactor; }

AltimeterAngles AltimeterAnglesFor(float altitude) {
  // Fractions of a foot are dropped first. At 12345 feet the hands stand at about 44.4, 84.4 and
  // 124.2 degrees.
  const int32_t a = int32_t(altitude);
  return {float(a % 100000) * 0.00001f * 360, float(a % 10000) * 0.0001f * 360, float(a % 1000) * 0.001f * 360};
}

float ClimbRate(float velocityZ) {
  float v = -velocityZ * 60;
  if (v > 6000) v = 6000;
  if (v < -6000) v = -6000;
  return v;
}

float VviAngle(float v) {
  const float f = VviScale(std::fabs(v));
  // A climb of 1000 gives 310 degrees and a descent of 1000 gives 230.
  return v > 0 ? 270 + f : 270 - f;
}

float AirspeedFullScale(int32_t variant) { return variant ? 450.0f : 600.0f; }

float AirspeedReading(float speed, float airDensity, int32_t densityMode) {
  return densityMode ? speed * airDensity * kDensityModeFactor : speed * kKnotsPerFeetPerSecond;
}

float AirspeedAngle(float reading, float fullScale) {
  return 340 / fullScale * LimitToScale(reading, fullScale);
}

float HydPressureAngle(float pressure) { return 117 + 305.0f / 4000 * LimitToScale(pressure, 4000); }

float OilPressureAngle(float pressure) { return 180 + 180.0f / 200 * LimitToScale(pressure, 200); }

float TemperatureAngle(float temperature, int32_t variant) {
  return 80.0f / 150 * LimitToScale(temperature, 150) + (variant ? 320 : 220);
}

float FuelFullScale(int32_t variant) { return variant ? 600.0f : 6000.0f; }

float FuelReading(float fuel, int32_t variant) {
  // The reading is cut to a whole number, so the needle moves in steps: 3000 pounds reads 500 in
  // variant 1.
  return variant ? float(int32_t(fuel * 0.16666667f)) : float(int32_t(fuel));
}

float FuelAngle(float reading, int32_t variant) {
  const float fullScale = FuelFullScale(variant);
  return 230 + 260 / fullScale * LimitToScale(reading, fullScale);
}

float RpmReading(float engineLevel, int32_t engineRunning, int32_t variant) {
  // The result may exceed the dial; variant 1 at full level and running gives 4800, which RpmAngle
  // holds at 4000.
  float v = engineLevel * (variant ? 4000.0f : 3000.0f);
  if (engineRunning) v += variant ? 800.0f : 1400.0f;
  return v;
}

float RpmAngle(float reading) { return 51 + 258.0f / 4000 * LimitToScale(reading, 4000); }

float FuelPressureAngle(float pressure) {
  if (pressure < 5) pressure = 5;
  if (pressure > 35) pressure = 35;
  // The needle turns back as pressure rises: 5 gives about 154 degrees and 35 gives 0.
  return 180 - 180.0f / 35 * pressure;
}

float TurnNeedleAngle(float roll) {
  float n = roll * kHalfBankDegrees;
  if (n > 30) n = 30;
  if (n < -30) n = -30;
  return n;
}

BallPosition SlipBallPosition(float b, int32_t cx, int32_t cy) {
  if (b > 0.3f) b = 0.3f;
  if (b < -0.3f) b = -0.3f;
  // At b = 0 the ball sits at (cx, cy - 7); at the limit of 0.3 it is about 26.6 pixels to the
  // side and 4 higher.
  return {int32_t(float(cx) + 90 * std::sin(b)), int32_t(90 * std::cos(b) + float(cy - 97))};
}
