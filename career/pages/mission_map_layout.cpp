#include "career/pages/mission_map_pages.h"
#include "career/pages/mission_page_items.h"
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
constexpr CareerSpot kRusSpots[] = {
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

constexpr CareerPageLayout kUsafMap = {USAF_MAP_PAGE_ID,   "usaf map",      640, kUsafBackgrounds, kUsafMaps,
                                       USAF_BRIEF_PAGE_ID, NOT_AVL_PAGE_ID, 500, kUsafItems,       kUsafSpots};
constexpr CareerPageLayout kRusMap = {RUS_MAP_PAGE_ID,   "RUS map",       640, kRusBackgrounds, kRusMaps,
                                      RUS_BRIEF_PAGE_ID, NOT_AVL_PAGE_ID, 500, kRusItems,       kRusSpots};

}  // namespace

const CareerPageLayout& UsafMapLayout() { return kUsafMap; }
const CareerPageLayout& RusMapLayout() { return kRusMap; }
