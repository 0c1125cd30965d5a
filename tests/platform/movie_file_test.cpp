// Movies written and read back through FFmpeg: size, frame count, frame
// time, pictures in order, the sound track; files that are not movies.

#include <gtest/gtest.h>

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

TEST(MovieFileTest, OneFrameWithoutSound) {
  kelvo_test::TempFolder folder;
  std::string error;
  ASSERT_TRUE(WriteMovieFile("one.smk", Content(1, false), error)) << error;
  std::unique_ptr<MovieFile> movie = MovieFile::Open("one.smk");
  ASSERT_NE(movie, nullptr);
  EXPECT_EQ(movie->FrameCount(), 1);
  EXPECT_TRUE(movie->SoundSamples().empty());
}

TEST(MovieFileTest, MissingAndGarbageFilesDoNotOpen) {
  kelvo_test::TempFolder folder;
  EXPECT_EQ(MovieFile::Open("none.smk"), nullptr);
  std::ofstream("garbage.smk") << "SMK2 this is not a movie at all";
  EXPECT_EQ(MovieFile::Open("garbage.smk"), nullptr);
}

}  // namespace
