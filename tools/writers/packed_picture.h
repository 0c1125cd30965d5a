#pragma once
// An 8-bit picture set aside with its pixels packed by runs: the menu art's
// drawn pictures wait for the archive this way at a small part of their size
// (they are mostly even fills), so that the data set's other large steps fit
// beside them in memory.
//
// A run of 2 to 129 equal bytes is kept as 128 + (length - 2) and the byte;
// 1 to 128 bytes that do not start such a run as (count - 1) and the bytes.

#include <cstdint>
#include <vector>

#include "tools/writers/bmp_writer.h"

namespace writers {

std::vector<uint8_t> PackRuns(const std::vector<uint8_t>& bytes);
// The bytes PackRuns packed.
std::vector<uint8_t> UnpackRuns(const std::vector<uint8_t>& packed);

struct PackedPicture {
  int width = 0;
  int height = 0;
  std::vector<BmpColor> palette;
  std::vector<uint8_t> packedPixels;
};

PackedPicture Pack(Bmp8Image&& image);
Bmp8Image Unpack(const PackedPicture& picture);

}  // namespace writers
