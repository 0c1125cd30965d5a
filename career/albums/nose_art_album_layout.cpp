#include "career/albums/nose_art_album_pages.h"
#include "career/pages/room_items.h"
#include "core/page_ids.h"

namespace {

using namespace room;

// The sheet fills the room area: three rows of three pictures.
constexpr LayoutRect kSheet = {0, panel::kRoomTop, 640, panel::kRoomBottom};
constexpr int32_t kPictureWidth = 196, kPictureHeight = 106;
constexpr LayoutRect kNotice = {424, 6, 636, 42};  // right of the title

constexpr LayoutRect PicturePlace(int32_t place) {
  const int32_t left = 16 + (place % 3) * 206, top = kSheet.top + 8 + (place / 3) * 114;
  return {left, top, left + kPictureWidth, top + kPictureHeight};
}

constexpr const char* kNoticeLabels[] = {"a 2nd Lt. may not choose"};
constexpr const char* kSheetLabels[] = {""};
constexpr const char* kReturnLabels[] = {"return", "return"};
constexpr const char* kBlankLabels[] = {""};

constexpr CareerItem Notice() {
  return {"zoom window", 1, kNotice, FrameSource::kCells, FrameLook::kPicture, 1, 1, 0, 0, kNoticeLabels};
}
constexpr CareerItem Sheet() {
  return {"Pages", 1, kSheet, FrameSource::kCells, FrameLook::kPicture, 0, 0, 0, 0, kSheetLabels};
}
constexpr CareerItem ReturnButton() {
  return {"return button", 2, panel::Button(panel::kPageButton), FrameSource::kRestInPlace, FrameLook::kButton, 0,
          1, 0, 0, kReturnLabels};
}

constexpr CareerBackground kCareerBackgrounds[] = {{"NoseArt Album.bmp", "Nose Art Album"}};
constexpr CareerBackground kRetiredBackgrounds[] = {{"Retired NoseArt Album.bmp", "Nose Art Album"}};

constexpr CareerItem kCareerItems[] = {
    Confirm(),
    Notice(),
    Previous(),
    Main(),
    Setup(),
    Lamp("ops lite", panel::kOpsLamp),
    Lamp("training lite", panel::kTrainingLamp),
    Lamp("brief lite", panel::kBriefLamp),
    Lamp("barracks lite", panel::kBarracksLamp),
    Lamp("afbase lite", panel::kBaseLamp),
    Sheet(),
    ReturnButton(),
};
constexpr CareerItem kRetiredItems[] = {
    {"blank", 1, {0, 0, 1, 1}, FrameSource::kRestInPlace, FrameLook::kPicture, 0, 1, 0, 0, kBlankLabels},
    Notice(),
    Previous(),
    Main(),
    Sheet(),
    ReturnButton(),
};

constexpr CareerSpot Picture(int32_t place) { return {"pics", "pics", PicturePlace(place), 28}; }

// The same list on both pages; on page 93 the spots of the lamps and of
// "confirm" lead nowhere and show nothing, and "setup" is drawn by the page.
template <bool kRetired>
constexpr CareerSpot kSpots[] = {
    ConfirmSpot(),
    Picture(0),
    Picture(1),
    Picture(2),
    Picture(3),
    Picture(4),
    Picture(5),
    Picture(6),
    Picture(7),
    Picture(8),
    LampSpot("ops lite", panel::kOpsLamp, 22),
    LampSpot("training lite", panel::kTrainingLamp, 67),
    LampSpot("brief lite", panel::kBriefLamp, 23),
    LampSpot("barracks lite", panel::kBarracksLamp, 20),
    LampSpot("afbase lite", panel::kBaseLamp, 19),
    PreviousSpot(),
    MainSpot(),
    {"setup", "setup", panel::Button(panel::kSetup), 70, kRetired ? "setup" : nullptr},
    {"nx_prv", "nx_prv", panel::Button(panel::kSecondPageButton), 0, "other sheet"},
    {"return", "return button", panel::Button(panel::kPageButton), 28},
};

constexpr int32_t kAlbumHeight = 986;
constexpr CareerPageLayout kCareerAlbum = {NOSE_ART_ALBUM_PAGE_ID, "Nose Art Album", kAlbumHeight, kCareerBackgrounds,
                                           {}, USAF_BASE_PAGE_ID, NOT_AVL_PAGE_ID, 0, kCareerItems, kSpots<false>};
constexpr CareerPageLayout kRetiredAlbum = {RETIRED_NOSE_ART_ALBUM_PAGE_ID, "Nose Art Album", kAlbumHeight,
                                            kRetiredBackgrounds, {}, US_RETIRED_FLTLINE_PAGE_ID, NOT_AVL_PAGE_ID, 0,
                                            kRetiredItems, kSpots<true>};

}  // namespace

int32_t NoseArtOfPicture(int32_t sheet, int32_t spot) { return sheet == 2 ? spot + kPicturesPerSheet : spot; }

const CareerPageLayout& CareerAlbumLayout() { return kCareerAlbum; }
const CareerPageLayout& RetiredAlbumLayout() { return kRetiredAlbum; }
