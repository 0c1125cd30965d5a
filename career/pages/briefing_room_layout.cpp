/*
 * Builds the layout tables of the US and Soviet briefing rooms. Each builder starts a room page,
 * lists its items, adds the lamps, lists its spots, adds the panel's spots and packs the cells
 * last. Most room spots link to the one zoom window, whose frames the page's hover code selects by
 * number, so the label order here and the frame numbers there must change together.
 */
#include "career/pages/briefing_room_pages.h"
#include "career/pages/room_items.h"
#include "career/tallest_first_packing.h"
#include "core/page_ids.h"

namespace {

using namespace room;

// The room's pictures stand in two columns of 170 by 90 pixels, 20 apart, all left of the zoom
// window.
constexpr LayoutRect kRecon = {24, 70, 194, 160};
constexpr LayoutRect kAircraftInfo = {214, 70, 384, 160};
constexpr LayoutRect kMissionText = {24, 180, 194, 270};
constexpr LayoutRect kMissionMap = {214, 180, 384, 270};
constexpr LayoutRect kSquadSign = {24, 290, 194, 380};
constexpr LayoutRect kSquadronRoom = {214, 290, 384, 380};

// Position is the frame number: 1 is the recon photos, 5 the mission map, and 6 stands in for 1
// when the mission has no photos.
constexpr const char* kUsafZoomLabels[] = {"briefing room",  "recon photos",  "aircraft info",
                                           "mission text",   "squadron sign", "mission map",
                                           "no recon photos for this mission"};
// The order differs from the US list: here 1 is the missing photos, 4 the map and 5 the photos.
// RusHover asks for frames 1 to 5 and hides the window otherwise.
constexpr const char* kRusZoomLabels[] = {"",             "no recon photos for this mission", "aircraft info",
                                          "mission text", "mission map",                      "recon photos"};

GridPageLayout UsafBrief() {
  GridPageLayout l = NewRoomPage(USAF_BRIEF_PAGE_ID, "usaf brief", 960,
                                 {{"afbrieff51.bmp", "Briefing room - F-51 squadron"},
                                  {"afbrieff80.bmp", "Briefing room - F-80 squadron"},
                                  {"afbrieff86.bmp", "Briefing room - F-86 squadron"}},
                                 DEMO_MAIN_MENU_PAGE_ID, NOT_AVL_PAGE_ID);
  // The braced list replaces l.Items, so the lamps can only be added after it; the same holds for
  // l.Spots below.
  l.Items = {
      Confirm(l),
      Hover(Packed(l, "zoom window", panel::kZoomWindow, CellLook::kPicture, Words(kUsafZoomLabels))),
      Previous(l),
      MainToFirstPage(l),
      Setup(l),
  };
  AddLamps(l, true, LampRoom::kBriefing);
  l.Spots = {
      ConfirmSpot(),
      {"recon photos", "zoom window", kRecon, USAF_RECON_MAP_PAGE_ID, "recon photos"},
      {"ac info", "zoom window", kAircraftInfo, ACINFO_PAGE_ID, "aircraft info"},
      {"mission text", "zoom window", kMissionText, USAF_MSN_TEXT_PAGE_ID, "mission text"},
      {"squad sign", "zoom window", kSquadSign, NOT_AVL_PAGE_ID, "squadron sign"},
      {"mission map", "zoom window", kMissionMap, USAF_MAP_PAGE_ID, "mission map"},
  };
  AddPanelSpots(l, true, LampRoom::kBriefing);
  // Runs after the last item is added, so that every cell of the page takes part in the packing.
  PackCellsTallestFirst(l);
  return l;
}

GridPageLayout RusBrief() {
  GridPageLayout l = NewRoomPage(RUS_BRIEF_PAGE_ID, "RUS brief", 844,
                                 {{"RUS Brief.bmp", "Briefing room - fighter regiment"}}, RUS_BASE_PAGE_ID, NOT_AVL_PAGE_ID);
  l.Items = {
      Confirm(l),
      Hidden(Hover(Resting(l, "zoom window", panel::kZoomWindow, CellLook::kPicture, Words(kRusZoomLabels)))),
      Previous(l),
      Main(l),
      Setup(l),
  };
  AddLamps(l, false, LampRoom::kBriefing);
  // Starts hidden and has no spot of its own; Enter shows it on the first tour.
  l.Items.push_back(Hidden(Packed(l, "sqd room", kSquadronRoom, CellLook::kPicture, {"Yak-9 squadron room"})));
  l.Spots = {
      ConfirmSpot(),
      {"recon room", "zoom window", kRecon, RUS_RECON_MAP_PAGE_ID, "recon room"},
      {"ac info", "zoom window", kAircraftInfo, ACINFO_PAGE_ID, "aircraft info"},
      {"mission text", "zoom window", kMissionText, RUS_MSN_TEXT_PAGE_ID, "mission text"},
      {"mission map", "zoom window", kMissionMap, RUS_MAP_PAGE_ID, "mission map"},
  };
  AddPanelSpots(l, false, LampRoom::kBriefing);
  PackCellsTallestFirst(l);
  return l;
}

}  // namespace

const GridPageLayout& UsafBriefLayout() {
  // Built on the first call and kept until the program ends, so callers may hold on to the
  // reference.
  static const GridPageLayout layout = UsafBrief();
  return layout;
}
const GridPageLayout& RusBriefLayout() {
  static const GridPageLayout layout = RusBrief();
  return layout;
}
