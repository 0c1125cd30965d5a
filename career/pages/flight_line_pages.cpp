/*
 * Runs the five flight line pages from one set of handlers, each page described by a constant
 * FlightLine row. A sel_ function passes its row and the event to HandlePageEvent, which reaches
 * Enter, Click or Hover through kEvents. The handlers read the pilot's record afresh through
 * CountsOf and keep nothing between events; what is shown lives in the page's items. A click opens
 * the counter or the zoomed nose art, and the next hover puts both away.
 */
#include "career/pages/flight_line_pages.h"

#include <algorithm>

#include "career/flight_line_rules.h"
#include "career/pages/room_controls.h"
#include "core/page_ids.h"
#include "core/pilots/af_player_data.h"
#include "core/pilots/rus_player_data.h"
#include "menus/hot_spot_list.h"
#include "menus/knob.h"
#include "menus/menu_page.h"
#include "menus/page_events.h"
#include "menus/service_pilot.h"

namespace {

// What the page shows of the record.
struct Counts {
  int32_t victories = 0, missions = 0, rank = 0, noseArt = 0;
};

Counts CountsOf(bool usaf) {
  if (usaf) {
    const CAFPlayerData& p = *GetAFPlayerObj();
    return {p.num_vics, p.num_SucessMsns, p.GetRank(), p.NoseArt};
  }
  const CRusPlayerData& p = *GetRusPlayerObj();
  // The Soviet record fills just the first two fields; rank and nose art keep their default of 0.
  return {p.num_vics, p.num_SucessMsns};
}

// Whether the aircraft of the tour whose flight line it is carries nose art.
constexpr bool ShowsNoseArt(PageId flightLine) {
  // Worked out at compile time for the constexpr rows below. A page that is no tour's flight line
  // counts as having no nose art.
  for (const CareerAircraft& tour : kCareerAircraft)
    if (tour.FlightLine == flightLine) return tour.NoseArt == kNoseArtAllowed;
  return false;
}

// One flight line: its service, whether it carries nose art (its tour's
// row says), the window that makes way for the counter, and its cap of
// marks and of victory stars.
struct FlightLine {
  PageId pageId;
  bool usaf;
  int32_t markCap, starCap;
  // The rows give four values and leave this one to its initialiser. Members are initialised in
  // declaration order, so pageId must stay above it.
  bool noseArt = ShowsNoseArt(pageId);
  const char* Window() const { return noseArt ? "zoom msgs" : "zoom window"; }
  RoomExits Exits() const { return {usaf, LampRoom::kFlightLine, kPageNotGiven, kPageNotGiven}; }
};

constexpr FlightLine kF51 = {F51_FLTLINE_PAGE_ID, true, 8, 24};
constexpr FlightLine kF80 = {F80_FLTLINE_PAGE_ID, true, 14, 54};
constexpr FlightLine kF86 = {F86_FLTLINE_PAGE_ID, true, 25, 109};
constexpr FlightLine kYak = {YAK_FLTLINE_PAGE_ID, false, 10, 45};
constexpr FlightLine kMig = {MIG_FLTLINE_PAGE_ID, false, 20, 150};

constexpr int32_t kUpperRowMarks = 15;

void ShowMarks(CMenuPage* page, const FlightLine& line, int32_t missions) {
  // Keeps the count within the page's marks: 12 missions on the F-51 show 8, and a negative count
  // becomes 0.
  const int32_t m = std::clamp(missions, 0, line.markCap);
  if (line.pageId != F86_FLTLINE_PAGE_ID) {
    ShowCount(page, "ac msn marks", m);
    return;
  }
  // With 20 missions the top row gets 15 and the bottom 5; at the cap of 25 the bottom gets 10.
  ShowCount(page, "ac msn marks top", std::min(m, kUpperRowMarks));
  ShowCount(page, "ac msn marks btm", m - kUpperRowMarks);
}

void ShowVictoryStars(CMenuPage* page, const FlightLine& line, int32_t victories) {
  // The Yak page has one star item, its count cut here at 45. The others pass the uncut count and
  // the cap to ShowStars, which also gets the "ac 5 star" item.
  if (line.pageId == YAK_FLTLINE_PAGE_ID)
    ShowCount(page, "ac star marks", std::min(victories, line.starCap));
  else ShowStars(page, "ac 5 star", line.usaf ? "ac star" : "ac star marks", victories, line.starCap);
}

void Enter(CMenuPage* page, const FlightLine& line) {
  const Counts c = CountsOf(line.usaf);
  if (line.noseArt) ShowNoseArt(page, c.noseArt, c.rank >= 1);
  ShowMarks(page, line, c.missions);
  ShowVictoryStars(page, line, c.victories);
}

bool IsMissionSpot(const HotSpotHit& spot, const FlightLine& line) {
  // The F-86 page has a second box that opens the same counter.
  return SpotIs(spot, "msn vics box") || (line.pageId == F86_FLTLINE_PAGE_ID && SpotIs(spot, "msn vics box1"));
}

void Click(const HotSpotHit& spot, CMenuPage* page, const FlightLine& line) {
  if (ClickRoomExit(spot, page, line.Exits())) return;
  const Counts c = CountsOf(line.usaf);
  if (IsMissionSpot(spot, line)) {
    // The counter gets the record's full numbers, not the capped ones: after 30 missions the F-86
    // shows 25 marks but counts 30.
    ShowCounter(page, spot, line.Window(), c.victories, c.missions);
    if (line.pageId == F51_FLTLINE_PAGE_ID) ShowItem(page, "msn vics backgd", 0);
  } else if (line.noseArt && SpotIs(spot, "nose art box")) {
    ZoomNoseArt(page, spot, c.noseArt);
  } else if (line.noseArt && SpotIs(spot, "album box")) {
    LeaveForPage(page, spot.Page());
  }
}

void Hover(const HotSpotHit& spot, CMenuPage* page, const FlightLine& line) {
  // Done whatever the spot is, so an open counter closes at the next hover.
  HideCounter(page);
  const bool missions = IsMissionSpot(spot, line);
  if (line.noseArt) {
    // Reads the US record without asking line.usaf, because the lines with nose art are US ones.
    const Counts c = CountsOf(true);
    HideItem(page, "zoom nose art");
    // The idle caption goes first so that a spot's caption can replace it. Over the nose art box
    // of a pilot without nose art it stays.
    SetIdleCaption(page, c.noseArt > 0 ? kCaptionIdleWithNoseArt : kCaptionIdle);
    if (missions) CMenuPage::SetItemState(page, "zoom msgs", kCaptionMarks);
    if (SpotIs(spot, "nose art box") && c.noseArt > 0) CMenuPage::SetItemState(page, "zoom msgs", kCaptionNoseArt);
    if (SpotIs(spot, "album box")) CMenuPage::SetItemState(page, "zoom msgs", kCaptionAlbum);
  } else {
    if (line.pageId == F51_FLTLINE_PAGE_ID) HideItem(page, "msn vics backgd");
    ShowItem(page, "zoom window", missions ? 1 : 0);
  }
  LightRoomControl(spot, page, line.Exits());
}

// Click and Hover have the same signature, so swapping them here would still compile and mix up
// the two events.
constexpr PageEvents<const FlightLine&> kEvents = {Enter, Click, Hover};

}  // namespace

// FlightLineLayout gives null for an id outside the five flight lines, so the dereference here
// relies on passing one of them.
void def_F51_FltLine(CMenuPage* page) { DefineGridPage(page, *FlightLineLayout(F51_FLTLINE_PAGE_ID)); }
void def_F80_FltLine(CMenuPage* page) { DefineGridPage(page, *FlightLineLayout(F80_FLTLINE_PAGE_ID)); }
void def_F86_FltLine(CMenuPage* page) { DefineGridPage(page, *FlightLineLayout(F86_FLTLINE_PAGE_ID)); }
void def_YAK_FltLine(CMenuPage* page) { DefineGridPage(page, *FlightLineLayout(YAK_FLTLINE_PAGE_ID)); }
void def_MIG_FltLine(CMenuPage* page) { DefineGridPage(page, *FlightLineLayout(MIG_FLTLINE_PAGE_ID)); }
int sel_F51_FltLine(int32_t event, HotSpotHit* spot, CMenuPage* page) {
  return HandlePageEvent(kEvents, kF51, event, spot, page);
}
int sel_F80_FltLine(int32_t event, HotSpotHit* spot, CMenuPage* page) {
  return HandlePageEvent(kEvents, kF80, event, spot, page);
}
int sel_F86_FltLine(int32_t event, HotSpotHit* spot, CMenuPage* page) {
  return HandlePageEvent(kEvents, kF86, event, spot, page);
}
int sel_YAK_FltLine(int32_t event, HotSpotHit* spot, CMenuPage* page) {
  return HandlePageEvent(kEvents, kYak, event, spot, page);
}
int sel_MIG_FltLine(int32_t event, HotSpotHit* spot, CMenuPage* page) {
  return HandlePageEvent(kEvents, kMig, event, spot, page);
}
