#pragma once
// The flight the builder has just made, as one debug trace line, for scripted
// runs to check that the menus' choices reached it: game mode, service, sky
// time and clouds, the human plane's type code and side, and the type codes
// of its side's other aircraft and of the other side's, in world order.

class CGame;

void TraceBuiltFlight(CGame* game);
