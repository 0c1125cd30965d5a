#pragma once
// The page list built on a small world of core objects, with the globals set
// and a fixed millisecond clock, and a process that records the sound and
// stream requests the pages post.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "core/globals.h"
#include "core/page_ids.h"
#include "core/process_ids.h"
#include "menus/front_end_layout.h"
#include "menus/menu_page.h"
#include "menus/page_dispatch.h"
#include "menus/page_list.h"
#include "menus/page_switch.h"
#include "platform/clock.h"
#include "tests/core/core_fixture.h"
#include "tests/support/id_printing.h"
#include "tests/support/registered_pages.h"

namespace kelvo_test {

// A page position packed as the cursor and the hit test take it.
inline int32_t Packed(int x, int y) { return static_cast<int32_t>(static_cast<uint32_t>(y) << 16 | (x & 0xFFFF)); }

class MenuEngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetGlobals(&world_.postOffice, &world_.game, &world_.gameHandle, world_.executeList.get());
    platform::SetFixedClockStep(1);
    ResetPageSwitchState();
    BuildRegisteredPages(&world_.game);
    recorder_ = new LoggingProcess(world_, 30, SOUND_CUE_MESSAGE_CLASS | STOP_STREAMS_MESSAGE_CLASS);
  }
  void TearDown() override {
    delete world_.game.pPageList;
    world_.game.pPageList = nullptr;
    platform::SetFixedClockStep(0);
    SetGlobals(nullptr, nullptr, nullptr, nullptr);
  }

  void Advance(uint32_t ms) {
    for (uint32_t i = 0; i < ms; ++i) platform::AdvanceClockOnePass();
  }

  // Messages of one class the pages posted so far.
  std::vector<ProcessMsg> Posted(int32_t messageClass) {
    std::vector<ProcessMsg> found;
    for (const ProcessMsg& msg : recorder_->Inbox) {
      if (msg.MsgClass == messageClass) found.push_back(msg);
    }
    return found;
  }

  CoreWorld world_;
  LoggingProcess* recorder_ = nullptr;
};

// The built front-end pages clicked through the engine by their spots' names.
class FrontEndPageTest : public MenuEngineTest {
 protected:
  // Clicks the centre of the page's spot of that name.
  void ClickSpot(PageId pageId, const char* name) {
    const FrontEndLayout* layout = FindFrontEndLayout(pageId);
    for (const FrontEndSpot& spot : layout->Spots) {
      if (std::strcmp(spot.Name, name) != 0) continue;
      DispatchPageClick(FindPage(pageId),
                        Packed((spot.Rect.left + spot.Rect.right) / 2, (spot.Rect.top + spot.Rect.bottom) / 2),
                        &world_.game);
      return;
    }
    ADD_FAILURE() << "no spot " << name;
  }
  // Runs the confirm animation to its end; the page reached.
  PageId FinishConfirm(PageId pageId) {
    CMenuPage* page = FindPage(pageId);
    for (int ms = 0; ms < 2000 && page->bConfirmAnim; ms += 10) {
      CMenuPage::AnimateConfirm(page);
      Advance(10);
    }
    return Ck_pg_sw(pageId);
  }
};

}  // namespace kelvo_test
