#pragma once
// Flight models that fly a full class's aircraft on one of its two models
// whoever flies it: the single-body build-up, or the full component model
// split on fControlMode as a full class splits it (the full model for a
// human, the single-body build-up for the AI).

#include "flight/body/body_constants.h"
#include "flight/flight_model.h"
#include "flight/full/full_constants.h"

namespace envelope {

class CSingleBodyModel : public CFlightModel {
 public:
  explicit CSingleBodyModel(const BodyConstants& body) : body_(body) {}
  void ComputeForces(CPlaneObject* plane) override;

 private:
  const BodyConstants& body_;
};

class CFullModel : public CFlightModel {
 public:
  CFullModel(const FullConstants& full, const BodyConstants& body) : full_(full), body_(body) {}
  void ComputeForces(CPlaneObject* plane) override;

 private:
  const FullConstants& full_;
  const BodyConstants& body_;
};

}  // namespace envelope
