// The pace of the main loop in a window: the stand-in test flight flown on
// its autopilot in a window on the X display ($DISPLAY, e.g. Xvfb) with the
// real clock, as a player's runs, and its passes counted over a stretch of
// flight: the window shows 60 pictures a second whatever the display's
// refresh, and the main loop makes one pass per picture. Arguments: the
// competing programs, 0 or one busy process per processor the benchmark
// may run on (pin it with taskset), which take the processor from the game
// whenever it sleeps.
//
// The anchor, measured in the same run just before, is the display's own
// pace: a bare SDL renderer with vsync presenting an empty picture as fast
// as its presents return (`display_presents_per_second`).

#include <benchmark/benchmark.h>

#include <SDL.h>
#include <sched.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <vector>

#include "core/game.h"
#include "core/globals.h"
#include "render/world/world.h"
#include "sim/plane/plane_object.h"
#include "test_flight.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr double kShowsPerSecond = 60;
// Passes before the counted ones: the flight and the window settle.
constexpr int kSettlingPasses = 120;
constexpr double kCountedSeconds = 30;
constexpr double kAnchorSeconds = 5;

bool HasDisplay() {
  const char* headless = std::getenv("KELVO_HEADLESS");
  return std::getenv("DISPLAY") && !(headless && *headless && *headless != '0');
}

// Presents per second of a bare renderer with vsync in a window of its own.
double DisplayPresentsPerSecond() {
  SDL_Window* window = SDL_CreateWindow("pace", 0, 0, 640, 480, SDL_WINDOW_SHOWN);
  SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC) : nullptr;
  int presents = 0;
  const Clock::time_point start = Clock::now();
  double seconds = 0;
  while (renderer && seconds < kAnchorSeconds) {
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    ++presents;
    seconds = std::chrono::duration<double>(Clock::now() - start).count();
  }
  if (renderer) SDL_DestroyRenderer(renderer);
  if (window) SDL_DestroyWindow(window);
  return seconds > 0 ? presents / seconds : 0;
}

// One busy process per processor this one may run on; they inherit its
// processors.
std::vector<pid_t> StartBusyProcesses() {
  cpu_set_t processors;
  CPU_ZERO(&processors);
  const int count = sched_getaffinity(0, sizeof processors, &processors) == 0 ? CPU_COUNT(&processors) : 1;
  std::vector<pid_t> busy;
  for (int i = 0; i < count; ++i) {
    const pid_t child = fork();
    if (child == 0) {
      for (uint64_t spin = 0;; ++spin) benchmark::DoNotOptimize(spin);
    }
    if (child > 0) busy.push_back(child);
  }
  return busy;
}

void StopBusyProcesses(const std::vector<pid_t>& busy) {
  for (pid_t child : busy) kill(child, SIGKILL);
  for (pid_t child : busy) waitpid(child, nullptr, 0);
}

void BM_WindowPace(benchmark::State& state) {
  if (!HasDisplay()) {
    state.SkipWithError("needs an X display ($DISPLAY) and no KELVO_HEADLESS");
    return;
  }
  static bench::Flight flight(bench::FlightClock::Real, 16);
  if (!flight.ok_) {
    state.SkipWithError(flight.error_.c_str());
    return;
  }
  for (auto* node = flight.World() ? flight.World()->Objects.pHead : nullptr; node; node = node->pNext) {
    if (node->pItem->nKind != kKindAircraft) continue;
    auto* plane = static_cast<CPlaneObject*>(node->pItem);
    if (plane->bHuman) plane->fAutopilot = 1.0f;
  }
  const double display = DisplayPresentsPerSecond();
  const std::vector<pid_t> busy = state.range(0) ? StartBusyProcesses() : std::vector<pid_t>{};
  double passesPerSecond = 0;
  for (auto _ : state) {
    flight.Passes(kSettlingPasses);
    int passes = 0;
    const Clock::time_point start = Clock::now();
    double seconds = 0;
    while (seconds < kCountedSeconds) {
      flight.Passes(1);
      ++passes;
      seconds = std::chrono::duration<double>(Clock::now() - start).count();
    }
    state.SetIterationTime(seconds);
    passesPerSecond = passes / seconds;
  }
  StopBusyProcesses(busy);
  state.counters["passes_per_second"] = passesPerSecond;
  state.counters["ratio_vs_60"] = passesPerSecond / kShowsPerSecond;
  state.counters["display_presents_per_second"] = display;
  state.counters["ratio_vs_display"] = display > 0 ? passesPerSecond / display : 0;
  state.counters["busy_processes"] = double(busy.size());
}
BENCHMARK(BM_WindowPace)->ArgName("busy")->Arg(0)->Arg(1)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

}  // namespace
