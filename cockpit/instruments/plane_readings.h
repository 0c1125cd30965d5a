#pragma once
// What the instruments read of the bound plane, under the names the cockpit
// gives them, taken from the plane's own fields in this one place:
//   nTimeOfDay = TimeOfDay, fEnginePressure = fFuelPressure,
//   fEngineRPM = fEngineLevel, bEngineRunning = bEmergencyPower,
//   bHydLeak = bHydraulicFailure, fHydLeakRate = fHydraulicLoss,
//   bHydFailed = bHydraulicsLost, bAirspeedMode = bIndicatedSpeed,
//   fNavBearing = ReadoutBearing, bNavNoTarget = bReadoutNone, the
//   navigation target is the radio contact pContact (its nPlaneId the
//   target's slot), the z of vBodyAccel and vVelocity, the last element of
//   mOrient, and the attitude from CPlaneObject::GetAttitude. The cockpit
//   process reads bHumanControlled as bHuman and nSlotNumber as nPlaneId.

#include <cstdint>

class CPlaneObject;

struct PlaneReadings {
  int32_t nTimeOfDay = 0;
  float fAltitude = 0;
  float fSpeed = 0;
  float fAirDensity = 0;
  int32_t bAirspeedMode = 0;
  float fBodyAccelZ = 0;
  float fOrientZZ = 0;
  float fVelocityZ = 0;
  int32_t bOnGround = 0;
  float fBeta = 0;
  float fEnginePressure = 0;
  float fOilPressure = 0;
  float fEngineTemp = 0;
  float fFuel = 0;
  float fEngineRPM = 0;
  int32_t bEngineRunning = 0;
  int32_t bHydLeak = 0;
  float fHydLeakRate = 0;
  float fNavBearing = 0;
  int32_t bNavNoTarget = 1;
  int32_t bNavTargetIsLeader = 0;
  float fRoll = 0;
  float fPitch = 0;
  float fHeading = 0;
};

// The readings of the plane; the zero readings without one.
PlaneReadings ReadPlane(const CPlaneObject* plane);
// The hydraulic gauge's one write: the plane's hydraulics are lost.
void SetHydFailed(CPlaneObject* plane);
