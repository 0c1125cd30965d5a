// Random input over all pages: the bytes become clicks, cursor moves, typed
// characters, network notices, joystick codes, leave requests and passing time, driven
// through the engine's dispatch, hover, timers, animations and page switch,
// starting from any page.

#include <cstdint>
#include <cstdlib>

#include "core/execute_list.h"
#include "core/game.h"
#include "core/globals.h"
#include "core/pilots/af_player_data.h"
#include "core/pilots/navy_player_data.h"
#include "core/pilots/rus_player_data.h"
#include "core/post_office.h"
#include "menus/menu_page.h"
#include "menus/page_dispatch.h"
#include "menus/page_list.h"
#include "menus/page_switch.h"
#include "platform/clock.h"
#include "platform/input/event_source.h"
#include "shell/page_registrations.h"
#include "tests/fuzz/run_folder.h"

namespace {

struct World {
  CPostOffice postOffice;
  CGame game;
  CGameHandle gameHandle{&game};
  CExecuteList executeList;
};

World* world = nullptr;

// A modal dialog a page opens (the network connection's) runs its own loop
// until input ends it; the fuzzer gives none, so the loop is told to quit
// after this many passes, as a headless run's frame limit does.
constexpr uint64_t kDialogPasses = 20;

int32_t Packed(uint8_t x, uint8_t y) {
  return static_cast<int32_t>(static_cast<uint32_t>(y * 2) << 16 | static_cast<uint32_t>(x * 3 - 50));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  setenv("KELVO_HEADLESS", "1", 1);
  // The setup and career pages save their settings and records.
  EnterFuzzRunFolder(argc, argv, "menus");
  world = new World;
  // The menu process gives a fresh game the default record of each service
  // before any page runs; the career pages rely on them.
  world->game.pAFPilot = new CAFPlayerData;
  world->game.pNavyPilot = new CNavyPlayerData;
  world->game.pRusPilot = new CRusPlayerData;
  SetGlobals(&world->postOffice, &world->game, &world->gameHandle, &world->executeList);
  platform::SetFixedClockStep(7);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  platform::ResetEventSource();
  platform::SetMaxPasses(kDialogPasses);
  CGame& game = world->game;
  RegisterEveryPage();
  BuildMenuPages(&game);
  ResetPageSwitchState();
  PageId current = PageTable().Rows()[data[0] % kNumMenuPages].PageId;
  int32_t cursor = 0;
  for (size_t i = 1; i + 2 < size; i += 3) {
    CMenuPage* page = FindPage(current);
    const uint8_t op = data[i];
    const uint8_t a = data[i + 1];
    const uint8_t b = data[i + 2];
    switch (op % 9) {
      case 0: DispatchPageClick(page, Packed(a, b), &game); break;
      case 1: cursor = Packed(a, b); break;
      case 2: DispatchPageChar(page, static_cast<char>(a), &game); break;
      case 3: DispatchPageNetUpdate(page, &game); break;
      case 4:
        page->NextPageId = PageTable().Rows()[a % kNumMenuPages].PageId;
        page->bLeavePage = 1;
        page->LeaveDelay = b;
        break;
      case 5: CMenuPage::SetItemState(page, page->szItemName[a % kMaxItems], b - 128); break;
      case 6:
        page->bTimedPage = a & 1;
        page->TimedDelay = b;
        break;
      case 7:
        page->JoyCode = a << 8 | b;
        DispatchPageJoystick(page, &game);
        break;
      default:
        for (int step = 0; step < a % 16; ++step) platform::AdvanceClockOnePass();
        break;
    }
    CMenuPage::CheckEntryDelay(page, op == 0 ? 6 : 0);
    const PageId next = Ck_pg_sw(current);
    const bool entered = next != current;
    if (entered) RestartEntryTimer();
    current = next;
    page = FindPage(current);
    int32_t redraw = 0;
    CMenuPage::TrackHover(page, entered, cursor, &game);
    if (page->bConfirmAnim) CMenuPage::AnimateConfirm(page);
    CMenuPage::AnimateItems(page, &redraw);
    CMenuPage::SetNextPageFromKnob(page);
  }
  delete game.pPageList;
  game.pPageList = nullptr;
  return 0;
}
