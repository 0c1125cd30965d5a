#pragma once
// An area of a frame written WxH+X+Y (width, height, left, top in pixels).

#include <optional>
#include <string_view>

#include "tools/frame_probe/rgb_picture.h"

namespace frame_probe {

struct Area {
  int x = 0, y = 0, width = 0, height = 0;
  bool operator==(const Area&) const = default;
};

// The area that WxH+X+Y names, with a width and height of at least 1 and X
// and Y of at least 0; nullopt for anything else.
std::optional<Area> ParseArea(std::string_view text);

// The part of the area inside the picture (an area hanging over an edge is
// cut there, as ImageMagick's -crop cuts it); nullopt when none is.
std::optional<Area> ClipArea(const Area& area, const RgbPicture& picture);

}  // namespace frame_probe
