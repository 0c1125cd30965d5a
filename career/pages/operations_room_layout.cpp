#include "career/pages/operations_room_pages.h"
#include "career/pages/room_items.h"
#include "core/page_ids.h"

namespace {

using namespace room;

constexpr LayoutRect kMailbox = {40, 120, 200, 230};
constexpr LayoutRect kFileCabinet = {240, 100, 400, 300};
constexpr LayoutRect kSquadronPlate = {40, 300, 200, 340};

constexpr const char* kZoomLabels[] = {"operations room", "", "mailbox: no mail", "mailbox: mail waiting",
                                       "file cabinet"};
constexpr const char* kMailboxLabels[] = {"mailbox: empty", "mailbox: MAIL"};
constexpr const char* kSquadronLabels[] = {"Yak-9 squadron", "MiG-15 squadron"};

constexpr CareerBackground kUsafBackgrounds[] = {
    {"usafopsf51.bmp", "Operations room - F-51 squadron"},
    {"usafopsf80.bmp", "Operations room - F-80 squadron"},
    {"usafopsf86.bmp", "Operations room - F-86 squadron"},
};
constexpr CareerBackground kRusBackgrounds[] = {{"RUS_OPS.BMP", "Operations room - fighter regiment"}};

constexpr CareerItem Zoom() {
  return {"zoom window", 5, panel::kZoomWindow, FrameSource::kCells, FrameLook::kPicture, 1, 1, 0, 0, kZoomLabels};
}
constexpr CareerItem Mailbox() {
  return {"mailbox", 2, kMailbox, FrameSource::kRestInPlace, FrameLook::kLamp, 0, 1, 0, 0, kMailboxLabels};
}

constexpr CareerItem kUsafItems[] = {
    Confirm(),
    Zoom(),
    Previous(),
    Main(),
    Setup(),
    Lamp("afbase lite", panel::kBaseLamp),
    Lamp("training lite", panel::kTrainingLamp),
    Lamp("brief lite", panel::kBriefLamp),
    Lamp("barracks lite", panel::kBarracksLamp),
    Lamp("fltline lite", panel::kFlightLineLamp),
    Mailbox(),
};
constexpr CareerSpot kUsafSpots[] = {
    ConfirmSpot(),
    {"mailbox", "zoom window", kMailbox, USAF_READMAIL_PAGE_ID},
    {"file cabinet", "zoom window", kFileCabinet, AF_FILE_CAB_PAGE_ID, "file cabinet"},
    LampSpot("afbase lite", panel::kBaseLamp, USAF_BASE_PAGE_ID),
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
    Zoom(),
    Previous(),
    Main(),
    Setup(),
    Lamp("RUS base lite", panel::kBaseLamp),
    Lamp("training lite", panel::kTrainingLamp),
    Lamp("brief lite", panel::kBriefLamp),
    Lamp("bar lite", panel::kBarracksLamp),
    Lamp("flt line lite", panel::kFlightLineLamp),
    Mailbox(),
    {"sqr name", 2, kSquadronPlate, FrameSource::kCells, FrameLook::kPicture, 0, 1, 0, 0, kSquadronLabels},
};
constexpr CareerSpot kRusSpots[] = {
    ConfirmSpot(),
    {"mailbox", "zoom window", kMailbox, RUS_READMAIL_PAGE_ID},
    {"file cabinet", "zoom window", kFileCabinet, RUS_FILE_CAB_PAGE_ID, "file cabinet"},
    LampSpot("RUS base lite", panel::kBaseLamp, RUS_BASE_PAGE_ID),
    LampSpot("training lite", panel::kTrainingLamp, TRAIN_RUS_SELECT_PAGE_ID),
    LampSpot("brief lite", panel::kBriefLamp, RUS_BRIEF_PAGE_ID),
    LampSpot("bar lite", panel::kBarracksLamp, RUS_BARRACKS_PAGE_ID),
    LampSpot("flt line lite", panel::kFlightLineLamp, YAK_FLTLINE_PAGE_ID),
    PreviousSpot(),
    MainSpot(),
    SetupSpot(),
};

constexpr CareerPageLayout kUsafOps = {22, "usaf ops", 960, kUsafBackgrounds, {}, 19, 11, 0, kUsafItems, kUsafSpots};
constexpr CareerPageLayout kRusOps = {52, "RUS ops", 844, kRusBackgrounds, {}, 46, 11, 0, kRusItems, kRusSpots};

}  // namespace

const CareerPageLayout& UsafOpsLayout() { return kUsafOps; }
const CareerPageLayout& RusOpsLayout() { return kRusOps; }
