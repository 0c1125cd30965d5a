#include "career/pages/mission_page_items.h"
#include "career/pages/mission_text_pages.h"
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

constexpr const char* kReturnLabels[] = {"return", "return"};

constexpr CareerBackground kUsafBackgrounds[] = {{"usafmsntxt.bmp", "Mission briefing"}};
constexpr CareerBackground kRusBackgrounds[] = {{"RUS MsnTxt.bmp", "Mission briefing"}};

constexpr CareerItem MissionText(int32_t frames) {
  return {"msn text", frames, kMissionText, FrameSource::kWholeSurfaces, FrameLook::kPicture, 0, 1, 0, 1};
}

constexpr CareerItem kUsafItems[] = {
    Confirm(),
    Previous(),
    Main(),
    Setup(),
    Lamp("ops lite", panel::kOpsLamp),
    Lamp("training lite", panel::kTrainingLamp),
    Lamp("afbase lite", panel::kBaseLamp),
    Lamp("barracks lite", panel::kBarracksLamp),
    Lamp("fltline lite", panel::kFlightLineLamp),
    {"rtn brief btn", 2, panel::Button(panel::kPageButton), FrameSource::kRestInPlace, FrameLook::kButton, 0, 1, 0, 0,
     kReturnLabels},
    MissionText(25),
};
constexpr CareerItem kRusItems[] = {
    Confirm(),
    Previous(),
    Main(),
    Setup(),
    Lamp("ops lite", panel::kOpsLamp),
    Lamp("training lite", panel::kTrainingLamp),
    Lamp("RUS base lite", panel::kBaseLamp),
    Lamp("barracks lite", panel::kBarracksLamp),
    Lamp("hangar lite", panel::kFlightLineLamp),
    {"return", 2, panel::Button(panel::kPageButton), FrameSource::kRestInPlace, FrameLook::kButton, 0, 1, 0, 0,
     kReturnLabels},
    MissionText(20),
};

constexpr CareerSpot kUsafSpots[] = {
    ConfirmSpot(),
    PreviousSpot(),
    MainSpot(),
    SetupSpot(),
    LampSpot("ops lite", panel::kOpsLamp, USAF_OPS_PAGE_ID),
    LampSpot("training lite", panel::kTrainingLamp, TRAIN_AF_SELECT_PAGE_ID),
    LampSpot("afbase lite", panel::kBaseLamp, USAF_BASE_PAGE_ID),
    LampSpot("barracks lite", panel::kBarracksLamp, USAF_BARRACKS_PAGE_ID),
    LampSpot("fltline lite", panel::kFlightLineLamp, F51_FLTLINE_PAGE_ID),
    {"rtn brief btn box", "rtn brief btn", panel::Button(panel::kPageButton), 23},
};
constexpr CareerSpot kRusSpots[] = {
    ConfirmSpot(),
    PreviousSpot(),
    MainSpot(),
    SetupSpot(),
    LampSpot("ops lite", panel::kOpsLamp, RUS_OPS_PAGE_ID),
    LampSpot("training lite", panel::kTrainingLamp, TRAIN_RUS_SELECT_PAGE_ID),
    LampSpot("RUS base lite", panel::kBaseLamp, RUS_BASE_PAGE_ID),
    LampSpot("barracks lite", panel::kBarracksLamp, RUS_BARRACKS_PAGE_ID),
    LampSpot("hangar lite", panel::kFlightLineLamp, YAK_FLTLINE_PAGE_ID),
    {"return box", "return", panel::Button(panel::kPageButton), 60},
};

constexpr CareerPageLayout kUsafText = {USAF_MSN_TEXT_PAGE_ID, "usaf msn text",  639, kUsafBackgrounds, kUsafTexts,
                                        USAF_OPS_PAGE_ID,      USAF_OPS_PAGE_ID, 0,   kUsafItems,       kUsafSpots};
constexpr CareerPageLayout kRusText = {RUS_MSN_TEXT_PAGE_ID, "RUS msn text",  639, kRusBackgrounds, kRusTexts,
                                       RUS_OPS_PAGE_ID,      RUS_OPS_PAGE_ID, 0,   kRusItems,       kRusSpots};

}  // namespace

const CareerPageLayout& UsafTextLayout() { return kUsafText; }
const CareerPageLayout& RusTextLayout() { return kRusText; }
