#include "career/pages/mission_page_items.h"
#include "career/pages/recon_photo_pages.h"
#include "core/page_ids.h"

namespace {

using namespace room;

constexpr const char* kUsafPhotos[] = {"f51rec2.bmp", "f51rec6.bmp", "f51rec8.bmp", "f80rec4.bmp",
                                       "f80rec5.bmp", "f80rec7.bmp", "f86rec8.bmp", "DemoReconPhoto.bmp"};
constexpr const char* kRusPhotos[] = {"YAKRec4.bmp", "YAKRec5.bmp", "YAKRec7.bmp", "MigRec8.bmp"};
constexpr const char* kPreviewLabels[] = {"", "briefing", "mission map"};

constexpr CareerBackground kUsafBackgrounds[] = {{"usafviewRecon.bmp", "Recon photos"}};
constexpr CareerBackground kRusBackgrounds[] = {{"UssrViewRecon.bmp", "Recon photos"}};

constexpr CareerItem kUsafItems[] = {
    Confirm(),
    Setup(),
    Main(),
    Previous(),
    Lamp("ops lite", panel::kOpsLamp),
    Lamp("training lite", panel::kTrainingLamp),
    Lamp("base lite", panel::kBaseLamp),
    Lamp("barracks lite", panel::kBarracksLamp),
    Lamp("fltline lite", panel::kFlightLineLamp),
    SideButton("view maps", kFirstSideButton, kViewMapsLabels),
    MissionPicture("recon pics", 8, 0),
    SideButton("brief but", kSecondSideButton, kBriefLabels2),
    Preview(3, kPreviewLabels),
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
    SideButton("view maps", kFirstSideButton, kViewMapsLabels),
    MissionPicture("miss recon", 4, 0),
    SideButton("brief but", kSecondSideButton, kBriefLabels2),
    Preview(3, kPreviewLabels),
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
    {"map box", "view maps", kFirstSideButton, USAF_MAP_PAGE_ID},
    {"brief box", "brief but", kSecondSideButton, USAF_BRIEF_PAGE_ID},
};
constexpr CareerSpot kRusSpots[] = {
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

constexpr CareerPageLayout kUsafRecon = {USAF_RECON_MAP_PAGE_ID, "recon map",     640, kUsafBackgrounds, kUsafPhotos,
                                         USAF_BRIEF_PAGE_ID,     NOT_AVL_PAGE_ID, 500, kUsafItems,       kUsafSpots};
constexpr CareerPageLayout kRusRecon = {RUS_RECON_MAP_PAGE_ID, "RUS recon map", 640, kRusBackgrounds, kRusPhotos,
                                        RUS_BRIEF_PAGE_ID,     NOT_AVL_PAGE_ID, 500, kRusItems,       kRusSpots};

}  // namespace

const CareerPageLayout& UsafReconLayout() { return kUsafRecon; }
const CareerPageLayout& RusReconLayout() { return kRusRecon; }
