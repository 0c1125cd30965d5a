// The two programs as a player meets them, each timed as a whole process:
// kelvo-mkdata writing the stand-in data set (against a copy of its output),
// and the start-up of kelvoryn
// on that data set, headless, to its first pass of the main loop and the
// orderly quit after it; kelvoryn at rest on its first menu page, as the
// share of one core it takes; and the largest memory kelvoryn holds in the
// menus and in a flight. The start-up and the memory are measured against
// a bare program linked with SDL2, SDL2_ttf and libpng that starts them and
// quits (anchor-bare-program), run in the same iterations. The programs are
// taken from the folder of this benchmark (build/bin). Each run reports the
// largest resident memory of the program it timed.

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

extern char** environ;

namespace {

std::filesystem::path BinFolder() { return std::filesystem::read_symlink("/proc/self/exe").parent_path(); }

std::filesystem::path DataFolder() { return std::filesystem::temp_directory_path() / "kelvo_program_bench"; }

struct ProgramRun {
  int ExitCode = -1;  // -1 when the program did not run or did not exit
  long PeakMemoryKiB = 0;
  double CpuSeconds = 0;   // user and system time of all its threads
  double WallSeconds = 0;  // from the spawn to the exit
  double FirstFrameSeconds = 0;  // from the spawn to its first-frame mark; 0 without one
};

// The descriptor a marked run gets its first-frame pipe on (KELVO_FIRST_FRAME_FD).
constexpr int kFirstFrameFd = 3;

double Seconds(const timeval& time) { return double(time.tv_sec) + double(time.tv_usec) / 1e6; }

// Runs a program in a folder with extra environment entries, standard
// output and error dropped. A marked run is handed the write end of a pipe
// for its first-frame mark, and the time its byte arrives is kept.
ProgramRun RunProgram(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                      const std::filesystem::path& folder, const std::vector<std::string>& environment,
                      bool marked = false) {
  int mark[2] = {-1, -1};
  if (marked && pipe2(mark, O_CLOEXEC) != 0) return {};
  std::vector<std::string> entries(environment);
  if (marked) entries.push_back("KELVO_FIRST_FRAME_FD=" + std::to_string(kFirstFrameFd));
  for (char** entry = environ; *entry; ++entry) entries.emplace_back(*entry);
  std::vector<char*> envp;
  for (std::string& entry : entries) envp.push_back(entry.data());
  envp.push_back(nullptr);
  std::vector<std::string> words{program.string()};
  words.insert(words.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
  if (marked) posix_spawn_file_actions_adddup2(&actions, mark[1], kFirstFrameFd);
  const auto start = std::chrono::steady_clock::now();
  pid_t child = 0;
  const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  ProgramRun run;
  if (marked) {
    close(mark[1]);
    char byte = 0;
    if (spawned == 0 && read(mark[0], &byte, 1) == 1)
      run.FirstFrameSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    close(mark[0]);
  }
  if (spawned != 0) return run;
  int status = 0;
  rusage usage{};
  if (wait4(child, &status, 0, &usage) != child || !WIFEXITED(status)) return run;
  run.ExitCode = WEXITSTATUS(status);
  run.PeakMemoryKiB = usage.ru_maxrss;
  run.CpuSeconds = Seconds(usage.ru_utime) + Seconds(usage.ru_stime);
  run.WallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  return run;
}

ProgramRun WriteDataSet(const std::filesystem::path& folder) {
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  return RunProgram(BinFolder() / "kelvo-mkdata", {folder.string()}, folder, {});
}

// The data set's writer against its anchor, a copy of its own output on the
// same disk in the same iteration (`cp -r` of the written folder into
// another): the iteration's time is the writer's, `copy_ms` the copy's,
// `program_cpu_ms` the writer's processor time (all threads, user and
// system) and `ratio_vs_copy` the writer's time over the copy's, both summed
// over the iterations.
void BM_StandInDataSet(benchmark::State& state) {
  const std::filesystem::path folder = DataFolder() / "written";
  const std::filesystem::path copy = DataFolder() / "copied";
  long peakKiB = 0;
  double writeSeconds = 0, copySeconds = 0, cpuSeconds = 0;
  for (auto _ : state) {
    const ProgramRun written = WriteDataSet(folder);
    std::filesystem::remove_all(copy);
    const ProgramRun copied = RunProgram("/bin/cp", {"-r", folder.string(), copy.string()}, DataFolder(), {});
    if (written.ExitCode != 0 || copied.ExitCode != 0) {
      state.SkipWithError(written.ExitCode != 0 ? "kelvo-mkdata failed" : "cp -r failed");
      break;
    }
    state.SetIterationTime(written.WallSeconds);
    writeSeconds += written.WallSeconds;
    copySeconds += copied.WallSeconds;
    cpuSeconds += written.CpuSeconds;
    peakKiB = std::max(peakKiB, written.PeakMemoryKiB);
  }
  state.counters["copy_ms"] = benchmark::Counter(copySeconds * 1000.0, benchmark::Counter::kAvgIterations);
  state.counters["program_cpu_ms"] = benchmark::Counter(cpuSeconds * 1000.0, benchmark::Counter::kAvgIterations);
  state.counters["ratio_vs_copy"] = copySeconds > 0 ? writeSeconds / copySeconds : 0.0;
  state.counters["program_peak_memory_MiB"] = double(peakKiB) / 1024.0;
  std::filesystem::remove_all(folder);
  std::filesystem::remove_all(copy);
}
BENCHMARK(BM_StandInDataSet)->Unit(benchmark::kMillisecond)->Iterations(3)->UseManualTime();

const std::vector<std::string> kHeadless{"KELVO_HEADLESS=1", "SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy"};

// kelvoryn headless on the played data set, quitting in order after the
// given number of passes, with extra environment entries and arguments.
ProgramRun RunGame(const std::filesystem::path& folder, uint64_t passes, std::vector<std::string> environment,
                   const std::vector<std::string>& arguments = {}, bool marked = false) {
  environment.insert(environment.end(), kHeadless.begin(), kHeadless.end());
  environment.push_back("KELVO_MAX_FRAMES=" + std::to_string(passes));
  return RunProgram(BinFolder() / "kelvoryn", arguments, folder, environment, marked);
}

// The anchor, with the game's headless environment.
ProgramRun RunBareProgram(const std::filesystem::path& folder, bool marked = false) {
  return RunProgram(BinFolder() / "anchor-bare-program", {}, folder, kHeadless, marked);
}

// The anchor that also loads and releases FFmpeg's libraries, as the first
// movie does.
ProgramRun RunBareProgramWithMovies(const std::filesystem::path& folder, bool marked = false) {
  return RunProgram(BinFolder() / "anchor-bare-program-with-movies", {}, folder, kHeadless, marked);
}

// A marked program's runs summed apart: from the spawn to its first-frame
// mark, and from the mark to its exit (the quit).
struct StartAndQuit {
  double startSeconds = 0, quitSeconds = 0;
  bool Add(const ProgramRun& run) {
    if (run.ExitCode != 0 || run.FirstFrameSeconds <= 0) return false;
    startSeconds += run.FirstFrameSeconds;
    quitSeconds += run.WallSeconds - run.FirstFrameSeconds;
    return true;
  }
  void Report(benchmark::State& state, const std::string& prefix) const {
    const double runs = double(std::max<benchmark::IterationCount>(state.iterations(), 1));
    state.counters[prefix + "first_frame_ms"] = 1000.0 * startSeconds / runs;
    state.counters[prefix + "quit_ms"] = 1000.0 * quitSeconds / runs;
  }
};

// The sums over the iterations of a game run and the bare program's run
// beside it, reported as means and ratios.
struct SideBySide {
  double gameSeconds = 0, bareSeconds = 0;
  long gamePeakKiB = 0, barePeakKiB = 0;

  bool Add(const ProgramRun& game, const ProgramRun& bare, benchmark::State& state) {
    if (game.ExitCode != 0 || bare.ExitCode != 0) {
      state.SkipWithError(game.ExitCode != 0 ? "kelvoryn failed" : "anchor-bare-program failed");
      return false;
    }
    gameSeconds += game.WallSeconds;
    bareSeconds += bare.WallSeconds;
    gamePeakKiB = std::max(gamePeakKiB, game.PeakMemoryKiB);
    barePeakKiB = std::max(barePeakKiB, bare.PeakMemoryKiB);
    return true;
  }
  void ReportTimes(benchmark::State& state) const {
    const double runs = double(std::max<benchmark::IterationCount>(state.iterations(), 1));
    state.counters["start_up_ms"] = 1000.0 * gameSeconds / runs;
    state.counters["bare_program_ms"] = 1000.0 * bareSeconds / runs;
    state.counters["ratio_vs_bare"] = gameSeconds / std::max(bareSeconds, 1e-9);
  }
  void ReportPeaks(benchmark::State& state) const {
    state.counters["program_peak_memory_MiB"] = double(gamePeakKiB) / 1024.0;
    state.counters["bare_peak_memory_MiB"] = double(barePeakKiB) / 1024.0;
    state.counters["memory_ratio_vs_bare"] = double(gamePeakKiB) / double(std::max(barePeakKiB, 1L));
  }
};

// Later runs, like a player's: the run counter is past the first start.
// Each iteration times the bare program, the bare program that also loads
// FFmpeg's libraries and then the game, each marking its first frame (the
// bare programs once their libraries have started): the start-up to the
// first frame and the quit after it are reported apart for each
// (`first_frame_ms`, `quit_ms`, the anchors' with `bare_` and
// `bare_with_movies_`). The publisher movie plays from the first pass, so
// the bare program with FFmpeg's libraries is the first frame's anchor
// (`first_frame_ratio_vs_bare_with_movies`) and the bare program the quit's
// (`quit_ratio_vs_bare`). Beside them, the whole runs as before:
// `start_up_ms` against `bare_program_ms`, what the libraries cost
// (`movie_libraries_ms`, `movie_libraries_peak_MiB`) and
// `floor_ratio_vs_bare`, the least whole-run ratio while they load before
// the first frame.
void BM_StartUp(benchmark::State& state) {
  const std::filesystem::path folder = DataFolder() / "played";
  if (WriteDataSet(folder).ExitCode != 0) {
    state.SkipWithError("kelvo-mkdata failed");
    return;
  }
  SideBySide runs;
  StartAndQuit game, bareParts, withMoviesParts;
  double withMoviesSeconds = 0;
  long withMoviesPeakKiB = 0;
  for (auto _ : state) {
    const ProgramRun bare = RunBareProgram(folder, true);
    const ProgramRun withMovies = RunBareProgramWithMovies(folder, true);
    if (!bareParts.Add(bare) || !withMoviesParts.Add(withMovies)) {
      state.SkipWithError("an anchor failed or did not mark its first frame");
      break;
    }
    withMoviesSeconds += withMovies.WallSeconds;
    withMoviesPeakKiB = std::max(withMoviesPeakKiB, withMovies.PeakMemoryKiB);
    const ProgramRun played = RunGame(folder, 1, {}, {}, true);
    if (!runs.Add(played, bare, state)) break;
    if (!game.Add(played)) {
      state.SkipWithError("kelvoryn did not mark its first frame");
      break;
    }
  }
  runs.ReportTimes(state);
  runs.ReportPeaks(state);
  game.Report(state, "");
  bareParts.Report(state, "bare_");
  withMoviesParts.Report(state, "bare_with_movies_");
  state.counters["first_frame_ratio_vs_bare_with_movies"] =
      game.startSeconds / std::max(withMoviesParts.startSeconds, 1e-9);
  state.counters["quit_ratio_vs_bare"] = game.quitSeconds / std::max(bareParts.quitSeconds, 1e-9);
  const double iterations = double(std::max<benchmark::IterationCount>(state.iterations(), 1));
  state.counters["movie_libraries_ms"] = 1000.0 * (withMoviesSeconds - runs.bareSeconds) / iterations;
  state.counters["floor_ratio_vs_bare"] = withMoviesSeconds / std::max(runs.bareSeconds, 1e-9);
  state.counters["movie_libraries_peak_MiB"] = double(withMoviesPeakKiB - runs.barePeakKiB) / 1024.0;
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_StartUp)->Unit(benchmark::kMillisecond)->Iterations(10)->UseRealTime();

// The largest memory of a run through the menus or into a flight, beside the
// bare program's. Arguments: the run (a value of PeakRun).
enum PeakRun { kMenus, kTestFlight, kDogfight };

// The menus: the start movies and the main menu after them, to pass 420.
// The flights: the programmer's key "1" on the first page leaves for the
// test flight ("Testin.ssv", the dogfight mission copied over it for the
// dogfight), which is built behind the loading page and flown to pass 900
// (about 14 s of flight at 16 ms a pass).
ProgramRun RunForPeak(const std::filesystem::path& folder, PeakRun run) {
  if (run == kMenus) return RunGame(folder, 420, {"KELVO_FIXED_STEP_MS=16"});
  std::ofstream(folder / "peak_flight_input.txt") << "10 text 1\n";
  return RunGame(folder, 900, {"KELVO_FIXED_STEP_MS=16", "KELVO_INPUT_SCRIPT=peak_flight_input.txt"},
                 {"-isprogrammer"});
}

void BM_PeakMemory(benchmark::State& state) {
  const PeakRun run = PeakRun(state.range(0));
  const std::filesystem::path folder = DataFolder() / "peak";
  if (WriteDataSet(folder).ExitCode != 0) {
    state.SkipWithError("kelvo-mkdata failed");
    return;
  }
  if (run == kDogfight) {
    std::filesystem::copy_file(folder / "Missions" / "Dogfight.ssv", folder / "Missions" / "Testin.ssv",
                               std::filesystem::copy_options::overwrite_existing);
  }
  SideBySide runs;
  for (auto _ : state) {
    const ProgramRun bare = RunBareProgram(folder);
    if (!runs.Add(RunForPeak(folder, run), bare, state)) break;
  }
  runs.ReportPeaks(state);
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_PeakMemory)
    ->ArgName("run")
    ->Arg(kMenus)
    ->Arg(kTestFlight)
    ->Arg(kDogfight)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->UseRealTime();

// The processor share of the passes a longer run adds to a shorter one: two
// runs alike up to the shorter one's end, so start-up and what came before
// cancel out. Nothing, with the failure in `error`, when a run failed.
std::optional<double> SharePassesTake(const std::filesystem::path& folder, uint64_t fromPass, uint64_t toPass,
                                      const std::vector<std::string>& environment, std::string& error) {
  const ProgramRun shorter = RunGame(folder, fromPass, environment);
  const ProgramRun longer = RunGame(folder, toPass, environment);
  for (const ProgramRun& run : {shorter, longer}) {
    if (run.ExitCode == 0) continue;
    error = "kelvoryn failed with " + std::to_string(run.ExitCode) + " (" + environment.front() + ")";
    return std::nullopt;
  }
  return (longer.CpuSeconds - shorter.CpuSeconds) / (longer.WallSeconds - shorter.WallSeconds);
}

// The first menu page a player meets, left alone: the start movies are over
// by pass 240 (about four seconds at 60 passes a second) and the main menu
// stands unchanged; passes 240 to 420 are three seconds of it. Headless, the
// idle passes rest as a window's do (KELVO_IDLE_REST=1). The anchor, measured
// in the same iteration, is the program whose passes never rest, as the loop
// ran before it gave the processor back: its share is one core as far as
// the machine's load lets it have one.
void BM_IdleMenuPage(benchmark::State& state) {
  const std::filesystem::path folder = DataFolder() / "idle";
  if (WriteDataSet(folder).ExitCode != 0) {
    state.SkipWithError("kelvo-mkdata failed");
    return;
  }
  double resting = 0;
  double spinning = 0;
  std::string error;
  for (auto _ : state) {
    const std::optional<double> restingShare = SharePassesTake(folder, 240, 420, {"KELVO_IDLE_REST=1"}, error);
    const std::optional<double> spinningShare = SharePassesTake(folder, 50000, 250000, {"KELVO_IDLE_REST=0"}, error);
    if (!restingShare || !spinningShare) {
      state.SkipWithError(error.c_str());
      break;
    }
    resting += *restingShare;
    spinning += *spinningShare;
  }
  const double iterations = double(state.iterations());
  state.counters["cpu_share"] = resting / iterations;
  state.counters["spinning_cpu_share"] = spinning / iterations;
  state.counters["ratio_vs_spinning"] = resting / spinning;
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_IdleMenuPage)->Unit(benchmark::kSecond)->Iterations(3)->UseRealTime();

}  // namespace
