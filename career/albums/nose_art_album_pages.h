#pragma once
// The nose-art albums of the US Air Force: page 24 of the active career
// (reached from the F-80 and F-86 flight lines) and page 93 of a retired
// pilot (reached from the retired flight line 89). Two sheets of nine
// pictures, 18 nose arts in all: "nx_prv" turns between the sheets, and a
// click on a picture chooses its nose art for the pilot's aircraft, saves
// the record and goes back to the flight line. A pilot below the page's rank
// threshold (1st Lt. on page 24, Captain on page 93) sees a notice and may
// not choose; on page 93 a 1st Lt. still chooses, his notice drawing
// nothing.

#include <cstdint>

#include "career/grid_layout.h"
#include "core/page_ids.h"

struct HotSpotHit;

inline constexpr int32_t kPicturesPerSheet = 9;

const GridPageLayout& CareerAlbumLayout();
const GridPageLayout& RetiredAlbumLayout();

// The album state of page 24 or 93, kept for the whole run: the sheet
// shown (1 or 2) and whether a click on a picture chooses it (1).
struct AlbumState {
  int32_t AlbumSheet = 1;
  int32_t bChooseAllowed = 0;
};
const AlbumState& AlbumStateOf(PageId pageId);

// The nose-art id of the picture at spot `spot` (1..9) of sheet `sheet`:
// 1..9 on sheet 1, 10..18 on sheet 2.
int32_t NoseArtOfPicture(int32_t sheet, int32_t spot);

void def_USAF_NoseArtAlbum(CMenuPage* page);
void def_USAF_RetNoseArtAlbum(CMenuPage* page);
int sel_USAF_NoseArtAlbum(int32_t event, HotSpotHit* spot, CMenuPage* page);
int sel_USAF_RetNoseArtAlbum(int32_t event, HotSpotHit* spot, CMenuPage* page);
