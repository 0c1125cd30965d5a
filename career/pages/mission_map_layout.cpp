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

GridPageLayout UsafMap() {
  GridPageLayout l = NewRoomPage(USAF_MAP_PAGE_ID, "usaf map", 640, {{"USAF_ViewMap.bmp", "Mission map"}},
                                 USAF_BRIEF_PAGE_ID, NOT_AVL_PAGE_ID);
  l.AssociatedSurfaces = Words(kUsafMaps);
  l.LeaveDelay = 500;
  l.Items = {
      Confirm(l),
      Setup(l),
      Main(l),
      Previous(l),
      Lamp(l, "ops lite", panel::kOpsLamp),
      Lamp(l, "fltline lite", panel::kFlightLineLamp),
      Lamp(l, "base lite", panel::kBaseLamp),
      Lamp(l, "barracks lite", panel::kBarracksLamp),
      Lamp(l, "training lite", panel::kTrainingLamp),
      SideButton(l, "view photos", kFirstSideButton, "recon photos"),
      MissionPicture(l, "miss map", kMissionPicture, 25),
      Preview(l, kPreviewLabels),
      SideButton(l, "brief but", kSecondSideButton, "briefing room"),
  };
  l.Spots = {
      ConfirmSpot(),
      LampSpot("ops lite", panel::kOpsLamp, USAF_OPS_PAGE_ID),
      LampSpot("training lite", panel::kTrainingLamp, TRAIN_AF_SELECT_PAGE_ID),
      LampSpot("base lite", panel::kBaseLamp, USAF_BASE_PAGE_ID),
      LampSpot("barracks lite", panel::kBarracksLamp, USAF_BARRACKS_PAGE_ID),
      LampSpot("fltline lite", panel::kFlightLineLamp, F51_FLTLINE_PAGE_ID),
      PreviousSpot(),
      MainSpot(),
      SetupSpot(),
      {"photo box", "view photos", kFirstSideButton, USAF_RECON_MAP_PAGE_ID},
      {"brief box", "brief but", kSecondSideButton, USAF_BRIEF_PAGE_ID},
  };
  PackCellsTallestFirst(l);
  return l;
}

GridPageLayout RusMap() {
  GridPageLayout l = NewRoomPage(RUS_MAP_PAGE_ID, "RUS map", 640, {{"RUS_ViewMap.bmp", "Mission map"}},
                                 RUS_BRIEF_PAGE_ID, NOT_AVL_PAGE_ID);
  l.AssociatedSurfaces = Words(kRusMaps);
  l.LeaveDelay = 500;
  l.Items = {
      Confirm(l),
      Setup(l),
      Main(l),
      Previous(l),
      Lamp(l, "ops lite", panel::kOpsLamp),
      Lamp(l, "training lite", panel::kTrainingLamp),
      Lamp(l, "base lite", panel::kBaseLamp),
      Lamp(l, "barracks lite", panel::kBarracksLamp),
      Lamp(l, "fltline lite", panel::kFlightLineLamp),
      SideButton(l, "view photos", kFirstSideButton, "recon photos"),
      MissionPicture(l, "miss map", kMissionPicture, 20),
      Preview(l, kPreviewLabels),
      SideButton(l, "brief but", kSecondSideButton, "briefing room"),
  };
  l.Spots = {
      ConfirmSpot(),
      LampSpot("ops lite", panel::kOpsLamp, RUS_OPS_PAGE_ID),
      LampSpot("training lite", panel::kTrainingLamp, TRAIN_RUS_SELECT_PAGE_ID),
      LampSpot("base lite", panel::kBaseLamp, RUS_BASE_PAGE_ID),
      LampSpot("barracks lite", panel::kBarracksLamp, RUS_BARRACKS_PAGE_ID),
      LampSpot("fltline lite", panel::kFlightLineLamp, YAK_FLTLINE_PAGE_ID),
      PreviousSpot(),
      MainSpot(),
      SetupSpot(),
      {"photo box", "zoom pics", kFirstSideButton, RUS_RECON_MAP_PAGE_ID},
      {"brief box", "zoom pics", kSecondSideButton, RUS_BRIEF_PAGE_ID},
  };
  PackCellsTallestFirst(l);
  return l;
}

}  // namespace

const GridPageLayout& UsafMapLayout() {
  static const GridPageLayout layout = UsafMap();
  return layout;
}
const GridPageLayout& RusMapLayout() {
  static const GridPageLayout layout = RusMap();
  return layout;
}
