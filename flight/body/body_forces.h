#pragma once
// The single-body force model: the aircraft as one lifting body flown by a
// commanded-response law. The pitch command demands a load factor and an
// angle of attack, the roll command a roll rate, the yaw command a yaw rate
// at low speed while the airframe weathervanes at speed; the same step
// carries the engine, the wheels, the brakes and the carrier deck.

#include "core/units.h"
#include "core/vec3.h"
#include "flight/body/body_constants.h"

class CPlaneObject;

// g of the commanded load factor's lift demand.

// The roll gain (1/s per unit of roll command) at a dynamic pressure.
float RollGain(RollLaw law, float dynPressure);

// One call's force (lbf) and moment (body axes) of the whole aircraft;
// mass and inertia shares are 0 and (1, 1, 1), which no caller uses. Writes
// the plane's fBaseMass, vBaseInertia, fAlpha, bOnGround and, when the fuel
// is out, its engine-running flag. Every output is finite: a state that
// would give a value that is not a number gives zero force and moment.
void BodyForces(const BodyConstants& body, CPlaneObject& plane, Vec3& force, Vec3& moment, float& massShare,
                Vec3& inertiaShare);

// The single-body classes' ComputeForces: BodyForces added into vForce and
// vMoment; fMass and vInertia stay as the plane preset them.
void AddBodyForces(const BodyConstants& body, CPlaneObject& plane);
