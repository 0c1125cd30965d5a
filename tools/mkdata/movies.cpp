// The movies of the movie pages in the KelvoData folder.
//
// FFmpeg's libraries are loaded before the other threads start: mapping a
// hundred libraries is mostly the kernel's work on the page tables, which
// beside busy threads also waits for their processors to drop what they had
// cached of those tables. The hold taken then is let go once the movies are
// written, so the libraries are unloaded before the menu art, the next large
// step, needs the memory.

#include <optional>

#include "platform/movie/movie_libraries.h"
#include "tools/mkdata/dataset_step.h"
#include "tools/writers/stand_in_movies.h"

namespace {

std::optional<platform::MovieLibraries>& LoadedAhead() {
  static std::optional<platform::MovieLibraries> libraries;
  return libraries;
}

void LoadMovieLibraries() { LoadedAhead().emplace(); }

bool WriteMovies(const std::filesystem::path& root, std::string& error) {
  const bool written = writers::WriteStandInMovies(root, error);
  LoadedAhead().reset();
  return written;
}

}  // namespace

KELVO_LARGE_DATASET_STEP_WITH_BEFORE(8, "movies", WriteMovies, LoadMovieLibraries);
