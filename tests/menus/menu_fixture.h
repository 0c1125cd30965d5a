#pragma once
// The page list built on a small world of core objects, with the globals set
// and a fixed millisecond clock, and a process that records the sound and
// stream requests the pages post.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "menus/menu_page.h"
#include "menus/page_list.h"
#include "menus/page_switch.h"
#include "core/globals.h"
#include "platform/clock.h"
#include "tests/core/core_fixture.h"

namespace kelvo_test {

// A page position packed as the cursor and the hit test take it.
inline int32_t Packed(int x, int y) { return static_cast<int32_t>(static_cast<uint32_t>(y) << 16 | (x & 0xFFFF)); }

class MenuEngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetGlobals(&world_.postOffice, &world_.game, &world_.gameHandle, world_.executeList.get());
    platform::SetFixedClockStep(1);
    ResetPageSwitchState();
    BuildMenuPages(&world_.game);
    recorder_ = new LoggingProcess(world_, 30, 0x4 | 0x400);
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

}  // namespace kelvo_test
