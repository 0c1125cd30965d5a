// The screen player's reading of the runway ahead from a frame: a synthetic
// view of a 250 ft wide, 2,900 ft long runway on flat ground, seen from a
// known height straight along its centre line, read back from the glide
// down to the flare, where a taxiway joins it, the canopy's frame cuts its
// wide rows, a shadow lies across an edge and its near end slants across
// the view.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "tools/screen_player/runway_picture.h"

namespace {

using frame_probe::RgbPicture;
using screen_player::ReadRunway;
using screen_player::RunwayPicture;
using screen_player::SightPicture;

constexpr int kWidth = 640, kHeight = 400;
constexpr double kCentreX = 320;
constexpr double kTrueHorizonRow = 90;
constexpr double kPixelsPerRadian = 10.8 * 180 / M_PI;
constexpr double kRunwayWidth = 250, kRunwayLength = 2900;

struct View {
  double heightFeet;
  double nearEndFeet;          // ahead to the runway's near end
  bool canopyFrame = false;    // dark bars 120 pixels either side of the middle
  bool shadow = false;         // a dark blot over the left edge, some rows up from the near end
  double nearEndSlant = 0;     // rows the near end drops for each pixel to the left
  bool taxiway = false;        // a strip of grey joining the right edge a few rows below the far end
};

void Put(RgbPicture& picture, int x, int y, uint8_t r, uint8_t g, uint8_t b) {
  uint8_t* p = &picture.png.rgb[(static_cast<size_t>(y) * kWidth + x) * 3];
  p[0] = r, p[1] = g, p[2] = b;
}

// Sky, the ground's green and the runway's grey below the true horizon.
RgbPicture Frame(const View& view) {
  RgbPicture picture;
  picture.png.width = kWidth;
  picture.png.height = kHeight;
  picture.png.rgb.resize(static_cast<size_t>(kWidth) * kHeight * 3);
  const double farRow = kTrueHorizonRow + view.heightFeet * kPixelsPerRadian / (view.nearEndFeet + kRunwayLength);
  const double nearRow = kTrueHorizonRow + view.heightFeet * kPixelsPerRadian / view.nearEndFeet;
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      if (y <= kTrueHorizonRow) {
        Put(picture, x, y, 90, 140, 235);
        continue;
      }
      const double halfWidth = kRunwayWidth / 2 * (y - kTrueHorizonRow) / view.heightFeet;
      const double nearEdge = nearRow + view.nearEndSlant * (kCentreX - x);
      const bool taxiway = view.taxiway && y >= farRow + 3 && y <= farRow + 6 && x > kCentreX &&
                           x <= kCentreX + halfWidth + 40;
      const bool runway = y >= farRow && y <= nearEdge && (std::abs(x - kCentreX) <= halfWidth || taxiway);
      const bool bar = view.canopyFrame && std::abs(std::abs(x - kCentreX) - 124) <= 4;
      const bool shadow = view.shadow && std::abs(y - (nearRow - 8)) <= 2 &&
                          std::abs(x - (kCentreX - halfWidth)) <= 6;
      if (bar || shadow) {
        Put(picture, x, y, 41, 48, 49);
      } else if (runway) {
        Put(picture, x, y, 90, 89, 90);
      } else {
        Put(picture, x, y, 99, 146, 57);
      }
    }
  }
  return picture;
}

// The sight's reading of a level horizon: the hills' edge a little above
// the true horizon.
SightPicture LevelHorizon() {
  SightPicture sight;
  sight.bankDegrees = 0;
  sight.horizonY = kTrueHorizonRow - 10;
  sight.horizonPoint = screen_player::ScreenPoint{kCentreX, kTrueHorizonRow - 10};
  return sight;
}

TEST(RunwayPictureTest, ReadsTheHeightTheTrueHorizonAndTheNearEndFromTheGlideToTheFlare) {
  const View views[] = {
      {300, 5700},                                  // the glide, the runway small and far
      {120, 2300},                                  // the glide, nearer
      {120, 2300, false, false, 0, true},           // a taxiway joining it
      {60, 1100, true},                             // the canopy's frame cuts its lowest rows
      {40, 700, true, true},                        // a shadow over an edge as well
      {35, 600, true, false, 0.04},                 // the near end slanting across the view
      {25, 450, true, true, -0.04},                 // the flare, the other slant
  };
  for (const View& view : views) {
    SCOPED_TRACE("height " + std::to_string(view.heightFeet) + " ft, near end " +
                 std::to_string(view.nearEndFeet) + " ft ahead");
    const std::optional<RunwayPicture> runway = ReadRunway(Frame(view), LevelHorizon(), kCentreX, kRunwayWidth);
    ASSERT_TRUE(runway.has_value());
    EXPECT_NEAR(runway->heightFeet, view.heightFeet, 0.08 * view.heightFeet);
    EXPECT_NEAR(runway->horizonRow, kTrueHorizonRow, 2.0);
    // The near end's row in the middle, give or take its slant.
    const double nearRow = kTrueHorizonRow + view.heightFeet * kPixelsPerRadian / view.nearEndFeet;
    const double halfWidth = kRunwayWidth / 2 * (nearRow - kTrueHorizonRow) / view.heightFeet;
    EXPECT_NEAR(runway->nearEnd.y, nearRow, 2.0 + std::abs(view.nearEndSlant) * halfWidth);
    EXPECT_NEAR(runway->nearEnd.x, kCentreX, 3.0);
    EXPECT_TRUE(runway->nearEndInView);
  }
}

}  // namespace
