/*
 * Holds the shell's single state object and resets it by assigning a freshly initialised one.
 */
#include "shell/shell_state.h"

ShellState shell;

void InitShellGlobals() { shell = ShellState{}; }
