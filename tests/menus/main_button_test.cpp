// A page's "main" button read as the player reads it on the stand-in art:
// its words say where a click on it leads, "first page" to the page the
// program opens on and "main" to the main menu.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "core/page_ids.h"
#include "core/tamrel_file.h"
#include "menus/menu_page.h"
#include "menus/page_art.h"
#include "menus/page_dispatch.h"
#include "platform/surface/display_device.h"
#include "tests/menus/menu_fixture.h"
#include "tests/support/temp_folder.h"
#include "tools/writers/menu_art.h"
#include "tools/writers/menu_art_set.h"
#include "tools/writers/menu_paint.h"
#include "tools/writers/page_picture.h"

namespace {

using kelvo_test::Packed;

struct Box {
  int left, top, right, bottom;  // inclusive
};

Box SpotBox(const CMenuPage& page, int spot) {
  Box box{1 << 20, 1 << 20, -(1 << 20), -(1 << 20)};
  for (int k = 0; k < page.HotSpots.NumPoints[spot]; ++k) {
    const SpotPoint& p = page.HotSpots.Points[k][spot];
    box = {std::min<int>(box.left, p.x), std::min<int>(box.top, p.y), std::max<int>(box.right, p.x),
           std::max<int>(box.bottom, p.y)};
  }
  return box;
}

int SpotNamed(const CMenuPage& page, const char* name) {
  for (int spot = 0; spot < page.HotSpots.UsableSpots(); ++spot) {
    if (std::strcmp(page.HotSpots.szSpotName[spot], name) == 0) return spot;
  }
  return -1;
}

// The label ink of the words at one height, as WriteLabel draws it: true
// where a pixel is ink, over the ink's bounding box.
struct InkMask {
  int width = 0, height = 0;
  std::vector<bool> ink;
};

InkMask LabelInk(const char* words, int height) {
  writers::Bmp8Image stamp =
      writers::BlankMenuPicture(writers::LabelWidth(height, words) + 8, height + 8, writers::kMenuKey);
  writers::WriteLabel(stamp, 0, stamp.width, 4, height, words);
  Box box{stamp.width, stamp.height, -1, -1};
  for (int y = 0; y < stamp.height; ++y) {
    for (int x = 0; x < stamp.width; ++x) {
      if (stamp.At(x, y) != writers::kMenuLabelInk) continue;
      box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x), std::max(box.bottom, y)};
    }
  }
  InkMask mask{box.right - box.left + 1, box.bottom - box.top + 1, {}};
  for (int y = box.top; y <= box.bottom; ++y) {
    for (int x = box.left; x <= box.right; ++x) mask.ink.push_back(stamp.At(x, y) == writers::kMenuLabelInk);
  }
  return mask;
}

bool IsInk(const writers::PagePicture& picture, int x, int y) {
  return writers::SameColour(picture.At(x, y), writers::kLabelInkColour);
}

bool InkMatchesAt(const writers::PagePicture& picture, const InkMask& mask, int left, int top) {
  for (int y = 0; y < mask.height; ++y) {
    for (int x = 0; x < mask.width; ++x) {
      if (IsInk(picture, left + x, top + y) != mask.ink[size_t(y) * mask.width + x]) return false;
    }
  }
  return true;
}

// Whether the words are written as a label, at any height a label shrinks
// to, somewhere inside the box.
bool ShowsWords(const writers::PagePicture& picture, const Box& box, const char* words) {
  for (int height = 9; height <= 20; ++height) {
    const InkMask mask = LabelInk(words, height);
    for (int top = std::max(box.top, 0); top + mask.height <= std::min(box.bottom + 1, picture.height); ++top) {
      for (int left = std::max(box.left, 0); left + mask.width <= std::min(box.right + 1, picture.width); ++left) {
        if (InkMatchesAt(picture, mask, left, top)) return true;
      }
    }
  }
  return false;
}

// The pages whose "main" is looked at, entered on their stand-in art.
struct MainSpot {
  PageId page;
  const char* spot;
};
constexpr MainSpot kMainSpots[] = {
    {SETUP_MENU_PAGE_ID, "main"}, {JOYSTICK_MENU_PAGE_ID, "main"},   {DEBRIEF_PAGE_ID, "main"},
    {MULTIPLAYER_PAGE_ID, "main lite"}, {NETWORK_PAGE_ID, "main"}, {LOGON_PAGE_ID, "main"},
};

class MainButtonTest : public kelvo_test::MenuEngineTest {
 protected:
  void SetUp() override {
    MenuEngineTest::SetUp();
    for (const MainSpot& m : kMainSpots) pages_.push_back(m.page);
    std::string error;
    ASSERT_TRUE(writers::WriteMenuData(".", pages_, error)) << error;
    ASSERT_EQ(archive_.Open("KelvoData/RelArtWork.tmr", 1), 1);
    SetMenuArtArchive(&archive_);
    dd_setpgtarget(&device_, nullptr);
    world_.game.pPostOffice = &world_.postOffice;
  }
  void TearDown() override {
    SetMenuArtArchive(nullptr);
    MenuEngineTest::TearDown();
  }

  std::vector<PageId> pages_;
  kelvo_test::TempFolder folder_;
  TamrelFile archive_;
  platform::DisplayDevice device_;
};

// Each page's "main" clicked through its own handler; its button on the
// stand-in art, at rest, reads where the click went.
TEST_F(MainButtonTest, SaysWhereItLeads) {
  const writers::MenuArtSet art(writers::MenuArtEntries(pages_));
  for (const MainSpot& c : kMainSpots) {
    SCOPED_TRACE(c.page);
    CMenuPage* page = FindPage(c.page);
    ASSERT_TRUE(dd_loadpage(page));
    DispatchPageEnter(page, &world_.game);
    const int spot = SpotNamed(*page, c.spot);
    ASSERT_GE(spot, 0);
    const Box box = SpotBox(*page, spot);
    const writers::PagePicture picture = writers::ComposePage(*page, art);
    DispatchPageClick(page, Packed((box.left + box.right) / 2, (box.top + box.bottom) / 2), &world_.game);
    ASSERT_TRUE(page->NextPageId == DEMO_MAIN_MENU_PAGE_ID || page->NextPageId == MAIN_MENU_PAGE_ID)
        << page->NextPageId;
    const bool toFirstPage = page->NextPageId == DEMO_MAIN_MENU_PAGE_ID;
    const Box around{box.left - 4, box.top - 4, box.right + 4, box.bottom + 4};
    EXPECT_TRUE(ShowsWords(picture, around, toFirstPage ? "first page" : "main"));
    EXPECT_FALSE(ShowsWords(picture, around, toFirstPage ? "main" : "first page"));
  }
}

}  // namespace
