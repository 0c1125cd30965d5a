/*
 * Keeps one table row per menu page in a fixed order and builds the linked list of page records
 * from it. The constructor gives the rows their ids; registration then fills a row in place, found
 * by id, so the order never depends on who registers first. BuildMenuPages walks the rows, links
 * one new record for each and lets the row's definition fill it. Registration has to come before
 * the build, because a row without a definition leaves a record that has only its id. The finished
 * list hangs on the game, where the page lookups start.
 */
#include "menus/page_list.h"

#include <cstdio>

#include "core/error_report.h"
#include "core/game.h"
#include "core/globals.h"
#include "core/page_ids.h"
#include "menus/menu_page.h"
#include "menus/page_layout.h"

namespace {

// The build order of the page list, which is also FindPage's search order.
constexpr PageId kBuildOrder[kNumMenuPages] = {
    INTRO_PAGE_ID,
    ERROR_PAGE_ID,
    MAIN_MENU_PAGE_ID,
    DEMO_MAIN_MENU_PAGE_ID,
    STANDALONE_PAGE_ID,
    NOT_AVL_PAGE_ID,
    START_CAREER_PAGE_ID,
    LOGON_PAGE_ID,
    CUSTOM_COMBAT_PAGE_ID,
    PERSONAL_AC_LIST_PAGE_ID,
    ALL_AC_LIST_PAGE_ID,
    TAMREL_IN_ANIM_PAGE_ID,
    F51_SCENE_ANIM_PAGE_ID,
    USAF_BASE_PAGE_ID,
    USAF_BARRACKS_PAGE_ID,
    F51_FLTLINE_PAGE_ID,
    F80_FLTLINE_PAGE_ID,
    F86_FLTLINE_PAGE_ID,
    USAF_OPS_PAGE_ID,
    USAF_READMAIL_PAGE_ID,
    USAF_BRIEF_PAGE_ID,
    USAF_MSN_TEXT_PAGE_ID,
    NOSE_ART_ALBUM_PAGE_ID,
    SMOKE_ANIM_PAGE_ID,
    ACINFO_PAGE_ID,
    USAF_RECON_MAP_PAGE_ID,
    USAF_MAP_PAGE_ID,
    RUS_BARRACKS_PAGE_ID,
    USAF_YOURFILE_PAGE_ID,
    TRAINING_MENU_PAGE_ID,
    AF_FILE_CAB_PAGE_ID,
    AF_LEAD_FILE_PAGE_ID,
    TRAINING_TEXT_PAGE_ID,
    RUS_BASE_PAGE_ID,
    RUS_OPS_PAGE_ID,
    RUS_FILE_CAB_PAGE_ID,
    RUS_LEAD_FILE_PAGE_ID,
    RUS_YOURFILE_PAGE_ID,
    RUS_BRIEF_PAGE_ID,
    RUS_MSN_TEXT_PAGE_ID,
    YAK_FLTLINE_PAGE_ID,
    MIG_FLTLINE_PAGE_ID,
    RUS_READMAIL_PAGE_ID,
    RUS_RECON_MAP_PAGE_ID,
    RUS_MAP_PAGE_ID,
    TRAIN_AF_SELECT_PAGE_ID,
    TRAIN_RUS_SELECT_PAGE_ID,
    SETUP_MENU_PAGE_ID,
    JOYSTICK_MENU_PAGE_ID,
    LOADING_PAGE_ID,
    F51_SCENE_PAGE_ID,
    F80_SCENE_PAGE_ID,
    F86_SCENE_PAGE_ID,
    YAK_SCENE_PAGE_ID,
    MIG_SCENE_PAGE_ID,
    DEBRIEF_PAGE_ID,
    MSN_OVER_PAGE_ID,
    OLVANE_IN_ANIM_PAGE_ID,
    LOGO_IN_ANIM_PAGE_ID,
    CREDITS_ANIM_PAGE_ID,
    US_GO_HOME_ANIM_PAGE_ID,
    USSR_GO_HOME_ANIM_PAGE_ID,
    RETIRED_MENU_PAGE_ID,
    US_RETIREMENT_FILE_PAGE_ID,
    RUS_RETIREMENT_FILE_PAGE_ID,
    US_VIEW_AWARDS_PAGE_ID,
    RUS_VIEW_AWARDS_PAGE_ID,
    US_RETIRED_FLTLINE_PAGE_ID,
    RUS_RETIRED_FLTLINE_PAGE_ID,
    US_SCRAP_BOOK_PAGE_ID,
    RUS_SCRAP_BOOK_PAGE_ID,
    RETIRED_NOSE_ART_ALBUM_PAGE_ID,
    US_SCRAP_BOOK_FIRST_PAGE_ID,
    PageAfter(US_SCRAP_BOOK_FIRST_PAGE_ID, 1),
    PageAfter(US_SCRAP_BOOK_FIRST_PAGE_ID, 2),
    PageAfter(US_SCRAP_BOOK_FIRST_PAGE_ID, 3),
    PageAfter(US_SCRAP_BOOK_FIRST_PAGE_ID, 4),
    RUS_SCRAP_BOOK_FIRST_PAGE_ID,
    PageAfter(RUS_SCRAP_BOOK_FIRST_PAGE_ID, 1),
    PageAfter(RUS_SCRAP_BOOK_FIRST_PAGE_ID, 2),
    PageAfter(RUS_SCRAP_BOOK_FIRST_PAGE_ID, 3),
    PageAfter(RUS_SCRAP_BOOK_FIRST_PAGE_ID, 4),
    MULTIPLAYER_PAGE_ID,
    MULTI_DIALOG_WALLPAPER_PAGE_ID,
    MODEM_HOST_PAGE_ID,
    MODEM_JOIN_PAGE_ID,
    NETWORK_PAGE_ID,
};

// The place of that page id in the build order, or -1.
int IndexOf(PageId pageId) {
  // A linear search, where the first match wins; the result indexes rows_ as well, since the
  // constructor lays the rows out in this same order.
  for (int i = 0; i < kNumMenuPages; ++i) {
    if (kBuildOrder[i] == pageId) return i;
  }
  return -1;
}

// One report for a build that met rows nobody registered.
void ReportUnregistered(int count, PageId firstId) {
  // Nothing is reported for a full table, so the kNoPage that BuildMenuPages starts with never
  // reaches the message.
  if (count == 0) return;
  ReportError("%d menu pages have no registered definition, the first is page %d", count, PageNumber(firstId));
}

// Shared by the error and not-available pages, which differ only in name, id and picture; both
// lead on to the standalone page. snprintf cuts a text that is too long for its field and still
// ends it with a zero.
void DefineEnginePage(CMenuPage* page, const char* name, PageId pageId, const char* art) {
  std::snprintf(page->szPageName, sizeof page->szPageName, "%s", name);
  page->PageId = pageId;
  std::snprintf(page->szBackground[0], kArtNameSize, "relartwork\\%s", art);
  page->NextPageId = STANDALONE_PAGE_ID;
}

}  // namespace

CPageTable::CPageTable() {
  // The id is set from the start and the rest stays empty, so an unregistered row can still be
  // built and named in the report.
  for (int i = 0; i < kNumMenuPages; ++i) rows_[i] = {kBuildOrder[i], nullptr, nullptr, nullptr, nullptr, 0};
}

bool CPageTable::Register(const PageTableRow& row) {
  const int index = IndexOf(row.PageId);
  if (index < 0) return false;
  // The whole row is replaced, id included; that is harmless to the order because the index was
  // found by this very id.
  rows_[index] = row;
  return true;
}

const PageTableRow* CPageTable::Find(PageId pageId) const {
  const int index = IndexOf(pageId);
  // A row counts as registered by its Define alone: one registered with a handler but a null
  // definition is still not found.
  return index >= 0 && rows_[index].Define ? &rows_[index] : nullptr;
}

CPageTable& PageTable() {
  // The table is constructed at the first call, so a registration that runs early still meets rows
  // with their ids in place.
  static CPageTable table;
  return table;
}

void RegisterPage(const PageTableRow& row) {
  // An unknown id is reported and the table stays as it was.
  if (!PageTable().Register(row)) ReportError("Page %d is not one of the menu pages", PageNumber(row.PageId));
}

const PageTableRow* FindPageRow(PageId pageId) { return PageTable().Find(pageId); }

// Links each record to its neighbours before its definition runs. The game must not be null, as
// the first record is stored in it.
void BuildMenuPages(CGame* game, const CPageTable& table) {
  CMenuPage* previous = nullptr;
  int unregistered = 0;
  PageId firstUnregistered = kNoPage;
  for (const PageTableRow& row : table.Rows()) {
    CMenuPage* page = new CMenuPage;
    if (previous) {
      previous->pNextPage = page;
      page->pPrevPage = previous;
    } else {
      game->pPageList = page;
    }
    // Set before Define so that FindPage can find a record even when its row has no definition.
    page->PageId = row.PageId;
    if (row.Define) {
      // The definition may write any field of the record, the id and the links included, so it
      // must leave the links alone.
      row.Define(page);
    } else if (unregistered++ == 0) {
      firstUnregistered = row.PageId;
    }
    previous = page;
  }
  ReportUnregistered(unregistered, firstUnregistered);
}

// Null when there is no game.
CMenuPage* GetFirstPage() {
  CGame* game = GetGame();
  return game ? game->pPageList : nullptr;
}

// Takes the second record by position, not by id. ERROR_PAGE_ID must therefore stay second in
// kBuildOrder, or FindPage would fall back to some other page.
CMenuPage* GetDefaultPage() {
  CMenuPage* first = GetFirstPage();
  return first ? first->pNextPage : nullptr;
}

void def_Error(CMenuPage* page) { DefineEnginePage(page, "error", ERROR_PAGE_ID, kErrorPageArt); }

void def_NotAvl(CMenuPage* page) { DefineEnginePage(page, "Not Avl", NOT_AVL_PAGE_ID, kNotAvailableArt); }

// Does not go through DefineEnginePage because its picture lies under another folder and it sets
// no next page.
void def_Loading(CMenuPage* page) {
  std::snprintf(page->szPageName, sizeof page->szPageName, "Loading");
  page->PageId = LOADING_PAGE_ID;
  std::snprintf(page->szBackground[0], kArtNameSize, "Artwork\\%s", kLoadingArt);
}
