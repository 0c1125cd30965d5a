#pragma once
// A flight model that flies an aircraft on its class's single-body build-up
// whoever flies it, so that the harness can fly a full class's aircraft on
// both of its models.

#include "flight/body/body_constants.h"
#include "flight/flight_model.h"

namespace envelope {

class CSingleBodyModel : public CFlightModel {
 public:
  explicit CSingleBodyModel(const BodyConstants& body) : body_(body) {}
  void ComputeForces(CPlaneObject* plane) override;

 private:
  const BodyConstants& body_;
};

}  // namespace envelope
