#pragma once
// The menus on a started shell with a fixed 16 ms step, the art of the pages
// named written into the menu archive: leaving for a page, clicks and typed
// characters as the window gets them.

#include <cstdint>
#include <string>
#include <vector>

#include "core/game.h"
#include "core/page_ids.h"
#include "menus/menu_page.h"
#include "menus/page_layout.h"
#include "menus/page_switch.h"
#include "platform/clock.h"
#include "tests/shell/shell_fixture.h"

namespace kelvo_test {

class MenuShellTest : public ShellTest {
 protected:
  // Call from SetUp: the shell started with the art of these pages.
  void StartMenus(std::vector<PageId> pages) {
    platform::SetFixedClockStep(16);
    ResetPageSwitchState();
    menuPages_ = std::move(pages);
    ShellTest::SetUp();
    RunPasses(3);
  }
  void TearDown() override {
    ShellTest::TearDown();
    platform::SetFixedClockStep(0);
  }

  CGame* Game() { return GetGame(); }
  CMenuPage* Current() { return FindPage(Game()->CurrentPage); }
  void LeaveFor(PageId pageId) {
    CMenuPage* page = Current();
    page->NextPageId = pageId;
    page->bLeavePage = 1;
    RunPasses(4);
  }
  void ClickAt(int x, int y) {
    platform::PostWindowMessage({platform::WM_MOUSEMOVE, 0, platform::MakeMouseLParam(x, y)});
    platform::PostWindowMessage({platform::WM_LBUTTONDOWN, platform::MK_LBUTTON, platform::MakeMouseLParam(x, y)});
    platform::PostWindowMessage({platform::WM_LBUTTONUP, 0, platform::MakeMouseLParam(x, y)});
    RunPasses(4);
  }
  void ClickRect(const LayoutRect& r) { ClickAt((r.left + r.right) / 2, (r.top + r.bottom) / 2); }
  void Type(const std::string& text) {
    for (char c : text) platform::PostWindowMessage({platform::WM_CHAR, static_cast<uint8_t>(c), 1});
    RunPasses(static_cast<int>(text.size()) + 1);
  }
};

}  // namespace kelvo_test
