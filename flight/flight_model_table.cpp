#include "flight/flight_model_table.h"

#include "flight/aircraft/flight_models.h"
#include "flight/default_flight_model.h"
#include "flight/test_track_model.h"
#include "sim/aircraft_types.h"
#include "sim/plane/plane_object.h"

CFlightModel* MakeFlightModel(CPlaneObject* plane) {
  switch (AircraftTypeEntry(plane->nAircraftType).FlightModel) {
    case FlightModelClass::CF86FlightModel:
      return new CF86FlightModel(plane);
    case FlightModelClass::CF51FlightModel:
      return new CF51FlightModel(plane);
    case FlightModelClass::CF9FFlightModel:
      return new CF9FFlightModel(plane);
    case FlightModelClass::CF80FlightModel:
      return new CF80FlightModel(plane);
    case FlightModelClass::CAD4FlightModel:
      return new CAD4FlightModel(plane);
    case FlightModelClass::CF4UFlightModel:
      return new CF4UFlightModel(plane);
    case FlightModelClass::CMig15FlightModel:
      return new CMig15FlightModel(plane);
    case FlightModelClass::CYak9FlightModel:
      return new CYak9FlightModel(plane);
    case FlightModelClass::CF82FlightModel:
      return new CF82FlightModel(plane);
    case FlightModelClass::CF84FlightModel:
      return new CF84FlightModel(plane);
    case FlightModelClass::CB29FlightModel:
      return new CB29FlightModel(plane);
    case FlightModelClass::CB26FlightModel:
      return new CB26FlightModel(plane);
    case FlightModelClass::CC54FlightModel:
      return new CC54FlightModel(plane);
    case FlightModelClass::CC119FlightModel:
      return new CC119FlightModel(plane);
    case FlightModelClass::CF86bFlightModel:
      return new CF86bFlightModel(plane);
    case FlightModelClass::CRB45FlightModel:
      return new CRB45FlightModel(plane);
    case FlightModelClass::CT6FlightModel:
      return new CT6FlightModel(plane);
    case FlightModelClass::CPBM5FlightModel:
      return new CPBM5FlightModel(plane);
    case FlightModelClass::CF3DFlightModel:
      return new CF3DFlightModel(plane);
    case FlightModelClass::CF2HFlightModel:
      return new CF2HFlightModel(plane);
    case FlightModelClass::CF7FFlightModel:
      return new CF7FFlightModel(plane);
    case FlightModelClass::CLa7FlightModel:
      return new CLa7FlightModel(plane);
    case FlightModelClass::CIL10FlightModel:
      return new CIL10FlightModel(plane);
    case FlightModelClass::CPo2FlightModel:
      return new CPo2FlightModel(plane);
    case FlightModelClass::CTu2FlightModel:
      return new CTu2FlightModel(plane);
    case FlightModelClass::CT33FlightModel:
      return new CT33FlightModel(plane);
    case FlightModelClass::CTestTrackModel:
      return new CTestTrackModel(plane);
    case FlightModelClass::CDefaultFlightModel:
      break;
  }
  return new CDefaultFlightModel(plane);
}

const BodyConstants* SingleBodyConstants(int32_t typeCode) {
  switch (AircraftTypeEntry(typeCode).FlightModel) {
    case FlightModelClass::CF86FlightModel:
      return &CF86FlightModel::Body();
    case FlightModelClass::CF51FlightModel:
      return &CF51FlightModel::Body();
    case FlightModelClass::CF9FFlightModel:
      return &CF9FFlightModel::Body();
    case FlightModelClass::CF80FlightModel:
      return &CF80FlightModel::Body();
    case FlightModelClass::CAD4FlightModel:
      return &CAD4FlightModel::Body();
    case FlightModelClass::CF4UFlightModel:
      return &CF4UFlightModel::Body();
    case FlightModelClass::CMig15FlightModel:
      return &CMig15FlightModel::Body();
    case FlightModelClass::CYak9FlightModel:
      return &CYak9FlightModel::Body();
    case FlightModelClass::CF82FlightModel:
      return &CF82FlightModel::Body();
    case FlightModelClass::CF84FlightModel:
      return &CF84FlightModel::Body();
    case FlightModelClass::CB29FlightModel:
      return &CB29FlightModel::Body();
    case FlightModelClass::CB26FlightModel:
      return &CB26FlightModel::Body();
    case FlightModelClass::CC54FlightModel:
      return &CC54FlightModel::Body();
    case FlightModelClass::CC119FlightModel:
      return &CC119FlightModel::Body();
    case FlightModelClass::CF86bFlightModel:
      return &CF86bFlightModel::Body();
    case FlightModelClass::CRB45FlightModel:
      return &CRB45FlightModel::Body();
    case FlightModelClass::CT6FlightModel:
      return &CT6FlightModel::Body();
    case FlightModelClass::CPBM5FlightModel:
      return &CPBM5FlightModel::Body();
    case FlightModelClass::CF3DFlightModel:
      return &CF3DFlightModel::Body();
    case FlightModelClass::CF2HFlightModel:
      return &CF2HFlightModel::Body();
    case FlightModelClass::CF7FFlightModel:
      return &CF7FFlightModel::Body();
    case FlightModelClass::CLa7FlightModel:
      return &CLa7FlightModel::Body();
    case FlightModelClass::CIL10FlightModel:
      return &CIL10FlightModel::Body();
    case FlightModelClass::CPo2FlightModel:
      return &CPo2FlightModel::Body();
    case FlightModelClass::CTu2FlightModel:
      return &CTu2FlightModel::Body();
    case FlightModelClass::CT33FlightModel:
      return &CT33FlightModel::Body();
    case FlightModelClass::CTestTrackModel:
    case FlightModelClass::CDefaultFlightModel:
      break;
  }
  return nullptr;
}

const FullConstants* FullModelConstants(int32_t typeCode) {
  switch (AircraftTypeEntry(typeCode).FlightModel) {
    case FlightModelClass::CF86FlightModel:
      return &CF86FlightModel::Full();
    case FlightModelClass::CF51FlightModel:
      return &CF51FlightModel::Full();
    case FlightModelClass::CF80FlightModel:
      return &CF80FlightModel::Full();
    case FlightModelClass::CMig15FlightModel:
      return &CMig15FlightModel::Full();
    case FlightModelClass::CYak9FlightModel:
      return &CYak9FlightModel::Full();
    case FlightModelClass::CT6FlightModel:
      return &CT6FlightModel::Full();
    case FlightModelClass::CT33FlightModel:
      return &CT33FlightModel::Full();
    default:
      break;
  }
  return nullptr;
}
