#include "career/pages/briefing_room_pages.h"
#include "career/pages/room_items.h"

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
    {"recon photos", "zoom window", kRecon, 33, "recon photos"},
    {"ac info", "zoom window", kAircraftInfo, 10, "aircraft info"},
    {"mission text", "zoom window", kMissionText, 45, "mission text"},
    {"squad sign", "zoom window", kSquadSign, 11, "squadron sign"},
    {"mission map", "zoom window", kMissionMap, 32, "mission map"},
    LampSpot("ops lite", panel::kOpsLamp, 22),
    LampSpot("training lite", panel::kTrainingLamp, 67),
    LampSpot("afbase lite", panel::kBaseLamp, 19),
    LampSpot("barracks lite", panel::kBarracksLamp, 20),
    LampSpot("fltline lite", panel::kFlightLineLamp, 21),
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
    {"recon room", "zoom window", kRecon, 65, "recon room"},
    {"ac info", "zoom window", kAircraftInfo, 10, "aircraft info"},
    {"mission text", "zoom window", kMissionText, 61, "mission text"},
    {"mission map", "zoom window", kMissionMap, 66, "mission map"},
    LampSpot("ops lite", panel::kOpsLamp, 52),
    LampSpot("hangar lite", panel::kFlightLineLamp, 62),
    LampSpot("RUS base lite", panel::kBaseLamp, 46),
    LampSpot("barracks lite", panel::kBarracksLamp, 38),
    LampSpot("training lite", panel::kTrainingLamp, 68),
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
