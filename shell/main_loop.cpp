// The main loop: one window message per pass, then one rendered frame or,
// while the framework is paused, the paused step. A pass that found nothing
// to do (a menu page shows a picture only when something changed; flight
// draws every pass) gives the processor back until the next event or
// refresh.

#include "core/error_report.h"
#include "core/execute_list.h"
#include "core/game.h"
#include "core/globals.h"
#include "core/post_office.h"
#include "core/process_ids.h"
#include "core/screen_messages.h"
#include "core/sound_control_messages.h"
#include "shell/accelerators.h"
#include "shell/shell_state.h"
#include "platform/input/event_source.h"
#include "platform/movie/movie_libraries.h"
#include "platform/window/window.h"
#include "render/view/frame_stats.h"

namespace {

constexpr int32_t kFailedFramesAllowed = 3;
constexpr uint32_t kPausedWaitMs = 10;

bool FrameworkPaused() { return shell.pD3DApp && shell.pD3DApp->bPaused; }

bool RenderingPossible() {
  return shell.pD3DApp && shell.pD3DApp->bRenderingIsOK && !shell.pD3DApp->bMinimized &&
         !platform::IsMainWindowMinimized();
}

void DispatchMessage(const platform::WindowMessage& message) {
  platform::WindowMessage command;
  if (TranslateAccelerator(message, command)) {
    WindowProc(shell.hWndMain, command.message, command.wParam, command.lParam);
    return;
  }
  WindowProc(shell.hWndMain, message.message, message.wParam, message.lParam);
}

void CountFailedFrame() {
  if (++shell.FailedFrames < kFailedFramesAllowed) return;
  ReportError("Rendering has failed too many times.  Aborting execution.\n");
  AbortApp();
}

// Before the frame: the framework's state into the game.
ScreenPoint clientOnPrimary;

// The frame's dirty extent, which the view and the screen layer mark.
D3DAppRect frameExtent;

void HandFrameworkStateToGame(CGame& game) {
  frameExtent = {};
  game.pDirtyRects = &frameExtent;
  clientOnPrimary = {shell.pD3DApp->ClientOnPrimary.x, shell.pD3DApp->ClientOnPrimary.y};
  game.bFullscreen = shell.pD3DApp->bFullscreen;
  game.pClientOnPrimary = &clientOnPrimary;
  game.bClearsOn = shell.bClearsOn;
  game.bZBufferOn = shell.RenderState.bZBufferOn;
  if (pRenderContext) {
    pRenderContext->bZBufferOn = shell.RenderState.bZBufferOn;
    pRenderContext->bFogEnabled = shell.RenderState.bFogEnabled;
  }
  game.bFogEnabled = shell.RenderState.bFogEnabled;
  game.bLinearFilter = shell.RenderState.TextureFilter == 2 ? 1 : 0;
}

// After the frame: the game's state back into the framework.
int TakeGameStateIntoFramework(const CGame& game) {
  shell.pD3DApp->bFlight = game.bFlight;
  shell.RenderState.FogColor = game.FogColor;
  shell.RenderState.FogStart = game.FogStart;
  shell.RenderState.FogEnd = game.FogEnd;
  shell.RenderState.bFogEnabled = game.bFogEnabled;
  if (pRenderContext) shell.RenderState.bZBufferOn = pRenderContext->bZBufferOn;
  shell.bClearsOn = game.bClearsOn;
  int32_t wantedFilter = game.bLinearFilter ? 2 : 1;
  if (shell.RenderState.TextureFilter == wantedFilter) return 1;
  shell.RenderState.TextureFilter = wantedFilter;
  if (!D3DAppSetRenderState(&shell.RenderState)) {
    ReportError("Can't set filter render state");
    return 0;
  }
  return 1;
}

int RenderFlightFrame() {
  if (!UpdateFrameStats()) return 0;
  if (shell.bClearsOn && !D3DAppClearBackBuffer(0)) {
    ReportD3DAppError();
    return 0;
  }
  if (!RenderScene()) {
    ReportError("RenderScene failed.\n");
    return 0;
  }
  if (!shell.pD3DApp->bFlight) return 1;
  D3DAppRectList dirty;
  dirty.Count = 1;
  dirty.Rects[0] = {0, 0, shell.pD3DApp->ClientSize.Width, shell.pD3DApp->ClientSize.Height};
  if (!BlitFrameStats(dirty)) return 0;
  if (!D3DAppSetDirtyRects(dirty.Count, dirty.Rects, 0)) {
    ReportD3DAppError();
    return 0;
  }
  D3DAppShowBackBuffer(0);
  return 1;
}

}  // namespace

int RunMainLoop() {
  shell.FailedFrames = 0;
  platform::WindowMessage message;
  while (RunMainLoopPass(message)) {
  }
  // The program ends with this teardown: a movie still playing leaves
  // FFmpeg's libraries to the exit rather than unloading them now.
  platform::MovieLibraries::KeepUntilExit();
  ShutDownApp();
  // An aborted run ends with kRunAborted; an orderly quit with code 0, or with
  // the code a WM_QUIT from outside brings.
  if (shell.ExitCode != 0) return shell.ExitCode;
  return message.message == platform::WM_QUIT ? static_cast<int>(message.wParam) : 0;
}

bool RunMainLoopPass(platform::WindowMessage& message) {
  if (shell.bQuit) return false;
  try {
    platform::BeginMainLoopPass();
    if (CPostOffice* postOffice = GetPostOffice()) postOffice->DeliverThreadPosts();
    if (platform::PeekWindowMessage(message, FrameworkPaused() ? kPausedWaitMs : 0)) {
      if (message.message == platform::WM_QUIT) {
        QuitApp();
        return false;
      }
      DispatchMessage(message);
    }
    if (!shell.bQuit && FrameworkPaused()) {
      PausedStep();
    } else if (!shell.bQuit && RenderingPossible()) {
      if (!RenderOneFrame()) CountFailedFrame();
    }
    platform::EndMainLoopPass();
    // A paused pass has waited for its message already.
    if (!shell.bQuit && !FrameworkPaused()) platform::RestAfterIdlePass();
  } catch (...) {
    FatalErrorExit();
  }
  return !shell.bQuit;
}

int RenderOneFrame() {
  if (!shell.pD3DApp || !shell.pD3DApp->bRenderingIsOK) return 1;
  if (!CheckLostSurfaces()) return 1;
  if (shell.pD3DApp->bFlight) return RenderFlightFrame();
  int result = RenderScene();
  // The screen layer presents the menus' picture; without a screen layer the
  // window shows the cleared back buffer.
  CGame* game = GetGame();
  if (game && !game->FindProcess(SCREEN_PROCESS_ID)) D3DAppPresent();
  return result;
}

int RenderScene() {
  CGame* game = GetGame();
  CExecuteList* executeList = GetExecuteList();
  if (!game || !executeList || !shell.pD3DApp) return 0;
  HandFrameworkStateToGame(*game);
  if (!executeList->ExecuteFrame()) return 0;
  return TakeGameStateIntoFramework(*game);
}

void PausedStep() {
  if (shell.bPausedStepDone) return;
  shell.bPausedStepDone = 1;
  PostGlobal(SCREEN_MESSAGE_CLASS, SCREEN_CURSOR_OFF);
  PostGlobal(SOUND_CONTROL_MESSAGE_CLASS, kPauseSounds);
  if (CExecuteList* executeList = GetExecuteList()) executeList->ExecutePaused();
}

int AppPause(int on) {
  if (!D3DAppSetPaused(on)) return 0;
  if (!on) ResetFrameStats();
  return 1;
}

int CheckLostSurfaces() { return D3DAppRestoreLostSurfaces() && RestoreFrameStatsSurfaces() ? 1 : 0; }
