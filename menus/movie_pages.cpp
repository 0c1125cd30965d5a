/*
 * Fills in the records of pages that show a movie and nothing else, and answers the events of the
 * victory parades. Each definition hands its page name, movie file, next page and previous-page
 * flag to one shared builder, which writes them into the record. The parades also have an event
 * table that sel_GoHomeAnim runs through HandlePageEvent; its entry and click functions act by
 * changing the same record, which the menu process picks up.
 */
#include "menus/movie_pages.h"

#include <cstdint>
#include <cstdio>

#include "core/data_set_files.h"
#include "core/game.h"
#include "core/globals.h"
#include "core/page_ids.h"
#include "core/process_ids.h"
#include "core/stop_streams_messages.h"
#include "menus/menu_page.h"
#include "menus/page_events.h"

namespace {


// A movie-only page: the movie path is the game's data root followed by the
// movie's name; the background name is never loaded.
void DefineMoviePage(CMenuPage* page, const char* name, const char* movie, PageId nextPageId,
                     int32_t passPrevOn) {
  std::snprintf(page->szPageName, sizeof page->szPageName, "%s", name);
  page->PageWidth = kVisiblePageWidth;
  page->PageHeight = kVisiblePageHeight;
  page->bMoviePage = 1;
  page->bMovieOnly = 1;
  std::snprintf(page->szBackground[0], kArtNameSize, "NULL");
  const CGame* game = GetGame();
  // Without a game the root part is empty and the path begins at the data folder. A path too long
  // for the field is cut off but still terminated.
  std::snprintf(page->szMoviePath, sizeof page->szMoviePath, "%s%s\\%s", game ? game->DataRoot : "", data_set::kDataFolder, movie);
  page->NextPageId = nextPageId;
  page->bPassPrevOn = passPrevOn;
}

// Sets the same next page as the two parade definitions, so each entry restores it if the record
// was changed in between.
void EnterGoHome(CMenuPage* page, CGame*) { page->NextPageId = RETIRED_MENU_PAGE_ID; }

// A click anywhere stops the movie's streams and leaves.
void LeaveGoHome(CMenuPage* page, CGame*) {
  PostGlobal(STOP_STREAMS_MESSAGE_CLASS, kStopStreams);
  page->bLeavePage = 1;
}

// ClickAnywhere, not Click: HandlePageEvent runs it before it looks at the spot, while Click needs
// a spot and these pages define none.
constexpr PageEvents<CGame*> kGoHomeEvents = {.Enter = EnterGoHome, .ClickAnywhere = LeaveGoHome};

}  // namespace

void def_OlvaneIntroAnim(CMenuPage* page) {
  DefineMoviePage(page, "Olvane_IN_anim", data_set::kOlvaneMovie, LOGO_IN_ANIM_PAGE_ID, 0);
}

void def_LogoAnim(CMenuPage* page) { DefineMoviePage(page, "Logo_IN_anim", data_set::kLogoMovie, DEMO_MAIN_MENU_PAGE_ID, 0); }

void def_CreditsAnim(CMenuPage* page) { DefineMoviePage(page, "Credits_anim", data_set::kCreditsMovie, STANDALONE_PAGE_ID, 0); }

void def_TamrelIntroAnim(CMenuPage* page) {
  DefineMoviePage(page, "Tamrel_IN_anim", data_set::kIntroMovie, MAIN_MENU_PAGE_ID, 0);
}

void def_F51SceneAnim(CMenuPage* page) { DefineMoviePage(page, "F51_SCENE_anim", data_set::kF51TourMovie, USAF_BASE_PAGE_ID, 1); }

// Same movie, next page and flag as def_F51SceneAnim; only the page name differs. That name is
// shared with the intro and the other aircraft scenes, so tell these pages apart by id.
void def_F51Scene(CMenuPage* page) { DefineMoviePage(page, "Tamrel_IN_anim", data_set::kF51TourMovie, USAF_BASE_PAGE_ID, 1); }

void def_F80Scene(CMenuPage* page) { DefineMoviePage(page, "Tamrel_IN_anim", data_set::kF80TourMovie, USAF_BASE_PAGE_ID, 1); }

void def_F86Scene(CMenuPage* page) { DefineMoviePage(page, "Tamrel_IN_anim", data_set::kF86TourMovie, USAF_BASE_PAGE_ID, 1); }

void def_YakScene(CMenuPage* page) { DefineMoviePage(page, "Tamrel_IN_anim", data_set::kYakTourMovie, RUS_BASE_PAGE_ID, 1); }

void def_MigScene(CMenuPage* page) { DefineMoviePage(page, "Tamrel_IN_anim", data_set::kMigTourMovie, RUS_BASE_PAGE_ID, 1); }

void def_USVictoryParade(CMenuPage* page) {
  DefineMoviePage(page, "US Go Home Animation", data_set::kUSVictoryParadeMovie, RETIRED_MENU_PAGE_ID, 1);
}

void def_USSRVictoryParade(CMenuPage* page) {
  DefineMoviePage(page, "US Go Home Animation", data_set::kUSSRVictoryParadeMovie, RETIRED_MENU_PAGE_ID, 1);
}

int sel_GoHomeAnim(int32_t event, HotSpotHit* spot, CMenuPage* page, CGame* game) {
  return HandlePageEvent(kGoHomeEvents, game, event, spot, page);
}
