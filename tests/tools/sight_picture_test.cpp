// The screen player's reading of the horizon from a frame: a synthetic view
// of sky over ground, the horizon through the middle of the windscreen at a
// known bank, read back at every bank a turning fight reaches, the steep
// ones near the vertical included, and the sky's side of it told apart.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "tools/screen_player/sight_picture.h"

namespace {

using frame_probe::RgbPicture;
using screen_player::ReadSightPicture;
using screen_player::SightPicture;

constexpr int kWidth = 640, kHeight = 480;
constexpr double kCentreX = 320, kCentreY = 144;  // the middle of the view above the panel

// Sky above a horizon through the view's middle, tilted as a bank of
// `degrees` (left wing down positive) shows it, ground beyond it.
RgbPicture Horizon(double degrees) {
  RgbPicture picture;
  picture.png.width = kWidth;
  picture.png.height = kHeight;
  picture.png.rgb.resize(static_cast<size_t>(kWidth) * kHeight * 3);
  const double bank = degrees * M_PI / 180.0;
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const bool sky = (x - kCentreX) * std::sin(bank) - (y - kCentreY) * std::cos(bank) > 0;
      uint8_t* p = &picture.png.rgb[(static_cast<size_t>(y) * kWidth + x) * 3];
      p[0] = sky ? 90 : 96, p[1] = sky ? 140 : 112, p[2] = sky ? 235 : 64;
    }
  }
  return picture;
}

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

}  // namespace
