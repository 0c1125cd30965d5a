#include "cockpit/overlay.h"

#include "core/execute_list.h"

COverlay::COverlay(CGame* game, CExecuteList* executeList, CPostOffice* postOffice, CGameHandle* gameHandle,
                   int32_t value)
    : CProcessObj(game, executeList, postOffice, gameHandle, OVERLAY_PROCESS_ID, value, COCKPIT_VIEW_MESSAGE_CLASS) {}

// Outside a flight there is nothing to blit; in flight no panel art is loaded yet.
int COverlay::SoftwareBlit() { return 1; }

// Outside a flight and the aircraft viewer there are no needles; in flight no
// instrument is made yet.
int COverlay::ExecutePolygons() { return 1; }

void InstallCockpitPasses(CExecuteList& executeList) {
  executeList.CockpitSoftwareBlit = [](CProcessObj* process) { return static_cast<COverlay*>(process)->SoftwareBlit(); };
  executeList.CockpitPolygons = [](CProcessObj* process) { return static_cast<COverlay*>(process)->ExecutePolygons(); };
}
