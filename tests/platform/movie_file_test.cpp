// Movies written and read back through FFmpeg: size, frame count, frame
// time, pictures in order, the sound track; files that are not movies.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "platform/movie/movie_file.h"
#include "tests/support/temp_folder.h"

namespace {

using namespace platform;

MovieContent Content(int frames, bool sound) {
  MovieContent content;
  content.width = 64;
  content.height = 48;
  content.fps = 10;
  content.palette = {0x000000, 0xFF0000, 0x00FF00, 0x0000FF};
  for (int n = 0; n < frames; ++n) content.frames.emplace_back(64 * 48, uint8_t(1 + n % 3));
  if (sound) content.sound.assign(22050, 1000);
  return content;
}

TEST(MovieFileTest, WrittenMoviesPlayBackFrameByFrame) {
  kelvo_test::TempFolder folder;
  std::string error;
  ASSERT_TRUE(WriteMovieFile("m.smk", Content(4, true), error)) << error;
  std::unique_ptr<MovieFile> movie = MovieFile::Open("M.SMK");
  ASSERT_NE(movie, nullptr);
  EXPECT_EQ(movie->Width(), 64);
  EXPECT_EQ(movie->Height(), 48);
  EXPECT_EQ(movie->FrameCount(), 4);
  EXPECT_EQ(movie->FrameMs(), 100u);
  const uint16_t expected[] = {0xF800, 0x07E0, 0x001F, 0xF800};  // red, green, blue, red in 565
  std::vector<uint16_t> pixels;
  for (uint16_t colour : expected) {
    ASSERT_TRUE(movie->DecodeNextFrame(pixels));
    EXPECT_EQ(pixels.front(), colour);
    EXPECT_EQ(pixels.back(), colour);
  }
  EXPECT_FALSE(movie->DecodeNextFrame(pixels)) << "after the last frame";
  EXPECT_NEAR(double(movie->SoundSamples().size()), 22050.0, 1100.0);
  EXPECT_EQ(movie->SoundSamples()[100], 1000);
}

uint16_t Rgb565(uint32_t rgb) {
  return uint16_t(((rgb >> 19) & 0x1F) << 11 | ((rgb >> 10) & 0x3F) << 5 | ((rgb >> 3) & 0x1F));
}

// Frames as the stand-in movies draw them, a bar sweeping over a backdrop,
// with a band of every palette colour in turn and lone pixels between: each
// pixel read back is the colour of the index written there. The palette
// holds the eight colours of full and empty channels, the ones the 565
// conversion keeps as they are, each index the colour of its low three bits;
// colours change only between squares of two by two pixels, which the
// conversion's shared colour samples keep apart.
TEST(MovieFileTest, EveryPixelOfEveryFrameReadsBackAsWritten) {
  kelvo_test::TempFolder folder;
  MovieContent content;
  content.width = 320;
  content.height = 96;
  for (uint32_t i = 0; i < 256; ++i) content.palette.push_back((i & 1 ? 0xFF0000 : 0) | (i & 2 ? 0xFF00 : 0) | (i & 4 ? 0xFF : 0));
  for (int n = 0; n < 6; ++n) {
    std::vector<uint8_t> frame(size_t(content.width) * content.height, uint8_t(16 + n));
    for (int y = 0; y < content.height; ++y) {
      for (int x = 0; x < content.width; ++x) {
        uint8_t& pixel = frame[size_t(y) * content.width + x];
        const int column = x / 2, row = y / 2;
        if (column >= n * 25 && column < n * 25 + 20) pixel = 1;
        else if (row < 4) pixel = uint8_t(column + n);
        else if ((column * 7 + row * 3 + n) % 31 == 0) pixel = uint8_t(column ^ row);
      }
    }
    content.frames.push_back(std::move(frame));
  }
  std::string error;
  ASSERT_TRUE(WriteMovieFile("bars.smk", content, error)) << error;
  std::unique_ptr<MovieFile> movie = MovieFile::Open("bars.smk");
  ASSERT_NE(movie, nullptr);
  std::vector<uint16_t> pixels;
  for (size_t n = 0; n < content.frames.size(); ++n) {
    ASSERT_TRUE(movie->DecodeNextFrame(pixels)) << "frame " << n;
    ASSERT_EQ(pixels.size(), content.frames[n].size());
    size_t wrong = 0;
    for (size_t i = 0; i < pixels.size(); ++i) wrong += pixels[i] != Rgb565(content.palette[content.frames[n][i]]);
    EXPECT_EQ(wrong, 0u) << "frame " << n;
  }
  EXPECT_FALSE(movie->DecodeNextFrame(pixels));
}

TEST(MovieFileTest, OneFrameWithoutSound) {
  kelvo_test::TempFolder folder;
  std::string error;
  ASSERT_TRUE(WriteMovieFile("one.smk", Content(1, false), error)) << error;
  std::unique_ptr<MovieFile> movie = MovieFile::Open("one.smk");
  ASSERT_NE(movie, nullptr);
  EXPECT_EQ(movie->FrameCount(), 1);
  EXPECT_TRUE(movie->SoundSamples().empty());
}

// The writer reads each frame where the content holds it: a frame shorter
// or longer than the picture is refused rather than read past its end.
TEST(MovieFileTest, AFrameOfAnotherSizeIsRefused) {
  kelvo_test::TempFolder folder;
  for (const int change : {-1, 1}) {
    MovieContent content = Content(3, false);
    content.frames[1].resize(content.frames[1].size() + change);
    std::string error;
    EXPECT_FALSE(WriteMovieFile("odd.smk", content, error)) << change;
    EXPECT_NE(error.find("frame 1 is not 64 by 48 pixels"), std::string::npos) << error;
  }
}

TEST(MovieFileTest, MissingAndGarbageFilesDoNotOpen) {
  kelvo_test::TempFolder folder;
  EXPECT_EQ(MovieFile::Open("none.smk"), nullptr);
  std::ofstream("garbage.smk") << "SMK2 this is not a movie at all";
  EXPECT_EQ(MovieFile::Open("garbage.smk"), nullptr);
}

// A named pipe, a folder or a device at a movie's name is refused at once,
// without waiting for a writer, and the refusal says why.
TEST(MovieFileTest, WhatIsNoRegularFileIsRefusedWithoutWaiting) {
  kelvo_test::TempFolder folder;
  ASSERT_EQ(::mkfifo("pipe.smk", 0644), 0);
  std::filesystem::create_directory("folder.smk");
  for (const char* path : {"pipe.smk", "folder.smk", "/dev/zero"}) {
    std::string failure;
    EXPECT_EQ(MovieFile::Open(path, &failure), nullptr) << path;
    EXPECT_EQ(failure, std::string(path) + " is not a regular file");
  }
}

// A movie grown past the largest size is refused before a byte of it is
// read; one under it whose first pass outlasts its time is refused when the
// time is up. Both files are sparse: a movie followed by a hole.
TEST(MovieFileTest, AMovieTooLargeOrTooSlowToReadIsRefused) {
  kelvo_test::TempFolder folder;
  std::string error;
  ASSERT_TRUE(WriteMovieFile("grown.smk", Content(4, true), error)) << error;
  const MovieLimits limits{.LargestBytes = int64_t(1) << 30, .LongestScanMs = 200, .LongestFrameMs = 200};
  ASSERT_NE(MovieFile::Open("grown.smk", nullptr, limits), nullptr) << "the movie itself opens";

  std::filesystem::resize_file("grown.smk", 3ull << 30);
  std::string failure;
  EXPECT_EQ(MovieFile::Open("grown.smk", &failure, limits), nullptr);
  EXPECT_EQ(failure, "grown.smk is larger than 1024 MB");

  std::filesystem::resize_file("grown.smk", (1ull << 30) - 1);
  EXPECT_EQ(MovieFile::Open("grown.smk", &failure, limits), nullptr);
  EXPECT_EQ(failure, "grown.smk takes more than 200 ms to read");
}

}  // namespace
