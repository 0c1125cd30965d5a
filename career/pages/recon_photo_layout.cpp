/*
 * Builds the two recon photo pages from one function, with a constant record per service for all
 * that differs between them. Each layout is made on the first call of its accessor and kept. The
 * photo names become the page's associated surfaces, and their number sets how many frames the
 * picture item has. The picture starts hidden, and the page's enter handler decides whether and
 * with which frame it appears.
 */
#include <span>

#include "career/pages/mission_page_items.h"
#include "career/pages/recon_photo_pages.h"
#include "career/tallest_first_packing.h"
#include "core/page_ids.h"

namespace {

using namespace room;

// The order matters, since a photo is later chosen by frame number. The eight names here give the
// US picture eight frames, the four below give the Soviet one four.
constexpr const char* kUsafPhotos[] = {"f51rec2.bmp", "f51rec6.bmp", "f51rec8.bmp", "f80rec4.bmp",
                                       "f80rec5.bmp", "f80rec7.bmp", "f86rec8.bmp", "DemoReconPhoto.bmp"};
constexpr const char* kRusPhotos[] = {"YAKRec4.bmp", "YAKRec5.bmp", "YAKRec7.bmp", "MigRec8.bmp"};
// In the order of the preview's frame numbers in the page handlers: 0 empty, 1 briefing, 2 mission
// map.
constexpr const char* kPreviewLabels[] = {"", "briefing", "mission map"};

// What the two services' pages differ in: the record's fields, the photos,
// the picture item, where the side buttons lead and which item their spots
// name.
struct ReconPage {
  bool Usaf;
  ::PageId PageId;
  const char* szPageName;
  const char* ArtName;
  std::span<const char* const> Photos;
  // The picture item's name has to match the one the enter handler uses for this service, since
  // items are looked up by name.
  const char* PictureName;
  ::PageId MapPage;
  ::PageId BriefPage;
  // The click and hover handlers go by the spot names "map box" and "brief box", which both
  // services share; only the item named with the spot differs.
  const char* MapSpotItem;
  const char* BriefSpotItem;
};

constexpr ReconPage kUsaf = {.Usaf = true,
                             .PageId = USAF_RECON_MAP_PAGE_ID,
                             .szPageName = "recon map",
                             .ArtName = "usafviewRecon.bmp",
                             .Photos = kUsafPhotos,
                             .PictureName = "recon pics",
                             .MapPage = USAF_MAP_PAGE_ID,
                             .BriefPage = USAF_BRIEF_PAGE_ID,
                             .MapSpotItem = "view maps",
                             .BriefSpotItem = "brief but"};
constexpr ReconPage kRus = {.Usaf = false,
                            .PageId = RUS_RECON_MAP_PAGE_ID,
                            .szPageName = "RUS recon map",
                            .ArtName = "UssrViewRecon.bmp",
                            .Photos = kRusPhotos,
                            .PictureName = "miss recon",
                            .MapPage = RUS_MAP_PAGE_ID,
                            .BriefPage = RUS_BRIEF_PAGE_ID,
                            .MapSpotItem = "zoom pics",
                            .BriefSpotItem = "zoom pics"};

GridPageLayout Recon(const ReconPage& r) {
  GridPageLayout l =
      NewRoomPage(r.PageId, r.szPageName, 640, {{r.ArtName, "Recon photos"}}, r.BriefPage, NOT_AVL_PAGE_ID);
  l.AssociatedSurfaces = Words(r.Photos);
  l.LeaveDelay = 500;
  // The items are made in the order written, each adding its grid to the layout. The lamps and
  // side buttons are appended afterwards, because this assignment replaces the list.
  l.Items = {
      Confirm(l),
      Setup(l),
      r.Usaf ? MainToFirstPage(l) : Main(l),
      Previous(l),
  };
  AddLamps(l, r.Usaf, LampRoom::kReconPhoto);
  l.Items.push_back(SideButton(l, "view maps", kFirstSideButton, "mission map"));
  // The size of the photo list is the frame count, so a photo added to the list needs no change
  // here.
  l.Items.push_back(Hidden(MissionPicture(l, r.PictureName, kMissionPicture, static_cast<int32_t>(r.Photos.size()))));
  l.Items.push_back(SideButton(l, "brief but", kSecondSideButton, "briefing room"));
  l.Items.push_back(Preview(l, kPreviewLabels));
  l.Spots = {ConfirmSpot()};
  AddPanelSpots(l, r.Usaf, LampRoom::kReconPhoto);
  l.Spots.push_back({"map box", r.MapSpotItem, kFirstSideButton, r.MapPage});
  l.Spots.push_back({"brief box", r.BriefSpotItem, kSecondSideButton, r.BriefPage});
  PackCellsTallestFirst(l);
  return l;
}

}  // namespace

const GridPageLayout& UsafReconLayout() {
  static const GridPageLayout layout = Recon(kUsaf);
  return layout;
}
const GridPageLayout& RusReconLayout() {
  static const GridPageLayout layout = Recon(kRus);
  return layout;
}
