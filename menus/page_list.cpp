#include "menus/page_list.h"

#include <cstdio>

#include "career/flight_result/debrief_page.h"
#include "career/flight_result/mission_over_page.h"
#include "career/albums/nose_art_album_pages.h"
#include "career/files/file_cabinet_pages.h"
#include "career/files/personnel_file_pages.h"
#include "career/logon_page.h"
#include "career/mail/read_mail_pages.h"
#include "career/pages/air_base_pages.h"
#include "career/pages/barracks_pages.h"
#include "career/pages/briefing_room_pages.h"
#include "career/pages/flight_line_pages.h"
#include "career/pages/mission_map_pages.h"
#include "career/pages/mission_text_pages.h"
#include "career/pages/operations_room_pages.h"
#include "career/pages/recon_photo_pages.h"
#include "career/retirement/retired_awards_pages.h"
#include "career/retirement/retired_flight_line_pages.h"
#include "career/retirement/scrap_book_pages.h"
#include "core/game.h"
#include "core/globals.h"
#include "menus/menu_page.h"
#include "menus/page_layout.h"
#include "menus/ac_info/ac_info_page.h"
#include "menus/custom_combat/aircraft_choices.h"
#include "menus/custom_combat/custom_combat_page.h"
#include "menus/intro_pages.h"
#include "menus/joystick_page.h"
#include "menus/logon_page_record.h"
#include "menus/main_menus.h"
#include "menus/movie_pages.h"
#include "menus/retired_menu.h"
#include "menus/setup_page.h"
#include "menus/standalone_page.h"
#include "menus/start_career_page.h"
#include "menus/training_menu_pages.h"
#include "menus/training_select_pages.h"
#include "net/lobby/modem_host_page.h"
#include "net/lobby/modem_join_page.h"
#include "net/pages/dialog_wallpaper_page.h"
#include "net/pages/multiplayer_page.h"
#include "net/pages/network_page.h"

namespace {

constexpr uint32_t kClickHoverEnter = kGetsClick | kGetsHover | kGetsEnter;

constexpr PageTableRow FormB(int32_t pageId, PageDefinition define, PageHandlerB handler) {
  return {pageId, define, nullptr, handler, nullptr, kClickHoverEnter};
}
constexpr PageTableRow FormA(int32_t pageId, PageDefinition define, PageHandlerA handler) {
  return {pageId, define, handler, nullptr, nullptr, kClickHoverEnter};
}
constexpr PageTableRow Typed(int32_t pageId, PageDefinition define, PageHandlerC handler) {
  return {pageId, define, nullptr, nullptr, handler, kClickHoverEnter | kGetsChar};
}
constexpr PageTableRow Engine(int32_t pageId, PageDefinition define) {
  return {pageId, define, nullptr, nullptr, nullptr, kLeaveAtAnyClick};
}
constexpr PageTableRow Movie(int32_t pageId, PageDefinition define) { return {pageId, define, nullptr, nullptr, nullptr, 0}; }
constexpr PageTableRow Parade(int32_t pageId, PageDefinition define) {
  return {pageId, define, nullptr, sel_GoHomeAnim, nullptr, kGetsClick | kGetsEnter};
}
constexpr PageTableRow BookPage(int32_t pageId) {
  return {pageId, def_ScrapBookPage, sel_ScrapBookPage, nullptr, nullptr, kGetsClick | kGetsHover};
}
constexpr PageTableRow AircraftList(int32_t pageId, PageDefinition define) {
  return {pageId, define, nullptr, nullptr, nullptr, kAircraftListClicks};
}

constexpr PageTableRow kPageTable[kNumMenuPages] = {
    {1, def_Intro, nullptr, nullptr, nullptr, 0},   Engine(12, def_Error), FormB(104, def_MainMenu, sel_MainMenu), FormB(109, def_DemoMainMenu, sel_DemoMainMenu),
    FormB(3, def_Standalone, sel_Standalone),   Engine(11, def_NotAvl),
    FormB(7, def_StartCareer, sel_StartCareer), Typed(47, def_LOGON, sel_AF_LOGON),           FormB(9, def_CustomCombat, sel_CustomCombat),   AircraftList(15, def_PersonalACList), AircraftList(16, def_AllACList), Movie(17, def_TamrelIntroAnim),
    Movie(18, def_F51SceneAnim),  FormA(19, def_USAF_Base, sel_USAF_Base),           FormA(20, def_USAF_Barracks, sel_USAF_Barracks),  FormA(21, def_F51_FltLine, sel_F51_FltLine),  FormA(27, def_F80_FltLine, sel_F80_FltLine),  FormA(28, def_F86_FltLine, sel_F86_FltLine),
    FormA(22, def_USAF_Ops, sel_USAF_Ops),  FormA(29, def_USAF_ReadMail, sel_USAF_ReadMail),           FormA(23, def_USAF_Brief, sel_USAF_Brief),  FormA(45, def_USAF_MsnText, sel_USAF_MsnText),  FormA(24, def_USAF_NoseArtAlbum, sel_USAF_NoseArtAlbum),  {25, def_SmokeAnim, nullptr, nullptr, nullptr, 0},
    FormA(10, def_ACINFO, sel_ACINFO),  FormA(33, def_USAF_ReconMap, sel_USAF_ReconMap),           FormA(32, def_USAF_Map, sel_USAF_Map),  FormA(38, def_RUS_Barracks, sel_RUS_Barracks),  FormA(40, def_USAF_YourFile, sel_USAF_YourFile),  FormB(39, def_TrainingMenu, sel_TrainingMenu),
    {42, def_USAF_FileCab, sel_USAF_FileCab, nullptr, nullptr, kGetsClick | kGetsHover},  FormA(41, def_USAF_LeadFile, sel_USAF_LeadFile),           FormB(51, def_TrainingText, sel_TrainingText),  FormA(46, def_RUS_Base, sel_RUS_Base),  FormA(52, def_RUS_Ops, sel_RUS_Ops),  {53, def_RUS_FileCab, sel_RUS_FileCab, nullptr, nullptr, kGetsClick | kGetsHover},
    FormA(54, def_RUS_LeadFile, sel_RUS_LeadFile),  FormA(44, def_RUS_YourFile, sel_RUS_YourFile),           FormA(60, def_RUS_Brief, sel_RUS_Brief),  FormA(61, def_RUS_MsnText, sel_RUS_MsnText),  FormA(62, def_YAK_FltLine, sel_YAK_FltLine),  FormA(63, def_MIG_FltLine, sel_MIG_FltLine),
    FormA(64, def_RUS_ReadMail, sel_RUS_ReadMail),  FormA(65, def_RUS_ReconMap, sel_RUS_ReconMap),           FormA(66, def_RUS_Map, sel_RUS_Map),  FormA(67, def_Train_AF_Select, sel_Train_AF_Select), FormA(68, def_Train_RUS_Select, sel_Train_RUS_Select),  FormB(70, def_SetupMenu, sel_SetupMenu),
    {71, def_JoyStickMenu, nullptr, sel_JoyStickMenu, nullptr, kClickHoverEnter | kGetsJoystick},  {72, def_Loading, nullptr, nullptr, nullptr, 0},   Movie(73, def_F51Scene),  Movie(74, def_F80Scene),
    Movie(75, def_F86Scene),  Movie(76, def_YakScene),           Movie(77, def_MigScene),  FormB(69, def_Debrief, sel_Debrief),  {80, def_MsnOver, nullptr, sel_MsnOver, nullptr, kGetsEnter | kClickWithoutHitTest},  Movie(81, def_OlvaneIntroAnim),
    Movie(82, def_LogoAnim),  Movie(83, def_CreditsAnim),         Parade(78, def_USVictoryParade),  Parade(79, def_USSRVictoryParade),  FormB(84, def_RetiredMenu, sel_RetiredMenu),  FormA(85, def_USAF_RetFile, sel_USAF_RetFile),
    FormA(86, def_RUS_RetFile, sel_RUS_RetFile),  FormA(87, def_USAF_RetAwards, sel_USAF_RetAwards),           FormA(88, def_RUS_RetAwards, sel_RUS_RetAwards),  FormA(89, def_USAF_RetFltLine, sel_USAF_RetFltLine),  FormA(90, def_RUS_RetFltLine, sel_RUS_RetFltLine),  FormA(91, def_USAF_ScrapBook, sel_USAF_ScrapBook),
    FormA(92, def_RUS_ScrapBook, sel_RUS_ScrapBook),  FormA(93, def_USAF_RetNoseArtAlbum, sel_USAF_RetNoseArtAlbum),           BookPage(94),  BookPage(95),  BookPage(96),  BookPage(97),
    BookPage(98),  BookPage(99),           BookPage(100), BookPage(101), BookPage(102), BookPage(103),
    {105, def_Multiplayer, nullptr, nullptr, sel_MultiPlayer_Scr, kClickHoverEnter | kGetsChar},
    {108, def_MultiDialogWallpaper, nullptr, MultiWallPaper, nullptr, kGetsHover | kGetsEnter | kGetsUpdate},
    {36, def_ModemHost, nullptr, nullptr, sel_Modem_HOST_MsgScr, kClickHoverEnter | kGetsChar | kGetsUpdate},
    {4, def_ModemJoin, nullptr, nullptr, MO_Join, kClickHoverEnter | kGetsChar | kGetsUpdate},
    {106, def_Network, nullptr, Sel_net, nullptr, kClickHoverEnter | kGetsUpdate},
};

void DefineEnginePage(CMenuPage* page, const char* name, int32_t pageId, const char* art) {
  std::snprintf(page->szPageName, sizeof page->szPageName, "%s", name);
  page->PageId = pageId;
  std::snprintf(page->szBackground[0], kArtNameSize, "relartwork\\%s", art);
  page->NextPageId = 3;
}

}  // namespace

std::span<const PageTableRow> PageTable() { return kPageTable; }

const PageTableRow* FindPageRow(int32_t pageId) {
  for (const PageTableRow& row : kPageTable) {
    if (row.PageId == pageId) return &row;
  }
  return nullptr;
}

void BuildMenuPages(CGame* game) {
  CMenuPage* previous = nullptr;
  for (const PageTableRow& row : kPageTable) {
    CMenuPage* page = new CMenuPage;
    if (previous) {
      previous->pNextPage = page;
      page->pPrevPage = previous;
    } else {
      game->pPageList = page;
    }
    page->PageId = row.PageId;
    row.Define(page);
    previous = page;
  }
}

CMenuPage* GetFirstPage() {
  CGame* game = GetGame();
  return game ? game->pPageList : nullptr;
}

CMenuPage* GetDefaultPage() {
  CMenuPage* first = GetFirstPage();
  return first ? first->pNextPage : nullptr;
}

void def_Error(CMenuPage* page) { DefineEnginePage(page, "error", 12, kErrorPageArt); }

void def_NotAvl(CMenuPage* page) { DefineEnginePage(page, "Not Avl", 11, kNotAvailableArt); }

void def_Loading(CMenuPage* page) {
  std::snprintf(page->szPageName, sizeof page->szPageName, "Loading");
  page->PageId = 72;
  std::snprintf(page->szBackground[0], kArtNameSize, "Artwork\\%s", kLoadingArt);
}
