#pragma once
// The AI-pilot column of the aircraft type table (core/aircraft_type_table.h):
// type code to pilot class.

class CAIPilotTactics;
class CPlaneObject;

// A new AI pilot of the class the type table names for the plane's
// nAircraftType (the default row's for a code outside the table),
// constructed with the plane (which receives the class's altitude-hold
// values).
CAIPilotTactics* MakeAIPilot(CPlaneObject* plane);
