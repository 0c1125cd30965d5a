#pragma once
// The flight-model column of the aircraft type table
// (core/aircraft_type_table.h).

#include <cstdint>

#include "core/aircraft_type_table.h"

class CFlightModel;
struct BodyConstants;
struct FullConstants;
class CPlaneObject;

// Whether the type table gives a type code a flight-model class of its own
// rather than the default model.
bool HasOwnFlightModel(AircraftTypeCode typeCode);

// A new flight model of the class the type table names for the plane's
// nAircraftType (the default row's for a code outside the table); its
// constructor writes the type's constants into the plane.
CFlightModel* MakeFlightModel(CPlaneObject* plane);

// The airframe, engine and ground constants of the single-body build-up
// that a type code's class flies on, or null for the test track and the
// default model.
const BodyConstants* SingleBodyConstants(AircraftTypeCode typeCode);

// The component constants of a type code's full class, or null for a type
// code that has no full model.
const FullConstants* FullModelConstants(AircraftTypeCode typeCode);
