// The pilot's name written into the name strip of the file pages' art, on a
// started shell with the art loaded: the name's ink lies inside the strip
// and nowhere else, for the longest name a record holds.

#include <gtest/gtest.h>

#include "career/files/file_layouts.h"
#include "core/game.h"
#include "core/page_ids.h"
#include "core/pilots/af_player_data.h"
#include "core/tamrel_file.h"
#include "menus/menu_page.h"
#include "platform/surface/surface.h"
#include "render/art/art_surface_loader.h"
#include "tests/menus/menu_shell_fixture.h"
#include "tests/support/id_printing.h"

namespace kelvo_test {
namespace {

class PilotNameTest : public MenuShellTest {
 protected:
  void SetUp() override {
    StartMenus({DEMO_MAIN_MENU_PAGE_ID, MAIN_MENU_PAGE_ID, USAF_YOURFILE_PAGE_ID, US_RETIREMENT_FILE_PAGE_ID});
  }

  // Pixels of the page's loaded art that differ from the art as stored,
  // counted inside and outside the rectangle.
  void CountChanges(CMenuPage* page, const char* art, const LayoutRect& strip, int& inside, int& outside) {
    TamrelFile archive;
    ASSERT_EQ(archive.Open("KelvoData/RelArtWork.tmr", 1), 1);
    platform::Surface* stored = dd_create_archive_surface(Game()->pDirectDraw, art, 0, 0, &archive);
    ASSERT_NE(stored, nullptr);
    ASSERT_NE(page->pBackground, nullptr);
    platform::PixelBuffer expected, shown;
    stored->Lock(nullptr, expected, platform::LockReadOnly);
    page->pBackground->Lock(nullptr, shown, platform::LockReadOnly);
    inside = outside = 0;
    for (int y = 0; y < page->PageHeight; ++y) {
      for (int x = 0; x < 640; ++x) {
        if (expected.Row<uint16_t>(y)[x] == shown.Row<uint16_t>(y)[x]) continue;
        const bool in = x >= strip.left && x < strip.right && y >= strip.top && y < strip.bottom;
        ++(in ? inside : outside);
      }
    }
    page->pBackground->Unlock();
    stored->Unlock();
    stored->Release();
  }
};

TEST_F(PilotNameTest, TheNameIsWrittenInsideItsStripOnly) {
  Game()->Service = kAirForceService;
  Game()->pAFPilot->SetName("WWWWWWWWWWWWWWWWWWWW");  // 20 typed, 19 kept
  for (PageId pageId : {USAF_YOURFILE_PAGE_ID, US_RETIREMENT_FILE_PAGE_ID}) {
    LeaveFor(pageId);
    ASSERT_EQ(Game()->CurrentPage, pageId);
    CMenuPage* page = FindPage(pageId);
    const int32_t item = CMenuPage::FindItem(page, "players name");
    const LayoutRect strip = {page->FrameRect[0][item][0], page->FrameRect[1][item][0], page->FrameRect[2][item][0],
                              page->FrameRect[3][item][0]};
    int inside = 0, outside = 0;
    CountChanges(page, FileLayout(pageId)->ArtName.c_str(), strip, inside, outside);
    EXPECT_GT(inside, 50) << pageId << ": the name is written";
    EXPECT_EQ(outside, 0) << pageId << ": and clipped to its strip";
  }
}

}  // namespace
}  // namespace kelvo_test
