#pragma once
// The quit request as the layers below the shell make it (the movie step's
// fatal error, the end of the credits): the shell installs the handler, which
// ends the run in order after the current pass with the given exit code.

using QuitRequestHandler = void (*)(int exitCode);

void SetQuitRequestHandler(QuitRequestHandler handler);
// Does nothing while no handler is installed.
void RequestQuit(int exitCode);
