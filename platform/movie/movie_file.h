#pragma once
// Movies through FFmpeg: a movie opens with its picture size, frame count
// (from the container, or counted) and frame time; frames decode in order
// into 565 pixels, and a sound track comes decoded whole as 16-bit mono
// samples at 22050 Hz for the mixer. FFmpeg's libraries are loaded while a
// movie is open or being written (movie_libraries.h).

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {

// How much of a movie is read before it is refused: a larger file, or one
// whose first pass (counting the frames, decoding the sound) or one frame's
// decoding takes longer, does not play.
struct MovieLimits {
  int64_t LargestBytes = int64_t(1) << 30;
  uint32_t LongestScanMs = 10000;
  uint32_t LongestFrameMs = 2000;
};

class MovieFile {
 public:
  // None when the file does not open or holds no decodable picture, or when
  // FFmpeg's libraries do not load. `failure` then says why when the
  // libraries did not load, or when the file is no regular file, is larger
  // than the limits allow or takes longer to read; it stays empty for a
  // missing file and one that holds no movie. Opening never waits for a
  // writer.
  static std::unique_ptr<MovieFile> Open(const std::string& gamePath, std::string* failure = nullptr,
                                         const MovieLimits& limits = {});
  ~MovieFile();
  MovieFile(const MovieFile&) = delete;
  MovieFile& operator=(const MovieFile&) = delete;

  int Width() const { return width_; }
  int Height() const { return height_; }
  int FrameCount() const { return frameCount_; }
  uint32_t FrameMs() const { return frameMs_; }
  // The next frame in file order, width x height pixels; false after the last.
  bool DecodeNextFrame(std::vector<uint16_t>& pixels);
  const std::vector<int16_t>& SoundSamples() const { return sound_; }

 private:
  struct Decoder;
  MovieFile() = default;
  std::unique_ptr<Decoder> decoder_;
  uint32_t longestFrameMs_ = 0;
  int width_ = 0, height_ = 0, frameCount_ = 0;
  uint32_t frameMs_ = 66;
  std::vector<int16_t> sound_;
};

// A movie of 8-bit palettised frames (each width x height indices into
// `palette`, 256 colours as 0xRRGGBB) at `fps`, with an optional sound track
// of 16-bit mono samples at 22050 Hz.
struct MovieContent {
  int width = 640, height = 480, fps = 15;
  std::vector<uint32_t> palette;
  std::vector<std::vector<uint8_t>> frames;
  std::vector<int16_t> sound;
};
bool WriteMovieFile(const std::string& path, const MovieContent& content, std::string& error);

}  // namespace platform
