// Opens arbitrary bytes as a movie and decodes its frames, as the movie step
// does, up to a bound.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/movie/movie_file.h"
#include "tests/fuzz/scratch_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string path = WriteScratchFile("movie", ".smk", data, size);
  if (path.empty()) return 0;
  std::unique_ptr<platform::MovieFile> movie = platform::MovieFile::Open(path);
  if (!movie) return 0;
  std::vector<uint16_t> pixels;
  for (int frame = 0; frame < 64 && movie->DecodeNextFrame(pixels); ++frame) {
  }
  return 0;
}
