// The movies of the movie pages in the KelvoData folder.

#include "tools/mkdata/dataset_step.h"
#include "tools/writers/stand_in_movies.h"

namespace {

bool WriteMovies(const std::filesystem::path& root, std::string& error) {
  return writers::WriteStandInMovies(root, error);
}

}  // namespace

KELVO_LARGE_DATASET_STEP(8, "movies", WriteMovies);
