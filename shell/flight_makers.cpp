#include "shell/flight_makers.h"

#include "cockpit/alpha_obj.h"
#include "cockpit/overlay.h"
#include "sim/builder/flight_process_makers.h"

void InstallFlightProcessMakers() {
  FlightMakers.MakeCockpit = [](CGame* game, CExecuteList* executeList, CPostOffice* postOffice,
                                CGameHandle* gameHandle) -> CProcessObj* {
    return new COverlay(game, executeList, postOffice, gameHandle, 0);
  };
  FlightMakers.MakeBlackOut = [](CGame* game, CExecuteList* executeList, CPostOffice* postOffice,
                                 CGameHandle* gameHandle) -> CProcessObj* {
    return new CAlphaObj(game, executeList, postOffice, gameHandle);
  };
}
