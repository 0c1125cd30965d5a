#pragma once
// The shell's own state: plain globals of the shell, shared by its files and
// by the game keys that open and close the prompts.

#include <cstdint>

#include "render/framework/d3d_app.h"
#include "render/framework/render_context.h"
#include "shell/shell.h"

class CViewObj;

struct ShellState {
  void* hWndMain = nullptr;
  int32_t bSystemMemory = 0;
  int32_t bEmulation = 0;
  int32_t bIsProgrammer = 0;
  D3DAppRenderState RenderState;
  int32_t bClearsOn = 1;
  int32_t bQuit = 0;
  int ExitCode = 0;  // kRunAborted once AbortApp ran
  int32_t bShutDown = 0;  // the teardown after the quit request has run
  // The paused step acts only while this is 0 and sets it to 1.
  int32_t bPausedStepDone = 0;
  const char* MenuDevice = nullptr;
  const char* FlightDevice = nullptr;
  const char* CurrentDevice = nullptr;
  D3DAppInfo* pD3DApp = nullptr;
  CViewObj* pView = nullptr;  // the 3D view, refreshed by InitView
  InputCallback KeyboardCallback = nullptr;
  InputCallback MouseCallback = nullptr;
  int32_t FailedFrames = 0;  // over the whole run
};

extern ShellState shell;

// Back to the start-up state (framework pointer null, callbacks null,
// clears on).
void InitShellGlobals();
