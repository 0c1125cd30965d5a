#include <array>
#include <span>

#include "career/pages/mission_map_pages.h"
#include "career/pages/mission_page_items.h"
#include "career/tallest_first_packing.h"
#include "core/page_ids.h"

namespace {

using namespace room;

constexpr const char* kUsafMaps[] = {
    "USAF F51 Map1.bmp", "USAF F51 Map2.bmp", "USAF F51 Map3.bmp", "USAF F51 Map4.bmp", "USAF F51 Map5.bmp",
    "USAF F51 Map6.bmp", "USAF F51 Map7.bmp", "USAF F51 Map8.bmp", "USAF F80 Map1.bmp", "USAF F80 Map2.bmp",
    "USAF F80 Map3.bmp", "USAF F80 Map4.bmp", "USAF F80 Map5.bmp", "USAF F80 Map6.bmp", "USAF F80 Map7.bmp",
    "USAF F86 Map1.bmp", "USAF F86 Map2.bmp", "USAF F86 Map3.bmp", "USAF F86 Map4.bmp", "USAF F86 Map5.bmp",
    "USAF F86 Map6.bmp", "USAF F86 Map7.bmp", "USAF F86 Map8.bmp", "USAF F86 Map9.bmp", "USAF F86 Map10.bmp",
};
constexpr const char* kRusMaps[] = {
    "RUS YAK Map1.bmp", "RUS YAK Map2.bmp", "RUS YAK Map3.bmp", "RUS YAK Map4.bmp", "RUS YAK Map5.bmp",
    "RUS YAK Map6.bmp", "RUS YAK Map7.bmp", "RUS YAK Map8.bmp", "RUS YAK Map9.bmp", "RUS YAK Map10.bmp",
    "RUS MIG Map1.bmp", "RUS MIG Map2.bmp", "RUS MIG Map3.bmp", "RUS MIG Map4.bmp", "RUS MIG Map5.bmp",
    "RUS MIG Map6.bmp", "RUS MIG Map7.bmp", "RUS MIG Map8.bmp", "RUS MIG Map9.bmp", "RUS MIG Map10.bmp",
};

constexpr const char* kPreviewLabels[] = {"", "briefing", "no recon photos", "recon photos"};

// The page's lamps by slot (none leads to the briefing room it belongs to).
constexpr const char* kLampNames[] = {"ops lite", "base lite", "", "barracks lite", "fltline lite", "training lite"};

// What the two services' pages differ in: the record's fields, the maps,
// the order of the lamp items, where the lamps and the side buttons lead
// and which item the side buttons' spots name.
struct MapPage {
  int32_t PageId;
  const char* szPageName;
  const char* ArtName;
  std::span<const char* const> Maps;
  std::array<int32_t, 5> LampOrder;
  int32_t OpsPage;
  int32_t TrainingPage;
  int32_t BasePage;
  int32_t BarracksPage;
  int32_t FlightLinePage;
  int32_t ReconPage;
  int32_t BriefPage;
  const char* PhotoSpotItem;
  const char* BriefSpotItem;
};

constexpr MapPage kUsaf = {.PageId = USAF_MAP_PAGE_ID,
                           .szPageName = "usaf map",
                           .ArtName = "USAF_ViewMap.bmp",
                           .Maps = kUsafMaps,
                           .LampOrder = {panel::kOpsLamp, panel::kFlightLineLamp, panel::kBaseLamp,
                                         panel::kBarracksLamp, panel::kTrainingLamp},
                           .OpsPage = USAF_OPS_PAGE_ID,
                           .TrainingPage = TRAIN_AF_SELECT_PAGE_ID,
                           .BasePage = USAF_BASE_PAGE_ID,
                           .BarracksPage = USAF_BARRACKS_PAGE_ID,
                           .FlightLinePage = F51_FLTLINE_PAGE_ID,
                           .ReconPage = USAF_RECON_MAP_PAGE_ID,
                           .BriefPage = USAF_BRIEF_PAGE_ID,
                           .PhotoSpotItem = "view photos",
                           .BriefSpotItem = "brief but"};
constexpr MapPage kRus = {.PageId = RUS_MAP_PAGE_ID,
                          .szPageName = "RUS map",
                          .ArtName = "RUS_ViewMap.bmp",
                          .Maps = kRusMaps,
                          .LampOrder = {panel::kOpsLamp, panel::kTrainingLamp, panel::kBaseLamp,
                                        panel::kBarracksLamp, panel::kFlightLineLamp},
                          .OpsPage = RUS_OPS_PAGE_ID,
                          .TrainingPage = TRAIN_RUS_SELECT_PAGE_ID,
                          .BasePage = RUS_BASE_PAGE_ID,
                          .BarracksPage = RUS_BARRACKS_PAGE_ID,
                          .FlightLinePage = YAK_FLTLINE_PAGE_ID,
                          .ReconPage = RUS_RECON_MAP_PAGE_ID,
                          .BriefPage = RUS_BRIEF_PAGE_ID,
                          .PhotoSpotItem = "zoom pics",
                          .BriefSpotItem = "zoom pics"};

GridPageLayout Map(const MapPage& m) {
  GridPageLayout l =
      NewRoomPage(m.PageId, m.szPageName, 640, {{m.ArtName, "Mission map"}}, m.BriefPage, NOT_AVL_PAGE_ID);
  l.AssociatedSurfaces = Words(m.Maps);
  l.LeaveDelay = 500;
  l.Items = {Confirm(l), Setup(l), Main(l), Previous(l)};
  for (int32_t slot : m.LampOrder) l.Items.push_back(Lamp(l, kLampNames[slot], slot));
  l.Items.push_back(SideButton(l, "view photos", kFirstSideButton, "recon photos"));
  l.Items.push_back(MissionPicture(l, "miss map", kMissionPicture, static_cast<int32_t>(m.Maps.size())));
  l.Items.push_back(Preview(l, kPreviewLabels));
  l.Items.push_back(SideButton(l, "brief but", kSecondSideButton, "briefing room"));
  l.Spots = {
      ConfirmSpot(),
      LampSpot("ops lite", panel::kOpsLamp, m.OpsPage),
      LampSpot("training lite", panel::kTrainingLamp, m.TrainingPage),
      LampSpot("base lite", panel::kBaseLamp, m.BasePage),
      LampSpot("barracks lite", panel::kBarracksLamp, m.BarracksPage),
      LampSpot("fltline lite", panel::kFlightLineLamp, m.FlightLinePage),
      PreviousSpot(),
      MainSpot(),
      SetupSpot(),
      {"photo box", m.PhotoSpotItem, kFirstSideButton, m.ReconPage},
      {"brief box", m.BriefSpotItem, kSecondSideButton, m.BriefPage},
  };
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
