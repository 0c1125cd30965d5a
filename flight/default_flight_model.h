#pragma once
// The model of the type codes without an airframe of their own: a body
// without physics that floats level, cancels gravity and is moved straight
// by its controls, faster the higher it is above the ground.

#include "sim/plane/flight_model.h"

class CDefaultFlightModel : public CFlightModel {
 public:
  explicit CDefaultFlightModel(CPlaneObject* plane);
  void ComputeForces(CPlaneObject* plane) override;
};
