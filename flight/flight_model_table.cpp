#include "flight/flight_model_table.h"

#include "flight/default_flight_model.h"
#include "sim/aircraft_types.h"
#include "sim/plane/plane_object.h"

CFlightModel* MakeFlightModel(CPlaneObject* plane) {
  switch (AircraftTypeEntry(plane->nAircraftType).FlightModel) {
    case FlightModelClass::CDefaultFlightModel:
    default:
      return new CDefaultFlightModel(plane);
  }
}
