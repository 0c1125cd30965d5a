/*
 * Describes the US and the Soviet air base pages as layouts, each built on first use and then
 * shared. A builder starts the page, adds its items, lamps and spots, and packs the cells last,
 * once the items and lamps have contributed theirs. The page handlers find items and spots by
 * name, so a name changed here must change there too.
 */
#include "career/pages/air_base_pages.h"
#include "career/pages/room_items.h"
#include "career/tallest_first_packing.h"
#include "core/page_ids.h"

namespace {

using namespace room;

// Edges in the order left, top, right, bottom: operations is 170 wide and 90 high. Both services
// use the same building rectangles.
constexpr LayoutRect kOperations = {24, 70, 194, 160};
constexpr LayoutRect kBriefing = {214, 70, 384, 160};
constexpr LayoutRect kBarracks = {24, 180, 194, 270};
constexpr LayoutRect kTraining = {214, 180, 384, 270};
constexpr LayoutRect kFlightLine = {24, 296, 424, 390};
// Spans the full width of 640 and reaches 6 pixels above and below the flight line's rectangle.
constexpr LayoutRect kYakStrip = {0, 290, 640, 396};

// A label's place is its frame number, which the hover code sets from its building tables.
// Operations is frame 3 and briefing frame 4 here, but the Soviet list has them the other way
// round, so the lists can't be merged.
constexpr const char* kUsafZoomLabels[] = {"air base", "barracks", "flight line", "operations", "briefing", "training"};
constexpr const char* kRusZoomLabels[] = {"", "barracks", "flight line", "briefing", "operations", "training"};

GridPageLayout UsafBase() {
  // The pictures stand in tour order because entering the page picks one by the pilot's tour
  // number.
  GridPageLayout l = NewRoomPage(USAF_BASE_PAGE_ID, "KR_USAFB", 996,
                                 {{"f51base.bmp", "USAF air base - F-51 Mustang tour"},
                                  {"f80base.bmp", "USAF air base - F-80 Shooting Star tour"},
                                  {"f86base.bmp", "USAF air base - F-86 Sabre tour"}},
                                 LOGON_PAGE_ID, MSN_OVER_PAGE_ID);
  l.Items = {
      Confirm(l),
      Hover(Packed(l, "zoom window", panel::kZoomWindow, CellLook::kPicture, Words(kUsafZoomLabels))),
      Setup(l),
      Main(l),
      Previous(l),
  };
  AddLamps(l, true, LampRoom::kAirBase);
  // The page given for "view ac" is not where a click leads: the click handler goes to the flight
  // line of the pilot's current tour. The other buildings do use the page named in their spot.
  l.Spots = {
      ConfirmSpot(),
      {"view ac", "zoom window", kFlightLine, F51_FLTLINE_PAGE_ID, "flight line"},
      {"operations", "zoom window", kOperations, USAF_OPS_PAGE_ID, "operations"},
      {"briefing", "zoom window", kBriefing, USAF_BRIEF_PAGE_ID, "briefing"},
      {"barracks", "zoom window", kBarracks, USAF_BARRACKS_PAGE_ID, "barracks"},
      {"training", "zoom window", kTraining, TRAIN_AF_SELECT_PAGE_ID, "training"},
  };
  AddPanelSpots(l, true, LampRoom::kAirBase);
  PackCellsTallestFirst(l);
  return l;
}

GridPageLayout RusBase() {
  GridPageLayout l = NewRoomPage(RUS_BASE_PAGE_ID, "RUS base", 844,
                                 {{"RUS_base.bmp", "Soviet air base - fighter regiment"}}, LOGON_PAGE_ID, MSN_OVER_PAGE_ID);
  l.AssociatedSurfaces = {"RUS_base1.bmp"};
  l.Items = {
      Confirm(l),
      OnLayer(Hover(Resting(l, "zoom window", panel::kZoomWindow, CellLook::kPicture, Words(kRusZoomLabels))), 1),
      Setup(l),
      Main(l),
      Previous(l),
  };
  AddLamps(l, false, LampRoom::kAirBase);
  // The final 1 refers to the associated surface named above. The strip starts hidden, and
  // entering the page shows or hides it by tour.
  l.Items.push_back(
      Hidden(WholeSurfaces(l, "yak blt", kYakStrip, CellLook::kPicture, {"Yak-9 regiment on the flight line"}, 1)));
  // As on the US page, a click on "fltline" goes by the pilot's tour and not by the page listed
  // here.
  l.Spots = {
      ConfirmSpot(),
      {"fltline", "zoom window", kFlightLine, NOT_AVL_PAGE_ID, "flight line"},
      {"operations", "zoom window", kOperations, RUS_OPS_PAGE_ID, "operations"},
      {"briefing", "zoom window", kBriefing, RUS_BRIEF_PAGE_ID, "briefing"},
      {"training", "zoom window", kTraining, TRAIN_RUS_SELECT_PAGE_ID, "training"},
      {"barracks", "zoom window", kBarracks, RUS_BARRACKS_PAGE_ID, "barracks"},
  };
  AddPanelSpots(l, false, LampRoom::kAirBase);
  PackCellsTallestFirst(l);
  return l;
}

}  // namespace

const GridPageLayout& UsafBaseLayout() {
  // A function-local static is built once, on the first call, so the returned reference stays
  // valid while the program runs.
  static const GridPageLayout layout = UsafBase();
  return layout;
}
const GridPageLayout& RusBaseLayout() {
  static const GridPageLayout layout = RusBase();
  return layout;
}
