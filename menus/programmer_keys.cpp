#include "menus/programmer_keys.h"

#include "core/game.h"
#include "menus/menu_page.h"
#include "menus/page_switch.h"

namespace {

constexpr int32_t kTestFlightMode = 2;
constexpr int32_t kMainMenuPage = 104;

// The current page leaves for a flight at the end of the menu process's
// next frame.
void Fly(CMenuPage* page) {
  SetMenuExitCode(kMenuExitFly);
  page->NextPageId = kFlyPageId;
  page->bLeavePage = 1;
}

void TestFlightKey(CMenuPage* page, CGame* game) {
  if (GetMenuExitCode() == kMenuExitStay) {
    game->Service = 0;
    game->GameMode = kTestFlightMode;
    Fly(page);
    return;
  }
  SetMenuExitCode(kMenuExitStay);
  game->CurrentPage = kMainMenuPage;
  CMenuPage* mainMenu = FindPage(kMainMenuPage);
  mainMenu->NextPageId = kMainMenuPage;
  mainMenu->bLeavePage = 1;
}

}  // namespace

void HandleProgrammerKey(char key, CMenuPage* page, CGame* game) {
  if (!game->bIsProgrammer || !page) return;
  if (key == '1') TestFlightKey(page, game);
}
