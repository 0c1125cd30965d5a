/*
 * Fills the slots of FlightMakers and PlaneMakers, through which the simulation's builders create
 * objects of the cockpit and AI code. CreateGlobals runs both installers once, before it makes the
 * system object and the view.
 */
#include "shell/flight_makers.h"

#include "ai/pilot/ai_pilot.h"
#include "ai/pilot/ai_pilot_table.h"
#include "cockpit/alpha_obj.h"
#include "cockpit/overlay.h"
#include "flight/flight_model_table.h"
#include "sim/builder/aircraft_makers.h"
#include "sim/builder/flight_process_makers.h"

void InstallFlightProcessMakers() {
  // The new overlay is returned as its CProcessObj base; the maker keeps no pointer to it.
  FlightMakers.MakeCockpit = [](CGame* game, CExecuteList* executeList, CPostOffice* postOffice,
                                CGameHandle* gameHandle) -> CProcessObj* {
    return new COverlay(game, executeList, postOffice, gameHandle, 0);
  };
  FlightMakers.MakeBlackOut = [](CGame* game, CExecuteList* executeList, CPostOffice* postOffice,
                                 CGameHandle* gameHandle) -> CProcessObj* {
    return new CAlphaObj(game, executeList, postOffice, gameHandle);
  };
}

void InstallAircraftMakers() {
  PlaneMakers.MakeAIPilot = [](CPlaneObject* plane) -> CAIPilot* { return MakeAIPilot(plane); };
  PlaneMakers.MakeFlightModel = MakeFlightModel;
}
