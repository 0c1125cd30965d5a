// The movies of the movie pages in the KelvoData folder. FFmpeg's libraries
// are loaded once for all the movies and unloaded once they are written,
// before the menu art, the next large step, needs the memory.

#include "tools/mkdata/dataset_step.h"
#include "tools/writers/stand_in_movies.h"

namespace {

bool WriteMovies(const std::filesystem::path& root, std::string& error) {
  return writers::WriteStandInMovies(root, error);
}

}  // namespace

KELVO_LARGE_DATASET_STEP(8, "movies", WriteMovies);
