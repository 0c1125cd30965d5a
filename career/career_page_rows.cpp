/*
 * Ties each career page id to the function that defines the page, the handler of its events and
 * the flags for the events it gets. Most pages stand in one constant table; the scrap book pages,
 * which differ only in their id, are made in a loop instead. RegisterCareerPages passes both kinds
 * to the menus' page list and then hands over the function that takes made-up mission results.
 * Nothing is drawn or handled here.
 */
#include "career/career_page_rows.h"

#include "career/albums/nose_art_album_pages.h"
#include "career/files/file_cabinet_pages.h"
#include "career/files/personnel_file_pages.h"
#include "career/flight_result/debrief_page.h"
#include "career/flight_result/mission_over_page.h"
#include "career/logon_page.h"
#include "career/made_up_result.h"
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
#include "core/page_ids.h"
#include "menus/logon_page_record.h"
#include "menus/menu_page_obj.h"
#include "menus/page_list.h"

namespace {

// The file cabinets take no page-entered event.
constexpr PageTableRow FileCabinet(PageId pageId, PageDefinition define, PageHandlerA handler) {
  // Built by hand because the flags leave out kGetsEnter; the handler sees clicks and hovers only,
  // so it cannot count on an enter event to set up its state.
  return {pageId, define, handler, nullptr, nullptr, kGetsClick | kGetsHover};
}
// Every scrap book page of both services shares this definition and handler, so the two functions
// have to tell the pages apart by the page they are called for.
constexpr PageTableRow BookPage(PageId pageId) {
  return {pageId, def_ScrapBookPage, sel_ScrapBookPage, nullptr, nullptr, kGetsClick | kGetsHover};
}

// One row per page id. The helper has to suit the handler's form: debrief goes through FormB, and
// mission over is spelled out because its handler sits in the fourth field and it takes clicks
// without a hit test. A new career page outside the scrap books needs a row here to be registered.
constexpr PageTableRow kCareerRows[] = {
    Typed(LOGON_PAGE_ID, def_LOGON, sel_AF_LOGON),
    FormA(USAF_BASE_PAGE_ID, def_USAF_Base, sel_USAF_Base),
    FormA(USAF_BARRACKS_PAGE_ID, def_USAF_Barracks, sel_USAF_Barracks),
    FormA(F51_FLTLINE_PAGE_ID, def_F51_FltLine, sel_F51_FltLine),
    FormA(F80_FLTLINE_PAGE_ID, def_F80_FltLine, sel_F80_FltLine),
    FormA(F86_FLTLINE_PAGE_ID, def_F86_FltLine, sel_F86_FltLine),
    FormA(USAF_OPS_PAGE_ID, def_USAF_Ops, sel_USAF_Ops),
    FormA(USAF_READMAIL_PAGE_ID, def_USAF_ReadMail, sel_USAF_ReadMail),
    FormA(USAF_BRIEF_PAGE_ID, def_USAF_Brief, sel_USAF_Brief),
    FormA(USAF_MSN_TEXT_PAGE_ID, def_USAF_MsnText, sel_USAF_MsnText),
    FormA(NOSE_ART_ALBUM_PAGE_ID, def_USAF_NoseArtAlbum, sel_USAF_NoseArtAlbum),
    FormA(USAF_RECON_MAP_PAGE_ID, def_USAF_ReconMap, sel_USAF_ReconMap),
    FormA(USAF_MAP_PAGE_ID, def_USAF_Map, sel_USAF_Map),
    FormA(RUS_BARRACKS_PAGE_ID, def_RUS_Barracks, sel_RUS_Barracks),
    FormA(USAF_YOURFILE_PAGE_ID, def_USAF_YourFile, sel_USAF_YourFile),
    FileCabinet(AF_FILE_CAB_PAGE_ID, def_USAF_FileCab, sel_USAF_FileCab),
    FormA(AF_LEAD_FILE_PAGE_ID, def_USAF_LeadFile, sel_USAF_LeadFile),
    FormA(RUS_BASE_PAGE_ID, def_RUS_Base, sel_RUS_Base),
    FormA(RUS_OPS_PAGE_ID, def_RUS_Ops, sel_RUS_Ops),
    FileCabinet(RUS_FILE_CAB_PAGE_ID, def_RUS_FileCab, sel_RUS_FileCab),
    FormA(RUS_LEAD_FILE_PAGE_ID, def_RUS_LeadFile, sel_RUS_LeadFile),
    FormA(RUS_YOURFILE_PAGE_ID, def_RUS_YourFile, sel_RUS_YourFile),
    FormA(RUS_BRIEF_PAGE_ID, def_RUS_Brief, sel_RUS_Brief),
    FormA(RUS_MSN_TEXT_PAGE_ID, def_RUS_MsnText, sel_RUS_MsnText),
    FormA(YAK_FLTLINE_PAGE_ID, def_YAK_FltLine, sel_YAK_FltLine),
    FormA(MIG_FLTLINE_PAGE_ID, def_MIG_FltLine, sel_MIG_FltLine),
    FormA(RUS_READMAIL_PAGE_ID, def_RUS_ReadMail, sel_RUS_ReadMail),
    FormA(RUS_RECON_MAP_PAGE_ID, def_RUS_ReconMap, sel_RUS_ReconMap),
    FormA(RUS_MAP_PAGE_ID, def_RUS_Map, sel_RUS_Map),
    FormB(DEBRIEF_PAGE_ID, def_Debrief, sel_Debrief),
    {MSN_OVER_PAGE_ID, def_MsnOver, nullptr, sel_MsnOver, nullptr, kGetsEnter | kClickWithoutHitTest},
    FormA(US_RETIREMENT_FILE_PAGE_ID, def_USAF_RetFile, sel_USAF_RetFile),
    FormA(RUS_RETIREMENT_FILE_PAGE_ID, def_RUS_RetFile, sel_RUS_RetFile),
    FormA(US_VIEW_AWARDS_PAGE_ID, def_USAF_RetAwards, sel_USAF_RetAwards),
    FormA(RUS_VIEW_AWARDS_PAGE_ID, def_RUS_RetAwards, sel_RUS_RetAwards),
    FormA(US_RETIRED_FLTLINE_PAGE_ID, def_USAF_RetFltLine, sel_USAF_RetFltLine),
    FormA(RUS_RETIRED_FLTLINE_PAGE_ID, def_RUS_RetFltLine, sel_RUS_RetFltLine),
    FormA(US_SCRAP_BOOK_PAGE_ID, def_USAF_ScrapBook, sel_USAF_ScrapBook),
    FormA(RUS_SCRAP_BOOK_PAGE_ID, def_RUS_ScrapBook, sel_RUS_ScrapBook),
    FormA(RETIRED_NOSE_ART_ALBUM_PAGE_ID, def_USAF_RetNoseArtAlbum, sel_USAF_RetNoseArtAlbum),
};

}  // namespace

void RegisterCareerPages() {
  for (const PageTableRow& row : kCareerRows) RegisterPage(row);
  // Both services have the same number of scrap book pages, so one index walks the two id ranges
  // side by side. The ids of each range must be consecutive.
  for (int32_t i = 0; i < SCRAP_BOOK_PAGES_PER_SERVICE; ++i) {
    RegisterPage(BookPage(PageAfter(US_SCRAP_BOOK_FIRST_PAGE_ID, i)));
    RegisterPage(BookPage(PageAfter(RUS_SCRAP_BOOK_FIRST_PAGE_ID, i)));
  }
  // Only the function is handed over; no result is counted at this point.
  SetMadeUpResultIntake(TakeMadeUpMissionResult);
}
