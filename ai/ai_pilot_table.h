#pragma once
// The AI-pilot side of the aircraft type table.

class CAIPilot;
class CPlaneObject;

// A new AI pilot of the class the type table names for the plane's
// nAircraftType. A class that has no implementation in this library is
// flown by the course-holding pilot.
CAIPilot* MakeAIPilot(CPlaneObject* plane);
