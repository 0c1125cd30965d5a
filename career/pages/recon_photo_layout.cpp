#include "career/pages/mission_page_items.h"
#include "career/pages/recon_photo_pages.h"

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
    LampSpot("ops lite", panel::kOpsLamp, 22),
    LampSpot("training lite", panel::kTrainingLamp, 67),
    LampSpot("base lite", panel::kBaseLamp, 19),
    LampSpot("barracks lite", panel::kBarracksLamp, 20),
    LampSpot("fltline lite", panel::kFlightLineLamp, 21),
    PreviousSpot(),
    MainSpot(),
    SetupSpot(),
    {"map box", "view maps", kFirstSideButton, 32},
    {"brief box", "brief but", kSecondSideButton, 23},
};
constexpr CareerSpot kRusSpots[] = {
    ConfirmSpot(),
    LampSpot("ops lite", panel::kOpsLamp, 52),
    LampSpot("training lite", panel::kTrainingLamp, 11),
    LampSpot("base lite", panel::kBaseLamp, 46),
    LampSpot("barracks lite", panel::kBarracksLamp, 38),
    LampSpot("fltline lite", panel::kFlightLineLamp, 55),
    PreviousSpot(),
    MainSpot(),
    SetupSpot(),
    {"map box", "zoom pics", kFirstSideButton, 66},
    {"brief box", "zoom pics", kSecondSideButton, 60},
};

constexpr CareerPageLayout kUsafRecon = {33,  "recon map", 640, kUsafBackgrounds, kUsafPhotos, 23, 11, 500, kUsafItems,
                                         kUsafSpots};
constexpr CareerPageLayout kRusRecon = {65,  "RUS recon map", 640, kRusBackgrounds, kRusPhotos, 60, 11, 500, kRusItems,
                                        kRusSpots};

}  // namespace

const CareerPageLayout& UsafReconLayout() { return kUsafRecon; }
const CareerPageLayout& RusReconLayout() { return kRusRecon; }
