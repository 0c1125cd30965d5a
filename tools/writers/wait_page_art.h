#pragma once
// Stand-in art of the loading page shown while a flight is built: the wait
// pictures (640 x 400, a sky, the ground and an aircraft seen from the side)
// and the watch gauge (five clock faces, one per build stage, each filled a
// fifth further), as 8-bit palettised pictures.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace writers {

struct IndexedPicture {
  int width = 0;
  int height = 0;
  std::array<uint32_t, 256> palette{};  // 0xRRGGBB
  std::vector<uint8_t> pixels;          // top row first, one byte a pixel
};

// The archive names of the distinct wait pictures and of the watch gauge.
std::vector<std::string> WaitPictureNames();
extern const char* const kWatchPictureName;

// The watch faces: (left, top, right, bottom) of each stage in the gauge.
struct WatchRect {
  int left, top, right, bottom;
};
extern const std::array<WatchRect, 5> kWatchRects;

IndexedPicture MakeWaitPicture(int variant);
IndexedPicture MakeWatchGauge();

}  // namespace writers
