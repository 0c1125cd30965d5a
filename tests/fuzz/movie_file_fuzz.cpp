// Opens arbitrary bytes as a movie and decodes its frames, as the movie step
// does, up to a bound.

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/movie/movie_file.h"
#include "tests/fuzz/scratch_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string path = WriteScratchFile("movie", ".smk", data, size);
  if (path.empty()) return 0;
  std::unique_ptr<platform::MovieFile> movie = platform::MovieFile::Open(path);
  std::vector<uint16_t> pixels;
  for (int frame = 0; movie && frame < 64 && movie->DecodeNextFrame(pixels); ++frame) {
  }
  movie.reset();
  std::remove(path.c_str());  // none is left behind
  return 0;
}
