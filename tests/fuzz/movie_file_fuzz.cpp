// Opens arbitrary bytes as a movie and decodes its frames, as the movie step
// does, up to a bound.

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/movie/movie_file.h"

namespace {

std::string ScratchPath() { return "/tmp/kelvo-fuzz-movie-" + std::to_string(getpid()) + ".smk"; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::string path = ScratchPath();
  FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return 0;
  std::fwrite(data, 1, size, file);
  std::fclose(file);
  std::unique_ptr<platform::MovieFile> movie = platform::MovieFile::Open(path);
  if (!movie) return 0;
  std::vector<uint16_t> pixels;
  for (int frame = 0; frame < 64 && movie->DecodeNextFrame(pixels); ++frame) {
  }
  return 0;
}
