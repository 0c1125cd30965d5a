// The input poller: key messages become control input, and joystick 0 is
// read once a frame while a flight wants it.

#include <SDL.h>
#include <gtest/gtest.h>

#include "core/control_messages.h"
#include "core/joystick_obj.h"
#include "core/raw_input_messages.h"
#include "platform/input/joystick.h"
#include "tests/core/core_fixture.h"

namespace {

using kelvo_test::CoreWorld;

// The defaulted comparison lets whole vectors of controls be checked at once, order included.
struct Control {
  int32_t id, value1, value2;
  bool operator==(const Control&) const = default;
};

// Messages are taken out of the listener's queue until one with class 0 marks it as empty, so each
// call returns only what has arrived since the last.
std::vector<Control> DrainControls(CProcessObj& listener) {
  std::vector<Control> got;
  for (ProcessMsg msg = listener.GetMsg(); msg.MsgClass; msg = listener.GetMsg()) {
    EXPECT_EQ(msg.MsgClass, CONTROL_MESSAGE_CLASS);
    got.push_back({msg.MsgId, msg.Value1, msg.Value2});
  }
  return got;
}

class JoystickObjTest : public ::testing::Test {
 protected:
  void SetUp() override { platform::CloseJoystick(); }
  // The order matters: the platform lets go of the stick first, then the test closes its own
  // handle, and only then is the device detached and SDL's subsystem released. An index_ of -1
  // means no stick was attached, and those steps are skipped.
  void TearDown() override {
    platform::CloseJoystick();
    if (stick_) SDL_JoystickClose(stick_);
    if (index_ >= 0) SDL_JoystickDetachVirtual(index_);
    if (index_ >= 0) SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
  }

  // Call this before making a CoreWorld, since a game settles whether a joystick is present when
  // it is constructed. The stick has 16 buttons and 1 hat. The result is null if it could not be
  // opened, which callers must check.
  SDL_Joystick* AttachStick(int axes) {
    SDL_InitSubSystem(SDL_INIT_JOYSTICK);
    index_ = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, axes, 16, 1);
    stick_ = SDL_JoystickOpen(index_);
    platform::CloseJoystick();
    return stick_;
  }

  int index_ = -1;
  SDL_Joystick* stick_ = nullptr;
};

TEST_F(JoystickObjTest, ForwardsKeysInOrderAndDropsMouseInput) {
  CoreWorld world;
  CJoystickObj poller(&world.game, world.executeList.get(), &world.postOffice, &world.gameHandle);
  // The mask makes the listener receive control messages, so it sees what the poller posts and not
  // the raw input posted below.
  kelvo_test::LoggingProcess listener(world, 40, CONTROL_MESSAGE_CLASS);
  // The shift state travels as a float and must arrive with the same bits, so the expected values
  // use shift.Bits() and not the number 1.
  const MessageValue shift = MessageValue::FromFloat(1.0f);
  world.postOffice.Post(RAW_INPUT_MESSAGE_CLASS, kRawKeyDown, MessageValue::FromInt(0x68));
  world.postOffice.Post(RAW_INPUT_MESSAGE_CLASS, kRawMouseMove, MessageValue::FromInt(0x00100020));
  world.postOffice.Post(RAW_INPUT_MESSAGE_CLASS, kRawChar, MessageValue::FromInt('A'), shift);
  world.postOffice.Post(RAW_INPUT_MESSAGE_CLASS, kRawKeyUp, MessageValue::FromInt(38), shift);
  world.postOffice.Post(RAW_INPUT_MESSAGE_CLASS, kRawLeftDown);
  ASSERT_EQ(poller.Execute(), 1);
  EXPECT_EQ(DrainControls(listener),
            (std::vector<Control>{{kControlKeyDown, 0x68, 0}, {kControlChar, 'A', shift.Bits()}, {kControlKeyUp, 38, shift.Bits()}}));
}

TEST_F(JoystickObjTest, WithoutAStickOnlyKeysAreForwarded) {
  CoreWorld world;
  // Presence is forced to 0 so that a real stick on the machine cannot change the result;
  // bJoystickEnabled alone must not cause a read.
  world.game.bJoystickPresent = 0;
  world.game.bJoystickEnabled = 1;
  CJoystickObj poller(&world.game, world.executeList.get(), &world.postOffice, &world.gameHandle);
  kelvo_test::LoggingProcess listener(world, 40, CONTROL_MESSAGE_CLASS);
  world.postOffice.Post(RAW_INPUT_MESSAGE_CLASS, kRawKeyDown, MessageValue::FromInt('K'));
  ASSERT_EQ(poller.Execute(), 1);
  EXPECT_EQ(DrainControls(listener), (std::vector<Control>{{kControlKeyDown, 'K', 0}}));
}

TEST_F(JoystickObjTest, TwoAxisStickPostsXYAndButtonsAfterTheKeys) {
  SDL_Joystick* stick = AttachStick(2);
  ASSERT_NE(stick, nullptr) << SDL_GetError();
  CoreWorld world;
  ASSERT_EQ(world.game.bJoystickPresent, 1);
  world.game.bJoystickEnabled = 1;
  CJoystickObj poller(&world.game, world.executeList.get(), &world.postOffice, &world.gameHandle);
  kelvo_test::LoggingProcess listener(world, 40, CONTROL_MESSAGE_CLASS);
  // SDL's range of -32768 to 32767 is shifted to 0 to 65535, so these two ends become 65535 and 0.
  SDL_JoystickSetVirtualAxis(stick, 0, 32767);
  SDL_JoystickSetVirtualAxis(stick, 1, -32768);
  SDL_JoystickSetVirtualButton(stick, 1, 1);
  SDL_JoystickSetVirtualHat(stick, 0, SDL_HAT_DOWN);
  world.postOffice.Post(RAW_INPUT_MESSAGE_CLASS, kRawKeyDown, MessageValue::FromInt('G'));
  ASSERT_EQ(poller.Execute(), 1);
  // The low 16 bits are the button mask, where button 1 sets 0x2. The high 16 bits are the hat's
  // angle in hundredths of a degree, so down is 18000.
  const int32_t buttonsAndHat = 0x2 | (18000 << 16);
  EXPECT_EQ(
      DrainControls(listener),
      (std::vector<Control>{
          {kControlKeyDown, 'G', 0}, {kControlX, 65535, 0}, {kControlY, 0, 0}, {kControlButtons, buttonsAndHat, 0}}));
}

TEST_F(JoystickObjTest, FourAxisStickAddsThrottleAndRudderAndIsQuietInTheMenus) {
  SDL_Joystick* stick = AttachStick(4);
  ASSERT_NE(stick, nullptr) << SDL_GetError();
  CoreWorld world;
  CJoystickObj poller(&world.game, world.executeList.get(), &world.postOffice, &world.gameHandle);
  kelvo_test::LoggingProcess listener(world, 40, CONTROL_MESSAGE_CLASS);
  // The stick is present but bJoystickEnabled is not set yet, so the poller succeeds and posts
  // nothing.
  ASSERT_EQ(poller.Execute(), 1);
  EXPECT_TRUE(DrainControls(listener).empty());

  world.game.bJoystickEnabled = 1;
  // Axis 2 arrives as the Z control and axis 3 as R: -32768 becomes 0, and a centred 0 becomes
  // 32768. X and Y were not set and are centred too.
  SDL_JoystickSetVirtualAxis(stick, 2, -32768);
  SDL_JoystickSetVirtualAxis(stick, 3, 0);
  ASSERT_EQ(poller.Execute(), 1);
  // A centred hat has no angle and is sent as 65535 in the high half. With no button down the
  // whole value is -65536 as an int32_t.
  const int32_t centred = 65535 << 16;
  EXPECT_EQ(DrainControls(listener), (std::vector<Control>{{kControlX, 32768, 0},
                                                           {kControlY, 32768, 0},
                                                           {kControlZ, 0, 0},
                                                           {kControlR, 32768, 0},
                                                           {kControlButtons, centred, 0}}));
}

}  // namespace
