#include "menus/movie_pages.h"

#include <cstdint>
#include <cstdio>

#include "core/game.h"
#include "core/globals.h"
#include "menus/menu_page.h"

namespace {

// A movie-only page: the movie path is the game's data root followed by the
// movie's name; the background name is never loaded.
void DefineMoviePage(CMenuPage* page, const char* name, const char* movie, int32_t nextPageId) {
  std::snprintf(page->szPageName, sizeof page->szPageName, "%s", name);
  page->PageWidth = kVisiblePageWidth;
  page->PageHeight = kVisiblePageHeight;
  page->bMoviePage = 1;
  page->bMovieOnly = 1;
  std::snprintf(page->szBackground[0], kArtNameSize, "NULL");
  const CGame* game = GetGame();
  std::snprintf(page->szMoviePath, sizeof page->szMoviePath, "%sKelvoData\\%s", game ? game->DataRoot : "", movie);
  page->NextPageId = nextPageId;
}

}  // namespace

void def_OlvaneIntroAnim(CMenuPage* page) { DefineMoviePage(page, "Olvane_IN_anim", "olvane.smk", 82); }

void def_LogoAnim(CMenuPage* page) { DefineMoviePage(page, "Logo_IN_anim", "logo.smk", 109); }

void def_CreditsAnim(CMenuPage* page) { DefineMoviePage(page, "Credits_anim", "credits.smk", 3); }
