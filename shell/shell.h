#pragma once
// The program's shell: start-up, the main window's procedure, the main loop
// that renders one frame per pass or runs the paused step, and the orderly
// and fatal ways out.

#include <cstdint>

#include "platform/input/window_messages.h"

struct D3DAppInfo;

// Exit code of a run whose start-up failed (after its message).
constexpr int kStartupFailed = 1;
// Exit code of a run that AbortApp ended (after its message).
constexpr int kRunAborted = 2;

// The program: returns the WM_QUIT message's wParam, or kStartupFailed.
int WinMain(const char* commandLine);
int AppInit(const char* commandLine);
void ProbeDirectXVersion(uint32_t& version, uint32_t& platformId);

int CreateGlobals();
void ReleaseGlobals();

int CreateD3DApp(const char* deviceName);
int SwitchDisplayDevice(const char* deviceName);
int OnDeviceCreate(int32_t width, int32_t height, void** viewport, void* context);
int OnDeviceDestroy(void* context);
int InitView();
void ReleaseView();

// Runs passes until a quit, then the teardown; returns the exit code (0 for
// an orderly quit, kRunAborted after AbortApp).
int RunMainLoop();
// One pass; false once the loop is to end.
bool RunMainLoopPass(platform::WindowMessage& message);
int RenderOneFrame();
int RenderScene();
void PausedStep();
int AppPause(int on);
int CheckLostSurfaces();

// Raises the quit request; the teardown runs once the current pass is over.
void QuitApp();
// QuitApp for a run that cannot go on: the program exits with kRunAborted.
void AbortApp();
// The teardown of QuitApp: framework and global objects, once.
void ShutDownApp();
[[noreturn]] void FatalErrorExit();
void ReportD3DAppError();

using InputCallback = int (*)(uint32_t message, platform::WPARAM wParam, platform::LPARAM lParam);
int SetKeyboardCallback(InputCallback callback);
int SetMouseCallback(InputCallback callback);

intptr_t WindowProc(void* window, uint32_t message, platform::WPARAM wParam, platform::LPARAM lParam);
