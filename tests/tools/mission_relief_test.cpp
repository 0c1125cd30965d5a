// The relief made ahead for the career pages' mission maps and recon photos
// is the relief they show: once it is made, drawing every map and photo
// makes no view of its own.

#include <gtest/gtest.h>

#include "career/grid_layouts.h"
#include "core/page_ids.h"
#include "tools/writers/grid_page_art.h"
#include "tools/writers/mission_briefing_art.h"

namespace {

TEST(MissionRelief, MadeAheadIsTheReliefTheMapsAndPhotosShow) {
  constexpr int kParts = 3;
  for (int part = 0; part < kParts; ++part) writers::MakeMissionReliefAhead(part, kParts);
  const size_t madeAhead = writers::KeptReliefViews();
  EXPECT_GT(madeAhead, 0u);
  int pictures = 0;
  for (const PageId page : {USAF_MAP_PAGE_ID, RUS_MAP_PAGE_ID, USAF_RECON_MAP_PAGE_ID, RUS_RECON_MAP_PAGE_ID}) {
    const GridPageLayout* layout = FindGridLayout(page);
    ASSERT_NE(layout, nullptr) << "page " << PageNumber(page);
    for (int32_t surface = 1; surface <= static_cast<int32_t>(layout->AssociatedSurfaces.size()); ++surface) {
      if (!writers::GridsDrawOn(*layout, surface)) continue;
      writers::MakeGridSurfacePicture(*layout, surface);
      ++pictures;
    }
  }
  EXPECT_GT(pictures, 0);
  EXPECT_EQ(writers::KeptReliefViews(), madeAhead) << "a map or photo showed relief that was not made ahead";
}

}  // namespace
