/*
 * Routes page events to the handlers that the page table lists for the page's id. The Events mask
 * of a row says which events its handlers receive and carries flags for special click treatment.
 * Hover, entry, characters, joystick and updates go straight through Dispatch, whereas a click
 * first passes the checks in DispatchPageClick and may be settled there without a handler.
 */
#include "menus/page_dispatch.h"

#include <cstdio>
#include <cstring>

#include "core/page_ids.h"
#include "menus/menu_page.h"
#include "menus/page_list.h"
#include "menus/page_switch.h"
#include "platform/debug_trace.h"
#include "platform/input/event_source.h"

namespace {

constexpr int32_t kAircraftListRequest = 1;

void CallHandler(const PageTableRow& row, int32_t event, HotSpotHit* spot, CMenuPage* page, char character,
                 CGame* game) {
  // Each handler that is set runs, in this order, and its return value is dropped.
  if (row.HandlerA) row.HandlerA(event, spot, page);
  if (row.HandlerB) row.HandlerB(event, spot, page, game);
  if (row.HandlerC) row.HandlerC(event, spot, page, character, game);
}

// Sends the event when the page's handler receives it.
void Dispatch(CMenuPage* page, int32_t event, HotSpotHit* spot, char character, CGame* game) {
  const PageTableRow* row = FindPageRow(page->PageId);
  // The event number is a bit position: a typed character, event 4, needs bit 16 in the mask.
  // Without a row or the bit, the event is dropped silently.
  if (row && (row->Events & (1u << event))) CallHandler(*row, event, spot, page, character, game);
}

// A row of an aircraft list reports its choice to the page that opened the
// list; "exit" goes back without one.
void AircraftListClick(CMenuPage* page, const HotSpotHit& spot) {
  PlayClickSound(0);
  if (std::strcmp(spot.szName, "exit") != 0) {
    // The personal list sends the fixed name "PLIST" in place of the spot's name, so there only
    // the index tells which row was chosen.
    CMenuPage::PushRequest(kAircraftListRequest, page->PageId == PERSONAL_AC_LIST_PAGE_ID ? "PLIST" : spot.szName,
                           spot.Index, 0);
  }
  page->NextPageId = page->PrevPageId;
  page->bSkipPrevOnce = 1;
  page->bLeavePage = 1;
}

// The control a click hit, by its page and name, for the trace.
void TraceClick(const CMenuPage& page, const HotSpotHit& spot) {
  char line[160];
  std::snprintf(line, sizeof line, "Click: %d \"%s\" pass=%llu\n", static_cast<int>(page.PageId), spot.szName,
                static_cast<unsigned long long>(platform::CurrentPass()));
  platform::OutputDebugTrace(line);
}

}  // namespace

void DispatchPageClick(CMenuPage* page, int32_t position, CGame* game) {
  const PageTableRow* row = FindPageRow(page->PageId);
  if (!row || page->bConfirmAnim) return;
  // The flags are tested before the hit test, so these clicks count even where no spot lies. The
  // next page stays whatever the record already holds.
  if (row->Events & kLeaveAtAnyClick) {
    page->bLeavePage = 1;
    return;
  }
  if (row->Events & kClickWithoutHitTest) {
    // Called directly, without testing the click bit, and with a null spot, so a HandlePageEvent
    // table has to take it in ClickAnywhere.
    CallHandler(*row, kPageEventClick, nullptr, page, 0, game);
    return;
  }
  HotSpotHit* spot = CMenuPage::HitTest(page, position);
  if (!spot) return;
  TraceClick(*page, *spot);
  // A list click ends here, so a handler in the same row never sees it.
  if (row->Events & kAircraftListClicks) {
    AircraftListClick(page, *spot);
    return;
  }
  Dispatch(page, kPageEventClick, spot, 0, game);
}

void DispatchPageHover(CMenuPage* page, HotSpotHit* spot, CGame* game) {
  Dispatch(page, kPageEventHover, spot, 0, game);
}

void DispatchPageEnter(CMenuPage* page, CGame* game) { Dispatch(page, kPageEventEnter, nullptr, 0, game); }

void DispatchPageChar(CMenuPage* page, char character, CGame* game) {
  Dispatch(page, kPageEventChar, nullptr, character, game);
}

void DispatchPageJoystick(CMenuPage* page, CGame* game) { Dispatch(page, kPageEventJoystick, nullptr, 0, game); }

void DispatchPageNetUpdate(CMenuPage* page, CGame* game) { Dispatch(page, kPageEventUpdate, nullptr, 0, game); }
