#pragma once
// An archive source that paints an 8-bit picture and encodes it when the
// archive writer reaches its name.

#include <functional>
#include <string>
#include <utility>

#include "tools/writers/archive_writer.h"
#include "tools/writers/bmp_writer.h"

namespace writers {

inline ArchiveSource PictureSource(std::string name, std::function<Bmp8Image()> paint) {
  return {std::move(name), [paint = std::move(paint)] { return EncodeBmp8(paint()); }};
}

}  // namespace writers
