#pragma once
// The AI pilot and the flight model of each aircraft belong to subsystems
// above the simulation (ai/ and flight/). The shell installs a maker for each
// at start-up; the flight builder calls them for every plane it makes, the
// pilot first, so that values both constructors write into the plane end
// with the flight model's. A flight cannot be built while either is missing.

class CAIPilot;
class CFlightModel;
class CPlaneObject;

using AIPilotMaker = CAIPilot* (*)(CPlaneObject* plane);
using FlightModelMaker = CFlightModel* (*)(CPlaneObject* plane);

struct AircraftMakers {
  AIPilotMaker MakeAIPilot = nullptr;
  FlightModelMaker MakeFlightModel = nullptr;
};

extern AircraftMakers PlaneMakers;
