#pragma once
// The menu page ids of the whole program, named once. A page id is what a
// page record carries, what CGame::CurrentPage and a page's NextPageId hold
// and what a hot spot's value names when the spot leads to a page. The
// simulation sends the menus to the debrief or the mission-over page, so the
// names live here, below every subsystem that reads them. Each name comes
// from the page's own name; pages that share a name are told apart by what
// they show.

#include <cstdint>

// The menu engine's own pages and the front end.
inline constexpr int32_t INTRO_PAGE_ID = 1;
inline constexpr int32_t ERROR_PAGE_ID = 12;
inline constexpr int32_t MAIN_MENU_PAGE_ID = 104;
inline constexpr int32_t DEMO_MAIN_MENU_PAGE_ID = 109;  // the main menu of the demo road
inline constexpr int32_t STANDALONE_PAGE_ID = 3;
inline constexpr int32_t NOT_AVL_PAGE_ID = 11;
inline constexpr int32_t START_CAREER_PAGE_ID = 7;
inline constexpr int32_t LOGON_PAGE_ID = 47;
inline constexpr int32_t CUSTOM_COMBAT_PAGE_ID = 9;
inline constexpr int32_t PERSONAL_AC_LIST_PAGE_ID = 15;
inline constexpr int32_t ALL_AC_LIST_PAGE_ID = 16;
inline constexpr int32_t ACINFO_PAGE_ID = 10;
inline constexpr int32_t TRAINING_MENU_PAGE_ID = 39;
inline constexpr int32_t TRAINING_TEXT_PAGE_ID = 51;
inline constexpr int32_t TRAIN_AF_SELECT_PAGE_ID = 67;
inline constexpr int32_t TRAIN_RUS_SELECT_PAGE_ID = 68;
inline constexpr int32_t SETUP_MENU_PAGE_ID = 70;
inline constexpr int32_t JOYSTICK_MENU_PAGE_ID = 71;
inline constexpr int32_t LOADING_PAGE_ID = 72;
inline constexpr int32_t RETIRED_MENU_PAGE_ID = 84;

// Movie pages.
inline constexpr int32_t TAMREL_IN_ANIM_PAGE_ID = 17;
inline constexpr int32_t F51_SCENE_ANIM_PAGE_ID = 18;
inline constexpr int32_t SMOKE_ANIM_PAGE_ID = 25;
inline constexpr int32_t F51_SCENE_PAGE_ID = 73;
inline constexpr int32_t F80_SCENE_PAGE_ID = 74;
inline constexpr int32_t F86_SCENE_PAGE_ID = 75;
inline constexpr int32_t YAK_SCENE_PAGE_ID = 76;
inline constexpr int32_t MIG_SCENE_PAGE_ID = 77;
inline constexpr int32_t US_GO_HOME_ANIM_PAGE_ID = 78;
inline constexpr int32_t USSR_GO_HOME_ANIM_PAGE_ID = 79;
inline constexpr int32_t OLVANE_IN_ANIM_PAGE_ID = 81;
inline constexpr int32_t LOGO_IN_ANIM_PAGE_ID = 82;
inline constexpr int32_t CREDITS_ANIM_PAGE_ID = 83;

// The US Air Force career.
inline constexpr int32_t USAF_BASE_PAGE_ID = 19;
inline constexpr int32_t USAF_BARRACKS_PAGE_ID = 20;
inline constexpr int32_t F51_FLTLINE_PAGE_ID = 21;
inline constexpr int32_t F80_FLTLINE_PAGE_ID = 27;
inline constexpr int32_t F86_FLTLINE_PAGE_ID = 28;
inline constexpr int32_t USAF_OPS_PAGE_ID = 22;
inline constexpr int32_t USAF_READMAIL_PAGE_ID = 29;
inline constexpr int32_t USAF_BRIEF_PAGE_ID = 23;
inline constexpr int32_t USAF_MSN_TEXT_PAGE_ID = 45;
inline constexpr int32_t NOSE_ART_ALBUM_PAGE_ID = 24;
inline constexpr int32_t USAF_RECON_MAP_PAGE_ID = 33;
inline constexpr int32_t USAF_MAP_PAGE_ID = 32;
inline constexpr int32_t USAF_YOURFILE_PAGE_ID = 40;
inline constexpr int32_t AF_FILE_CAB_PAGE_ID = 42;
inline constexpr int32_t AF_LEAD_FILE_PAGE_ID = 41;

// The Soviet career.
inline constexpr int32_t RUS_BARRACKS_PAGE_ID = 38;
inline constexpr int32_t RUS_BASE_PAGE_ID = 46;
inline constexpr int32_t RUS_OPS_PAGE_ID = 52;
inline constexpr int32_t RUS_FILE_CAB_PAGE_ID = 53;
inline constexpr int32_t RUS_LEAD_FILE_PAGE_ID = 54;
inline constexpr int32_t RUS_YOURFILE_PAGE_ID = 44;
inline constexpr int32_t RUS_BRIEF_PAGE_ID = 60;
inline constexpr int32_t RUS_MSN_TEXT_PAGE_ID = 61;
inline constexpr int32_t YAK_FLTLINE_PAGE_ID = 62;
inline constexpr int32_t MIG_FLTLINE_PAGE_ID = 63;
inline constexpr int32_t RUS_READMAIL_PAGE_ID = 64;
inline constexpr int32_t RUS_RECON_MAP_PAGE_ID = 65;
inline constexpr int32_t RUS_MAP_PAGE_ID = 66;

// The US Navy: the logon page leads a Navy pilot to these ids, but no page
// record carries them, so the error page shows.
inline constexpr int32_t NAVY_BASE_PAGE_ID = 34;
inline constexpr int32_t TRAIN_NAVY_SELECT_PAGE_ID = 8;

// After a flight, both services.
inline constexpr int32_t DEBRIEF_PAGE_ID = 69;
inline constexpr int32_t MSN_OVER_PAGE_ID = 80;

// Retirement.
inline constexpr int32_t US_RETIREMENT_FILE_PAGE_ID = 85;
inline constexpr int32_t RUS_RETIREMENT_FILE_PAGE_ID = 86;
inline constexpr int32_t US_VIEW_AWARDS_PAGE_ID = 87;
inline constexpr int32_t RUS_VIEW_AWARDS_PAGE_ID = 88;
inline constexpr int32_t US_RETIRED_FLTLINE_PAGE_ID = 89;
inline constexpr int32_t RUS_RETIRED_FLTLINE_PAGE_ID = 90;
inline constexpr int32_t US_SCRAP_BOOK_PAGE_ID = 91;
inline constexpr int32_t RUS_SCRAP_BOOK_PAGE_ID = 92;
inline constexpr int32_t RETIRED_NOSE_ART_ALBUM_PAGE_ID = 93;
// The scrap books' pages: five US pages from the first, then five Soviet.
inline constexpr int32_t US_SCRAP_BOOK_FIRST_PAGE_ID = 94;
inline constexpr int32_t RUS_SCRAP_BOOK_FIRST_PAGE_ID = 99;
inline constexpr int32_t SCRAP_BOOK_PAGES_PER_SERVICE = 5;

// Multiplayer.
inline constexpr int32_t MULTIPLAYER_PAGE_ID = 105;
inline constexpr int32_t MULTI_DIALOG_WALLPAPER_PAGE_ID = 108;
inline constexpr int32_t MODEM_HOST_PAGE_ID = 36;
inline constexpr int32_t MODEM_JOIN_PAGE_ID = 4;
inline constexpr int32_t NETWORK_PAGE_ID = 106;

// Not a page: the next page id that makes the menus depart for a flight.
inline constexpr int32_t FLY_PAGE_ID = 260;
