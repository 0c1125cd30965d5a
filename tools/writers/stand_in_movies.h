#pragma once
// The stand-in movies of the KelvoData folder: the eleven movies the movie
// pages play, 640x480 with 8-bit colour and 15 frames at 15 a second, a bar
// sweeping across a backdrop of the movie's own colour; the aircraft scenes
// ("wsnd") carry a tone. Written through FFmpeg.

#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include "core/data_set_files.h"
#include "platform/movie/movie_file.h"

namespace writers {

inline constexpr int kStandInMovieFrames = 15;
inline constexpr int kStandInMovieCount = int(std::size(data_set::kMovies));

struct NamedMovie {
  std::string name;  // "intro.smk"
  platform::MovieContent content;
};

// Each movie has `frames` frames: 15 in the data set, fewer where a test
// wants the movies over quickly.
// Movie `index` (0 to kStandInMovieCount - 1), or all of them; the writer
// makes each when it writes it.
NamedMovie StandInNamedMovie(int index, int frames = kStandInMovieFrames);
std::vector<NamedMovie> StandInMovies(int frames = kStandInMovieFrames);
platform::MovieContent StandInMovie(int index, int frames, bool sound);
bool WriteStandInMovies(const std::filesystem::path& root, std::string& error, int frames = kStandInMovieFrames);

}  // namespace writers
