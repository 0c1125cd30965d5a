#include "career/pages/mission_page_items.h"
#include "career/pages/mission_text_pages.h"
#include "career/tallest_first_packing.h"
#include "core/page_ids.h"

namespace {

using namespace room;

constexpr const char* kUsafTexts[] = {
    "afmtf51_01.bmp", "afmtf51_02.bmp", "afmtf51_03.bmp", "afmtf51_04.bmp", "afmtf51_05.bmp", "afmtf51_06.bmp",
    "afmtf51_07.bmp", "afmtf51_08.bmp", "afmtf80_01.bmp", "afmtf80_02.bmp", "afmtf80_03.bmp", "afmtf80_04.bmp",
    "afmtf80_05.bmp", "afmtf80_06.bmp", "afmtf80_07.bmp", "afmtf86_01.bmp", "afmtf86_02.bmp", "afmtf86_03.bmp",
    "afmtf86_04.bmp", "afmtf86_05.bmp", "afmtf86_06.bmp", "afmtf86_07.bmp", "afmtf86_08.bmp", "afmtf86_09.bmp",
    "afmtf86_10.bmp",
};
constexpr const char* kRusTexts[] = {
    "YAK_Msn_01.bmp", "YAK_Msn_02.bmp", "YAK_Msn_03.bmp", "YAK_Msn_04.bmp", "YAK_Msn_05.bmp", "YAK_Msn_06.bmp",
    "YAK_Msn_07.bmp", "YAK_Msn_08.bmp", "YAK_Msn_09.bmp", "YAK_Msn_10.bmp", "Mig_Msn_01.bmp", "Mig_Msn_02.bmp",
    "Mig_Msn_03.bmp", "Mig_Msn_04.bmp", "Mig_Msn_05.bmp", "Mig_Msn_06.bmp", "Mig_Msn_07.bmp", "Mig_Msn_08.bmp",
    "Mig_Msn_09.bmp", "Mig_Msn_10.bmp",
};

GridPageLayout UsafText() {
  GridPageLayout l = NewRoomPage(USAF_MSN_TEXT_PAGE_ID, "usaf msn text", 639, {{"usafmsntxt.bmp", "Mission briefing"}},
                                 USAF_OPS_PAGE_ID, USAF_OPS_PAGE_ID);
  l.AssociatedSurfaces = Words(kUsafTexts);
  l.Items = {
      Confirm(l),
      Previous(l),
      Main(l),
      Setup(l),
      Lamp(l, "ops lite", panel::kOpsLamp),
      Lamp(l, "training lite", panel::kTrainingLamp),
      Lamp(l, "afbase lite", panel::kBaseLamp),
      Lamp(l, "barracks lite", panel::kBarracksLamp),
      Lamp(l, "fltline lite", panel::kFlightLineLamp),
      Button(l, "rtn brief btn", panel::Button(panel::kPageButton), "return"),
      MissionPicture(l, "msn text", kMissionText, 25),
  };
  l.Spots = {
      ConfirmSpot(),
      PreviousSpot(),
      MainSpot(),
      SetupSpot(),
      LampSpot("ops lite", panel::kOpsLamp, USAF_OPS_PAGE_ID),
      LampSpot("training lite", panel::kTrainingLamp, TRAIN_AF_SELECT_PAGE_ID),
      LampSpot("afbase lite", panel::kBaseLamp, USAF_BASE_PAGE_ID),
      LampSpot("barracks lite", panel::kBarracksLamp, USAF_BARRACKS_PAGE_ID),
      LampSpot("fltline lite", panel::kFlightLineLamp, F51_FLTLINE_PAGE_ID),
      {"rtn brief btn box", "rtn brief btn", panel::Button(panel::kPageButton), USAF_BRIEF_PAGE_ID},
  };
  PackCellsTallestFirst(l);
  return l;
}

GridPageLayout RusText() {
  GridPageLayout l = NewRoomPage(RUS_MSN_TEXT_PAGE_ID, "RUS msn text", 639, {{"RUS MsnTxt.bmp", "Mission briefing"}},
                                 RUS_OPS_PAGE_ID, RUS_OPS_PAGE_ID);
  l.AssociatedSurfaces = Words(kRusTexts);
  l.Items = {
      Confirm(l),
      Previous(l),
      Main(l),
      Setup(l),
      Lamp(l, "ops lite", panel::kOpsLamp),
      Lamp(l, "training lite", panel::kTrainingLamp),
      Lamp(l, "RUS base lite", panel::kBaseLamp),
      Lamp(l, "barracks lite", panel::kBarracksLamp),
      Lamp(l, "hangar lite", panel::kFlightLineLamp),
      Button(l, "return", panel::Button(panel::kPageButton), "return"),
      MissionPicture(l, "msn text", kMissionText, 20),
  };
  l.Spots = {
      ConfirmSpot(),
      PreviousSpot(),
      MainSpot(),
      SetupSpot(),
      LampSpot("ops lite", panel::kOpsLamp, RUS_OPS_PAGE_ID),
      LampSpot("training lite", panel::kTrainingLamp, TRAIN_RUS_SELECT_PAGE_ID),
      LampSpot("RUS base lite", panel::kBaseLamp, RUS_BASE_PAGE_ID),
      LampSpot("barracks lite", panel::kBarracksLamp, RUS_BARRACKS_PAGE_ID),
      LampSpot("hangar lite", panel::kFlightLineLamp, YAK_FLTLINE_PAGE_ID),
      {"return box", "return", panel::Button(panel::kPageButton), RUS_BRIEF_PAGE_ID},
  };
  PackCellsTallestFirst(l);
  return l;
}

}  // namespace

const GridPageLayout& UsafTextLayout() {
  static const GridPageLayout layout = UsafText();
  return layout;
}
const GridPageLayout& RusTextLayout() {
  static const GridPageLayout layout = RusText();
  return layout;
}
