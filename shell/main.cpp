// Program entry of kelvoryn: the command line as one string, as the shell
// takes it, then the shell's start-up and main loop.

#include <cstdio>
#include <string>

#include "shell/shell.h"
#include "platform/input/event_source.h"
#include "platform/whole_file.h"
#include "platform/window/termination_signals.h"
#include "platform/window/window.h"

int main(int argc, char** argv) {
  platform::FailWritesPastFileSizeLimit();
  platform::EndOnTerminationSignals();
  std::string commandLine;
  for (int i = 1; i < argc; ++i) {
    if (i > 1) commandLine += ' ';
    commandLine += argv[i];
  }
  std::string scriptError;
  if (!platform::LoadInputScriptFromSettings(scriptError)) {
    std::fprintf(stderr, "%s\n", scriptError.c_str());
    return kStartupFailed;
  }
  int exitCode = WinMain(commandLine.c_str());
  platform::DestroyMainWindow();
  return exitCode;
}
