/*
 * Draws test movies in memory and writes them to disk. A movie's index selects its file name and
 * sets its colours and tone, and the name decides whether it has sound. The list builder and the
 * disk writer share one per-movie builder, so they give the same content for the same index and
 * frame count.
 */
#include "tools/writers/stand_in_movies.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <numbers>

#include "core/data_set_files.h"
#include "platform/movie/movie_libraries.h"

namespace writers {
namespace {


}  // namespace

platform::MovieContent StandInMovie(int index, int frames, bool sound) {
  platform::MovieContent movie;
  for (uint32_t i = 0; i < 256; ++i) movie.palette.push_back((i * 0x010203u * uint32_t(index + 1)) & 0xFFFFFF);
  // Entry 1 is the bar's colour, so it is set after the ramp that would overwrite it.
  movie.palette[1] = 0xFFFFFF;
  const uint8_t backdrop = uint8_t(16 + index);
  for (int n = 0; n < frames; ++n) {
    std::vector<uint8_t> frame(size_t(movie.width) * movie.height, backdrop);
    // With 640 columns and 15 frames, frame 14 starts the bar at column 597; at higher frame
    // counts the clamp below keeps it inside its row.
    const int left = n * movie.width / std::max(frames, 1);
    for (int y = 200; y < 280; ++y) {
      for (int x = left; x < std::min(left + 40, movie.width); ++x) frame[size_t(y) * movie.width + x] = 1;
    }
    movie.frames.push_back(std::move(frame));
  }
  if (sound) {
    // One second of samples whatever the frame count; index 2 sounds at 380 Hz.
    for (int i = 0; i < 22050; ++i) {
      movie.sound.push_back(int16_t(6000 * std::sin(2 * std::numbers::pi * (300 + 40 * index) * i / 22050.0)));
    }
  }
  return movie;
}

NamedMovie StandInNamedMovie(int index, int frames) {
  const std::string name = data_set::kMovies[index];
  const bool sound = name.find("wsnd") != std::string::npos;
  return {name, StandInMovie(index, frames, sound)};
}

std::vector<NamedMovie> StandInMovies(int frames) {
  std::vector<NamedMovie> movies;
  for (int index = 0; index < kStandInMovieCount; ++index) movies.push_back(StandInNamedMovie(index, frames));
  return movies;
}

bool WriteStandInMovies(const std::filesystem::path& root, std::string& error, int frames) {
  std::error_code code;
  std::filesystem::create_directories(root / data_set::kDataFolder, code);
  const platform::MovieLibraries movieLibraries;  // loaded once for all the movies
  for (int index = 0; index < kStandInMovieCount; ++index) {
    const NamedMovie movie = StandInNamedMovie(index, frames);
    if (!platform::WriteMovieFile((root / data_set::kDataFolder / movie.name).string(), movie.content, error)) return false;
  }
  return true;
}

}  // namespace writers
