#pragma once
// The full component model: four wing panels, the tailplane, the fin and
// the powerplant with its wheels, added one after the other into the
// plane's sums. A full class flies on it while a human flies the plane and
// on its single-body build-up while the AI does.

#include "flight/body/body_constants.h"
#include "flight/full/full_constants.h"

class CPlaneObject;

// The seven components into vForce, vMoment, fMass and vInertia, in order;
// a component whose force or moment is not a number adds nothing.
void AddFullForces(const FullConstants& full, CPlaneObject& plane);

// A full class's ComputeForces: the full model when fControlMode is 1 or
// more, else the single-body forces.
void FullClassForces(const FullConstants& full, const BodyConstants& body, CPlaneObject& plane);
