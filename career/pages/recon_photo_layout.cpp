#include <span>

#include "career/pages/mission_page_items.h"
#include "career/pages/recon_photo_pages.h"
#include "career/tallest_first_packing.h"
#include "core/page_ids.h"

namespace {

using namespace room;

constexpr const char* kUsafPhotos[] = {"f51rec2.bmp", "f51rec6.bmp", "f51rec8.bmp", "f80rec4.bmp",
                                       "f80rec5.bmp", "f80rec7.bmp", "f86rec8.bmp", "DemoReconPhoto.bmp"};
constexpr const char* kRusPhotos[] = {"YAKRec4.bmp", "YAKRec5.bmp", "YAKRec7.bmp", "MigRec8.bmp"};
constexpr const char* kPreviewLabels[] = {"", "briefing", "mission map"};

// What the two services' pages differ in: the record's fields, the photos,
// the picture item, where the lamps and the side buttons lead and which
// item the side buttons' spots name.
struct ReconPage {
  int32_t PageId;
  const char* szPageName;
  const char* ArtName;
  std::span<const char* const> Photos;
  const char* PictureName;
  int32_t OpsPage;
  int32_t TrainingPage;
  int32_t BasePage;
  int32_t BarracksPage;
  int32_t FlightLinePage;
  int32_t MapPage;
  int32_t BriefPage;
  const char* MapSpotItem;
  const char* BriefSpotItem;
};

// The Soviet page's flight line lamp keeps the value its record always had:
// 55 is in no page table, so following it shows the error page. It is no page
// id, and so it has no name among them.
constexpr int32_t kRusReconFlightLineValue = 55;

constexpr ReconPage kUsaf = {.PageId = USAF_RECON_MAP_PAGE_ID,
                             .szPageName = "recon map",
                             .ArtName = "usafviewRecon.bmp",
                             .Photos = kUsafPhotos,
                             .PictureName = "recon pics",
                             .OpsPage = USAF_OPS_PAGE_ID,
                             .TrainingPage = TRAIN_AF_SELECT_PAGE_ID,
                             .BasePage = USAF_BASE_PAGE_ID,
                             .BarracksPage = USAF_BARRACKS_PAGE_ID,
                             .FlightLinePage = F51_FLTLINE_PAGE_ID,
                             .MapPage = USAF_MAP_PAGE_ID,
                             .BriefPage = USAF_BRIEF_PAGE_ID,
                             .MapSpotItem = "view maps",
                             .BriefSpotItem = "brief but"};
constexpr ReconPage kRus = {.PageId = RUS_RECON_MAP_PAGE_ID,
                            .szPageName = "RUS recon map",
                            .ArtName = "UssrViewRecon.bmp",
                            .Photos = kRusPhotos,
                            .PictureName = "miss recon",
                            .OpsPage = RUS_OPS_PAGE_ID,
                            .TrainingPage = NOT_AVL_PAGE_ID,
                            .BasePage = RUS_BASE_PAGE_ID,
                            .BarracksPage = RUS_BARRACKS_PAGE_ID,
                            .FlightLinePage = kRusReconFlightLineValue,
                            .MapPage = RUS_MAP_PAGE_ID,
                            .BriefPage = RUS_BRIEF_PAGE_ID,
                            .MapSpotItem = "zoom pics",
                            .BriefSpotItem = "zoom pics"};

GridPageLayout Recon(const ReconPage& r) {
  GridPageLayout l =
      NewRoomPage(r.PageId, r.szPageName, 640, {{r.ArtName, "Recon photos"}}, r.BriefPage, NOT_AVL_PAGE_ID);
  l.AssociatedSurfaces = Words(r.Photos);
  l.LeaveDelay = 500;
  l.Items = {
      Confirm(l),
      Setup(l),
      Main(l),
      Previous(l),
      Lamp(l, "ops lite", panel::kOpsLamp),
      Lamp(l, "training lite", panel::kTrainingLamp),
      Lamp(l, "base lite", panel::kBaseLamp),
      Lamp(l, "barracks lite", panel::kBarracksLamp),
      Lamp(l, "fltline lite", panel::kFlightLineLamp),
      SideButton(l, "view maps", kFirstSideButton, "mission map"),
      Hidden(MissionPicture(l, r.PictureName, kMissionPicture, static_cast<int32_t>(r.Photos.size()))),
      SideButton(l, "brief but", kSecondSideButton, "briefing room"),
      Preview(l, kPreviewLabels),
  };
  l.Spots = {
      ConfirmSpot(),
      LampSpot("ops lite", panel::kOpsLamp, r.OpsPage),
      LampSpot("training lite", panel::kTrainingLamp, r.TrainingPage),
      LampSpot("base lite", panel::kBaseLamp, r.BasePage),
      LampSpot("barracks lite", panel::kBarracksLamp, r.BarracksPage),
      LampSpot("fltline lite", panel::kFlightLineLamp, r.FlightLinePage),
      PreviousSpot(),
      MainSpot(),
      SetupSpot(),
      {"map box", r.MapSpotItem, kFirstSideButton, r.MapPage},
      {"brief box", r.BriefSpotItem, kSecondSideButton, r.BriefPage},
  };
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
