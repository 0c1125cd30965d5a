#pragma once
// A kind of store the aircraft carries: its count, its points (body axes,
// feet), its ordnance kind and the model part of point 0 (point k's part is
// k further on); and the release of one store from its rack.

#include <cstdint>

#include "core/vec3.h"

class COrdnanceObj;
class CPlaneObject;

struct StoreRack {
  int32_t& count;
  const Vec3* points;
  int32_t numPoints;
  int32_t kind;
  int32_t firstPart;
};

StoreRack BombRack(CPlaneObject& plane);
StoreRack NapalmRack(CPlaneObject& plane);
StoreRack TankRack(CPlaneObject& plane);
StoreRack RocketRack(CPlaneObject& plane);

// The last store left leaves its point (held to the points the aircraft
// has) as an ordnance object owned by the aircraft's slot; the count falls
// by one and the store's model part goes. The caller sets the object's axes
// and velocity.
COrdnanceObj* ReleaseFromPoint(CPlaneObject& plane, const StoreRack& rack);
// The same store falling away with the aircraft's axes and velocity.
COrdnanceObj* DropStore(CPlaneObject& plane, const StoreRack& rack);
