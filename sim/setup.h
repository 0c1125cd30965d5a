#pragma once
// The flight builder's stand-in: it opens the real-time art archive, shows the wait page through the five
// stages of a build, marks the game as flying and asks for the set-up
// process's deletion. 1 when the flight is built, 0 on failure.

class CSetupProcess;

int CSetup(CSetupProcess* setupProcess);
