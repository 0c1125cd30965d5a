#pragma once
// The components of the full model. Each returns its force (lbf) and its
// moment about the centre of gravity (ft lbf), both in body axes; every
// component's mass share is 0 and its inertia share (0, 0, 0).

#include "core/vec3.h"
#include "flight/full/full_constants.h"

class CPlaneObject;

struct ComponentOutput {
  Vec3 force{0, 0, 0};
  Vec3 moment{0, 0, 0};
};

ComponentOutput WingPanelForces(const WingPanel& panel, const CPlaneObject& plane);
// Also steps the pitch loop's elevator, fPitchLoopElevator.
ComponentOutput TailplaneForces(const Tailplane& tail, CPlaneObject& plane);
ComponentOutput FinForces(const Fin& fin, const CPlaneObject& plane);
// Writes the base mass and inertia, fAlpha, fBeta, the engine gauges and,
// through the undercarriage, bOnGround and the struts.
ComponentOutput PowerplantForces(const Powerplant& power, CPlaneObject& plane);

// The three wheels' contact, gear drag included: q is the powerplant's
// dynamic pressure, wind its unit relative wind (body axes). Rebuilds
// bOnGround and moves the struts.
void UndercarriageForces(const Powerplant& power, CPlaneObject& plane, float q, const Vec3& wind, ComponentOutput& out);
// The drag of the lowered gear alone, for a step without wheel contact.
Vec3 GearDrag(const CPlaneObject& plane, float q, const Vec3& wind);
