#pragma once
// A started shell (headless window, global objects, framework) for the tests,
// with a process that logs its runs and can fail or act in its Execute.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/execute_list.h"
#include "core/game.h"
#include "core/globals.h"
#include "core/page_ids.h"
#include "core/post_office.h"
#include "shell/shell.h"
#include "shell/shell_state.h"
#include "platform/input/event_source.h"
#include "platform/movie/movie_libraries.h"
#include "tests/support/temp_folder.h"
#include "tools/writers/files_made_once.h"
#include "tools/writers/menu_art.h"
#include "tools/writers/stand_in_movies.h"
#include "tools/writers/stand_in_sounds.h"

namespace kelvo_test {

class ShellProcess : public CProcessObj {
 public:
  ShellProcess(int32_t id, uint32_t mask, std::vector<std::string>* log, std::string name)
      : CProcessObj(GetGame(), GetExecuteList(), GetPostOffice(), GetGameHandle(), id, 0, mask),
        log_(log),
        name_(std::move(name)) {}

  int Execute() override {
    if (log_) log_->push_back(name_);
    if (onExecute) onExecute();
    return fail ? 0 : 1;
  }

  bool fail = false;
  std::function<void()> onExecute;

 private:
  std::vector<std::string>* log_;
  std::string name_;
};

// The shell runs in a fresh current folder that holds the effect sounds the
// sound manager loads at start-up, the stand-in movies (one frame each) and
// the menu art of the first pages: the menus open on the publisher movie (81)
// of a fresh start, which with the logo movie (82) is over after the first
// three passes; the demo main menu (109) follows, its "fly mission" leads to
// the mission briefing's stand-in (23), whose "main" leads to the main menu
// (104).
class ShellTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    std::string key = "shell";
    for (PageId page : menuPages_) key += " " + std::to_string(int(page));
    // FFmpeg's libraries stay loaded for the test process: every shell
    // plays the opening movies, and loading their hundred libraries for each
    // costs more than many a test.
    static const platform::MovieLibraries kKeptMovieLibraries;
    ASSERT_TRUE(writers::WriteFilesMadeOnce(key, ".", [this](const std::filesystem::path& folder, std::string& why) {
      return writers::WriteSounds(folder, writers::StandInEffectSounds(), why) &&
             writers::WriteMenuData(folder, menuPages_, why) && writers::WriteStandInMovies(folder, why, 1);
    }, error)) << error;
    platform::ResetEventSource();
    platform::SetMaxPasses(std::nullopt);
    ASSERT_EQ(AppInit(""), 1);
  }
  void TearDown() override {
    ShutDownApp();
    platform::ResetEventSource();
    platform::SetMaxPasses(std::nullopt);
  }

  void UseScript(const char* text) {
    platform::InputScript script;
    std::string error;
    ASSERT_TRUE(platform::ParseInputScript(text, script, error)) << error;
    platform::SetInputScript(std::move(script));
  }

  int RunPasses(int passes) {
    platform::WindowMessage message;
    int run = 0;
    while (run < passes && RunMainLoopPass(message)) ++run;
    return run;
  }

  TempFolder folder_;
  // the pages whose art the menu archive holds
  std::vector<PageId> menuPages_ = {DEMO_MAIN_MENU_PAGE_ID, USAF_BRIEF_PAGE_ID, USAF_BASE_PAGE_ID, MAIN_MENU_PAGE_ID};
};

}  // namespace kelvo_test
