#pragma once
// What each needle dial shows for the plane's values: the conversion of a
// reading into needle angles in degrees (0 straight up, positive clockwise),
// with each dial's range. The dials read the plane and turn their needles by
// these angles.

#include <cstdint>

// Applies a dial's range: above the full-scale value it reads full scale,
// below zero it reads zero.
float LimitToScale(float value, float fullScale);

// g-meter: the load factor from the body z acceleration and the ninth element
// of the orientation matrix, -4..11, exactly 1 on the ground; 21 degrees a g.
float LoadFactor(float bodyAccelZ, float orientZZ, int32_t onGround);
float GmeterAngle(float loadFactor);

// Altimeter: the three hands for 100,000, 10,000 and 1,000 feet a turn; the
// remainders keep the altitude's sign.
struct AltimeterAngles {
  float bug, shortNeedle, longNeedle;
};
AltimeterAngles AltimeterAnglesFor(float altitude);

// Vertical speed from the world z velocity (z down): climb in feet per
// minute, limited to +-6000, on a scale that narrows with the rate, about
// a zero at 270 degrees.
float ClimbRate(float velocityZ);
float VviAngle(float climbRate);

// Airspeed in knots, or the density mode's value, on a dial of 340 degrees
// over the full-scale value (450 for variant 1, 600 otherwise).
float AirspeedFullScale(int32_t variant);
float AirspeedReading(float speed, float airDensity, int32_t densityMode);
float AirspeedAngle(float reading, float fullScale);

// Hydraulic pressure 0..4000 over 305 degrees from 117.
float HydPressureAngle(float pressure);
// Oil pressure 0..200 over 180 degrees from 180.
float OilPressureAngle(float pressure);
// Engine temperature 0..150 over 80 degrees from 320 (variant 1) or 220.
float TemperatureAngle(float temperature, int32_t variant);
// Internal fuel: variant 1 in sixths of the pounds up to 600, variant 0 in
// pounds up to 6000, over 260 degrees from 230.
float FuelFullScale(int32_t variant);
float FuelReading(float fuel, int32_t variant);
float FuelAngle(float reading, int32_t variant);
// Engine speed from the 0..1 level: times 4000 plus 800 running (variant 1)
// or times 3000 plus 1400 running, 0..4000 over 258 degrees from 51.
float RpmReading(float engineLevel, int32_t engineRunning, int32_t variant);
float RpmAngle(float reading);
// Fuel pressure 5..35 (lower readings show 5) over 180 degrees back from 180.
float FuelPressureAngle(float pressure);

// Turn needle: half the bank, limited to +-30 degrees.
float TurnNeedleAngle(float roll);
// The slip ball's centre for b, minus the plane's sideslip ratio (limited to
// +-0.3), on the arc of radius 90 about (cx, cy - 97).
struct BallPosition {
  int32_t x, y;
};
BallPosition SlipBallPosition(float b, int32_t cx, int32_t cy);
