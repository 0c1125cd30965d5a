// Start-up: the DirectX version check, the window, the command line, the
// global objects and the devices.

#include "core/error_report.h"
#include "shell/command_line.h"
#include "shell/shell_state.h"
#include "platform/window/directx_probe.h"
#include "platform/window/message_box.h"
#include "platform/window/window.h"

namespace {

constexpr uint32_t kPlatformNone = 0;
constexpr uint32_t kPlatformNT = 2;

}  // namespace

void ProbeDirectXVersion(uint32_t& version, uint32_t& platformId) {
  version = platform::ServedDirectXVersion();
  // Version 0 stands for no DirectX at all and is paired with platform 0; WinMain then stops at
  // its version check.
  platformId = version ? kPlatformNT : kPlatformNone;
}

int WinMain(const char* commandLine) {
  uint32_t version = 0;
  uint32_t platformId = 0;
  ProbeDirectXVersion(version, platformId);
  if (version < platform::kDirectXVersion5) {
    platform::ShowMessageBox("Error", "This App requires DX 5.0 or greater\r\nin order to run.");
    return kStartupFailed;
  }
  if (!AppInit(commandLine)) return kStartupFailed;
  int exitCode = RunMainLoop();
  platform::DestroyMainWindow();
  return exitCode;
}

int AppInit(const char* commandLine) {
  InitShellGlobals();
  if (!platform::CreateMainWindow("Kelvo Ryn Demo", 640, 480)) {
    ReportError("CreateWindowEx failed");
    return 0;
  }
  // CreateD3DApp passes this handle on, so it has to be stored before any device is created.
  shell.hWndMain = platform::MainWindowHandle();

  CommandLineFlags flags;
  if (!ParseCommandLine(commandLine, flags)) {
    ReportError("Invalid command line options given.\nLegal options: -systemmemory, -emulation\n");
    return 0;
  }
  // The options must be in the shell before the devices are enumerated and created, since both
  // steps turn them into flags.
  shell.bSystemMemory = flags.bSystemMemory;
  shell.bEmulation = flags.bEmulation;
  shell.bIsProgrammer = flags.bIsProgrammer;

  if (!CreateGlobals()) return 0;
  uint32_t search = kD3DAppSearchDevices | (shell.bEmulation ? kD3DAppSearchEmulation : 0);
  if (!D3DAppEnumerateDirectDraw(search)) {
    ReportD3DAppError();
    return 0;
  }
  shell.MenuDevice = D3DAppMenuDeviceName();
  shell.FlightDevice = D3DAppFlightDeviceName();
  // The flight device is created first so that its driver's description can be read below.
  if (!CreateD3DApp(shell.FlightDevice)) return 0;
  // The flight device's driver, kept through the switch to the menu device.
  pRenderContext->DeviceDesc = shell.pD3DApp->ThisDriver.Desc;
  // FillRenderContext writes none of these three fields, so the device switch that follows leaves
  // them alone.
  pRenderContext->bHardware = shell.pD3DApp->ThisDriver.bIsHardware;
  pRenderContext->bHas4444 = shell.pD3DApp->ThisDriver.bHas4444 ? 1 : 0;
  // If the menu and flight devices have the same name, this returns at once and the device just
  // created stays.
  return SwitchDisplayDevice(shell.MenuDevice);
}
