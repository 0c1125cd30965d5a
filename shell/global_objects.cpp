// The global objects of the run: made once at start-up, released once by the
// teardown after the quit request.

#include "audio/force_feedback_stick.h"
#include "audio/movie_player.h"
#include "cockpit/overlay.h"
#include "core/error_report.h"
#include "core/execute_list.h"
#include "core/game.h"
#include "core/globals.h"
#include "core/pilots/af_player_data.h"
#include "core/pilots/navy_player_data.h"
#include "core/pilots/rus_player_data.h"
#include "core/post_office.h"
#include "core/quit_request.h"
#include "menus/menu_page.h"
#include "net/direct_play.h"
#include "render/view/view_obj.h"
#include "shell/flight_makers.h"
#include "shell/input_callbacks.h"
#include "shell/page_registrations.h"
#include "shell/shell.h"
#include "shell/shell_state.h"
#include "shell/system_obj.h"
#include "sim/effects/target_effects.h"

namespace {

bool IsFullscreen() { return shell.pD3DApp && shell.pD3DApp->bFullscreen; }

template <typename Record>
void DeleteAndClear(Record*& record) {
  delete record;
  record = nullptr;
}

// What the game holds of the subsystems above the core: the pilot records
// (after the processes that read them are gone) and the menu page list.
void ReleaseGameRecords(CGame& game) {
  DeleteAndClear(game.pAFPilot);
  DeleteAndClear(game.pNavyPilot);
  DeleteAndClear(game.pRusPilot);
  DeleteAndClear(game.pPageList);
}

// The stick outlives every process; it goes with the game.
void ReleaseForceStick(CGame& game) {
  if (!game.pForceStick) return;
  game.pForceStick->Shutdown();
  delete game.pForceStick;
  game.pForceStick = nullptr;
}

void QuitWithCode(int exitCode) {
  shell.ExitCode = exitCode;
  QuitApp();
}

}  // namespace

int CreateGlobals() {
  SetKeyboardCallback(KeyboardCallback);
  SetMouseCallback(MouseCallback);
  CPostOffice* postOffice = new CPostOffice;
  CGame* game = new CGame;
  CGameHandle* gameHandle = new CGameHandle(game);
  CExecuteList* executeList = new CExecuteList;
  SetGlobals(postOffice, game, gameHandle, executeList);
  InstallCockpitPasses(*executeList);
  InstallFlightProcessMakers();
  InstallAircraftMakers();
  InstallTargetEffects();
  RegisterEveryPage();
  new CSystemObj(game, executeList, postOffice, gameHandle);
  shell.pView = new CViewObj(game, executeList, postOffice, gameHandle);

  pRenderContext = new RenderContext;
  pRenderContext->bSecondCard = 0;
  pRenderContext->bZBufferOn = 0;
  executeList->pRenderFrameTime = &pRenderContext->FrameTime;

  game->bIsProgrammer = shell.bIsProgrammer;
  SetErrorBoxHooks({AppPause, IsFullscreen});
  SetQuitRequestHandler(QuitWithCode);
  return 1;
}

void ReleaseGlobals() {
  CGame* game = GetGame();
  if (game) {
    game->DeleteAllProcesses();
    shell.pView = nullptr;
    ReleaseGameRecords(*game);
    // The session layer sits above the game object, so it is closed here,
    // before the game goes.
    CloseDirectPlay(game);
    ReleaseForceStick(*game);
    SmackClose(game);
  }
  delete GetGameHandle();
  delete GetExecuteList();
  delete game;
  delete GetPostOffice();
  SetGlobals(nullptr, nullptr, nullptr, nullptr);
  delete pRenderContext;
  pRenderContext = nullptr;
  SetErrorBoxHooks({});
  SetQuitRequestHandler(nullptr);
}
