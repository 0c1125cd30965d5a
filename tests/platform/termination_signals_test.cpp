// SIGTERM and SIGINT end the program whatever holds its main loop.

#include "platform/window/termination_signals.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

namespace {

constexpr int kQuitInOrder = 5;

// The child's main loop: one that reads its events quits in order on the
// quit they bring; one held by a wait that reads nothing (as an open message
// box holds it) never does.
[[noreturn]] void RunMainLoop(bool readsEvents, int readyPipe) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  platform::EndOnTerminationSignals();
  if (SDL_InitSubSystem(SDL_INIT_EVENTS) != 0) _exit(3);
  const char ready = 'r';
  if (write(readyPipe, &ready, 1) != 1) _exit(3);
  for (;;) {
    SDL_Event event;
    while (readsEvents && SDL_PollEvent(&event)) {
      if (event.type == SDL_QUIT) _exit(kQuitInOrder);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

TEST(TerminationSignals, EndTheProgramWithinASecondWhateverHoldsTheMainLoop) {
  struct Case {
    int signal;
    bool readsEvents;
  };
  const Case cases[] = {{SIGTERM, true}, {SIGINT, true}, {SIGTERM, false}, {SIGINT, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(strsignal(c.signal)) + (c.readsEvents ? ", loop reading events" : ", loop held"));
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) RunMainLoop(c.readsEvents, ready[1]);
    close(ready[1]);
    char byte = 0;
    ASSERT_EQ(read(ready[0], &byte, 1), 1);
    close(ready[0]);
    ASSERT_EQ(kill(child, c.signal), 0);
    const auto sent = std::chrono::steady_clock::now();
    int status = 0;
    bool ended = false;
    while (!(ended = waitpid(child, &status, WNOHANG) == child) &&
           std::chrono::steady_clock::now() - sent < std::chrono::seconds(5))
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    const auto took = std::chrono::steady_clock::now() - sent;
    if (!ended) {
      kill(child, SIGKILL);
      waitpid(child, &status, 0);
      ADD_FAILURE() << "still running 5 s after the signal";
      continue;
    }
    EXPECT_LT(took, std::chrono::seconds(1));
    if (c.readsEvents) {
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == kQuitInOrder) << "quit in order, with its own code";
      EXPECT_LT(took, platform::kQuitGrace);
    } else {
      EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == c.signal) << "ended by the signal";
      EXPECT_GE(took, platform::kQuitGrace) << "after the grace the main loop had";
    }
  }
}

}  // namespace
