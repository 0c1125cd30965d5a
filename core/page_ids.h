#pragma once
// The menu page ids of the whole program, named once, as their own type, so
// that a page id is never taken for a sound or another id. A page id is what a
// page record carries, what CGame::CurrentPage and a page's NextPageId hold
// and what a hot spot's value names when the spot leads to a page. The
// simulation sends the menus to the debrief or the mission-over page, so the
// names live here, below every subsystem that reads them. Each name comes
// from the page's own name; pages that share a name are told apart by what
// they show.

#include <cstdint>

enum class PageId : int32_t {
  // The menu engine's own pages and the front end.
  INTRO_PAGE_ID = 1,
  ERROR_PAGE_ID = 12,
  MAIN_MENU_PAGE_ID = 104,
  DEMO_MAIN_MENU_PAGE_ID = 109,  // the main menu of the demo road
  STANDALONE_PAGE_ID = 3,
  NOT_AVL_PAGE_ID = 11,
  START_CAREER_PAGE_ID = 7,
  LOGON_PAGE_ID = 47,
  CUSTOM_COMBAT_PAGE_ID = 9,
  PERSONAL_AC_LIST_PAGE_ID = 15,
  ALL_AC_LIST_PAGE_ID = 16,
  ACINFO_PAGE_ID = 10,
  TRAINING_MENU_PAGE_ID = 39,
  TRAINING_TEXT_PAGE_ID = 51,
  TRAIN_AF_SELECT_PAGE_ID = 67,
  TRAIN_RUS_SELECT_PAGE_ID = 68,
  SETUP_MENU_PAGE_ID = 70,
  JOYSTICK_MENU_PAGE_ID = 71,
  LOADING_PAGE_ID = 72,
  RETIRED_MENU_PAGE_ID = 84,

  // Movie pages.
  TAMREL_IN_ANIM_PAGE_ID = 17,
  F51_SCENE_ANIM_PAGE_ID = 18,
  SMOKE_ANIM_PAGE_ID = 25,
  F51_SCENE_PAGE_ID = 73,
  F80_SCENE_PAGE_ID = 74,
  F86_SCENE_PAGE_ID = 75,
  YAK_SCENE_PAGE_ID = 76,
  MIG_SCENE_PAGE_ID = 77,
  US_GO_HOME_ANIM_PAGE_ID = 78,
  USSR_GO_HOME_ANIM_PAGE_ID = 79,
  OLVANE_IN_ANIM_PAGE_ID = 81,
  LOGO_IN_ANIM_PAGE_ID = 82,
  CREDITS_ANIM_PAGE_ID = 83,

  // The US Air Force career.
  USAF_BASE_PAGE_ID = 19,
  USAF_BARRACKS_PAGE_ID = 20,
  F51_FLTLINE_PAGE_ID = 21,
  F80_FLTLINE_PAGE_ID = 27,
  F86_FLTLINE_PAGE_ID = 28,
  USAF_OPS_PAGE_ID = 22,
  USAF_READMAIL_PAGE_ID = 29,
  USAF_BRIEF_PAGE_ID = 23,
  USAF_MSN_TEXT_PAGE_ID = 45,
  NOSE_ART_ALBUM_PAGE_ID = 24,
  USAF_RECON_MAP_PAGE_ID = 33,
  USAF_MAP_PAGE_ID = 32,
  USAF_YOURFILE_PAGE_ID = 40,
  AF_FILE_CAB_PAGE_ID = 42,
  AF_LEAD_FILE_PAGE_ID = 41,

  // The Soviet career.
  RUS_BARRACKS_PAGE_ID = 38,
  RUS_BASE_PAGE_ID = 46,
  RUS_OPS_PAGE_ID = 52,
  RUS_FILE_CAB_PAGE_ID = 53,
  RUS_LEAD_FILE_PAGE_ID = 54,
  RUS_YOURFILE_PAGE_ID = 44,
  RUS_BRIEF_PAGE_ID = 60,
  RUS_MSN_TEXT_PAGE_ID = 61,
  YAK_FLTLINE_PAGE_ID = 62,
  MIG_FLTLINE_PAGE_ID = 63,
  RUS_READMAIL_PAGE_ID = 64,
  RUS_RECON_MAP_PAGE_ID = 65,
  RUS_MAP_PAGE_ID = 66,

  // The US Navy: the logon page leads a Navy pilot to these ids, but no page
  // record carries them, so the error page shows.
  NAVY_BASE_PAGE_ID = 34,
  TRAIN_NAVY_SELECT_PAGE_ID = 8,

  // After a flight, both services.
  DEBRIEF_PAGE_ID = 69,
  MSN_OVER_PAGE_ID = 80,

  // Retirement.
  US_RETIREMENT_FILE_PAGE_ID = 85,
  RUS_RETIREMENT_FILE_PAGE_ID = 86,
  US_VIEW_AWARDS_PAGE_ID = 87,
  RUS_VIEW_AWARDS_PAGE_ID = 88,
  US_RETIRED_FLTLINE_PAGE_ID = 89,
  RUS_RETIRED_FLTLINE_PAGE_ID = 90,
  US_SCRAP_BOOK_PAGE_ID = 91,
  RUS_SCRAP_BOOK_PAGE_ID = 92,
  RETIRED_NOSE_ART_ALBUM_PAGE_ID = 93,
  // The scrap books' pages: five US pages from the first, then five Soviet.
  US_SCRAP_BOOK_FIRST_PAGE_ID = 94,
  RUS_SCRAP_BOOK_FIRST_PAGE_ID = 99,

  // Multiplayer.
  MULTIPLAYER_PAGE_ID = 105,
  MULTI_DIALOG_WALLPAPER_PAGE_ID = 108,
  MODEM_HOST_PAGE_ID = 36,
  MODEM_JOIN_PAGE_ID = 4,
  NETWORK_PAGE_ID = 106,

  // Not a page: the next page id that makes the menus depart for a flight.
  FLY_PAGE_ID = 260,
};
using enum PageId;

// No page: what a page field holds before a page is named in it.
inline constexpr PageId kNoPage{};

// A page id as the number a page record, a hot spot or a stored file holds,
// and back: the only ways between a page and a plain number.
constexpr int32_t PageNumber(PageId page) { return static_cast<int32_t>(page); }
constexpr PageId PageOfNumber(int32_t number) { return static_cast<PageId>(number); }
// The page `n` after `first` in a run of pages numbered in a row.
constexpr PageId PageAfter(PageId first, int32_t n) { return PageOfNumber(PageNumber(first) + n); }

// The scrap books' pages per service.
inline constexpr int32_t SCRAP_BOOK_PAGES_PER_SERVICE = 5;
