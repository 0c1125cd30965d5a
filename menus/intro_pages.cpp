/*
 * Fills two page records from their front-end layouts, then sets the fields that make one a timed
 * page and the other a movie page.
 */
#include "menus/intro_pages.h"

#include <cstdio>

#include "core/game.h"
#include "core/globals.h"
#include "core/page_ids.h"
#include "menus/front_end_layout.h"
#include "menus/menu_page.h"

namespace {

constexpr int32_t kIntroDelayMs = 3000;

}  // namespace

void def_Intro(CMenuPage* page) {
  std::snprintf(page->szPageName, sizeof page->szPageName, "Intro");
  page->PageId = INTRO_PAGE_ID;
  // The page id must have a front-end layout, since the result is dereferenced at once.
  DefineFromLayout(page, *FindFrontEndLayout(INTRO_PAGE_ID));
  page->bTimedPage = 1;
  page->TimedDelay = kIntroDelayMs;
  page->NextPageId = MAIN_MENU_PAGE_ID;
}

void def_SmokeAnim(CMenuPage* page) {
  std::snprintf(page->szPageName, sizeof page->szPageName, "smoke_anim");
  page->PageId = SMOKE_ANIM_PAGE_ID;
  DefineFromLayout(page, *FindFrontEndLayout(SMOKE_ANIM_PAGE_ID));
  page->bMoviePage = 1;
  page->NextPageId = STANDALONE_PAGE_ID;
  page->PrevPageId = STANDALONE_PAGE_ID;
  const CGame* game = GetGame();
  // The root is joined without a separator, so it must bring its own; with no game the path is
  // relative.
  std::snprintf(page->szMoviePath, sizeof page->szMoviePath, "%sKelvoData\\smoke.smk", game ? game->DataRoot : "");
}
