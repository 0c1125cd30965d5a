#pragma once
// The stand-in test flight the flight benchmarks fly: its data set written
// into a temporary folder (the flight fixture with the test mission, no timed
// message, so the flight runs on, and the land cells), and
// the program started in that folder with the test flight built, as the
// menus leave for it.
//
// The data set is written by a child process, so that the memory the
// writers take (the panel art, the land cells) is not counted in the
// flight's peak: the benchmarks report the peak of the flight alone.

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "core/game.h"
#include "core/game_mode.h"
#include "core/globals.h"
#include "core/page_ids.h"
#include "core/process_ids.h"
#include "core/system_requests.h"
#include "platform/clock.h"
#include "platform/d3d/d3d_device.h"
#include "platform/input/event_source.h"
#include "render/framework/render_context.h"
#include "render/world/world.h"
#include "shell/shell.h"
#include "tools/writers/flight_fixture.h"
#include "tools/writers/menu_art.h"
#include "tools/writers/stand_in_korea.h"
#include "tools/writers/stand_in_missions.h"
#include "tools/writers/stand_in_movies.h"
#include "tools/writers/stand_in_sounds.h"

namespace bench {

inline bool WriteData(std::string& error) {
  CMissionFile mission = writers::TestMission();
  mission.TimedMsgs = CMissionFile().TimedMsgs;
  const std::vector<PageId> pages = {OLVANE_IN_ANIM_PAGE_ID, MAIN_MENU_PAGE_ID};
  if (!writers::WriteFlightFixture(".", mission, error) || !writers::WriteMenuData(".", pages, error) ||
      !writers::WriteSounds(".", writers::StandInEffectSounds(), error) ||
      !writers::WriteStandInMovies(".", error, 1))
    return false;
  // Every land cell, as a player's data set has them: the flight's objects
  // ask for the ground under them wherever they fly, and a cell that is
  // missing stops a flight in a window at its error message.
  for (int32_t north = 0; north < writers::kKoreaBlocksNorth; ++north) {
    if (!writers::WriteStandInKoreaCells(".", north, error)) return false;
  }
  return true;
}

// Writes the data set in a child process; its failure is printed there.
inline bool WriteDataApart(std::string& error) {
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child < 0) {
    error = "the data set's writer could not be started";
    return false;
  }
  if (child == 0) {
    std::string childError;
    const bool written = WriteData(childError);
    if (!written) std::fprintf(stderr, "%s\n", childError.c_str());
    _exit(written ? 0 : 1);
  }
  int status = 0;
  if (waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    error = "the data set was not written";
    return false;
  }
  return true;
}

// How the flight's clock runs: a fixed step a pass, as in the flight-frame
// cases, or the real clock, as a player's does.
enum class FlightClock { FixedStep, Real };

// The program started in the data folder with the test flight built.
class Flight {
 public:
  explicit Flight(FlightClock clock, uint32_t frameMs) {
    std::filesystem::create_directories(folder_);
    std::filesystem::current_path(folder_);
    std::string error;
    ok_ = WriteDataApart(error);
    if (!ok_) {
      error_ = error;
      return;
    }
    if (clock == FlightClock::FixedStep) platform::SetFixedClockStep(frameMs);
    platform::ResetEventSource();
    ok_ = AppInit("") == 1;
    Passes(2);
    GetGame()->GameMode = kTestFlightMode;
    PostGlobal(SYSTEM_MESSAGE_CLASS, kSystemBuildFlight);
    PostGlobal(SYSTEM_MESSAGE_CLASS, kSystemDeleteProcess, {}, {}, GetGame()->FindProcess(MENU_PAGE_PROCESS_ID));
    Passes(3);
    ok_ = ok_ && GetGame()->bFlightBuilt == 1;
    if (!ok_) error_ = "the test flight was not built";
  }
  ~Flight() {
    if (GetGame()) ShutDownApp();
    std::filesystem::current_path(previous_);
    std::filesystem::remove_all(folder_);
  }

  void Passes(int count) {
    platform::WindowMessage message;
    for (int i = 0; i < count; ++i) RunMainLoopPass(message);
  }
  CWorld* World() const { return static_cast<CWorld*>(GetGame()->FindProcess(WORLD_PROCESS_ID)); }
  uint64_t TriangleNanoseconds() const { return pRenderContext->pDevice->GetStats().triangleNanoseconds; }

  bool ok_ = false;
  std::string error_;

 private:
  std::filesystem::path previous_ = std::filesystem::current_path();
  std::filesystem::path folder_ = std::filesystem::temp_directory_path() / ("kelvo_flight_bench_" + std::to_string(getpid()));
};

}  // namespace bench
