#pragma once
// The test-track model: no aerodynamics. Inside the track (x 200000 to
// 400000 ft, |y| below 10000 ft) it flies the plane north, level, at its
// block's route speed, put at the offsets of the section it is in from a
// centre line at 10000 ft; outside it adds no force and the plane falls.

#include "sim/plane/flight_model.h"

class CTestTrackModel : public CFlightModel {
 public:
  explicit CTestTrackModel(CPlaneObject* plane);
  void ComputeForces(CPlaneObject* plane) override;
};
