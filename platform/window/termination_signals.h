#pragma once
// SIGTERM and SIGINT end the program whatever it is doing. Each asks the
// main loop to quit in order, as closing the window does; when the program
// is still running a quarter of a second later (a message box, or any other
// wait, holds the main loop), the signal ends it at once, as its own action
// would, and with it any process it forked (SDL shows a message box from a
// forked process, which would otherwise stay on the screen). Set up before
// the window, so that SDL's own handlers (which only queue a quit that a
// message box never reads) are not installed.

#include <chrono>

namespace platform {

inline constexpr std::chrono::milliseconds kQuitGrace{250};

void EndOnTerminationSignals();

}  // namespace platform
