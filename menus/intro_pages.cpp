#include "menus/intro_pages.h"

#include <cstdio>

#include "core/game.h"
#include "core/globals.h"
#include "menus/front_end_layout.h"
#include "menus/menu_page.h"

namespace {

constexpr int32_t kIntroPage = 1;
constexpr int32_t kIntroDelayMs = 3000;
constexpr int32_t kMainMenuPage = 104;
constexpr int32_t kSmokePage = 25;
constexpr int32_t kStandalonePage = 3;

}  // namespace

void def_Intro(CMenuPage* page) {
  std::snprintf(page->szPageName, sizeof page->szPageName, "Intro");
  page->PageId = kIntroPage;
  DefineFromLayout(page, *FindFrontEndLayout(kIntroPage));
  page->bTimedPage = 1;
  page->TimedDelay = kIntroDelayMs;
  page->NextPageId = kMainMenuPage;
}

void def_SmokeAnim(CMenuPage* page) {
  std::snprintf(page->szPageName, sizeof page->szPageName, "smoke_anim");
  page->PageId = kSmokePage;
  DefineFromLayout(page, *FindFrontEndLayout(kSmokePage));
  page->bMoviePage = 1;
  page->NextPageId = kStandalonePage;
  page->PrevPageId = kStandalonePage;
  const CGame* game = GetGame();
  std::snprintf(page->szMoviePath, sizeof page->szMoviePath, "%sKelvoData\\smoke.smk", game ? game->DataRoot : "");
}
