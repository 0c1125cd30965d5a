#pragma once
// The processes of a flight that subsystems above the simulation make: the
// cockpit and the black-out overlay. The shell sets a maker for each at
// start-up; the flight builder calls them at their stage. A maker left
// empty makes nothing (a flight without a cockpit, as the tests build).

#include <functional>

class CGame;
class CExecuteList;
class CPostOffice;
class CGameHandle;
class CProcessObj;

using FlightProcessMaker = std::function<CProcessObj*(CGame*, CExecuteList*, CPostOffice*, CGameHandle*)>;

struct FlightProcessMakers {
  FlightProcessMaker MakeCockpit;
  FlightProcessMaker MakeBlackOut;
};

extern FlightProcessMakers FlightMakers;
