#pragma once
// The built page list with a US Air Force and a Soviet pilot record in the
// game, for the career pages that show a record; an item's frame as shown.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/page_ids.h"
#include "core/pilots/af_player_data.h"
#include "career/grid_layout.h"
#include "core/pilots/rus_player_data.h"
#include "core/game.h"
#include "tests/menus/menu_fixture.h"
#include "tests/support/id_printing.h"

namespace kelvo_test {

class CareerPageTest : public MenuEngineTest {
 protected:
  void SetUp() override {
    MenuEngineTest::SetUp();
    af_ = std::make_unique<CAFPlayerData>();
    rus_ = std::make_unique<CRusPlayerData>();
    world_.game.pAFPilot = af_.get();
    world_.game.pRusPilot = rus_.get();
  }
  void TearDown() override {
    world_.game.pAFPilot = nullptr;
    world_.game.pRusPilot = nullptr;
    MenuEngineTest::TearDown();
  }
  void Enter(PageId pageId) { DispatchPageEnter(FindPage(pageId), &world_.game); }
  // The item's frame, or -1 when it is hidden.
  int32_t Shown(PageId pageId, const std::string& item) {
    CMenuPage* page = FindPage(pageId);
    const int32_t i = CMenuPage::FindItem(page, item.c_str());
    EXPECT_STREQ(page->szItemName[i], item.c_str());
    return page->bVisible[i] ? page->CurFrame[i] : -1;
  }

  // Inside the spot of that name of a grid layout.
  static int32_t SpotPoint(const GridPageLayout& layout, const std::string& name) {
    for (const GridSpot& spot : layout.Spots)
      if (spot.Name == name) return Packed(spot.Rect.left + 2, spot.Rect.top + 2);
    ADD_FAILURE() << "no spot " << name << " on page " << layout.PageId;
    return Packed(0, 0);
  }
  // The cursor moved there as the menu process tracks it.
  void MoveTo(PageId pageId, int32_t point) { CMenuPage::TrackHover(FindPage(pageId), 0, point, &world_.game); }

  std::unique_ptr<CAFPlayerData> af_;
  std::unique_ptr<CRusPlayerData> rus_;
};

}  // namespace kelvo_test
