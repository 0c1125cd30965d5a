#include "flight/flight_model_table.h"

#include <type_traits>

#include "core/aircraft_type_table.h"
#include "flight/aircraft/flight_models.h"
#include "flight/default_flight_model.h"
#include "flight/test_track_model.h"
#include "sim/plane/plane_object.h"

namespace {

// What flight makes of a row's flight-model class.
struct FlightModelColumn {
  bool ownModel;  // false: the default model
  CFlightModel* (*make)(CPlaneObject* plane);
  const BodyConstants* (*body)();
  const FullConstants* (*full)();
};

template <class Model>
CFlightModel* Make(CPlaneObject* plane) {
  return new Model(plane);
}

// The class's single-body record, or null for a class without one (the test
// track and the default model).
template <class Model>
const BodyConstants* BodyOf() {
  if constexpr (requires { Model::Body(); }) {
    return &Model::Body();
  } else {
    return nullptr;
  }
}

// The class's component model, or null for a class that has none.
template <class Model>
const FullConstants* FullOf() {
  if constexpr (requires { Model::Full(); }) {
    return &Model::Full();
  } else {
    return nullptr;
  }
}

#define KELVO_FLIGHT_MODEL_COLUMN(name, code, pilot, model, ...) \
  {!std::is_same_v<model, CDefaultFlightModel>, Make<model>, BodyOf<model>, FullOf<model>},
constexpr FlightModelColumn kColumns[kNumTypeCodes] = {KELVO_AIRCRAFT_TYPES(KELVO_FLIGHT_MODEL_COLUMN)};
#undef KELVO_FLIGHT_MODEL_COLUMN

const FlightModelColumn& ColumnOf(AircraftTypeCode typeCode) { return kColumns[TypeRow(typeCode)]; }

}  // namespace

bool HasOwnFlightModel(AircraftTypeCode typeCode) { return ColumnOf(typeCode).ownModel; }

CFlightModel* MakeFlightModel(CPlaneObject* plane) { return ColumnOf(plane->nAircraftType).make(plane); }

const BodyConstants* SingleBodyConstants(AircraftTypeCode typeCode) { return ColumnOf(typeCode).body(); }

const FullConstants* FullModelConstants(AircraftTypeCode typeCode) { return ColumnOf(typeCode).full(); }
