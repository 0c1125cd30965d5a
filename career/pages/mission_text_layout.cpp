#include "career/pages/mission_page_items.h"
#include "career/pages/mission_text_pages.h"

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
    LampSpot("ops lite", panel::kOpsLamp, 22),
    LampSpot("training lite", panel::kTrainingLamp, 67),
    LampSpot("afbase lite", panel::kBaseLamp, 19),
    LampSpot("barracks lite", panel::kBarracksLamp, 20),
    LampSpot("fltline lite", panel::kFlightLineLamp, 21),
    {"rtn brief btn box", "rtn brief btn", panel::Button(panel::kPageButton), 23},
};
constexpr CareerSpot kRusSpots[] = {
    ConfirmSpot(),
    PreviousSpot(),
    MainSpot(),
    SetupSpot(),
    LampSpot("ops lite", panel::kOpsLamp, 52),
    LampSpot("training lite", panel::kTrainingLamp, 68),
    LampSpot("RUS base lite", panel::kBaseLamp, 46),
    LampSpot("barracks lite", panel::kBarracksLamp, 38),
    LampSpot("hangar lite", panel::kFlightLineLamp, 62),
    {"return box", "return", panel::Button(panel::kPageButton), 60},
};

constexpr CareerPageLayout kUsafText = {45, "usaf msn text", 639, kUsafBackgrounds, kUsafTexts, 22, 22, 0, kUsafItems,
                                        kUsafSpots};
constexpr CareerPageLayout kRusText = {61, "RUS msn text", 639, kRusBackgrounds, kRusTexts, 52, 52, 0, kRusItems,
                                       kRusSpots};

}  // namespace

const CareerPageLayout& UsafTextLayout() { return kUsafText; }
const CareerPageLayout& RusTextLayout() { return kRusText; }
