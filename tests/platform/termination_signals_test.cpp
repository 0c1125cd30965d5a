// SIGTERM and SIGINT end the program whatever holds its main loop.

#include "platform/window/termination_signals.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <sys/prctl.h>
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
// quit they bring; one held by a wait that reads nothing never does, as when
// it waits for the process that shows a message box, which it forks first
// (that process's id goes down the pipe, 0 when there is none).
[[noreturn]] void RunMainLoop(bool readsEvents, int readyPipe) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  platform::EndOnTerminationSignals();
  if (SDL_InitSubSystem(SDL_INIT_EVENTS) != 0) _exit(3);
  pid_t box = 0;
  if (!readsEvents && (box = fork()) == 0) {
    for (;;) pause();
  }
  if (write(readyPipe, &box, sizeof box) != sizeof box) _exit(3);
  for (;;) {
    SDL_Event event;
    while (readsEvents && SDL_PollEvent(&event)) {
      if (event.type == SDL_QUIT) _exit(kQuitInOrder);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

TEST(TerminationSignals, EndTheProgramWithinASecondWhateverHoldsTheMainLoop) {
  // Orphans of the child (the box's process) come to this process.
  ASSERT_EQ(prctl(PR_SET_CHILD_SUBREAPER, 1), 0);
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
    pid_t box = 0;
    ASSERT_EQ(read(ready[0], &box, sizeof box), ssize_t(sizeof box));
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
    } else {
      EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == c.signal) << "ended by the signal";
      EXPECT_GE(took, platform::kQuitGrace) << "after the grace the main loop had";
      // The box's process, handed to this one when its parent ended, is gone too.
      int boxStatus = 0;
      pid_t gone = 0;
      while ((gone = waitpid(box, &boxStatus, WNOHANG)) != box &&
             std::chrono::steady_clock::now() - sent < std::chrono::seconds(2))
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
      EXPECT_EQ(gone, box) << "the message box's process outlived the program";
      if (gone != box) {
        kill(box, SIGKILL);
        waitpid(box, &boxStatus, 0);
      }
    }
  }
}

}  // namespace
