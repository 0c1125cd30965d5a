#include <gtest/gtest.h>
#include <png.h>

#include <sstream>
#include <string>
#include <vector>

#include "tests/support/temp_folder.h"
#include "tools/frame_probe/area.h"
#include "tools/frame_probe/colour_match.h"
#include "tools/frame_probe/hsl.h"
#include "tools/frame_probe/probe_command.h"

namespace {

using frame_probe::Rgb;

// The bounds of a fuzz and of a grey threshold, where the pixels just inside
// and just outside were found with ImageMagick: a fuzz is a share of
// 65536, the distance the root mean square of the 16-bit channels, the grey
// the Rec. 709 luma of the stored values, and a grey on the threshold is
// dark.
struct NearCase {
  Rgb pixel, colour;
  double fuzz;
  bool near;
};
TEST(FrameProbeColourMatch, NearWithinTheFuzzAsImageMagickReckonsIt) {
  const NearCase cases[] = {
      {{100, 0, 0}, {200, 0, 0}, 22.6408, false},
      {{100, 0, 0}, {200, 0, 0}, 22.6409, true},
      // Three channels 10 apart are as far as one channel 10 x sqrt(3).
      {{10, 10, 10}, {0, 0, 0}, 3.93, true},
      {{10, 10, 10}, {0, 0, 0}, 3.92, false},
      {{17, 0, 0}, {0, 0, 0}, 3.92, true},
      {{18, 0, 0}, {0, 0, 0}, 3.93, false},
      {{40, 52, 84}, {40, 52, 84}, 0, true},
      {{40, 52, 85}, {40, 52, 84}, 0, false},
  };
  for (const NearCase& c : cases) {
    EXPECT_EQ(frame_probe::IsNear(c.pixel, c.colour, c.fuzz), c.near)
        << int{c.pixel.r} << "," << int{c.pixel.g} << "," << int{c.pixel.b} << " at " << c.fuzz << "%";
  }
}

struct DarkCase {
  Rgb pixel;
  double percent;
  bool dark;
};
TEST(FrameProbeColourMatch, DarkByTheLumaOfTheStoredValues) {
  const DarkCase cases[] = {
      {{15, 15, 15}, 6, true},        {{16, 16, 16}, 6, false},
      {{38, 38, 38}, 15, true},       {{39, 39, 39}, 15, false},
      {{128, 128, 128}, 50.1953125, true},  // 32896 of 65536: on the threshold
      {{128, 128, 128}, 50.1953, false},
      {{255, 0, 0}, 21.27, true},     {{255, 0, 0}, 21.26, false},  // grey 13936
      {{0, 0, 255}, 7.22, true},      {{0, 0, 255}, 7.21, false},   // grey 4731
      {{100, 50, 200}, 28.023, true}, {{100, 50, 200}, 28.022, false},  // grey 18365
  };
  for (const DarkCase& c : cases) {
    EXPECT_EQ(frame_probe::IsDark(c.pixel, c.percent), c.dark)
        << int{c.pixel.r} << "," << int{c.pixel.g} << "," << int{c.pixel.b} << " at " << c.percent << "%";
  }
}

TEST(FrameProbeColourMatch, ColoursAreWrittenAsRgbOfThreeBytes) {
  EXPECT_EQ(frame_probe::ParseColour("rgb(150,170,250)"), (Rgb{150, 170, 250}));
  for (const char* wrong : {"rgb(256,0,0)", "rgb(1,2)", "rgb(1,2,3,4)", "rgb(-1,0,0)", "150,170,250", "rgb(1, 2, 3)",
                            "rgb(1,2,3"}) {
    EXPECT_FALSE(frame_probe::ParseColour(wrong)) << wrong;
  }
}

struct HslCase {
  Rgb pixel;
  double hue, saturation, lightness;
};
TEST(FrameProbeHsl, HueRunsRedGreenBlueAndBackToRed) {
  const HslCase cases[] = {
      {{255, 0, 0}, 0, 1, 0.5},
      {{0, 255, 0}, 1.0 / 3, 1, 0.5},
      {{0, 0, 255}, 2.0 / 3, 1, 0.5},
      {{255, 0, 51}, 1 - 0.2 / 6, 1, 0.5},  // past magenta, back towards red
      {{128, 128, 128}, 0, 0, 128 / 255.0},
      {{204, 153, 102}, 1.0 / 12, 0.5, 0.6},  // above half lightness
      {{51, 102, 76}, 0.4150, 1.0 / 3, 0.3},
  };
  for (const HslCase& c : cases) {
    const frame_probe::Hsl hsl = frame_probe::ToHsl(c.pixel);
    EXPECT_NEAR(hsl.hue, c.hue, 1e-3) << int{c.pixel.r} << "," << int{c.pixel.g} << "," << int{c.pixel.b};
    EXPECT_NEAR(hsl.saturation, c.saturation, 1e-9) << int{c.pixel.r} << "," << int{c.pixel.g} << "," << int{c.pixel.b};
    EXPECT_NEAR(hsl.lightness, c.lightness, 1e-9) << int{c.pixel.r} << "," << int{c.pixel.g} << "," << int{c.pixel.b};
  }
}

TEST(FrameProbeHsl, BoundsNameAPartAndASide) {
  const frame_probe::Hsl orange = frame_probe::ToHsl({255, 128, 0});
  EXPECT_TRUE(frame_probe::ParseHslBound("hue<0.11")->Holds(orange));
  EXPECT_FALSE(frame_probe::ParseHslBound("hue>0.11")->Holds(orange));
  EXPECT_TRUE(frame_probe::ParseHslBound("saturation>0.3")->Holds(orange));
  EXPECT_FALSE(frame_probe::ParseHslBound("lightness<0.5")->Holds(orange));
  // Saturation 42/140 is exactly 0.3: neither below nor above it.
  const frame_probe::Hsl onTheBound = frame_probe::ToHsl({49, 60, 91});
  EXPECT_FALSE(frame_probe::ParseHslBound("saturation<0.3")->Holds(onTheBound));
  EXPECT_FALSE(frame_probe::ParseHslBound("saturation>0.3")->Holds(onTheBound));
  for (const char* wrong : {"hue=0.1", "colour<0.1", "hue<", "hue<0.1x", "<0.1", "hue"}) {
    EXPECT_FALSE(frame_probe::ParseHslBound(wrong)) << wrong;
  }
}

TEST(FrameProbeArea, AreasAreWidthHeightAndCorner) {
  EXPECT_EQ(frame_probe::ParseArea("36x12+302+122"), (frame_probe::Area{302, 122, 36, 12}));
  for (const char* wrong : {"0x12+1+1", "36x0+1+1", "36x12+-1+0", "36x12-1-1", "36x12+1", "36x12", "36x12+1+1+",
                            "x12+1+1", "36x12+1+1 "}) {
    EXPECT_FALSE(frame_probe::ParseArea(wrong)) << wrong;
  }
}

// Writes an 8-bit RGB (or, with `alpha`, RGBA) PNG of the given rows.
void WritePng(const std::string& path, int width, const std::vector<Rgb>& pixels, bool alpha = false) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(width);
  image.height = static_cast<png_uint_32>(pixels.size() / width);
  image.format = alpha ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
  std::vector<uint8_t> bytes;
  for (const Rgb& p : pixels) {
    bytes.insert(bytes.end(), {p.r, p.g, p.b});
    if (alpha) bytes.push_back(255);
  }
  ASSERT_TRUE(png_image_write_to_file(&image, path.c_str(), 0, bytes.data(), 0, nullptr)) << image.message;
}

struct CommandCase {
  std::vector<std::string> words;
  int status;
  std::string out;  // standard output, or the start of standard error
};

class FrameProbeCommand : public ::testing::Test {
 protected:
  void SetUp() override {
    // 4x3: a row of the sky colour and grey, a row of dark pixels and red, and
    // a row of reds and a blue; the second frame differs in two pixels of
    // its right half.
    const Rgb sky{150, 170, 250}, nearSky{160, 175, 240}, grey{128, 128, 128}, ink{10, 10, 10}, red{220, 40, 20},
        blue{20, 40, 220};
    const std::vector<Rgb> frame{sky, nearSky, grey, grey, ink, ink, red, red, red, red, red, blue};
    WritePng("a.png", 4, frame);
    std::vector<Rgb> other = frame;
    other[3] = ink;
    other[11] = red;
    WritePng("b.png", 4, other);
    WritePng("alpha.png", 4, frame, true);
  }

  void Expect(const CommandCase& c) {
    std::ostringstream out, err;
    const int status = frame_probe::RunProbeCommand(c.words, out, err);
    std::string line;
    for (const std::string& word : c.words) line += word + " ";
    EXPECT_EQ(status, c.status) << line << err.str();
    if (c.status == 0) {
      EXPECT_EQ(out.str(), c.out) << line;
    } else {
      EXPECT_EQ(out.str(), "") << line;
      EXPECT_EQ(err.str().substr(0, c.out.size()), c.out) << line << err.str();
    }
  }

  kelvo_test::TempFolder folder_;
};

TEST_F(FrameProbeCommand, MeasuresAnAreaOfTheFrame) {
  const CommandCase cases[] = {
      {{"size", "a.png"}, 0, "4x3\n"},
      {{"pixel", "a.png", "3", "2"}, 0, "20,40,220\n"},
      {{"pixel", "a.png", "1", "0"}, 0, "160,175,240\n"},
      // The sky colour at 10 % takes its neighbour; at 3 % only itself.
      {{"colour-share", "a.png", "4x1+0+0", "rgb(150,170,250)", "10%"}, 0, "0.5\n"},
      {{"colour-share", "a.png", "4x1+0+0", "rgb(150,170,250)", "3%"}, 0, "0.25\n"},
      {{"colour-share", "a.png", "4x3+0+0", "rgb(220,40,20)", "0%"}, 0, "0.416667\n"},
      // An area over the right and bottom edges is cut there.
      {{"colour-share", "a.png", "10x10+2+1", "rgb(220,40,20)", "1%"}, 0, "0.75\n"},
      {{"near-pixels", "a.png", "3x2+1+1", "rgb(220,40,20)", "1%"}, 0, "1 0\n2 0\n0 1\n1 1\n"},
      {{"dark-share", "a.png", "4x2+0+0", "6%"}, 0, "0.25\n"},
      {{"dark-share", "a.png", "4x2+0+0", "60%"}, 0, "0.75\n"},
      {{"mean-saturation", "a.png", "2x1+2+0"}, 0, "0\n"},
      {{"mean-saturation", "a.png", "1x1+3+2"}, 0, "0.833333\n"},
      {{"hsl-share", "a.png", "4x3+0+0", "hue<0.11", "saturation>0.3", "lightness>0.1"}, 0, "0.416667\n"},
      // Black under the disc (1, 2) of radius 1: three reds of the bottom row
      // are gone; a disc of radius 0 takes one pixel, the blue, which as
      // black has the hue 0.
      {{"hsl-share", "a.png", "4x3+0+0", "--black-disc=1,2,1", "hue<0.11", "saturation>0.3"}, 0, "0.166667\n"},
      {{"hsl-share", "a.png", "4x3+0+0", "hue<0.11"}, 0, "0.75\n"},
      {{"hsl-share", "a.png", "4x3+0+0", "--black-disc=3,2,0", "hue<0.11"}, 0, "0.833333\n"},
      {{"differing", "a.png", "4x3+0+0", "b.png", "4x3+0+0"}, 0, "2\n"},
      {{"differing", "a.png", "2x3+0+0", "b.png", "2x3+0+0"}, 0, "0\n"},
      {{"differing", "a.png", "2x3+0+0", "b.png", "2x3+2+0"}, 0, "4\n"},
  };
  for (const CommandCase& c : cases) Expect(c);
}

TEST_F(FrameProbeCommand, RefusesWhatItCannotMeasure) {
  const CommandCase cases[] = {
      {{"size", "missing.png"}, 1, "kelvo-frame-probe: missing.png"},
      {{"size", "alpha.png"}, 1, "kelvo-frame-probe: alpha.png: not an 8-bit RGB picture"},
      {{"pixel", "a.png", "4", "0"}, 1, "kelvo-frame-probe: the pixel lies outside the frame"},
      {{"pixel", "a.png", "-1", "0"}, 1, "kelvo-frame-probe: not a column: -1"},
      {{"colour-share", "a.png", "2x2+4+0", "rgb(0,0,0)", "10%"}, 1,
       "kelvo-frame-probe: the area 2x2+4+0 lies outside the frame"},
      {{"colour-share", "a.png", "2x2+0+0", "black", "10%"}, 1, "kelvo-frame-probe: not a colour rgb(R,G,B): black"},
      {{"colour-share", "a.png", "2x2+0+0", "rgb(0,0,0)", "10"}, 1, "kelvo-frame-probe: not a fuzz N%: 10"},
      {{"colour-share", "a.png", "2x2+0+0", "rgb(0,0,0)", "101%"}, 1, "kelvo-frame-probe: not a fuzz N%: 101%"},
      {{"hsl-share", "a.png", "2x2+0+0", "--black-disc=1,2"}, 1, "kelvo-frame-probe: not a disc"},
      {{"hsl-share", "a.png", "2x2+0+0", "--black-disc=1,2,3"}, 1, "kelvo-frame-probe: no bound"},
      {{"differing", "a.png", "2x3+0+0", "b.png", "2x3+3+0"}, 1,
       "kelvo-frame-probe: the areas differ in size within their frames"},
      {{"measure", "a.png"}, 2, "usage: kelvo-frame-probe"},
      {{"size"}, 2, "usage: kelvo-frame-probe"},
      {{"pixel", "a.png", "1"}, 2, "usage: kelvo-frame-probe"},
      {{}, 2, "usage: kelvo-frame-probe"},
  };
  for (const CommandCase& c : cases) Expect(c);
}

}  // namespace
