// The gun pilot's looks at the pace of a game in a window, where a look now
// and then comes a pass or two after its time: a target held steady against
// the horizon is left alone however the nose swings it across the screen,
// and the look after the blinking marker goes out keeps the target where it
// was.

#include "tools/screen_player/gun_pilot.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/window/show_pace.h"
#include "tests/tools/sight_frames.h"

namespace {

using frame_probe::RgbPicture;
using screen_player::GunPilot;
using screen_player::KeyEvent;
using screen_player::PersonPace;

constexpr int kWidth = 640, kHeight = 400;
constexpr int kPipperX = 320, kPipperY = 150;

// A level view with the sight's ring, the horizon at `horizonY`, and the
// marker at (kPipperX, markerY) when it shows.
RgbPicture View(int horizonY, std::optional<int> markerY) {
  RgbPicture picture = sight_frames::Horizon(kWidth, kHeight, 0.0, kPipperX, horizonY);
  if (markerY) sight_frames::AddMarker(picture, kPipperX, *markerY);
  sight_frames::AddRing(picture, kPipperX, kPipperY);
  return picture;
}

bool IsPitchKey(const KeyEvent& key) { return key.key == "UP" || key.key == "DOWN"; }

// How many passes after its time each look comes, in turn.
struct Lateness {
  const char* name;
  std::vector<uint32_t> passes;
};

const Lateness kLateness[] = {{"every look on time", {0}},
                              {"every other look two passes late", {0, 2}},
                              {"every third look one pass late", {0, 0, 1}}};

// The looks' passes: one a look's worth apart, each late as the table says.
std::vector<uint32_t> LookPasses(const PersonPace& pace, const Lateness& late, int looks) {
  std::vector<uint32_t> passes;
  for (int k = 0; k < looks; ++k) passes.push_back(100 + k * pace.lookEvery + late.passes[k % late.passes.size()]);
  return passes;
}

TEST(GunPilot, LeavesTheNoseAloneWhileTheTargetHoldsSteadyAgainstTheHorizon) {
  const PersonPace pace(platform::kShowPeriodMs);
  for (const Lateness& late : kLateness) {
    SCOPED_TRACE(late.name);
    GunPilot pilot(pace, true);
    // The nose swings the view: horizon and target move together, 3 pixels
    // down the screen a look's worth, the target 10 above the horizon.
    std::vector<std::string> pitchKeys;
    const std::vector<uint32_t> passes = LookPasses(pace, late, 12);
    for (uint32_t pass : passes) {
      const double looks = double(pass - passes.front()) / pace.lookEvery;
      const int horizonY = 148 + static_cast<int>(3 * looks);
      const std::vector<KeyEvent> keys = pilot.Look(pass, View(horizonY, horizonY - 10));
      // Once the sinking has been judged (a second of looks), no pitch key.
      if (pass - passes.front() < pace.PassesFor(1.5)) continue;
      for (const KeyEvent& key : keys) {
        if (IsPitchKey(key)) pitchKeys.push_back(std::to_string(pass) + ": " + key.key);
      }
    }
    EXPECT_TRUE(pitchKeys.empty()) << "first: " << (pitchKeys.empty() ? "" : pitchKeys.front());
  }
}

TEST(GunPilot, TheLookAfterTheMarkerBlinksOutKeepsTheTarget) {
  const PersonPace pace(platform::kShowPeriodMs);
  for (uint32_t late : {0u, 1u, 2u}) {
    SCOPED_TRACE("the look " + std::to_string(late) + " passes late");
    GunPilot pilot(pace, true);
    pilot.Look(100, View(160, 140));
    pilot.Look(100 + pace.lookEvery, View(160, 140));
    pilot.Look(100 + 2 * pace.lookEvery + late, View(160, std::nullopt));
    EXPECT_NE(pilot.LastSeen().find("marker - target 320,140"), std::string::npos) << pilot.LastSeen();
  }
}

}  // namespace
