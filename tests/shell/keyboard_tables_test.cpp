// Key codes and characters as they reach the bus.

#include <gtest/gtest.h>

#include "shell/keypad_translation.h"

namespace {

TEST(KeypadTranslation, NumLockOffKeypadKeysPostTheirDigitCodes) {
  const struct { uint32_t code; uint32_t posted; } cases[] = {
      {12, 0x65}, {33, 0x69}, {34, 0x63}, {35, 0x61}, {36, 0x67},
      {37, 0x64}, {38, 0x68}, {39, 0x66}, {40, 0x62}, {45, 0x60},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(TranslateKeypadKey(c.code, false, false), c.posted) << c.code;
    EXPECT_EQ(TranslateKeypadKey(c.code, true, false), c.code) << "cursor block " << c.code;
    EXPECT_EQ(TranslateKeypadKey(c.code, false, true), c.code) << "Num Lock on " << c.code;
  }
  EXPECT_EQ(TranslateKeypadKey('A', false, false), uint32_t{'A'});
  EXPECT_EQ(TranslateKeypadKey(46, false, false), 46u);  // keypad Del stays
}

TEST(KeypadTranslation, ReleaseCarriesThePressCode) {
  KeyCodeMemory memory;
  // Keypad 8 with Num Lock off, and the arrow key of the cursor block.
  EXPECT_EQ(memory.Press(platform::VK_UP, false, false), 0x68u);
  EXPECT_EQ(memory.Press(platform::VK_UP, true, false), 38u);
  EXPECT_EQ(memory.Release(platform::VK_UP, true, false), 38u);
  EXPECT_EQ(memory.Release(platform::VK_UP, false, false), 0x68u);
  // Num Lock switched on while the key was held: the release still matches.
  EXPECT_EQ(memory.Press(platform::VK_HOME, false, false), 0x67u);
  EXPECT_EQ(memory.Release(platform::VK_HOME, false, true), 0x67u);
  // A release without its press (the press went elsewhere) is translated alone.
  EXPECT_EQ(memory.Release(platform::VK_DOWN, false, false), 0x62u);
  EXPECT_EQ(memory.Release(0x1234, false, false), 0x1234u);
}

TEST(CapsLock, LetterCaseFollowsShiftAloneWhileCapsLockIsOn) {
  const struct { uint32_t in; bool shift; bool caps; uint32_t out; } cases[] = {
      {'A', false, true, 'a'}, {'a', true, true, 'A'},  {'a', false, true, 'a'},
      {'A', false, false, 'A'}, {'a', true, false, 'a'}, {'1', true, true, '1'},
      {'[', false, true, '['}, {0xE9, true, true, 0xE9}, {0x80, false, true, 0x80},
      {0xFFFF, true, true, 0xFFFF}, {0x10000, false, true, 0x10000},
  };
  for (const auto& c : cases) EXPECT_EQ(UndoCapsLock(c.in, c.shift, c.caps), c.out) << c.in;
}

}  // namespace
