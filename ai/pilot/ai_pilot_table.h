#pragma once
// The AI-pilot side of the aircraft type table: type code to pilot class.

#include <cstdint>

class CAIPilotTactics;
class CPlaneObject;

// A new AI pilot of the class of the plane's nAircraftType, constructed with
// the plane (which receives the class's altitude-hold values). Codes 1, 21,
// 23, 26, every code above 30 and every negative code fly a CF51AIPilot.
CAIPilotTactics* MakeAIPilot(CPlaneObject* plane);
