#include "career/pages/mission_map_pages.h"
#include "career/pages/mission_page_items.h"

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

constexpr CareerBackground kUsafBackgrounds[] = {{"USAF_ViewMap.bmp", "Mission map"}};
constexpr CareerBackground kRusBackgrounds[] = {{"RUS_ViewMap.bmp", "Mission map"}};

constexpr CareerItem kUsafItems[] = {
    Confirm(),
    Setup(),
    Main(),
    Previous(),
    Lamp("ops lite", panel::kOpsLamp),
    Lamp("fltline lite", panel::kFlightLineLamp),
    Lamp("base lite", panel::kBaseLamp),
    Lamp("barracks lite", panel::kBarracksLamp),
    Lamp("training lite", panel::kTrainingLamp),
    SideButton("view photos", kFirstSideButton, kViewPhotosLabels),
    MissionPicture("miss map", 25, 1),
    Preview(4, kPreviewLabels),
    SideButton("brief but", kSecondSideButton, kBriefLabels2),
};
constexpr CareerItem kRusItems[] = {
    Confirm(),
    Setup(),
    Main(),
    Previous(),
    Lamp("ops lite", panel::kOpsLamp),
    Lamp("training lite", panel::kTrainingLamp),
    Lamp("base lite", panel::kBaseLamp),
    Lamp("barracks lite", panel::kBarracksLamp),
    Lamp("fltline lite", panel::kFlightLineLamp),
    SideButton("view photos", kFirstSideButton, kViewPhotosLabels),
    MissionPicture("miss map", 20, 1),
    Preview(4, kPreviewLabels),
    SideButton("brief but", kSecondSideButton, kBriefLabels2),
};

constexpr CareerSpot kUsafSpots[] = {
    ConfirmSpot(),
    LampSpot("ops lite", panel::kOpsLamp, 22),
    LampSpot("training lite", panel::kTrainingLamp, 67),
    LampSpot("base lite", panel::kBaseLamp, 19),
    LampSpot("barracks lite", panel::kBarracksLamp, 20),
    LampSpot("fltline lite", panel::kFlightLineLamp, 21),
    PreviousSpot(),
    MainSpot(),
    SetupSpot(),
    {"photo box", "view photos", kFirstSideButton, 33},
    {"brief box", "brief but", kSecondSideButton, 23},
};
constexpr CareerSpot kRusSpots[] = {
    ConfirmSpot(),
    LampSpot("ops lite", panel::kOpsLamp, 52),
    LampSpot("training lite", panel::kTrainingLamp, 68),
    LampSpot("base lite", panel::kBaseLamp, 46),
    LampSpot("barracks lite", panel::kBarracksLamp, 38),
    LampSpot("fltline lite", panel::kFlightLineLamp, 62),
    PreviousSpot(),
    MainSpot(),
    SetupSpot(),
    {"photo box", "zoom pics", kFirstSideButton, 65},
    {"brief box", "zoom pics", kSecondSideButton, 60},
};

constexpr CareerPageLayout kUsafMap = {32, "usaf map", 640, kUsafBackgrounds, kUsafMaps, 23, 11, 500, kUsafItems,
                                       kUsafSpots};
constexpr CareerPageLayout kRusMap = {66, "RUS map", 640, kRusBackgrounds, kRusMaps, 60, 11, 500, kRusItems, kRusSpots};

}  // namespace

const CareerPageLayout& UsafMapLayout() { return kUsafMap; }
const CareerPageLayout& RusMapLayout() { return kRusMap; }
