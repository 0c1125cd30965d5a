/*
 * Exercises the parser for scripted input, in which a line holds a pass number, an event word and
 * its arguments, and becomes one ScriptEvent. Good lines are checked field by field and for their
 * order by pass; bad ones must name their line and leave the script empty. Loading from a path is
 * tested for its two failure messages, and the decimal parser for its limits.
 */
#include "platform/input/input_script.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/window/run_settings.h"
#include "platform/input/window_messages.h"

namespace {

using platform::InputScript;
using platform::ParseInputScript;
using platform::ScriptEvent;

// One script line and what it must parse to. Events without a key expect virtualKey 0.
struct GoodLine {
  const char* text;
  ScriptEvent::Kind kind;
  uint32_t pass;
  int virtualKey;
};

TEST(InputScript, ParsesEveryEventKind) {
  // A key may be a name, a single character or a decimal code. Thus "a" and "65" give the same
  // key, while "7" is the digit's character code 0x37 and not code 7. In "5 key up" the word
  // stands in the key's place, so it means the arrow key, and with no action after it the event is
  // a full press.
  const GoodLine lines[] = {
      {"3 key ESCAPE", ScriptEvent::Kind::KeyPress, 3, platform::VK_ESCAPE},
      {"4 key 65 down", ScriptEvent::Kind::KeyDown, 4, 65},
      {"4 key a up", ScriptEvent::Kind::KeyUp, 4, 'A'},
      {"5 key NUMPAD8 press", ScriptEvent::Kind::KeyPress, 5, 0x68},
      {"5 key up", ScriptEvent::Kind::KeyPress, 5, platform::VK_UP},
      {"6 key F12", ScriptEvent::Kind::KeyPress, 6, 0x7B},
      {"6 key 7", ScriptEvent::Kind::KeyPress, 6, '7'},
      {"6 key BACK", ScriptEvent::Kind::KeyPress, 6, platform::VK_BACK},
      {"7 capture", ScriptEvent::Kind::Capture, 7, 0},
      {"  8 quit   # done", ScriptEvent::Kind::Quit, 8, 0},
      {"9 move 10 -20", ScriptEvent::Kind::Move, 9, 0},
      {"9 click 320 240 right", ScriptEvent::Kind::Click, 9, 0},
      {"10 joy 0 65535 3 9000", ScriptEvent::Kind::Joystick, 10, 0},
      {"11 await ../host/ready  # the host", ScriptEvent::Kind::Await, 11, 0},
      {"12 follow ../host/ready", ScriptEvent::Kind::Follow, 12, 0},
  };
  for (const GoodLine& line : lines) {
    InputScript script;
    std::string error;
    ASSERT_TRUE(ParseInputScript(line.text, script, error)) << line.text << ": " << error;
    ASSERT_EQ(script.events.size(), 1u) << line.text;
    EXPECT_EQ(script.events[0].kind, line.kind) << line.text;
    EXPECT_EQ(script.events[0].pass, line.pass) << line.text;
    EXPECT_EQ(script.events[0].virtualKey, line.virtualKey) << line.text;
    // Only the two waiting events carry a path, and the comment after the await line must not end
    // up in it.
    const bool waits = line.kind == ScriptEvent::Kind::Await || line.kind == ScriptEvent::Kind::Follow;
    EXPECT_EQ(script.events[0].path, waits ? "../host/ready" : "") << line.text;
  }
}

TEST(InputScript, TextRunsToTheEndOfTheLineAndDecodesLatin1) {
  InputScript script;
  std::string error;
  // In a text event the # is an ordinary character and does not start a comment. The UTF-8 pair C3
  // A9 becomes the single Latin-1 byte E9, and the line ending is dropped.
  ASSERT_TRUE(ParseInputScript("2 text Hi #1 \xC3\xA9\r\n", script, error)) << error;
  ASSERT_EQ(script.events.size(), 1u);
  std::vector<uint8_t> expected = {'H', 'i', ' ', '#', '1', ' ', 0xE9};
  EXPECT_EQ(script.events[0].characters, expected);
}

TEST(InputScript, SkipsCommentsAndBlankLines) {
  InputScript script;
  std::string error;
  ASSERT_TRUE(ParseInputScript("# header\n\n2 click 1 2\n", script, error)) << error;
  ASSERT_EQ(script.events.size(), 1u);
  EXPECT_EQ(script.events[0].x, 1);
  EXPECT_EQ(script.events[0].y, 2);
  // A click that names no button is a left click.
  EXPECT_FALSE(script.events[0].rightButton);
}

// A line written after a later one (flight keys appended below the quit, say)
// is queued at its own pass, not held until the later line's pass; the lines
// of one pass keep the order of the file.
TEST(InputScript, QueuesEachLineAtItsOwnPassWhereverItStands) {
  InputScript script;
  std::string error;
  ASSERT_TRUE(ParseInputScript("900 text Q\n904 text Y\n494 key DOWN down\n500 key T\n494 key 0\n", script, error))
      << error;
  // Text events have no key and so expect 0, whereas '0' is the digit key with code 48. The two
  // lines of pass 494 must stay in file order, DOWN before 0, although both move ahead of the
  // lines written above them.
  const std::pair<uint32_t, int> expected[] = {
      {494, platform::VK_DOWN}, {494, '0'}, {500, 'T'}, {900, 0}, {904, 0}};
  ASSERT_EQ(script.events.size(), std::size(expected));
  for (size_t i = 0; i < std::size(expected); ++i) {
    EXPECT_EQ(script.events[i].pass, expected[i].first) << "event " << i;
    EXPECT_EQ(script.events[i].virtualKey, expected[i].second) << "event " << i;
  }
  EXPECT_EQ(script.events[3].characters, std::vector<uint8_t>{'Q'});
}

TEST(InputScript, BadLinesFailWithTheLineNumber) {
  using namespace std::string_view_literals;
  // The entries with an embedded NUL need the sv suffix: as plain literals they would be measured
  // up to the NUL, and the rest would never reach the parser.
  const std::string_view badLines[] = {
      "key A",                   // no pass
      "-1 key A",                // negative pass
      "99999999999 key A",       // pass too large
      "1 key NOSUCHKEY",
      "1 key 255",               // code out of range
      "1 key 5 sideways",
      "1 text",                  // no characters
      "1 text \xE2\x82\xAC",     // outside Latin-1
      "1 text \xC3",             // cut UTF-8
      "1 text a\0b"sv,           // NUL is no character
      "1\0junk quit"sv,          // nor part of a number
      "1 move 1",
      "1 move 1 40000",
      "1 click 1 2 middle",
      "1 joy 70000 0 0",
      "1 joy 0 0 0 36000",
      "1 capture now",
      "1 await",
      "1 await a b",
      "1 follow",
      "1 follow a b",
      "1 fly",
      "1 key F13",
      "1 key NUMPAD10",
  };
  for (std::string_view bad : badLines) {
    InputScript script;
    std::string error;
    // A valid first line makes the parser count lines to report 2, and gives it an event that it
    // must discard when the second line fails.
    std::string text = "1 quit\n" + std::string(bad) + "\n";
    EXPECT_FALSE(ParseInputScript(text, script, error)) << bad;
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test.
    EXPECT_EQ(error.rfind("line 2: ", 0), 0u) << bad << " -> " << error;
    EXPECT_TRUE(script.events.empty()) << bad;
  }
}

TEST(InputScript, AScriptThatCannotBeReadAsAFileIsRefused) {
  struct Case {
    const char* path;
    const char* message;
  };
  // The folder "." exists but holds no readable text, so it fails at a later step than a missing
  // file and has its own message.
  const Case cases[] = {{"/nonexistent/script.txt", "cannot open /nonexistent/script.txt"}, {".", "cannot read ."}};
  for (const Case& c : cases) {
    InputScript script;
    std::string error;
    EXPECT_FALSE(platform::LoadInputScript(c.path, script, error)) << c.path;
    EXPECT_EQ(error, c.message);
  }
}

}  // namespace

namespace {

// The limit is inclusive. One more than the largest 64-bit number must be refused, not wrap round
// to 0.
TEST(RunSettings, DecimalsAreCheckedAgainstTheirLimit) {
  EXPECT_EQ(platform::ParseDecimal("100", 100), 100u);
  EXPECT_FALSE(platform::ParseDecimal("101", 100));
  EXPECT_EQ(platform::ParseDecimal("18446744073709551615", UINT64_MAX), UINT64_MAX);
  EXPECT_FALSE(platform::ParseDecimal("18446744073709551616", UINT64_MAX));
  EXPECT_FALSE(platform::ParseDecimal("", 10));
  EXPECT_FALSE(platform::ParseDecimal("-1", 10));
  EXPECT_FALSE(platform::ParseDecimal("1x", 10));
}

}  // namespace
