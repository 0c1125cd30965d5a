#pragma once
// The flight-model side of the aircraft type table.

class CFlightModel;
class CPlaneObject;

// A new flight model of the class the type table names for the plane's
// nAircraftType; its constructor writes the type's constants into the plane.
// A class that has no implementation in this library flies on the default
// model.
CFlightModel* MakeFlightModel(CPlaneObject* plane);
