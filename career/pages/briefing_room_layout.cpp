#include "career/pages/briefing_room_pages.h"
#include "career/pages/room_items.h"
#include "core/page_ids.h"

namespace {

using namespace room;

constexpr LayoutRect kRecon = {24, 70, 194, 160};
constexpr LayoutRect kAircraftInfo = {214, 70, 384, 160};
constexpr LayoutRect kMissionText = {24, 180, 194, 270};
constexpr LayoutRect kMissionMap = {214, 180, 384, 270};
constexpr LayoutRect kSquadSign = {24, 290, 194, 380};
constexpr LayoutRect kSquadronRoom = {214, 290, 384, 380};

constexpr const char* kUsafZoomLabels[] = {"briefing room",  "recon photos",  "aircraft info",
                                           "mission text",   "squadron sign", "mission map",
                                           "no recon photos for this mission"};
constexpr const char* kRusZoomLabels[] = {"",             "no recon photos for this mission", "aircraft info",
                                          "mission text", "mission map",                      "recon photos"};
constexpr const char* kSquadronRoomLabels[] = {"Yak-9 squadron room"};

constexpr CareerBackground kUsafBackgrounds[] = {
    {"afbrieff51.bmp", "Briefing room - F-51 squadron"},
    {"afbrieff80.bmp", "Briefing room - F-80 squadron"},
    {"afbrieff86.bmp", "Briefing room - F-86 squadron"},
};
constexpr CareerBackground kRusBackgrounds[] = {{"RUS Brief.bmp", "Briefing room - fighter regiment"}};

constexpr CareerItem kUsafItems[] = {
    Confirm(),
    {"zoom window", 7, panel::kZoomWindow, FrameSource::kCells, FrameLook::kPicture, 1, 1, 0, 0, kUsafZoomLabels},
    Previous(),
    Main(),
    Setup(),
    Lamp("ops lite", panel::kOpsLamp),
    Lamp("training lite", panel::kTrainingLamp),
    Lamp("afbase lite", panel::kBaseLamp),
    Lamp("barracks lite", panel::kBarracksLamp),
    Lamp("fltline lite", panel::kFlightLineLamp),
};
constexpr CareerSpot kUsafSpots[] = {
    ConfirmSpot(),
    {"recon photos", "zoom window", kRecon, USAF_RECON_MAP_PAGE_ID, "recon photos"},
    {"ac info", "zoom window", kAircraftInfo, ACINFO_PAGE_ID, "aircraft info"},
    {"mission text", "zoom window", kMissionText, USAF_MSN_TEXT_PAGE_ID, "mission text"},
    {"squad sign", "zoom window", kSquadSign, NOT_AVL_PAGE_ID, "squadron sign"},
    {"mission map", "zoom window", kMissionMap, USAF_MAP_PAGE_ID, "mission map"},
    LampSpot("ops lite", panel::kOpsLamp, USAF_OPS_PAGE_ID),
    LampSpot("training lite", panel::kTrainingLamp, TRAIN_AF_SELECT_PAGE_ID),
    LampSpot("afbase lite", panel::kBaseLamp, USAF_BASE_PAGE_ID),
    LampSpot("barracks lite", panel::kBarracksLamp, USAF_BARRACKS_PAGE_ID),
    LampSpot("fltline lite", panel::kFlightLineLamp, F51_FLTLINE_PAGE_ID),
    PreviousSpot(),
    MainSpot(),
    SetupSpot(),
};

constexpr CareerItem kRusItems[] = {
    Confirm(),
    {"zoom window", 6, panel::kZoomWindow, FrameSource::kRestInPlace, FrameLook::kPicture, 1, 0, 0, 0, kRusZoomLabels},
    Previous(),
    Main(),
    Setup(),
    Lamp("ops lite", panel::kOpsLamp),
    Lamp("training lite", panel::kTrainingLamp),
    Lamp("RUS base lite", panel::kBaseLamp),
    Lamp("barracks lite", panel::kBarracksLamp),
    Lamp("hangar lite", panel::kFlightLineLamp),
    {"sqd room", 1, kSquadronRoom, FrameSource::kCells, FrameLook::kPicture, 0, 0, 0, 0, kSquadronRoomLabels},
};
constexpr CareerSpot kRusSpots[] = {
    ConfirmSpot(),
    {"recon room", "zoom window", kRecon, RUS_RECON_MAP_PAGE_ID, "recon room"},
    {"ac info", "zoom window", kAircraftInfo, ACINFO_PAGE_ID, "aircraft info"},
    {"mission text", "zoom window", kMissionText, RUS_MSN_TEXT_PAGE_ID, "mission text"},
    {"mission map", "zoom window", kMissionMap, RUS_MAP_PAGE_ID, "mission map"},
    LampSpot("ops lite", panel::kOpsLamp, RUS_OPS_PAGE_ID),
    LampSpot("hangar lite", panel::kFlightLineLamp, YAK_FLTLINE_PAGE_ID),
    LampSpot("RUS base lite", panel::kBaseLamp, RUS_BASE_PAGE_ID),
    LampSpot("barracks lite", panel::kBarracksLamp, RUS_BARRACKS_PAGE_ID),
    LampSpot("training lite", panel::kTrainingLamp, TRAIN_RUS_SELECT_PAGE_ID),
    PreviousSpot(),
    MainSpot(),
    SetupSpot(),
};

constexpr CareerPageLayout kUsafBrief = {23,  "usaf brief", 960, kUsafBackgrounds, {}, 109, 11, 0, kUsafItems,
                                         kUsafSpots};
constexpr CareerPageLayout kRusBrief = {60, "RUS brief", 844, kRusBackgrounds, {}, 46, 11, 0, kRusItems, kRusSpots};

}  // namespace

const CareerPageLayout& UsafBriefLayout() { return kUsafBrief; }
const CareerPageLayout& RusBriefLayout() { return kRusBrief; }
