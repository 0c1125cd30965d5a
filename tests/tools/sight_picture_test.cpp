// The screen player's reading of a frame: a synthetic view of sky over
// ground, the horizon through the middle of the windscreen at a known bank,
// read back at every bank a turning fight reaches, the steep ones near the
// vertical included, and the sky's side of it told apart; the same with the
// canopy's bars and a panel box in the view; the sight's ring and the
// target marker's square told apart and found whole where they cross; how
// far a point stands above the tilted horizon; and a distant aircraft found
// whole, its wings broken by a lighter pixel, against the sky and against
// the haze below the horizon.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

#include "tests/tools/sight_frames.h"
#include "tools/screen_player/sight_picture.h"

namespace {

using frame_probe::RgbPicture;
using screen_player::FindAircraftNear;
using screen_player::ReadSightPicture;
using screen_player::ScreenPoint;
using screen_player::SightPicture;
using sight_frames::AddMarker;
using sight_frames::AddRing;
using sight_frames::Colour;
using sight_frames::kSky;
using sight_frames::Paint;

constexpr int kWidth = 640, kHeight = 480;
constexpr double kCentreX = 320, kCentreY = 144;  // the middle of the view above the panel

RgbPicture Horizon(double degrees) { return sight_frames::Horizon(kWidth, kHeight, degrees, kCentreX, kCentreY); }

// The canopy's two dark bars, 10 pixels wide, leaning in from the top of
// the view as in the propeller fighters, and the box the F-51's panel
// raises into the lower left of the view.
void AddCanopyAndPanelBox(RgbPicture& picture) {
  for (int y = 0; y < 288; ++y) {
    const int left = 185 - y / 8, right = 448 + y / 6;
    for (int x = 0; x < 10; ++x) {
      Paint(picture, left + x, y, 41, 48, 49);
      Paint(picture, right + x, y, 41, 48, 49);
    }
  }
  for (int y = 204; y < 288; ++y) {
    for (int x = 84; x < 215; ++x) Paint(picture, x, y, 24, 32, 24);
  }
}

// The marker's colours as frames show them: its orange and its dim red, at
// both ends of their shading by the haze.
constexpr Colour kMarkerColours[] = {sight_frames::kMarkerOrange, {255, 190, 66}, {255, 130, 57},
                                     {206, 93, 49}, {222, 101, 49}, {170, 70, 45}};

TEST(SightPictureTest, ReadsTheBankAndTheSkysSideFromLevelToPastTheVertical) {
  for (double bank : {0.0, 15.0, -30.0, 60.0, -72.0, 78.0, 85.0, 90.0, -90.0, 100.0, -95.0, 110.0, -110.0}) {
    SCOPED_TRACE("bank " + std::to_string(bank));
    const SightPicture sight = ReadSightPicture(Horizon(bank));
    ASSERT_TRUE(sight.bankDegrees.has_value());
    EXPECT_NEAR(*sight.bankDegrees, bank, 2.0);
    // Points 40 pixels either side of the horizon's middle, across it.
    const double b = bank * M_PI / 180.0;
    const int skyX = int(kCentreX + 40 * std::sin(b)), skyY = int(kCentreY - 40 * std::cos(b));
    const int groundX = int(kCentreX - 40 * std::sin(b)), groundY = int(kCentreY + 40 * std::cos(b));
    EXPECT_TRUE(sight.AboveHorizon(skyX, skyY, 2)) << "the sky's side";
    EXPECT_FALSE(sight.AboveHorizon(groundX, groundY, 2)) << "the ground's side";
  }
}

TEST(SightPictureTest, ReadsTheBankPastTheCanopyBarsAndThePanelBox) {
  // The bars cross every row near the view's edges and the box the rows
  // low in the view: neither may be read as the horizon, which tilted the
  // steep banks toward the vertical or back toward level.
  for (double bank : {0.0, 50.0, -50.0, 61.0, -61.0, 70.0, -70.0, 78.0, -78.0}) {
    SCOPED_TRACE("bank " + std::to_string(bank));
    RgbPicture picture = Horizon(bank);
    AddCanopyAndPanelBox(picture);
    const SightPicture sight = ReadSightPicture(picture);
    ASSERT_TRUE(sight.bankDegrees.has_value());
    EXPECT_NEAR(*sight.bankDegrees, bank, 3.0);
  }
}

TEST(SightPictureTest, TellsTheRingFromTheMarkerAndFindsTheMarkerWhole) {
  struct Case {
    const char* name;
    int markerX, markerY;
  };
  // Across the ring, the square's outline is cut in two and the ring's
  // touched by it; apart from it, the square stands above the ring in the
  // frame, where it is met first. The square is found in each of its
  // colours: one missed was taken for an aircraft as wide as itself.
  for (const Case& c : {Case{"cut by the ring", 339, 150}, Case{"overlapping the ring", 332, 140},
                        Case{"beside the ring", 380, 120}}) {
    for (const Colour& colour : kMarkerColours) {
      SCOPED_TRACE(std::string(c.name) + ", marker " + std::to_string(colour.r) + "," + std::to_string(colour.g) +
                   "," + std::to_string(colour.b));
      RgbPicture picture;
      picture.png.width = kWidth;
      picture.png.height = kHeight;
      picture.png.rgb.resize(static_cast<size_t>(kWidth) * kHeight * 3);
      for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) Paint(picture, x, y, kSky[0], kSky[1], kSky[2]);
      }
      AddMarker(picture, c.markerX, c.markerY, colour);
      AddRing(picture, 320, 150);
      const SightPicture sight = ReadSightPicture(picture);
      ASSERT_TRUE(sight.pipper.has_value());
      EXPECT_NEAR(sight.pipper->x, 320, 1.0);
      EXPECT_NEAR(sight.pipper->y, 150, 1.0);
      ASSERT_TRUE(sight.marker.has_value());
      EXPECT_NEAR(sight.marker->x, c.markerX + 0.5, 1.0);
      EXPECT_NEAR(sight.marker->y, c.markerY + 0.5, 1.0);
    }
  }
}

TEST(SightPictureTest, MeasuresHowFarAPointStandsAboveTheTiltedHorizon) {
  // Points 30 pixels from the horizon's middle, across it: to the sky's side
  // and to the ground's, at level, banked each way and past the vertical.
  for (double bank : {0.0, 30.0, -45.0, 100.0}) {
    SCOPED_TRACE("bank " + std::to_string(bank));
    const SightPicture sight = ReadSightPicture(Horizon(bank));
    const double b = bank * M_PI / 180.0;
    for (double across : {30.0, -30.0}) {
      const ScreenPoint point{kCentreX + across * std::sin(b), kCentreY - across * std::cos(b)};
      const std::optional<double> height = sight.HeightAboveHorizon(point);
      ASSERT_TRUE(height.has_value());
      EXPECT_NEAR(*height, across, 2.0);
    }
  }
  EXPECT_FALSE(SightPicture{}.HeightAboveHorizon({kCentreX, kCentreY}).has_value()) << "no horizon in view";
}

// A distant aircraft as the frames show one: a nearly black line of wings
// a pixel thick, broken in two by a lighter pixel of the fuselage, and a
// pixel of the tail above one wing.
void AddDistantAircraft(RgbPicture& picture, int left, int y, int span) {
  for (int x = left; x < left + span; ++x) {
    if (x != left + span / 2) Paint(picture, x, y, 24, 24, 24);
  }
  Paint(picture, left + 1, y - 1, 33, 28, 24);
}

TEST(SightPictureTest, FindsADistantAircraftWholeAgainstTheSkyAndTheHazeBelowTheHorizon) {
  struct Case {
    const char* name;
    int y;  // the horizon lies at kCentreY
  };
  for (const Case& c : {Case{"against the sky", 120}, Case{"against the haze below the horizon", 160}}) {
    SCOPED_TRACE(c.name);
    RgbPicture picture = Horizon(0.0);
    // The haze of a high flight's ground near the horizon: grey, no sky.
    for (int y = int(kCentreY) + 1; y < int(kCentreY) + 40; ++y) {
      for (int x = 250; x < 390; ++x) Paint(picture, x, y, 115, 130, 140);
    }
    AddDistantAircraft(picture, 310, c.y, 9);
    const SightPicture sight = ReadSightPicture(picture);
    const std::optional<screen_player::SeenAircraft> seen = FindAircraftNear(picture, sight, {316, double(c.y)}, 14);
    ASSERT_TRUE(seen.has_value());
    EXPECT_EQ(seen->width, 9) << "the wings broken by the fuselage's pixel are one aircraft";
    EXPECT_NEAR(seen->centre.x, 314, 1.0);
  }
  // The haze alone is no aircraft.
  RgbPicture haze = Horizon(0.0);
  for (int y = int(kCentreY) + 1; y < int(kCentreY) + 40; ++y) {
    for (int x = 250; x < 390; ++x) Paint(haze, x, y, 115, 130, 140);
  }
  EXPECT_FALSE(FindAircraftNear(haze, ReadSightPicture(haze), {316, 160}, 14).has_value());
}

}  // namespace
