// FFmpeg's libraries are mapped only while a movie holds them, shared by
// every movie open at once, and a missing library is named in the error
// and leaves nothing loaded. Once the program is ending they stay for the
// exit (checked in a child process, whose libraries then stay mapped).

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

#include "platform/movie/movie_calls.h"
#include "platform/movie/movie_file.h"
#include "platform/movie/movie_libraries.h"
#include "tests/support/temp_folder.h"

namespace {

using namespace platform;

// Whether the process maps a file whose name holds this text.
bool Mapped(const std::string& library) {
  std::ifstream maps("/proc/self/maps");
  for (std::string line; std::getline(maps, line);) {
    if (line.find(library) != std::string::npos) return true;
  }
  return false;
}

// Not mapped, or kept mapped on purpose by a build that never unmaps them.
bool Released(const std::string& library) { return !MovieLibraries::UnmapsOnRelease() || !Mapped(library); }

MovieContent TwoFrames() {
  MovieContent content;
  content.width = 16;
  content.height = 8;
  content.palette = {0x000000, 0xFFFFFF};
  content.frames.assign(2, std::vector<uint8_t>(16 * 8, 1));
  return content;
}

TEST(MovieLibrariesTest, LoadedWhileAMovieIsOpenAndReleasedAfterTheLast) {
  kelvo_test::TempFolder folder;
  std::string error;
  ASSERT_FALSE(Mapped("libavcodec")) << "loaded before any movie";
  ASSERT_TRUE(WriteMovieFile("m.smk", TwoFrames(), error)) << error;
  EXPECT_TRUE(Released("libavcodec")) << "kept after writing a movie";

  std::unique_ptr<MovieFile> first = MovieFile::Open("m.smk");
  std::unique_ptr<MovieFile> second = MovieFile::Open("m.smk");
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_TRUE(Mapped("libavcodec"));
  first.reset();
  std::vector<uint16_t> pixels;
  EXPECT_TRUE(second->DecodeNextFrame(pixels)) << "the other movie still plays";
  EXPECT_EQ(pixels.front(), 0xFFFF);
  second.reset();
  EXPECT_TRUE(Released("libavcodec")) << "kept after the last movie";
  EXPECT_TRUE(Released("libavformat"));
}

TEST(MovieLibrariesTest, AMissingLibraryIsNamedAndNothingStaysLoaded) {
  std::vector<std::string> names = MovieLibraries::InstalledFileNames();
  names[2] = "libkelvo-missing-movies.so.1";  // in place of libavformat
  const MovieLibraries missing(names);
  EXPECT_FALSE(missing.Loaded());
  EXPECT_NE(missing.Error().find("libkelvo-missing-movies.so.1"), std::string::npos) << missing.Error();
  EXPECT_TRUE(Released("libavutil")) << "the libraries opened before the missing one stay loaded";
  EXPECT_TRUE(Released("libavcodec"));

  const MovieLibraries installed;
  EXPECT_TRUE(installed.Loaded()) << installed.Error() << ": a failed load spoils the next";
}

TEST(MovieLibrariesTest, AnEndingProgramKeepsThemForTheExit) {
  EXPECT_EXIT(
      {
        MovieLibraries::KeepUntilExit();
        if (Mapped("libavcodec")) std::exit(1);  // loaded by the call itself
        auto playing = std::make_unique<MovieLibraries>();
        if (!playing->Loaded()) std::exit(2);
        playing.reset();
        if (!Mapped("libavcodec")) std::exit(3);  // unloaded by the last release
        const MovieLibraries later;
        std::exit(later.Loaded() && later->avcodec_find_decoder ? 0 : 4);
      },
      testing::ExitedWithCode(0), "");
}

}  // namespace
