// Speed of the menus: the first menu frame (the menu process made, the
// settings loaded, the 87 page records built, the first page's art loaded,
// queued and drawn) and the switch to the tallest page (640 x 1865: its art
// loaded, queued and drawn).

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "core/execute_list.h"
#include "core/game.h"
#include "core/globals.h"
#include "core/page_ids.h"
#include "core/post_office.h"
#include "menus/menu_page.h"
#include "menus/menu_page_obj.h"
#include "menus/page_art.h"
#include "menus/page_switch.h"
#include "platform/surface/display_device.h"
#include "platform/surface/surface.h"
#include "render/screen/screen_obj.h"
#include "shell/page_registrations.h"
#include "tools/writers/menu_art.h"

namespace {

// A data folder with the art of the pages used, made the current folder.
class MenuWorld {
 public:
  MenuWorld() {
    // The process id keeps runs at the same time out of each other's folder.
    folder_ = std::filesystem::temp_directory_path() / ("kelvo-menus-bench-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder_);
    previous_ = std::filesystem::current_path();
    std::filesystem::current_path(folder_);
    std::string error;
    const PageId pages[] = {OLVANE_IN_ANIM_PAGE_ID, STANDALONE_PAGE_ID, CUSTOM_COMBAT_PAGE_ID};
    // Writes relative to the current folder, so it must follow the change of folder above.
    writers::WriteMenuData(".", pages, error);
    SetGlobals(&postOffice, &game, &gameHandle, &executeList);
    game.pDirectDraw = &device;
    game.pBackBuffer = MakeScreen();
    screen = new CScreenObj(&game, &executeList, &postOffice, &gameHandle);
  }
  // The order matters: the processes are deleted while the globals are still set, and the old
  // folder is restored before the temporary one is removed. The back buffer is released while the
  // device, a member, still exists.
  ~MenuWorld() {
    game.pBackBuffer->Release();
    game.DeleteAllProcesses();
    SetGlobals(nullptr, nullptr, nullptr, nullptr);
    std::filesystem::current_path(previous_);
    std::filesystem::remove_all(folder_);
  }

  platform::Surface* MakeScreen() {
    platform::SurfaceDesc desc;
    // The flags name the descriptor fields that are filled in: caps, width and height.
    desc.flags = platform::DescCaps | platform::DescWidth | platform::DescHeight;
    desc.caps = platform::CapsOffscreenPlain | platform::CapsSystemMemory;
    desc.width = 640;
    desc.height = 480;
    platform::Surface* surface = nullptr;
    device.CreateSurface(desc, surface);
    return surface;
  }

  CPostOffice postOffice;
  CGame game;
  // Takes the address of game, so it is declared after it.
  CGameHandle gameHandle{&game};
  CExecuteList executeList;
  platform::DisplayDevice device;
  CScreenObj* screen = nullptr;

 private:
  std::filesystem::path folder_;
  std::filesystem::path previous_;
};

void BM_FirstMenuFrame(benchmark::State& state) {
  MenuWorld world;
  for (auto _ : state) {
    // Each iteration starts with no current page, as the first one does.
    world.game.CurrentPage = kNoPage;
    RegisterEveryPage();
    auto* menus = new CMenuPageObj(&world.game, &world.executeList, &world.postOffice, &world.gameHandle, world.screen);
    menus->Execute();
    world.screen->Execute();
    // Deleting the menu process is kept out of the measured time.
    state.PauseTiming();
    delete menus;
    state.ResumeTiming();
  }
}
BENCHMARK(BM_FirstMenuFrame)->Unit(benchmark::kMillisecond);

void BM_SwitchToTheTallestPage(benchmark::State& state) {
  MenuWorld world;
  world.game.CurrentPage = kNoPage;
  RegisterEveryPage();
  auto* menus = new CMenuPageObj(&world.game, &world.executeList, &world.postOffice, &world.gameHandle, world.screen);
  CMenuPage* tallest = FindPage(CUSTOM_COMBAT_PAGE_ID);
  for (auto _ : state) {
    // Loading, queueing and drawing are all timed, in the order a page switch needs them.
    dd_loadpage(tallest);
    up_pg(tallest);
    world.screen->Execute();
    state.PauseTiming();
    // Frees the page's art so that the next iteration has to load it again; without this, later
    // passes would not measure the same work. The pause keeps the freeing out of the time.
    dd_freepgsurf(tallest);
    state.ResumeTiming();
  }
  state.counters["height"] = tallest->PageHeight;
  // Deleted before world goes out of scope, because the process was given pointers to world's
  // members.
  delete menus;
}
BENCHMARK(BM_SwitchToTheTallestPage)->Unit(benchmark::kMillisecond);

}  // namespace
