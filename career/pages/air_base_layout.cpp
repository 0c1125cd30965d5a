#include "career/pages/air_base_pages.h"
#include "career/pages/room_items.h"
#include "core/page_ids.h"

namespace {

using namespace room;

constexpr LayoutRect kOperations = {24, 70, 194, 160};
constexpr LayoutRect kBriefing = {214, 70, 384, 160};
constexpr LayoutRect kBarracks = {24, 180, 194, 270};
constexpr LayoutRect kTraining = {214, 180, 384, 270};
constexpr LayoutRect kFlightLine = {24, 296, 424, 390};
constexpr LayoutRect kYakStrip = {0, 290, 640, 396};

constexpr const char* kUsafZoomLabels[] = {"air base", "barracks", "flight line", "operations", "briefing", "training"};
constexpr const char* kRusZoomLabels[] = {"", "barracks", "flight line", "briefing", "operations", "training"};
constexpr const char* kYakStripLabels[] = {"Yak-9 regiment on the flight line"};

constexpr CareerBackground kUsafBackgrounds[] = {
    {"f51base.bmp", "USAF air base - F-51 Mustang tour"},
    {"f80base.bmp", "USAF air base - F-80 Shooting Star tour"},
    {"f86base.bmp", "USAF air base - F-86 Sabre tour"},
};
constexpr CareerBackground kRusBackgrounds[] = {{"RUS_base.bmp", "Soviet air base - MiG-15 regiment"}};
constexpr const char* kRusSurfaces[] = {"RUS_base1.bmp"};

constexpr CareerItem kUsafItems[] = {
    Confirm(),
    {"zoom window", 6, panel::kZoomWindow, FrameSource::kCells, FrameLook::kPicture, 1, 1, 0, 0, kUsafZoomLabels},
    Setup(),
    Main(),
    Previous(),
    Lamp("ops lite", panel::kOpsLamp),
    Lamp("training lite", panel::kTrainingLamp),
    Lamp("brief lite", panel::kBriefLamp),
    Lamp("barracks lite", panel::kBarracksLamp),
    Lamp("fltline lite", panel::kFlightLineLamp),
};
constexpr CareerSpot kUsafSpots[] = {
    ConfirmSpot(),
    {"view ac", "zoom window", kFlightLine, F51_FLTLINE_PAGE_ID, "flight line"},
    {"operations", "zoom window", kOperations, USAF_OPS_PAGE_ID, "operations"},
    {"briefing", "zoom window", kBriefing, USAF_BRIEF_PAGE_ID, "briefing"},
    {"barracks", "zoom window", kBarracks, USAF_BARRACKS_PAGE_ID, "barracks"},
    {"training", "zoom window", kTraining, TRAIN_AF_SELECT_PAGE_ID, "training"},
    LampSpot("ops lite", panel::kOpsLamp, USAF_OPS_PAGE_ID),
    LampSpot("training lite", panel::kTrainingLamp, TRAIN_AF_SELECT_PAGE_ID),
    LampSpot("brief lite", panel::kBriefLamp, USAF_BRIEF_PAGE_ID),
    LampSpot("barracks lite", panel::kBarracksLamp, USAF_BARRACKS_PAGE_ID),
    LampSpot("fltline lite", panel::kFlightLineLamp, F51_FLTLINE_PAGE_ID),
    PreviousSpot(),
    MainSpot(),
    SetupSpot(),
};

constexpr CareerItem kRusItems[] = {
    Confirm(),
    {"zoom window", 6, panel::kZoomWindow, FrameSource::kRestInPlace, FrameLook::kPicture, 1, 1, 1, 0, kRusZoomLabels},
    Setup(),
    Main(),
    Previous(),
    Lamp("ops lite", panel::kOpsLamp),
    Lamp("training lite", panel::kTrainingLamp),
    Lamp("brief lite", panel::kBriefLamp),
    Lamp("bar lite", panel::kBarracksLamp),
    Lamp("fltline lite", panel::kFlightLineLamp),
    {"yak blt", 1, kYakStrip, FrameSource::kWholeSurfaces, FrameLook::kPicture, 0, 0, 0, 1, kYakStripLabels},
};
constexpr CareerSpot kRusSpots[] = {
    ConfirmSpot(),
    {"fltline", "zoom window", kFlightLine, NOT_AVL_PAGE_ID, "flight line"},
    {"operations", "zoom window", kOperations, RUS_OPS_PAGE_ID, "operations"},
    {"briefing", "zoom window", kBriefing, RUS_BRIEF_PAGE_ID, "briefing"},
    {"training", "zoom window", kTraining, TRAIN_RUS_SELECT_PAGE_ID, "training"},
    {"barracks", "zoom window", kBarracks, RUS_BARRACKS_PAGE_ID, "barracks"},
    LampSpot("ops lite", panel::kOpsLamp, RUS_OPS_PAGE_ID),
    LampSpot("training lite", panel::kTrainingLamp, TRAIN_RUS_SELECT_PAGE_ID),
    LampSpot("brief lite", panel::kBriefLamp, RUS_BRIEF_PAGE_ID),
    LampSpot("bar lite", panel::kBarracksLamp, RUS_BARRACKS_PAGE_ID),
    LampSpot("fltline lite", panel::kFlightLineLamp, YAK_FLTLINE_PAGE_ID),
    PreviousSpot(),
    MainSpot(),
    SetupSpot(),
};

constexpr CareerPageLayout kUsafBase = {19, "KR_USAFB", 996, kUsafBackgrounds, {}, 47, 80, 0, kUsafItems, kUsafSpots};
constexpr CareerPageLayout kRusBase = {RUS_BASE_PAGE_ID, "RUS base",       844, kRusBackgrounds, kRusSurfaces,
                                       LOGON_PAGE_ID,    MSN_OVER_PAGE_ID, 0,   kRusItems,       kRusSpots};

}  // namespace

const CareerPageLayout& UsafBaseLayout() { return kUsafBase; }
const CareerPageLayout& RusBaseLayout() { return kRusBase; }
