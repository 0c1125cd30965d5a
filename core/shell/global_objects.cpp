// The global objects of the run: made once at start-up, released once by the
// teardown after the quit request.

#include "cockpit/overlay.h"
#include "core/error_report.h"
#include "core/execute_list.h"
#include "core/game.h"
#include "core/globals.h"
#include "core/post_office.h"
#include "core/shell/shell_state.h"
#include "core/shell/system_obj.h"
#include "net/direct_play.h"

namespace {

bool IsFullscreen() { return shell.pD3DApp && shell.pD3DApp->bFullscreen; }

}  // namespace

int CreateGlobals() {
  CPostOffice* postOffice = new CPostOffice;
  CGame* game = new CGame;
  CGameHandle* gameHandle = new CGameHandle(game);
  CExecuteList* executeList = new CExecuteList;
  SetGlobals(postOffice, game, gameHandle, executeList);
  InstallCockpitPasses(*executeList);
  new CSystemObj(game, executeList, postOffice, gameHandle);

  pRenderContext = new RenderContext;
  pRenderContext->bSecondCard = 0;
  pRenderContext->bZBufferOn = 0;
  executeList->pRenderFrameTime = &pRenderContext->FrameTime;

  game->bIsProgrammer = shell.bIsProgrammer;
  SetErrorBoxHooks({AppPause, IsFullscreen});
  return 1;
}

void ReleaseGlobals() {
  CGame* game = GetGame();
  if (game) {
    game->DeleteAllProcesses();
    // The session layer sits above the game object, so it is closed here,
    // before the game goes.
    CloseDirectPlay(game);
  }
  delete GetGameHandle();
  delete GetExecuteList();
  delete game;
  delete GetPostOffice();
  SetGlobals(nullptr, nullptr, nullptr, nullptr);
  delete pRenderContext;
  pRenderContext = nullptr;
  SetErrorBoxHooks({});
}
