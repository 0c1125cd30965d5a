/*
 * Copies the bound plane's fields into a PlaneReadings value, so instruments work from a snapshot
 * instead of the plane, and carries their single write back to it.
 */
#include "cockpit/instruments/plane_readings.h"

#include "sim/plane/plane_object.h"

PlaneReadings ReadPlane(const CPlaneObject* plane) {
  PlaneReadings r;
  // Without a plane the defaults stand: zeros, but bNavNoTarget is 1.
  if (!plane) return r;
  r.nTimeOfDay = plane->TimeOfDay;
  r.fAltitude = plane->fAltitude;
  r.fSpeed = plane->fSpeed;
  r.fAirDensity = plane->fAirDensity;
  r.bAirspeedMode = plane->bIndicatedSpeed;
  r.fBodyAccelZ = plane->vBodyAccel.z;
  r.fOrientZZ = plane->mOrient[2][2];
  r.fVelocityZ = plane->vVelocity.z;
  r.bOnGround = plane->bOnGround;
  r.fBeta = plane->fBeta;
  r.fEnginePressure = plane->fFuelPressure;
  r.fOilPressure = plane->fOilPressure;
  r.fEngineTemp = plane->fEngineTemp;
  r.fFuel = plane->fFuel;
  r.fEngineRPM = plane->fEngineLevel;
  r.bEngineRunning = plane->bEmergencyPower;
  r.bHydLeak = plane->bHydraulicFailure;
  r.fHydLeakRate = plane->fHydraulicLoss;
  r.fNavBearing = plane->ReadoutBearing;
  r.bNavNoTarget = plane->bReadoutNone;
  const CPlaneObject* target = plane->pContact;
  // Compares slots rather than pointers; a missing contact or leader gives 0.
  r.bNavTargetIsLeader = target && plane->pLeader && target->nPlaneId == plane->pLeader->nPlaneId;
  plane->GetAttitude(r.fRoll, r.fPitch, r.fHeading);
  return r;
}

void SetHydFailed(CPlaneObject* plane) {
  if (plane) plane->bHydraulicsLost = 1;
}
