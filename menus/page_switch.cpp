/*
 * Drives the change from one menu page to the next, along with the hover, confirm and item
 * animations, all timed by the tick count. A page is left by setting its bLeavePage, as the entry
 * timer and the confirm animation do here; Ck_pg_sw then waits out the leave delay, finds the
 * target through NextPageId and hands the old page to dd_freepgsurf. The exit code, the entry
 * timer and the hover state are single copies shared by all pages, so they carry over a page
 * change until they are updated or ResetPageSwitchState clears them.
 */
#include "menus/page_switch.h"

#include "core/process_ids.h"
#include "core/game.h"
#include "core/globals.h"
#include "core/sound_ids.h"
#include "core/stop_streams_messages.h"
#include "menus/menu_page.h"
#include "menus/page_art.h"
#include "menus/page_dispatch.h"
#include "menus/page_list.h"
#include "platform/clock.h"

namespace {

constexpr int32_t kLeftClickInput = 6;
constexpr int32_t kConfirmSteps = 7;
constexpr uint32_t kConfirmStepMs = 75;

// bRestart starts true so that the first check counts as an entry, whatever LastPageId holds.
struct EntryTimer {
  PageId LastPageId{};
  bool bRestart = true;
  bool bRunning = false;
  uint32_t Start = 0;
};

// LastSpot is a hot spot index, with -1 for none.
struct HoverTracker {
  int32_t LastX = 0;
  int32_t LastY = 0;
  int32_t LastSpot = -1;
};

int32_t exitCode = kMenuExitStay;
uint32_t lastSwitchTick = 0;
EntryTimer entryTimer;
HoverTracker hover;

uint32_t Now() { return platform::GetTickCount(); }

// The cursor packs x in the low and y in the high 16 bits, both signed: 0x0064FFFF is x -1, y 100.
int32_t LowHalf(int32_t packed) { return static_cast<int16_t>(static_cast<uint32_t>(packed) & 0xFFFF); }
int32_t HighHalf(int32_t packed) { return static_cast<int16_t>(static_cast<uint32_t>(packed) >> 16); }

bool LinkedItemHovers(const CMenuPage* page, const HotSpotHit* spot) {
  return page->bHoverEnabled[CMenuPage::FindItem(page, spot->szItem)] != 0;
}

// The spot whose highlight should show, given a pinned spot.
int32_t HoverCandidate(CMenuPage* page, const HotSpotHit* spot) {
  if (page->PinnedSpot == -1) return spot ? spot->Index : -1;
  // Clearing LastSpot here makes TrackHover see no change when the cursor leaves the spots, so the
  // pinned highlight stays unless the page was just entered.
  if (!spot) {
    hover.LastSpot = -1;
    return -1;
  }
  // On the pinned spot, or on one whose item does not hover, the previous answer stands; another
  // hovering spot releases the pin below.
  if (spot->Index == page->PinnedSpot || !LinkedItemHovers(page, spot)) return hover.LastSpot;
  page->PinnedSpot = -1;
  return spot->Index;
}

// Returns true only if some frame really changed, which TrackHover passes on as its need to
// redraw.
bool RestHoverItems(CMenuPage* page) {
  bool changed = false;
  for (int32_t i = 0; i < page->NumItems && i < kMaxItems; ++i) {
    if (page->bHoverEnabled[i] && page->CurFrame[i] != page->RestFrame[i]) {
      page->CurFrame[i] = page->RestFrame[i];
      changed = true;
    }
  }
  return changed;
}

}  // namespace

int SetMenuExitCode(int32_t code) {
  exitCode = code;
  return 1;
}

int32_t GetMenuExitCode() { return exitCode; }

// Returns null only if the list has no second record to fall back on.
CMenuPage* FindPage(PageId pageId) {
  for (CMenuPage* page = GetFirstPage(); page; page = page->pNextPage) {
    if (page->PageId == pageId) return page;
  }
  return GetDefaultPage();
}

// With bPassPrevOn the target inherits the leaving page's own previous page: going A, B, C with
// the flag on B makes C's previous page A. bSkipPrevOnce leaves the target's previous page
// untouched for one switch and is used up only when bPassPrevOn is not set.
CMenuPage* GoToNextPage(PageId pageId) {
  CMenuPage* page = FindPage(pageId);
  CMenuPage* target = FindPage(page->NextPageId);
  if (page->bPassPrevOn) {
    target->PrevPageId = page->PrevPageId;
  } else if (page->bSkipPrevOnce) {
    page->bSkipPrevOnce = 0;
  } else {
    target->PrevPageId = page->PageId;
  }
  return target;
}

PageId Ck_pg_sw(PageId currentId) {
  const uint32_t now = Now();
  // Measured on every call, even when no page is leaving, so a delay is charged only with the time
  // since the last call. The unsigned difference survives a wrap of the tick count.
  const int32_t elapsed = static_cast<int32_t>(now - lastSwitchTick);
  lastSwitchTick = now;
  CMenuPage* page = FindPage(currentId);
  if (!page || !page->bLeavePage) return currentId;
  // The switch waits for the call after the delay has run out: 100 ms at 40 ms a call goes 60, 20,
  // -20, and the fourth call switches.
  if (page->LeaveDelay > 0) {
    page->LeaveDelay -= elapsed;
    return currentId;
  }
  page->bLeavePage = 0;
  for (int32_t& dirty : page->bItemDirty) dirty = 0;
  CMenuPage* target = GoToNextPage(currentId);
  dd_freepgsurf(page);
  // The target's own id, not NextPageId: the two differ when FindPage fell back to the error page.
  return target->PageId;
}

// Needed when the same page is entered again, since CheckEntryDelay otherwise notices only a
// changed id.
void RestartEntryTimer() { entryTimer.bRestart = true; }

void ResetPageSwitchState() {
  exitCode = kMenuExitStay;
  // Starts from the present tick, so the first Ck_pg_sw does not charge a leave delay with all the
  // time before.
  lastSwitchTick = Now();
  entryTimer = {};
  hover = {};
}

// A timer runs only for the page it was started on: entering any page stops
// the old one and starts a new one when that page is timed.
void CMenuPage::CheckEntryDelay(CMenuPage* page, int32_t lastInput) {
  const uint32_t now = Now();
  if (page->PageId != entryTimer.LastPageId || entryTimer.bRestart) {
    entryTimer.bRestart = false;
    entryTimer.bRunning = page->bTimedPage != 0;
    entryTimer.Start = now;
  }
  entryTimer.LastPageId = page->PageId;
  if (!entryTimer.bRunning) return;
  // A left click ends the wait at once. The difference is widened to 64 bits so that a long wait
  // cannot turn negative against the signed delay.
  if (lastInput != kLeftClickInput && static_cast<int64_t>(now - entryTimer.Start) < page->TimedDelay) return;
  // Stopped first, so that later frames on this page do not ask to leave again.
  entryTimer.bRunning = false;
  page->bLeavePage = 1;
  PostGlobal(STOP_STREAMS_MESSAGE_CLASS, kStopStreams);
}

// Returns 1 when the highlight changed and the page needs drawing again.
int CMenuPage::TrackHover(CMenuPage* page, int32_t entered, int32_t cursor, CGame* game) {
  if (page->NumItems <= 0) return 0;
  const int32_t x = LowHalf(cursor);
  const int32_t y = HighHalf(cursor);
  const bool moved = x != hover.LastX || y != hover.LastY;
  hover.LastX = x;
  hover.LastY = y;
  HotSpotHit* spot = HitTest(page, cursor);
  int32_t candidate = HoverCandidate(page, spot);
  // A resting cursor only records its spot; highlights change on movement or on entry.
  if (!moved && !entered) {
    hover.LastSpot = candidate;
    return 0;
  }
  int result = 0;
  // The old highlight is put to rest before the new spot's handler runs, or the handler's frame
  // would be undone.
  if ((candidate != hover.LastSpot || entered) && RestHoverItems(page)) result = 1;
  // The pin is tested again because HoverCandidate may just have released it; while it holds, no
  // hover is dispatched.
  if (candidate != -1 && page->PinnedSpot == -1 && spot && LinkedItemHovers(page, spot)) {
    DispatchPageHover(page, spot, game);
    candidate = spot->Index;
    if (candidate != hover.LastSpot) result = 1;
  }
  hover.LastSpot = candidate;
  return result;
}

// The knob's state is used as a hot spot index: state 2 takes the page number in SpotValue[2]. A
// state outside the usable spots keeps the old NextPageId.
void CMenuPage::SetNextPageFromKnob(CMenuPage* page) {
  const int32_t position = GetItemState(page, "knob");
  if (position < 0 || position >= page->HotSpots.UsableSpots()) return;
  page->NextPageId = PageOfNumber(page->HotSpots.SpotValue[position]);
}

int CMenuPage::AnimateConfirm(CMenuPage* page) {
  const int32_t i = FindItem(page, "confirm");
  const uint32_t now = Now();
  // Dating the last step 76 ms back makes the first step happen at once, as 76 is above the 75 ms
  // limit.
  if (page->CurFrame[i] == 0) page->LastFrameTick[i] = static_cast<int32_t>(now - kConfirmStepMs - 1);
  if (now - static_cast<uint32_t>(page->LastFrameTick[i]) <= kConfirmStepMs) return 0;
  page->CurFrame[i] += 1;
  page->LastFrameTick[i] = static_cast<int32_t>(now);
  // The frame goes from 0 to 7 in seven steps, then returns to 0 ready for the next confirmation.
  if (page->CurFrame[i] >= kConfirmSteps) {
    if (page->NextPageId == FLY_PAGE_ID) SetMenuExitCode(kMenuExitFly);
    page->bLeavePage = 1;
    page->bConfirmAnim = 0;
    page->CurFrame[i] = 0;
  }
  return 1;
}

// Only ever sets *redraw to 1, so the caller has to clear it beforehand.
void CMenuPage::AnimateItems(CMenuPage* page, int32_t* redraw) {
  const uint32_t now = Now();
  for (int32_t i = 0; i < page->NumItems && i < kMaxItems; ++i) {
    if (!page->bAnimating[i]) continue;
    // A zero tick means the item has not started; it takes the present time so that its first
    // frame is held for the full delay.
    if (page->LastFrameTick[i] == 0) page->LastFrameTick[i] = static_cast<int32_t>(now);
    if (now - static_cast<uint32_t>(page->LastFrameTick[i]) <= static_cast<uint32_t>(page->FrameDelay[i])) continue;
    page->CurFrame[i] += 1;
    page->LastFrameTick[i] = static_cast<int32_t>(now);
    // Passing LastFrame ends the animation, on frame 0 or on LastFrame itself. The loop back to
    // RestartFrame is reached only when LastFrame lies above NumFrames.
    if (page->CurFrame[i] > page->LastFrame[i]) {
      page->bAnimating[i] = 0;
      page->CurFrame[i] = page->bRewindAtEnd[i] ? 0 : page->LastFrame[i];
    } else if (page->CurFrame[i] > page->NumFrames[i]) {
      page->CurFrame[i] = page->RestartFrame[i];
    }
    *redraw = 1;
  }
}

int PlayClickSound(int32_t variant) {
  PostGlobal(SOUND_CUE_MESSAGE_CLASS, variant == 0 ? kClickSound : kDoubleClickSound);
  return 1;
}
