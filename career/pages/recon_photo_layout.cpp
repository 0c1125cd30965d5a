#include "career/pages/mission_page_items.h"
#include "career/pages/recon_photo_pages.h"
#include "career/tallest_first_packing.h"
#include "core/page_ids.h"

namespace {

using namespace room;

constexpr const char* kUsafPhotos[] = {"f51rec2.bmp", "f51rec6.bmp", "f51rec8.bmp", "f80rec4.bmp",
                                       "f80rec5.bmp", "f80rec7.bmp", "f86rec8.bmp", "DemoReconPhoto.bmp"};
constexpr const char* kRusPhotos[] = {"YAKRec4.bmp", "YAKRec5.bmp", "YAKRec7.bmp", "MigRec8.bmp"};
constexpr const char* kPreviewLabels[] = {"", "briefing", "mission map"};

GridPageLayout UsafRecon() {
  GridPageLayout l = NewRoomPage(USAF_RECON_MAP_PAGE_ID, "recon map", 640, {{"usafviewRecon.bmp", "Recon photos"}},
                                 USAF_BRIEF_PAGE_ID, NOT_AVL_PAGE_ID);
  l.AssociatedSurfaces = Words(kUsafPhotos);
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
      SideButton(l, "view maps", kFirstSideButton, "mission map"),
      Hidden(MissionPicture(l, "recon pics", kMissionPicture, 8)),
      SideButton(l, "brief but", kSecondSideButton, "briefing room"),
      Preview(l, kPreviewLabels),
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
      {"map box", "view maps", kFirstSideButton, USAF_MAP_PAGE_ID},
      {"brief box", "brief but", kSecondSideButton, USAF_BRIEF_PAGE_ID},
  };
  PackCellsTallestFirst(l);
  return l;
}

GridPageLayout RusRecon() {
  GridPageLayout l = NewRoomPage(RUS_RECON_MAP_PAGE_ID, "RUS recon map", 640,
                                 {{"UssrViewRecon.bmp", "Recon photos"}}, RUS_BRIEF_PAGE_ID, NOT_AVL_PAGE_ID);
  l.AssociatedSurfaces = Words(kRusPhotos);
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
      SideButton(l, "view maps", kFirstSideButton, "mission map"),
      Hidden(MissionPicture(l, "miss recon", kMissionPicture, 4)),
      SideButton(l, "brief but", kSecondSideButton, "briefing room"),
      Preview(l, kPreviewLabels),
  };
  l.Spots = {
      ConfirmSpot(),
      LampSpot("ops lite", panel::kOpsLamp, RUS_OPS_PAGE_ID),
      LampSpot("training lite", panel::kTrainingLamp, NOT_AVL_PAGE_ID),
      LampSpot("base lite", panel::kBaseLamp, RUS_BASE_PAGE_ID),
      LampSpot("barracks lite", panel::kBarracksLamp, RUS_BARRACKS_PAGE_ID),
      LampSpot("fltline lite", panel::kFlightLineLamp, 55),
      PreviousSpot(),
      MainSpot(),
      SetupSpot(),
      {"map box", "zoom pics", kFirstSideButton, RUS_MAP_PAGE_ID},
      {"brief box", "zoom pics", kSecondSideButton, RUS_BRIEF_PAGE_ID},
  };
  PackCellsTallestFirst(l);
  return l;
}

}  // namespace

const GridPageLayout& UsafReconLayout() {
  static const GridPageLayout layout = UsafRecon();
  return layout;
}
const GridPageLayout& RusReconLayout() {
  static const GridPageLayout layout = RusRecon();
  return layout;
}
