#pragma once
// A recon photo's pixels: the grey of the lit ground (0 to 255) with the
// film's grain added (a whole number from 0 to 7, less 3.5), as one of the
// photo palette's greys. The photos of a target area share its lit ground,
// each with its own grain, so the ground keeps for each pixel its greys
// under all eight grains, packed in two bytes: the grey under grain 0, and a
// bit for each grain that raises the grey by one over the grain below. A
// grain step adds 215/255 of a palette step, so the grey never rises by two.

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>

namespace writers {

inline constexpr int kPhotoGreys = 216;
inline constexpr int kFilmGrains = 8;

// The palette grey (0 to kPhotoGreys - 1) of ground lit to `lit` under grain
// `grain`.
inline int PhotoGrey(double lit, int grain) {
  const double grey = lit + double(grain) - 3.5;
  return std::clamp(int(grey * (kPhotoGreys - 1) / 255.0), 0, kPhotoGreys - 1);
}

struct FilmGreys {
  uint8_t first = 0;
  uint8_t rises = 0;  // bit g: the grey under grain g + 1 is one above grain g's

  static FilmGreys Of(double lit) {
    FilmGreys greys{uint8_t(PhotoGrey(lit, 0)), 0};
    for (int grain = 1; grain < kFilmGrains; ++grain) {
      if (PhotoGrey(lit, grain) != PhotoGrey(lit, grain - 1)) greys.rises |= uint8_t(1u << (grain - 1));
    }
    return greys;
  }

  // PhotoGrey of the ground under `grain` (0 to 7): the grey under grain 0
  // and the rises below `grain`, counted from a table (the processors the
  // writer is built for count bits by a call).
  int At(int grain) const { return first + kBitCounts[rises & ((1u << grain) - 1u)]; }

 private:
  static constexpr auto kBitCounts = [] {
    std::array<uint8_t, 128> counts{};
    for (size_t bits = 0; bits < counts.size(); ++bits) counts[bits] = uint8_t(std::popcount(bits));
    return counts;
  }();
};

}  // namespace writers
