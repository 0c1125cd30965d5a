/*
 * Builds the grid layouts of the two mission map pages from one function, Map, fed with a MapPage
 * row per service. Map starts a room page, adds the items and then the click spots, and packs the
 * cells last. The names given to items and spots here are the ones the page handlers look up, so a
 * name changed on one side must change on the other. Each layout is built at its first request and
 * shared from then on.
 */
#include <span>

#include "career/pages/mission_map_pages.h"
#include "career/pages/mission_page_items.h"
#include "career/tallest_first_packing.h"
#include "core/page_ids.h"

namespace {

using namespace room;

// The order is the frame order that UsafMissionFrame counts: tour by tour, missions ascending.
// With 8 F-51 maps at frames 0 to 7, "USAF F80 Map1.bmp" is frame 8; a map moved or left out would
// shift the missions after it.
constexpr const char* kUsafMaps[] = {
    "USAF F51 Map1.bmp", "USAF F51 Map2.bmp", "USAF F51 Map3.bmp", "USAF F51 Map4.bmp", "USAF F51 Map5.bmp",
    "USAF F51 Map6.bmp", "USAF F51 Map7.bmp", "USAF F51 Map8.bmp", "USAF F80 Map1.bmp", "USAF F80 Map2.bmp",
    "USAF F80 Map3.bmp", "USAF F80 Map4.bmp", "USAF F80 Map5.bmp", "USAF F80 Map6.bmp", "USAF F80 Map7.bmp",
    "USAF F86 Map1.bmp", "USAF F86 Map2.bmp", "USAF F86 Map3.bmp", "USAF F86 Map4.bmp", "USAF F86 Map5.bmp",
    "USAF F86 Map6.bmp", "USAF F86 Map7.bmp", "USAF F86 Map8.bmp", "USAF F86 Map9.bmp", "USAF F86 Map10.bmp",
};
// Same rule for the Soviet tours: ten Yak maps at frames 0 to 9, then the MiG maps from frame 10.
constexpr const char* kRusMaps[] = {
    "RUS YAK Map1.bmp", "RUS YAK Map2.bmp", "RUS YAK Map3.bmp", "RUS YAK Map4.bmp", "RUS YAK Map5.bmp",
    "RUS YAK Map6.bmp", "RUS YAK Map7.bmp", "RUS YAK Map8.bmp", "RUS YAK Map9.bmp", "RUS YAK Map10.bmp",
    "RUS MIG Map1.bmp", "RUS MIG Map2.bmp", "RUS MIG Map3.bmp", "RUS MIG Map4.bmp", "RUS MIG Map5.bmp",
    "RUS MIG Map6.bmp", "RUS MIG Map7.bmp", "RUS MIG Map8.bmp", "RUS MIG Map9.bmp", "RUS MIG Map10.bmp",
};

// Indexed by the preview frames the page handlers set, from 0 for empty to 3 for recon photos, so
// the order must match those constants.
constexpr const char* kPreviewLabels[] = {"", "briefing", "no recon photos", "recon photos"};

// What the two services' pages differ in: the record's fields, the maps,
// where the side buttons lead and which item their spots name.
struct MapPage {
  bool Usaf;
  ::PageId PageId;
  const char* szPageName;
  const char* ArtName;
  // A view of one of the arrays above, which it doesn't own; their static storage keeps it valid.
  std::span<const char* const> Maps;
  ::PageId ReconPage;
  ::PageId BriefPage;
  const char* PhotoSpotItem;
  const char* BriefSpotItem;
};

constexpr MapPage kUsaf = {.Usaf = true,
                           .PageId = USAF_MAP_PAGE_ID,
                           .szPageName = "usaf map",
                           .ArtName = "USAF_ViewMap.bmp",
                           .Maps = kUsafMaps,
                           .ReconPage = USAF_RECON_MAP_PAGE_ID,
                           .BriefPage = USAF_BRIEF_PAGE_ID,
                           .PhotoSpotItem = "view photos",
                           .BriefSpotItem = "brief but"};
constexpr MapPage kRus = {.Usaf = false,
                          .PageId = RUS_MAP_PAGE_ID,
                          .szPageName = "RUS map",
                          .ArtName = "RUS_ViewMap.bmp",
                          .Maps = kRusMaps,
                          .ReconPage = RUS_RECON_MAP_PAGE_ID,
                          .BriefPage = RUS_BRIEF_PAGE_ID,
                          .PhotoSpotItem = "zoom pics",
                          .BriefSpotItem = "zoom pics"};

GridPageLayout Map(const MapPage& m) {
  GridPageLayout l =
      NewRoomPage(m.PageId, m.szPageName, 640, {{m.ArtName, "Mission map"}}, m.BriefPage, NOT_AVL_PAGE_ID);
  l.AssociatedSurfaces = Words(m.Maps);
  l.LeaveDelay = 500;
  l.Items = {Confirm(l), Setup(l), m.Usaf ? MainToFirstPage(l) : Main(l), Previous(l)};
  AddLamps(l, m.Usaf, LampRoom::kMissionMap);
  l.Items.push_back(SideButton(l, "view photos", kFirstSideButton, "recon photos"));
  // The frame count comes from the map list, 25 for the US and 20 for the Soviet page, so the
  // picture and the surfaces stay in step.
  l.Items.push_back(MissionPicture(l, "miss map", kMissionPicture, static_cast<int32_t>(m.Maps.size())));
  l.Items.push_back(Preview(l, kPreviewLabels));
  l.Items.push_back(SideButton(l, "brief but", kSecondSideButton, "briefing room"));
  l.Spots = {ConfirmSpot()};
  AddPanelSpots(l, m.Usaf, LampRoom::kMissionMap);
  // Each spot takes the rectangle of its side button, so the clickable area and the drawn button
  // coincide, and carries the page the click handler leaves for.
  l.Spots.push_back({"photo box", m.PhotoSpotItem, kFirstSideButton, m.ReconPage});
  l.Spots.push_back({"brief box", m.BriefSpotItem, kSecondSideButton, m.BriefPage});
  // Packing comes last, once all the items are in the layout; one added later would miss it.
  PackCellsTallestFirst(l);
  return l;
}

}  // namespace

const GridPageLayout& UsafMapLayout() {
  static const GridPageLayout layout = Map(kUsaf);
  return layout;
}
const GridPageLayout& RusMapLayout() {
  static const GridPageLayout layout = Map(kRus);
  return layout;
}
