/*
 * Builds a flight in one call: the art archive is opened first, and a failure there returns before
 * any wait page is shown. The set-up process is posted for deletion only after the last page
 * succeeds.
 */
#include "sim/setup.h"

#include <cstring>
#include <string>

#include "core/error_report.h"
#include "core/game.h"
#include "core/setup_process.h"
#include "core/system_requests.h"
#include "core/tamrel_file.h"

namespace {

constexpr int kWaitStages = 5;

bool OpenRealTimeArt(CGame* game) {
  game->CloseRealTimeArt();
  game->pRealTimeArt = new TamrelFile;
  // strnlen keeps the read inside the array when DataRoot fills it without a terminator.
  std::string path(game->DataRoot, strnlen(game->DataRoot, sizeof game->DataRoot));
  path += "KelvoData\\RealTimeArt.tmr";
  if (game->pRealTimeArt->Open(path.c_str(), 1)) return true;
  ReportError("Could not find KelvoData\\RealTimeArt.tmr");
  game->CloseRealTimeArt();
  return false;
}

}  // namespace

int CSetup(CSetupProcess* setupProcess) {
  CGame* game = setupProcess->pGame;
  bFlightExists = 1;
  game->bJoystickEnabled = 1;
  if (!OpenRealTimeArt(game)) return 0;
  for (int stage = 0; stage < kWaitStages; ++stage) {
    if (!setupProcess->ShowWaitPage(stage, nullptr, nullptr)) return 0;
    if (stage == 3) game->bFlight = 1;
  }
  setupProcess->Post(SYSTEM_MESSAGE_CLASS, kSystemDeleteProcess, 0, 0, setupProcess);
  return 1;
}
