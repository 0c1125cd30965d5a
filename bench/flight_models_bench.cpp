// The cost of one sub-step of each flight-model class: ComputeForces of
// every type code's class in level flight, and on its wheels (with the
// ground query) for a single-body and a full class.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "flight/flight_model.h"
#include "sim/plane/plane_frame.h"
#include "sim/plane/plane_object.h"
#include "tools/envelope/envelope_world.h"

namespace {

struct Case {
  int32_t typeCode;
  bool onTheGround;
};

void BM_ComputeForces(benchmark::State& state, Case c) {
  envelope::EnvelopeWorld world;
  CPlaneObject* plane = world.MakePlane(c.typeCode);
  plane->SetOrientation(0, 0.05f, 0);
  MoveTo(*plane, 0, 0, c.onTheGround ? -5.0 : -5000.0);
  plane->vVelocity = plane->vBodyVelocity = {400, 0, 10};
  plane->fDynPressure = 160;
  plane->fMass = plane->fBaseMass;
  plane->fGear = c.onTheGround ? 1.0f : 0.0f;
  plane->fPitchCmd = 0.2f;
  plane->fRollCmd = 0.1f;
  plane->fYawCmd = 0.2f;
  const Vec3 position = plane->vPosition;
  for (auto _ : state) {
    plane->vForce = plane->vMoment = {0, 0, 0};
    plane->vPosition = position;
    plane->pFlightModel->ComputeForces(plane);
    benchmark::DoNotOptimize(plane->vForce);
  }
}

// Every type code in level flight (21 and above 30 on the default model),
// and a single-body and a full class on their wheels.
const bool kRegistered = [] {
  for (int32_t code = 0; code <= 31; ++code) {
    benchmark::RegisterBenchmark(("ComputeForces/InFlight/TypeCode" + std::to_string(code)).c_str(), BM_ComputeForces,
                                 Case{code, false});
  }
  benchmark::RegisterBenchmark("ComputeForces/OnItsWheels/TypeCode11", BM_ComputeForces, Case{11, true});
  benchmark::RegisterBenchmark("ComputeForces/OnItsWheels/TypeCode0", BM_ComputeForces, Case{0, true});
  return true;
}();

}  // namespace
