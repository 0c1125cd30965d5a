// The ways out: the orderly quit request and its teardown, and the fatal exit.

#include <cstdlib>

#include "audio/sound_obj.h"
#include "core/error_report.h"
#include "core/game.h"
#include "core/globals.h"
#include "shell/shell_state.h"

void QuitApp() { shell.bQuit = 1; }

void AbortApp() {
  // The exit code is what tells this end from an orderly quit; both raise the same flag.
  shell.ExitCode = kRunAborted;
  QuitApp();
}

void ShutDownApp() {
  // A repeated call stops here, so the framework and the globals are not released twice.
  if (shell.bShutDown) return;
  shell.bShutDown = 1;
  shell.bQuit = 1;
  if (!D3DAppShutdown()) ReportD3DAppError();
  ReleaseGlobals();
  shell.pD3DApp = nullptr;
}

void FatalErrorExit() {
  CGame* game = GetGame();
  // Copes with there being no game or no sound process yet, so it can be called early in start-up.
  CProcessObj* sound = game ? game->FindProcess(SOUND_PROCESS_ID) : nullptr;
  if (sound) static_cast<CSoundObj*>(sound)->RestoreMasterVolume();
  ReportError("FATAL ERROR:  This Session Is Terminating.  Exiting To Desktop.");
  // std::_Exit skips static destructors and atexit handlers, and ShutDownApp is not run on this
  // path.
  std::_Exit(EXIT_FAILURE);
}

void ReportD3DAppError() { ReportError("%s", D3DAppLastErrorString()); }
