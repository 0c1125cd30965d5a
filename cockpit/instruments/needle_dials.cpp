/*
 * Defines the individual needle dials on top of the shared build-and-turn cycle. Each class picks
 * a needle builder for its lists and, per frame, passes plane values through the reading functions
 * to get an angle in degrees. Values given to Setup, such as needle size or variant, must be set
 * before the first Update, because the needles are built just once. The hydraulic dial differs
 * from the rest: it carries its reading from one frame to the next and can write a failure back to
 * the plane.
 */
#include "cockpit/instruments/needle_dials.h"

#include "cockpit/instruments/dial_readings.h"
#include "cockpit/instruments/needle_shapes.h"

CGmeterDevice::CGmeterDevice() : CNeedleDial(4, "ERROR 68 - Could not create polygon lists for CGmeterDevice!") {}

int CGmeterDevice::BuildLists(int32_t timeOfDay) { return BuildTailNeedle(this, 0, timeOfDay, 1, 1); }

void CGmeterDevice::TurnLists(const PlaneReadings& plane) {
  // One g puts the needle at 21 degrees; the limits of -4 and 11 g put it at -84 and 231.
  TurnAllOval(GmeterAngle(LoadFactor(plane.fBodyAccelZ, plane.fOrientZZ, plane.bOnGround)));
}

CAltimeterDevice::CAltimeterDevice() : CNeedleDial(5, "Could not create polygon lists for CAltimeterDevice!") {}

int CAltimeterDevice::BuildBug(int32_t list, int32_t timeOfDay) {
  return BuildBugWedge(this, list, timeOfDay, NeedleColour::AltimeterBug,
                       "Could not allocate memory for the bug polygon.",
                       "Could not allocate memory for the needle polygon.");
}

int CAltimeterDevice::BuildLists(int32_t timeOfDay) {
  // The results are kept in locals so that all three builders run; joining the calls directly with
  // && would skip the later ones after a failure.
  const int bug = BuildBug(0, timeOfDay);
  const int hundredThousands = BuildShortNeedle(this, 1, timeOfDay);
  const int thousands = BuildLongNeedle(this, 3, timeOfDay);
  return bug && hundredThousands && thousands;
}

void CAltimeterDevice::TurnLists(const PlaneReadings& plane) {
  const AltimeterAngles angles = AltimeterAnglesFor(plane.fAltitude);
  TurnOval(0, angles.bug);
  // Lists 1 and 2 belong to the short needle and lists 3 and 4 to the long one, so each pair must
  // get the same angle to stay together.
  TurnOval(1, angles.shortNeedle);
  TurnOval(2, angles.shortNeedle);
  TurnOval(3, angles.longNeedle);
  TurnOval(4, angles.longNeedle);
}

CVVIDevice::CVVIDevice() : CNeedleDial(4, "ERROR 100-14 - Could not create polygon lists for CVVIDevice!") {}

void CVVIDevice::Setup(const int32_t* rect, const int32_t* centre, float width, float length) {
  SetupDial(rect, centre);
  fNeedleWidth = width;
  fNeedleLength = length;
}

int CVVIDevice::BuildLists(int32_t timeOfDay) {
  // The size is used just here, so calling Setup again after the build moves the pivot but does
  // not resize the needle.
  return BuildTailNeedle(this, 0, timeOfDay, fNeedleWidth, fNeedleLength);
}

void CVVIDevice::TurnLists(const PlaneReadings& plane) { TurnAllOval(VviAngle(ClimbRate(plane.fVelocityZ))); }

CAirspeedDevice::CAirspeedDevice() : CNeedleDial(2, "Could not create polygon lists for CAirspeedDevice!") {}

void CAirspeedDevice::Setup(const int32_t* rect, const int32_t* centre, int32_t variant) {
  SetupDial(rect, centre);
  nVariant = variant;
}

int CAirspeedDevice::BuildLists(int32_t timeOfDay) { return BuildLongNeedle(this, 0, timeOfDay); }

void CAirspeedDevice::AfterBuild() {
  // This runs before the first TurnLists, which needs a nonzero scale because AirspeedAngle
  // divides by it. At 225 on the 450 scale the needle stands at 170 degrees.
  fMaxValue = AirspeedFullScale(nVariant);
  fSweep = 340;
}

void CAirspeedDevice::TurnLists(const PlaneReadings& plane) {
  const float reading = AirspeedReading(plane.fSpeed, plane.fAirDensity, plane.bAirspeedMode);
  TurnAllOval(AirspeedAngle(reading, fMaxValue));
}

CHydPresDevice::CHydPresDevice() : CNeedleDial(2, "ERROR 76 - Could not create polygon lists for CHydPresDevice!") {}

int CHydPresDevice::BuildLists(int32_t timeOfDay) { return BuildScaledNeedle(this, 0, timeOfDay, 1, 1); }

void CHydPresDevice::TurnLists(const PlaneReadings& plane) {
  float value = 0;
  // While leaking, the reading falls by the leak rate at each update, starting from the last value
  // shown: with a rate of 5, 4000 becomes 3995 and then 3990. Otherwise it follows the engine
  // pressure, where 40 gives 4000.
  if (pPlane) value = plane.bHydLeak ? fLastValue - plane.fHydLeakRate : plane.fEnginePressure * 100;
  // Stored without limits, so a long leak can take it below zero; the test below and
  // HydPressureAngle limit their own copies.
  fLastValue = value;
  // The plane check matters because the value is 0 without a plane, which would pass the test with
  // a null pointer.
  if (pPlane && LimitToScale(value, fMaxValue) < 700) SetHydFailed(pPlane);
  TurnAllScaled(HydPressureAngle(value));
}

COilPresDevice::COilPresDevice() : CNeedleDial(2, "ERROR 92 - Could not create polygon lists for COilPresDevice!") {}

int COilPresDevice::BuildLists(int32_t timeOfDay) { return BuildScaledNeedle(this, 0, timeOfDay, 1, 0.75f); }

void COilPresDevice::TurnLists(const PlaneReadings& plane) { TurnAllScaled(OilPressureAngle(plane.fOilPressure)); }

CtempDevice::CtempDevice() : CNeedleDial(1, "ERROR 100-7 - Could not create polygon lists for CtempDevice!") {}

void CtempDevice::Setup(const int32_t* rect, const int32_t* centre, int32_t variant) {
  SetupDial(rect, centre);
  nVariant = variant;
}

int CtempDevice::BuildLists(int32_t timeOfDay) {
  // The needle's form and the zero angle in TemperatureAngle both depend on nVariant, so it should
  // not change after the build. A temperature of 75 gives 360 degrees in variant 1 and 260 in
  // variant 0.
  return nVariant ? BuildRimNeedle(this, 0, timeOfDay, 1, 0.925f) : BuildOffsetNeedle(this, 0, timeOfDay, 1, 0.75f);
}

void CtempDevice::TurnLists(const PlaneReadings& plane) {
  TurnAllScaled(TemperatureAngle(plane.fEngineTemp, nVariant));
}

CFuelDevice::CFuelDevice() : CNeedleDial(2, "ERROR 62 - Could not create polygon lists for CFuelDevice!") {}

void CFuelDevice::Setup(const int32_t* rect, const int32_t* centre, int32_t variant) {
  SetupDial(rect, centre);
  nVariant = variant;
}

int CFuelDevice::BuildLists(int32_t timeOfDay) { return BuildScaledNeedle(this, 0, timeOfDay, 1, 1); }

void CFuelDevice::TurnLists(const PlaneReadings& plane) {
  // FuelAngle works out the same full scale for itself, so this assignment does not affect the
  // needle.
  fMaxValue = FuelFullScale(nVariant);
  TurnAllScaled(FuelAngle(FuelReading(plane.fFuel, nVariant), nVariant));
}

CRPMDevice::CRPMDevice() : CNeedleDial(4, "ERROR 95 - Could not create polygon lists for CRPMDevice!") {}

void CRPMDevice::Setup(const int32_t* rect, const int32_t* centre, float width, float length, int32_t variant) {
  SetupDial(rect, centre);
  fNeedleWidth = width;
  fNeedleLength = length;
  nVariant = variant;
}

int CRPMDevice::BuildLists(int32_t timeOfDay) {
  return BuildTailNeedle(this, 0, timeOfDay, fNeedleWidth, fNeedleLength);
}

void CRPMDevice::TurnLists(const PlaneReadings& plane) {
  // In variant 0, half level with the engine running reads 1500 + 1400 = 2900, which is about 238
  // degrees.
  TurnAllOval(RpmAngle(RpmReading(plane.fEngineRPM, plane.bEngineRunning, nVariant)));
}

CFuelPresDevice::CFuelPresDevice()
    : CNeedleDial(2, "ERROR 65 - Could not create polygon lists for CFuelPresDevice!") {}

int CFuelPresDevice::BuildLists(int32_t timeOfDay) { return BuildScaledNeedle(this, 0, timeOfDay, 1, 0.75f); }

void CFuelPresDevice::TurnLists(const PlaneReadings& plane) {
  // Uses the same engine pressure as the hydraulic dial, but unscaled: 20 puts this needle at
  // about 77 degrees, while the hydraulic dial reads 2000 when there is no leak.
  TurnAllScaled(FuelPressureAngle(plane.fEnginePressure));
}
