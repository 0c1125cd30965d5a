// Speed of entering the aircraft information page (its 50 ms budget): the
// texture archive opened, the world and the viewer made, the entry's viewer
// commands posted, and the frame in which the viewer loads the aircraft's
// model and the page and model are drawn. Leaving (the viewer and world
// deleted through the system process) is not timed.
//
// The data set is written once into a temporary folder: the menu art, the
// sounds, the texture archive and the aircraft models. Run headless:
// KELVO_HEADLESS=1.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/game.h"
#include "core/globals.h"
#include "core/page_ids.h"
#include "menus/ac_info/ac_info_layout.h"
#include "menus/ac_info/ac_info_object.h"
#include "menus/ac_info/ac_info_page.h"
#include "menus/page_dispatch.h"
#include "menus/page_switch.h"
#include "platform/clock.h"
#include "platform/input/event_source.h"
#include "shell/shell.h"
#include "tools/writers/flight_models.h"
#include "tools/writers/menu_art.h"
#include "tools/writers/stand_in_movies.h"
#include "tools/writers/stand_in_sounds.h"
#include "tools/writers/texture_maps.h"

namespace {

bool WriteData(std::string& error) {
  const std::vector<PageId> pages = {OLVANE_IN_ANIM_PAGE_ID, LOGO_IN_ANIM_PAGE_ID, DEMO_MAIN_MENU_PAGE_ID,
                                     USAF_BRIEF_PAGE_ID,     MAIN_MENU_PAGE_ID,    ACINFO_PAGE_ID};
  return writers::WriteMenuData(".", pages, error) && writers::WriteSounds(".", writers::StandInEffectSounds(), error) &&
         writers::WriteStandInMovies(".", error, 1) && writers::WriteTexmaps("KelvoData/Texmaps.tmr", error) &&
         writers::WriteAircraftModels(".", error);
}

// The program started headless in the data folder, on the aircraft
// information page.
class Menus {
 public:
  Menus() {
    std::filesystem::create_directories(folder_);
    std::filesystem::current_path(folder_);
    std::string error;
    ok_ = WriteData(error);
    platform::SetFixedClockStep(16);
    platform::ResetEventSource();
    ok_ = ok_ && AppInit("") == 1;
    Passes(4);
    if (!ok_) return;
    CMenuPage* page = FindPage(GetGame()->CurrentPage);
    page->NextPageId = ACINFO_PAGE_ID;
    page->bLeavePage = 1;
    Passes(4);
    ok_ = GetGame()->CurrentPage == ACINFO_PAGE_ID;
  }
  ~Menus() {
    if (GetGame()) ShutDownApp();
    platform::SetFixedClockStep(0);
    std::filesystem::current_path(previous_);
    std::filesystem::remove_all(folder_);
  }

  void Passes(int count) {
    platform::WindowMessage message;
    for (int i = 0; i < count; ++i) RunMainLoopPass(message);
  }
  bool ok() const { return ok_; }

 private:
  std::filesystem::path previous_ = std::filesystem::current_path();
  std::filesystem::path folder_ =
      std::filesystem::temp_directory_path() / ("kelvo-ac-info-bench-" + std::to_string(getpid()));
  bool ok_ = false;
};

void BM_EnterAircraftInformationPage(benchmark::State& state) {
  Menus menus;
  if (!menus.ok()) {
    state.SkipWithError("the menus did not reach the aircraft information page");
    return;
  }
  CMenuPage* page = FindPage(ACINFO_PAGE_ID);
  for (auto _ : state) {
    ACInfoState.InfoCode = (ACInfoState.InfoCode + 1) % kACInfoCodes;
    sel_ACINFO(kPageEventEnter, nullptr, page);
    menus.Passes(1);
    state.PauseTiming();
    auto* viewer = dynamic_cast<ACInfoObject*>(GetGame()->FindProcess(WORLD_OBJECT_PROCESS_ID));
    if (!viewer || viewer->LoadedModel < 0) {
      state.SkipWithError("no model shown");
      break;
    }
    GetGame()->bAircraftInfo = 0;
    menus.Passes(2);
    state.ResumeTiming();
  }
  state.SetLabel("budget 50 ms");
}
BENCHMARK(BM_EnterAircraftInformationPage)->Unit(benchmark::kMillisecond)->Iterations(25);

}  // namespace
