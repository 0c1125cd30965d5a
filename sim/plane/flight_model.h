#pragma once

#include "core/units.h"
// The flight model of an aircraft type. It holds no data: its constructor
// writes the type's constant block into the plane, and ComputeForces, called
// once per integration step of at most 1/60 s for every locally simulated
// aircraft, adds the step's forces and moments (body axes, lbf and lbf ft)
// to the plane's sums.
//
// On entry the plane has set fAirDensity, fDynPressure, fMach, vForce (the
// stores' drag), vMoment (zero), vInertia (= vBaseInertia), fMass (base mass
// plus stores), the controls and the shaped commands fPitchCmd, fRollCmd and
// fYawCmd. After the call the plane adds gravity (fMass x g along the world
// down axis) and integrates vForce / fMass and vMoment / vInertia.

class CPlaneObject;

class CFlightModel {
 public:
  // Virtual so that the plane can delete a model of any type through this
  // interface.
  virtual ~CFlightModel() = default;
  virtual void ComputeForces(CPlaneObject* plane) = 0;
};

// g in ft/s^2.
