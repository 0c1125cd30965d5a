// The menu cursor process: the mouse sampled at most every 0.02 s of frame
// time and reported only when it moved, clicks passed on in the order they
// came, and the input flowing without a cursor picture.

#include "menus/menu_cursor_obj.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/execute_list.h"
#include "core/game.h"
#include "core/post_office.h"
#include "core/process_ids.h"
#include "core/raw_input_messages.h"
#include "platform/input/event_source.h"
#include "platform/input/window_messages.h"

namespace {

int32_t Packed(int x, int y) { return y << 16 | x; }

// A process that posts raw window input and hears the control input.
class Wire : public CProcessObj {
 public:
  Wire(CGame* game, CExecuteList* list, CPostOffice* office, CGameHandle* handle)
      : CProcessObj(game, list, office, handle, 98, 0, CONTROL_MESSAGE_CLASS) {}
  // "id@x,y" of each control message heard, in order.
  std::vector<std::string> Heard() {
    std::vector<std::string> heard;
    for (ProcessMsg m = GetMsg(); m.MsgClass; m = GetMsg())
      heard.push_back(std::to_string(m.MsgId) + "@" + std::to_string(m.Value1 & 0xFFFF) + "," +
                      std::to_string(m.Value1 >> 16));
    return heard;
  }
};

class MenuCursorTest : public ::testing::Test {
 protected:
  MenuCursorTest() { platform::ResetEventSource(); }
  ~MenuCursorTest() override {
    delete cursor;
    platform::ResetEventSource();
  }

  // The mouse at a window position, as the main loop takes its message.
  static void MoveMouse(int x, int y) {
    platform::PostWindowMessage({platform::WM_MOUSEMOVE, 0, platform::MakeMouseLParam(x, y)});
    platform::WindowMessage taken;
    ASSERT_TRUE(platform::PeekWindowMessage(taken));
  }
  // One frame of the cursor at frame time t.
  void Frame(double t) {
    executeList.FrameTime = t;
    ASSERT_EQ(cursor->Execute(), 1);
  }

  CGame game;
  CExecuteList executeList;
  CPostOffice postOffice;
  CGameHandle gameHandle{&game};
  Wire wire{&game, &executeList, &postOffice, &gameHandle};
  // No display: the cursor picture cannot be loaded.
  CMenuCursorObj* cursor = new CMenuCursorObj(&game, &executeList, &postOffice, &gameHandle, nullptr);
};

TEST_F(MenuCursorTest, TheMouseIsSampledEvery20MillisecondsAndReportedOnlyWhenMoved) {
  const struct {
    double t;
    int x, y;
    std::vector<std::string> heard;
  } frames[] = {
      {1.000, 100, 50, {"5@100,50"}},
      {1.016, 120, 60, {}},  // 16 ms after the sample: not looked at
      {1.021, 120, 60, {"5@120,60"}},
      {1.042, 120, 60, {}},  // still: nothing
      {1.063, 120, 60, {}},
      {1.084, 900, -5, {"5@639,0"}},  // held inside the page
  };
  for (const auto& f : frames) {
    SCOPED_TRACE(f.t);
    MoveMouse(f.x, f.y);
    Frame(f.t);
    EXPECT_EQ(wire.Heard(), f.heard);
  }
}

TEST_F(MenuCursorTest, ClicksOfOneFrameArriveInOrderAtTheCursor) {
  MoveMouse(300, 200);
  Frame(1.0);
  wire.Heard();
  for (int32_t button : {kRawLeftDown, kRawRightDown, kRawLeftDown})
    wire.Post(RAW_INPUT_MESSAGE_CLASS, button);
  Frame(1.01);
  EXPECT_EQ(wire.Heard(), (std::vector<std::string>{"6@300,200", "7@300,200", "6@300,200"}))
      << "the mouse held still: clicks only";
}

TEST_F(MenuCursorTest, WithoutACursorPictureTheInputStillFlows) {
  EXPECT_EQ(cursor->pCursorSurface, nullptr);
  EXPECT_EQ(cursor->bFailed, 1);
  MoveMouse(10, 20);
  wire.Post(RAW_INPUT_MESSAGE_CLASS, kRawLeftDown);
  Frame(1.0);
  EXPECT_EQ(wire.Heard(), (std::vector<std::string>{"6@10,20", "5@10,20"}));
  EXPECT_EQ(cursor->LastReportedPos, Packed(10, 20));
}

}  // namespace
