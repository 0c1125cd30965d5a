// The cost of one sub-step of each flight-model class: ComputeForces of
// every type code's class in level flight, human-flown (the full classes on
// their full component model) and, for the full classes, also on their
// single-body build-up, human- or AI-flown; on the wheels (with the ground
// queries); and the whole integration step on the single-body and the full
// model.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "core/aircraft_type_table.h"
#include "flight/flight_model_table.h"
#include "sim/plane/flight_model.h"
#include "sim/plane/plane_frame.h"
#include "sim/plane/plane_object.h"
#include "tools/envelope/envelope_models.h"
#include "tools/envelope/envelope_world.h"

namespace {

struct Case {
  AircraftTypeCode typeCode;
  bool onTheGround;
  float controlMode = 3;  // 3 human-flown, 0 AI-flown
  bool singleBody = false;  // a full class on its single-body build-up
};

CPlaneObject* Prepared(envelope::EnvelopeWorld& world, const Case& c) {
  CPlaneObject* plane = world.MakePlane(c.typeCode);
  if (c.singleBody) {
    delete plane->pFlightModel;
    plane->pFlightModel = new envelope::CSingleBodyModel(*SingleBodyConstants(c.typeCode));
  }
  plane->fControlMode = c.controlMode;
  plane->fAutopilot = 0;
  plane->SetOrientation(0, 0.05f, 0);
  MoveTo(*plane, 0, 0, c.onTheGround ? -5.0 : -5000.0);
  plane->vVelocity = plane->vBodyVelocity = {400, 0, 10};
  plane->fDynPressure = 160;
  plane->fMass = plane->fBaseMass;
  plane->fGear = c.onTheGround ? 1.0f : 0.0f;
  plane->fPitchCmd = 0.2f;
  plane->fRollCmd = 0.1f;
  plane->fYawCmd = 0.2f;
  plane->fSpeed = 400;
  return plane;
}

void BM_ComputeForces(benchmark::State& state, Case c) {
  envelope::EnvelopeWorld world;
  CPlaneObject* plane = Prepared(world, c);
  const Vec3 position = plane->vPosition;
  for (auto _ : state) {
    plane->vForce = plane->vMoment = {0, 0, 0};
    plane->vPosition = position;
    plane->pFlightModel->ComputeForces(plane);
    benchmark::DoNotOptimize(plane->vForce);
  }
}

// One whole sub-step: the plane's preparation, ComputeForces, gravity and
// the integration, from the same state each time.
void BM_SubStep(benchmark::State& state, Case c) {
  envelope::EnvelopeWorld world;
  CPlaneObject* plane = Prepared(world, c);
  const Vec3 position = plane->vPosition, velocity = plane->vVelocity, bodyVelocity = plane->vBodyVelocity;
  PlaneFrame frame;
  frame.throttle = 0.8f;
  for (auto _ : state) {
    MoveTo(*plane, position.x, position.y, position.z);
    plane->vVelocity = velocity;
    plane->vBodyVelocity = bodyVelocity;
    plane->vRates = {0, 0, 0};
    plane->SetOrientation(0, 0.05f, 0);
    plane->fPitchLoopElevator = 0;
    RunStep(*plane, frame, kSubStep);
    benchmark::DoNotOptimize(plane->vVelocity);
  }
}

// Every type code in level flight (above 30 on the default model), a
// single-body and a full class on their wheels, and the full classes on
// their single-body build-up.
const bool kRegistered = [] {
  for (AircraftTypeCode code : kTypeCodes) {
    if (code > kDefaultTypeCode) break;
    benchmark::RegisterBenchmark(("ComputeForces/InFlight/TypeCode" + std::to_string(TypeCodeNumber(code))).c_str(),
                                 BM_ComputeForces,
                                 Case{code, false});
  }
  benchmark::RegisterBenchmark("ComputeForces/OnItsWheels/TypeCode11", BM_ComputeForces, Case{kB29TypeCode, true});
  benchmark::RegisterBenchmark("ComputeForces/OnItsWheels/TypeCode0", BM_ComputeForces, Case{kF86TypeCode, true});
  for (AircraftTypeCode code : {kF86TypeCode, kF51TypeCode, kF80TypeCode, kMig15TypeCode, kYak9TypeCode, kT6TypeCode,
                                kT33TypeCode}) {
    benchmark::RegisterBenchmark(
        ("ComputeForces/SingleBody/InFlight/TypeCode" + std::to_string(TypeCodeNumber(code))).c_str(),
                                 BM_ComputeForces, Case{code, false, 3, true});
  }
  benchmark::RegisterBenchmark("ComputeForces/AIFlown/TypeCode0", BM_ComputeForces, Case{kF86TypeCode, false, 0});
  benchmark::RegisterBenchmark("SubStep/SingleBody/TypeCode0", BM_SubStep, Case{kF86TypeCode, false, 3, true});
  benchmark::RegisterBenchmark("SubStep/FullModel/TypeCode0", BM_SubStep, Case{kF86TypeCode, false});
  benchmark::RegisterBenchmark("SubStep/FullModel/OnItsWheels/TypeCode0", BM_SubStep, Case{kF86TypeCode, true});
  return true;
}();

}  // namespace
