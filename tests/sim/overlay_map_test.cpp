/*
 * Checks the reading of the overlay map, a text in which a line starting with OVL_ announces a
 * message on the next line that runs up to '#'. The plain tests pass text through a string stream
 * to ReadOverlayMap and look at the filled table or the returned fault. The OverlayMapFileTest
 * cases write the text to disk with WriteMap and let CPlaneObject::InitOverlayMsgs read it, which
 * also covers its return value, its stderr line and its quit request. The file has to be in place
 * before InitOverlayMsgs runs, and quitCode has to be back at -1 before another attempt.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "core/quit_request.h"
#include "sim/plane/overlay_map.h"
#include "tests/sim/plane_fixture.h"
#include "tests/support/temp_folder.h"
#include "tools/writers/output_file.h"
#include "tools/writers/overlay_map_writer.h"

namespace {

// The table has a fixed size, so unused entries come back empty. Those at the end are dropped,
// while an empty one before a filled one stays and would show as a mismatch. The fault that
// ReadOverlayMap returns is ignored here, as several of the texts are incomplete on purpose.
std::vector<std::string> Entries(const std::string& text) {
  OverlayMessages messages = {};
  std::istringstream in(text);
  ReadOverlayMap(in, messages);
  std::vector<std::string> entries;
  for (const auto& entry : messages) entries.emplace_back(entry);
  while (!entries.empty() && entries.back().empty()) entries.pop_back();
  return entries;
}

using Strings = std::vector<std::string>;

TEST(OverlayMap, FillsEntriesInKeyOrderUpToTheHash) {
  struct Case {
    const char* what;
    std::string text;
    Strings entries;
  };
  const std::string fifty(50, 'x');
  std::string twentySix;
  // Keys 0 to 25 make 26, one more than the table takes, so "m25" must be missing from the result.
  for (int i = 0; i < 26; ++i) twentySix += "OVL_" + std::to_string(i) + "\nm" + std::to_string(i) + "#\n";
  Strings twentyFive;
  for (int i = 0; i < 25; ++i) twentyFive.push_back("m" + std::to_string(i));
  // OVL and VL_X lack the full OVL_ prefix, so they start no entry. The long message has 52
  // characters and keeps its first 50. A last key without a message line leaves its entry empty,
  // and Entries trims it.
  const std::vector<Case> cases = {
      {"five lines", "OVL_HOLD_ON\nHold on#\n; comment\nOVL_HOLD_OFF\nHold off# more text\n", {"Hold on", "Hold off"}},
      {"empty file", "", {}},
      {"comments only", "# nothing\n\nOVL\nVL_X\n", {}},
      {"line ends of two characters", "OVL_A\r\nAutopilot on#\r\nOVL_B\r\nOff#\r\n", {"Autopilot on", "Off"}},
      {"the message line is not a key", "OVL_A\nOVL_B#\nOVL_C\nthird#\n", {"OVL_B", "third"}},
      {"a message without '#' runs to the line's end", "OVL_A\nno hash\n", {"no hash"}},
      {"a message longer than 50 characters is cut", "OVL_A\n" + fifty + "yz#\n", {fifty}},
      {"a key line that ends the file", "OVL_A\nfirst#\nOVL_B", {"first"}},
      {"past 25 keys the rest is ignored", twentySix, twentyFive},
  };
  for (const Case& c : cases) EXPECT_EQ(Entries(c.text), c.entries) << c.what;
}

TEST(OverlayMap, TheStandInMapFillsEveryEntry) {
  const Strings entries = Entries(writers::WriteOverlayMap(writers::StandInOverlayMessages()));
  ASSERT_EQ(entries.size(), 25u);
  EXPECT_EQ(entries[kMsgAutopilotOn], "Autopilot on");
  EXPECT_EQ(entries[kMsgAltitudeHoldOff], "Altitude hold off");
  // The size check only proves that the last entry is filled, since Entries trims from the end;
  // this loop finds gaps further up.
  for (const std::string& entry : entries) EXPECT_FALSE(entry.empty());
  // A refused jump says so: it promises no jump.
  for (int32_t refusal = kMsgJumpOnGround; refusal <= kMsgJumpDamaged; ++refusal)
    EXPECT_EQ(entries[size_t(refusal)].rfind("No nav point jump", 0), 0u) << entries[size_t(refusal)];
}

// At namespace scope so that the handler's lambda can set it without a capture; -1 means that no
// quit was requested.
int quitCode = -1;

struct OverlayMapFileTest : kelvo_test::PlaneFixture {
  OverlayMapFileTest() {
    quitCode = -1;
    SetQuitRequestHandler([](int code) { quitCode = code; });
  }
  ~OverlayMapFileTest() override { SetQuitRequestHandler(nullptr); }
  // WriteMap writes below this folder while the plane opens a relative .\KelvoData path, so the
  // tests depend on that path resolving in here.
  kelvo_test::TempFolder folder;
};

// ASSERT_TRUE needs a function returning void and leaves only this function: after a failed write
// the calling test still runs on.
void WriteMap(const kelvo_test::TempFolder& folder, const std::string& text) {
  std::string error;
  ASSERT_TRUE(writers::WriteFileBytes(folder.Path() / "KelvoData" / "overlay_map.dat",
                                      std::vector<uint8_t>(text.begin(), text.end()), error));
}

TEST_F(OverlayMapFileTest, ThePlaneReadsTheMapFromTheDataFolder) {
  WriteMap(folder, writers::WriteOverlayMap(writers::StandInOverlayMessages()));
  CPlaneObject* plane = MakePlane();
  EXPECT_EQ(plane->InitOverlayMsgs(), 1);
  EXPECT_STREQ(plane->OverlayMsgs[kMsgAutopilotOn], "Autopilot on");
  EXPECT_EQ(quitCode, -1);
}

// What the reading says of a damaged map: too few messages for the
// cockpit, a message without its '#', a key that ends the file.
TEST(OverlayMap, ADamagedMapIsToldApartFromAWholeOne) {
  std::string twenty;
  // Keys 0 to 19 give exactly the number of messages the cockpit shows, so whatever is appended to
  // this text can only fail for its own form, not for the count.
  for (int i = 0; i < kNumShownOverlayMsgs; ++i) twenty += "OVL_" + std::to_string(i) + "\nm" + std::to_string(i) + "#\n";
  const std::string whole = writers::WriteOverlayMap(writers::StandInOverlayMessages());
  const struct {
    const char* what;
    std::string text, fault;
  } cases[] = {
      {"the stand-in map", whole, ""},
      {"the shown messages and no more", twenty, ""},
      {"empty", "", "it holds 0 of the 20 messages the cockpit shows"},
      {"one message short", twenty.substr(0, twenty.rfind("OVL_")), "it holds 19 of the 20 messages the cockpit shows"},
      {"cut after a key", twenty + "OVL_20", "it ends after the key of message 21"},
      {"cut inside a message", twenty + "OVL_20\nhalf a mess", "message 21 has no '#'"},
      {"random bytes", std::string("\x8f\x01OVL\xff\n\x13#\x00zz", 12), "it holds 0 of the 20 messages the cockpit shows"},
  };
  for (const auto& c : cases) {
    OverlayMessages messages = {};
    std::istringstream in(c.text);
    EXPECT_EQ(ReadOverlayMap(in, messages), c.fault) << c.what;
  }
}

TEST_F(OverlayMapFileTest, ADamagedMapIsNamedAndEndsTheProgramAsAMissingOne) {
  const std::string whole = writers::WriteOverlayMap(writers::StandInOverlayMessages());
  for (const std::string& damaged : {std::string(), whole.substr(0, whole.size() / 2)}) {
    SCOPED_TRACE(damaged.size());
    // The first pass leaves 1 here, which would let the second pass succeed without a new quit
    // request.
    quitCode = -1;
    WriteMap(folder, damaged);
    CPlaneObject* plane = MakePlane();
    testing::internal::CaptureStderr();
    EXPECT_EQ(plane->InitOverlayMsgs(), 0);
    // The search stops at the dash because the fault text after it differs between the empty map
    // and the half one.
    EXPECT_NE(testing::internal::GetCapturedStderr().find(
                  "CPlaneObject::InitOverlayMsgs Damaged overlay map file:.\\KelvoData\\overlay_map.dat - "),
              std::string::npos);
    EXPECT_EQ(quitCode, 1);
  }
}

TEST_F(OverlayMapFileTest, AMissingMapIsReportedAndEndsTheProgramWithCodeOne) {
  CPlaneObject* plane = MakePlane();
  testing::internal::CaptureStderr();
  EXPECT_EQ(plane->InitOverlayMsgs(), 0);
  EXPECT_NE(testing::internal::GetCapturedStderr().find(
                "CPlaneObject::InitOverlayMsgs Error opening overlay map file:.\\KelvoData\\overlay_map.dat "),
            std::string::npos);
  EXPECT_EQ(quitCode, 1);
}

}  // namespace
