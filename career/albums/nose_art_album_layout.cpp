/*
 * Builds the two nose-art album pages as tables of drawn items and clickable spots, one for the
 * active career and one for a retired pilot. Each builder starts a room page, fills in its items,
 * adds the spot list both pages share and packs the cells last, once every item is in. The page
 * code finds items and spots by the names given here, such as "Pages" and "pics", so a name
 * changed here must change there too.
 */
#include "career/albums/nose_art_album_pages.h"
#include "career/pages/room_items.h"
#include "career/tallest_first_packing.h"
#include "core/page_ids.h"

namespace {

using namespace room;

// The sheet fills the room area: three rows of three pictures.
constexpr LayoutRect kSheet = {0, panel::kRoomTop, 640, panel::kRoomBottom};
constexpr int32_t kPictureWidth = 196, kPictureHeight = 106;
constexpr LayoutRect kNotice = {424, 6, 636, 42};  // right of the title

// Places run row by row from 0 to 8, with steps that leave 10 pixels between columns and 8 between
// rows. Place 4 is the middle one: left 16 + 206 = 222, top 8 + 114 = 122 below the sheet's top.
constexpr LayoutRect PicturePlace(int32_t place) {
  const int32_t left = 16 + (place % 3) * 206, top = kSheet.top + 8 + (place / 3) * 114;
  return {left, top, left + kPictureWidth, top + kPictureHeight};
}

GridItem Notice(GridPageLayout& l) {
  return Hover(Packed(l, "zoom window", kNotice, CellLook::kPicture, {"a 2nd Lt. may not choose"}));
}
// Starts hidden because the album opens on sheet 1; the page shows this item for sheet 2 and hides
// it again for sheet 1.
GridItem Sheet(GridPageLayout& l) { return Hidden(Packed(l, "Pages", kSheet, CellLook::kPicture, {""})); }
GridItem ReturnButton(GridPageLayout& l) {
  return Button(l, "return button", panel::Button(panel::kPageButton), "return");
}

// The value the record gives the picture and "return" spots; the page reads
// neither.
constexpr int32_t kAlbumSpotValue = 28;

GridSpot Picture(int32_t place) { return {"pics", "pics", PicturePlace(place), kAlbumSpotValue}; }

// The same list on both pages; on page 93 the spots of the lamps and of
// "confirm" lead nowhere and show nothing, and "setup" is drawn by the page.
void AddSpots(GridPageLayout& l, bool retired) {
  // The confirm spot must stay first: it takes index 0, so the pictures get the indexes 1 to 9
  // that NoseArtOfPicture expects.
  l.Spots = {ConfirmSpot()};
  for (int32_t place = 0; place < 9; ++place) l.Spots.push_back(Picture(place));
  AddRoomLampSpots(l, true, LampRoom::kNoseArtAlbum);
  l.Spots.insert(l.Spots.end(),
                 {PreviousSpot(),
                  MainSpot(),
                  {"setup", "setup", panel::Button(panel::kSetup), SETUP_MENU_PAGE_ID, retired ? "setup" : ""},
                  {"nx_prv", "nx_prv", panel::Button(panel::kSecondPageButton), 0, "other sheet"},
                  {"return", "return button", panel::Button(panel::kPageButton), kAlbumSpotValue}});
}

constexpr int32_t kAlbumHeight = 986;

GridPageLayout CareerAlbum() {
  GridPageLayout l = NewRoomPage(NOSE_ART_ALBUM_PAGE_ID, "Nose Art Album", kAlbumHeight,
                                 {{"NoseArt Album.bmp", "Nose Art Album"}}, USAF_BASE_PAGE_ID, NOT_AVL_PAGE_ID);
  l.Items = {
      Confirm(l),
      Notice(l),
      Previous(l),
      Main(l),
      Setup(l),
  };
  AddLamps(l, true, LampRoom::kNoseArtAlbum);
  l.Items.push_back(Sheet(l));
  l.Items.push_back(ReturnButton(l));
  AddSpots(l, false);
  PackCellsTallestFirst(l);
  return l;
}

GridPageLayout RetiredAlbum() {
  GridPageLayout l = NewRoomPage(RETIRED_NOSE_ART_ALBUM_PAGE_ID, "Nose Art Album", kAlbumHeight,
                                 {{"Retired NoseArt Album.bmp", "Nose Art Album"}}, US_RETIRED_FLTLINE_PAGE_ID,
                                 NOT_AVL_PAGE_ID);
  l.Items = {
      Resting(l, "blank", {0, 0, 1, 1}, CellLook::kPicture, {""}),
      Notice(l),
      Previous(l),
      Main(l),
      Sheet(l),
      ReturnButton(l),
  };
  AddSpots(l, true);
  PackCellsTallestFirst(l);
  return l;
}

}  // namespace

// Spot 4 gives 4 on sheet 1 and 4 + 9 = 13 on sheet 2. Neither argument is range-checked.
int32_t NoseArtOfPicture(int32_t sheet, int32_t spot) { return sheet == 2 ? spot + kPicturesPerSheet : spot; }

const GridPageLayout& CareerAlbumLayout() {
  static const GridPageLayout layout = CareerAlbum();
  return layout;
}
const GridPageLayout& RetiredAlbumLayout() {
  static const GridPageLayout layout = RetiredAlbum();
  return layout;
}
