// Joystick 0 read through SDL, driven by SDL's virtual joysticks.

#include "platform/input/joystick.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

#include "platform/input/event_source.h"
#include "platform/input/input_script.h"

namespace {

// Owns one virtual SDL joystick for the length of a test. Get returns null if attaching or opening
// failed, so tests assert on it first. CloseJoystick is called on both ends so that the platform
// code does not carry a stick from one test into the next.
class VirtualStick {
 public:
  VirtualStick(int axes, int buttons, int hats) {
    SDL_InitSubSystem(SDL_INIT_JOYSTICK);
    // The result is a device index, negative on failure; the destructor detaches only an index
    // that was really given.
    index_ = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, axes, buttons, hats);
    stick_ = index_ >= 0 ? SDL_JoystickOpen(index_) : nullptr;
    platform::CloseJoystick();
  }
  ~VirtualStick() {
    // Teardown runs in reverse: the platform's stick and then this handle are closed before the
    // device is detached, and the subsystem goes last. SDL counts its subsystem starts, so this
    // quit balances the constructor's.
    platform::CloseJoystick();
    if (stick_) SDL_JoystickClose(stick_);
    if (index_ >= 0) SDL_JoystickDetachVirtual(index_);
    SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
  }
  SDL_Joystick* Get() const { return stick_; }

 private:
  int index_ = -1;
  SDL_Joystick* stick_ = nullptr;
};

TEST(Joystick, ScalesAxesAndHatToTheMultimediaRanges) {
  // The signed axis is shifted up by 32768, so -32768 becomes 0, rest becomes 32768 and 32767
  // becomes 65535.
  EXPECT_EQ(platform::ScaleJoystickAxis(-32768), 0u);
  EXPECT_EQ(platform::ScaleJoystickAxis(0), 32768u);
  EXPECT_EQ(platform::ScaleJoystickAxis(32767), 65535u);
  // Directions are hundredths of a degree clockwise from up, so each step of the hat adds 4500.
  // The centred hat gives 65535, since 0 already means up.
  const struct { uint8_t hat; uint32_t pov; } cases[] = {
      {SDL_HAT_CENTERED, 65535}, {SDL_HAT_UP, 0},        {SDL_HAT_RIGHTUP, 4500},  {SDL_HAT_RIGHT, 9000},
      {SDL_HAT_RIGHTDOWN, 13500}, {SDL_HAT_DOWN, 18000}, {SDL_HAT_LEFTDOWN, 22500}, {SDL_HAT_LEFT, 27000},
      {SDL_HAT_LEFTUP, 31500}};
  for (const auto& c : cases) EXPECT_EQ(platform::HatToPov(c.hat), c.pov) << int(c.hat);
}

TEST(Joystick, NoStickMeansNoCapsAndNoPosition) {
  platform::CloseJoystick();
  platform::JoystickCaps caps;
  platform::JoystickPosition position;
  EXPECT_FALSE(platform::GetJoystickCaps(caps));
  EXPECT_FALSE(platform::GetJoystickPosition(position));
}

TEST(Joystick, TwoAxisStickHasNeitherZNorR) {
  VirtualStick stick(2, 4, 1);
  ASSERT_NE(stick.Get(), nullptr) << SDL_GetError();
  platform::JoystickCaps caps;
  ASSERT_TRUE(platform::GetJoystickCaps(caps));
  // Z and R stand for a third and fourth axis, which this stick lacks; its single hat accounts for
  // the POV bit.
  EXPECT_EQ(caps.wCaps & (platform::kJoyCapsHasZ | platform::kJoyCapsHasR), 0u);
  EXPECT_NE(caps.wCaps & platform::kJoyCapsHasPov, 0u);
  EXPECT_EQ(caps.wNumButtons, 4u);

  // SDL passes on values set on a virtual stick at its next joystick update. The test runs none
  // itself, so reading the position has to bring them in.
  SDL_JoystickSetVirtualAxis(stick.Get(), 0, -32768);
  SDL_JoystickSetVirtualAxis(stick.Get(), 1, 32767);
  SDL_JoystickSetVirtualButton(stick.Get(), 0, 1);
  SDL_JoystickSetVirtualButton(stick.Get(), 3, 1);
  SDL_JoystickSetVirtualHat(stick.Get(), 0, SDL_HAT_LEFT);
  platform::JoystickPosition position;
  ASSERT_TRUE(platform::GetJoystickPosition(position));
  EXPECT_EQ(position.dwXpos, 0u);
  EXPECT_EQ(position.dwYpos, 65535u);
  // Button n is bit n, so buttons 0 and 3 give 1 + 8 = 9.
  EXPECT_EQ(position.dwButtons, 0x9u);
  EXPECT_EQ(position.dwPOV, 27000u);
}

TEST(Joystick, FourAxisStickHasThrottleAndRudder) {
  VirtualStick stick(4, 2, 0);
  ASSERT_NE(stick.Get(), nullptr) << SDL_GetError();
  platform::JoystickCaps caps;
  ASSERT_TRUE(platform::GetJoystickCaps(caps));
  // Compared as a whole, so a POV bit would fail here: this stick was made without a hat.
  EXPECT_EQ(caps.wCaps, platform::kJoyCapsHasZ | platform::kJoyCapsHasR);

  SDL_JoystickSetVirtualAxis(stick.Get(), 2, 0);
  SDL_JoystickSetVirtualAxis(stick.Get(), 3, -16384);
  platform::JoystickPosition position;
  ASSERT_TRUE(platform::GetJoystickPosition(position));
  EXPECT_EQ(position.dwZpos, 32768u);
  // Axis 3 at -16384 is shifted by 32768 to 16384. Without a hat the POV must read as centred, not
  // as 0, which would be up.
  EXPECT_EQ(position.dwRpos, 16384u);
  EXPECT_EQ(position.dwPOV, platform::kJoyPovCentred);
}

TEST(Joystick, AScriptedRunHasTheScriptsStick) {
  // The script lives in state shared by the whole process, so it is reset both before and after;
  // otherwise its stick would leak into other tests.
  platform::ResetEventSource();
  platform::InputScript script;
  std::string error;
  ASSERT_TRUE(platform::ParseInputScript("2 joy 100 200 5 9000\n", script, error)) << error;
  platform::SetInputScript(std::move(script));
  platform::JoystickCaps caps;
  platform::JoystickPosition position;
  ASSERT_TRUE(platform::GetJoystickCaps(caps));
  EXPECT_EQ(caps.wCaps, platform::kJoyCapsHasPov);
  ASSERT_TRUE(platform::GetJoystickPosition(position));
  // The script's stick exists from the start but rests at the centre until its first joy line
  // takes effect.
  EXPECT_EQ(position.dwXpos, platform::kJoyAxisCentre);
  EXPECT_EQ(position.dwPOV, platform::kJoyPovCentred);

  // The joy line belongs to pass 2, so two passes must begin before its values show.
  for (int pass = 0; pass < 2; ++pass) platform::BeginMainLoopPass();
  ASSERT_TRUE(platform::GetJoystickPosition(position));
  EXPECT_EQ(position.dwXpos, 100u);
  EXPECT_EQ(position.dwYpos, 200u);
  EXPECT_EQ(position.dwButtons, 5u);
  EXPECT_EQ(position.dwPOV, 9000u);
  platform::ResetEventSource();
}

}  // namespace
