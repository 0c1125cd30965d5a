#include "platform/window/termination_signals.h"

#include <SDL.h>
#include <fcntl.h>
#include <pthread.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <thread>

namespace platform {
namespace {

constexpr int kEndingSignals[] = {SIGTERM, SIGINT};
int signalPipe[2] = {-1, -1};

// Only what is safe in a signal handler: the signal's number goes down the
// pipe to the watching thread.
void PassOn(int signal) {
  const int saved = errno;
  const unsigned char number = static_cast<unsigned char>(signal);
  [[maybe_unused]] ssize_t written = ::write(signalPipe[1], &number, 1);
  errno = saved;
}

void EndAtOnce(int signal) {
  std::signal(signal, SIG_DFL);
  ::raise(signal);
}

void Watch() {
  unsigned char number = 0;
  for (;;) {
    ssize_t got = ::read(signalPipe[0], &number, 1);
    if (got == 1) break;
    if (got < 0 && errno == EINTR) continue;
    return;
  }
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  std::this_thread::sleep_for(kQuitGrace);
  EndAtOnce(number);
}

// A process forked by the program (SDL shows a message box from one) keeps
// the signals' own actions and ends with the program, so no box outlives it.
void InForkedChild() {
  for (int signal : kEndingSignals) std::signal(signal, SIG_DFL);
  ::prctl(PR_SET_PDEATHSIG, SIGKILL);
}

}  // namespace

void EndOnTerminationSignals() {
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (signalPipe[0] >= 0 || ::pipe2(signalPipe, O_CLOEXEC) != 0) return;
  std::thread(Watch).detach();
  ::pthread_atfork(nullptr, nullptr, InForkedChild);
  struct sigaction action {};
  action.sa_handler = PassOn;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (int signal : kEndingSignals) ::sigaction(signal, &action, nullptr);
}

}  // namespace platform
