// The two programs as a player meets them, each timed as a whole process:
// kelvo-mkdata writing the stand-in data set, and the start-up of kelvoryn
// on that data set, headless, to its first pass of the main loop and the
// orderly quit after it. Both programs are taken from the folder of this
// benchmark (build/bin). Each run reports the largest resident memory of
// the program it timed.

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

extern char** environ;

namespace {

std::filesystem::path BinFolder() { return std::filesystem::read_symlink("/proc/self/exe").parent_path(); }

std::filesystem::path DataFolder() { return std::filesystem::temp_directory_path() / "kelvo_program_bench"; }

struct ProgramRun {
  int ExitCode = -1;  // -1 when the program did not run or did not exit
  long PeakMemoryKiB = 0;
};

// Runs a program in a folder with extra environment entries, standard
// output and error dropped.
ProgramRun RunProgram(const std::filesystem::path& program, const std::vector<std::string>& arguments,
               const std::filesystem::path& folder, const std::vector<std::string>& environment) {
  std::vector<std::string> entries(environment);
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
  pid_t child = 0;
  const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  ProgramRun run;
  if (spawned != 0) return run;
  int status = 0;
  rusage usage{};
  if (wait4(child, &status, 0, &usage) != child || !WIFEXITED(status)) return run;
  run.ExitCode = WEXITSTATUS(status);
  run.PeakMemoryKiB = usage.ru_maxrss;
  return run;
}

ProgramRun WriteDataSet(const std::filesystem::path& folder) {
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  return RunProgram(BinFolder() / "kelvo-mkdata", {folder.string()}, folder, {});
}

// One run of the program an iteration; the largest peak memory of the runs.
void TimeRuns(benchmark::State& state, const std::function<ProgramRun()>& run, const char* failure) {
  long peakKiB = 0;
  for (auto _ : state) {
    const ProgramRun result = run();
    if (result.ExitCode != 0) {
      state.SkipWithError(failure);
      break;
    }
    peakKiB = std::max(peakKiB, result.PeakMemoryKiB);
  }
  state.counters["program_peak_memory_MiB"] = double(peakKiB) / 1024.0;
}

void BM_StandInDataSet(benchmark::State& state) {
  const std::filesystem::path folder = DataFolder() / "written";
  TimeRuns(state, [&] { return WriteDataSet(folder); }, "kelvo-mkdata failed");
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_StandInDataSet)->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();

// Later runs, like a player's: the run counter is past the first start.
void BM_StartUp(benchmark::State& state) {
  const std::filesystem::path folder = DataFolder() / "played";
  if (WriteDataSet(folder).ExitCode != 0) {
    state.SkipWithError("kelvo-mkdata failed");
    return;
  }
  const std::vector<std::string> headless{"KELVO_HEADLESS=1", "SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy",
                                          "KELVO_MAX_FRAMES=1"};
  TimeRuns(state, [&] { return RunProgram(BinFolder() / "kelvoryn", {}, folder, headless); }, "kelvoryn failed");
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_StartUp)->Unit(benchmark::kMillisecond)->Iterations(10)->UseRealTime();

}  // namespace
