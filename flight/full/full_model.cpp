/*
 * Chooses between the two force models by fControlMode and, for the full one, sums the components
 * into the plane's force and moment. Components share state through the plane, so their order
 * counts.
 */
#include "flight/full/full_model.h"

#include "flight/body/body_forces.h"
#include "flight/full/components.h"
#include "flight/full/full_math.h"
#include "sim/plane/plane_math.h"
#include "sim/plane/plane_object.h"

using plane_math::Plus;

namespace {

void Add(CPlaneObject& p, const ComponentOutput& c) {
  // One bad axis drops the component's force and moment together, but what it wrote to the plane
  // stays.
  if (!full_math::Finite(c.force) || !full_math::Finite(c.moment)) return;
  p.vForce = Plus(p.vForce, c.force);
  p.vMoment = Plus(p.vMoment, c.moment);
  // Every component's mass share is 0 and its inertia share (0, 0, 0).
}

}  // namespace

void AddFullForces(const FullConstants& full, CPlaneObject& p) {
  const Surfaces& s = full.surfaces;
  Add(p, WingPanelForces(s.rightOuter, p));
  Add(p, WingPanelForces(s.leftOuter, p));
  Add(p, WingPanelForces(s.rightInner, p));
  Add(p, WingPanelForces(s.leftInner, p));
  Add(p, TailplaneForces(s.tail, p));
  Add(p, FinForces(s.fin, p));
  // Last, so the surfaces run before this step's fAlpha, base mass and bOnGround are written.
  Add(p, PowerplantForces(full.power, p));
}

void FullClassForces(const FullConstants& full, const BodyConstants& body, CPlaneObject& p) {
  if (p.fControlMode < 1.0f) {
    AddBodyForces(body, p);
    return;
  }
  AddFullForces(full, p);
}
