#pragma once
// The flight-model side of the aircraft type table.

#include <cstdint>

class CFlightModel;
struct BodyConstants;
struct FullConstants;
class CPlaneObject;

// A new flight model of the class the type table names for the plane's
// nAircraftType; its constructor writes the type's constants into the plane.
// Every code above 30 flies on the default model.
CFlightModel* MakeFlightModel(CPlaneObject* plane);

// The airframe, engine and ground constants of the single-body build-up
// that a type code's class flies on, or null for the default model.
const BodyConstants* SingleBodyConstants(int32_t typeCode);

// The component constants of a type code's full class, or null for a type
// code that has no full model.
const FullConstants* FullModelConstants(int32_t typeCode);
