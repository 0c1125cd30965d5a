#pragma once
// The single-body build-up of a full class as a flight model of its own, so
// that a full class's aircraft, which a human flies on its full component
// model, can also be flown on the single-body model and compared.

#include "flight/body/body_constants.h"
#include "sim/plane/flight_model.h"

namespace envelope {

class CSingleBodyModel : public CFlightModel {
 public:
  explicit CSingleBodyModel(const BodyConstants& body) : body_(body) {}
  void ComputeForces(CPlaneObject* plane) override;

 private:
  const BodyConstants& body_;
};

}  // namespace envelope
