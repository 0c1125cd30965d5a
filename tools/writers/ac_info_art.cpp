#include "tools/writers/ac_info_art.h"

#include <algorithm>
#include <string>

#include "menus/ac_info/ac_info_layout.h"
#include "tools/writers/bmp_writer.h"
#include "tools/writers/menu_paint.h"
#include "tools/writers/picture_source.h"

namespace writers {

namespace {

constexpr int kWidth = 640;
constexpr int kLabelHeight = 12;

// The knob positions' words, in spot order.
constexpr const char* kPitchLabels[5] = {"+90", "+45", "0", "-45", "-90"};
constexpr const char* kDistanceLabels[5] = {"0", "-10", "-20", "-30", "-40"};
constexpr const char* kHeadingLabels[8] = {"0", "45", "90", "135", "180", "225", "270", "315"};

void PaintPage(Bmp8Image& image) {
  PaintGradient(image);
  // Between the picture and the text on the right: the prompts print over
  // the top.
  WriteCentred(image, 228, 640, 276, 28, "Aircraft information", kMenuTitle);
  const LayoutRect w = kACInfoWindow;
  OutlineRect(image, {w.left - 2, w.top - 2, w.right + 2, w.bottom + 2}, kMenuWhite);
  OutlineRect(image, {w.left - 1, w.top - 1, w.right + 1, w.bottom + 1}, kMenuWhite);
  FillRect(image, w, kMenuSeeThrough);
  const auto spots = ACInfoSpots();
  WriteLabel(image, 10, 76, 256, kLabelHeight, "pitch");
  WriteLabel(image, 90, 160, 256, kLabelHeight, "heading");
  WriteLabel(image, 174, 240, 256, kLabelHeight, "distance");
  for (size_t i = 18; i < spots.size(); ++i) {
    const PolygonSpot& spot = spots[i];
    OutlineRect(image, {spot.Points[0].x, spot.Points[0].y, spot.Points[2].x + 1, spot.Points[2].y + 1}, kMenuDivider);
  }
}

// A knob's frame: every position's word where its spot points, the
// frame's own lit.
void PaintKnobFrame(Bmp8Image& image, const LayoutRect& cell, const PlacedItem& item, int firstSpot,
                    const char* const* labels, int frame) {
  FillRect(image, cell, kMenuButton);
  OutlineRect(image, cell, kMenuWhite);
  const auto spots = ACInfoSpots();
  for (int k = 0; k < item.NumFrames; ++k) {
    const PolygonSpot& spot = spots[size_t(firstSpot + k)];
    const int x = (spot.Points[1].x + spot.Points[2].x) / 2 - item.At.x + cell.left;
    const int y = (spot.Points[1].y + spot.Points[2].y) / 2 - item.At.y + cell.top;
    const LayoutRect mark{std::max(x - 12, cell.left + 1), std::max(y - 6, cell.top + 1),
                          std::min(x + 12, cell.right - 1), std::min(y + 6, cell.bottom - 1)};
    if (k == frame) FillRect(image, mark, kMenuButtonLit);
    WriteLabel(image, mark.left, mark.right, mark.top, kLabelHeight, labels[k]);
  }
}

bool PaintKnob(Bmp8Image& image, const LayoutRect& cell, const PlacedItem& item, int frame) {
  const std::string name = item.Name;
  if (name == "pitch knob") PaintKnobFrame(image, cell, item, 0, kPitchLabels, frame);
  else if (name == "distance knob") PaintKnobFrame(image, cell, item, 5, kDistanceLabels, frame);
  else if (name == "heading knob") PaintKnobFrame(image, cell, item, 10, kHeadingLabels, frame);
  else return false;
  return true;
}

std::string FrameLabel(const PlacedItem& item, int frame) {
  const std::string name = item.Name;
  if (name == "reset button") return "reset";
  if (name == "auto button") return "auto";
  if (name == "confirm") return "OK";
  if (name == "ac prev") return "<";
  if (name == "ac next") return ">";
  if (name == "ac list") return "list";
  return name;
}

void PaintFrames(Bmp8Image& image) {
  const auto items = ACInfoItems();
  for (int i = 0; i < int(items.size()); ++i) {
    const PlacedItem& item = items[size_t(i)];
    for (int frame = 0; frame < item.NumFrames; ++frame) {
      const PlacedFrame placed = ACInfoFrame(i, frame);
      if (placed.Surface != 0 || PaintKnob(image, placed.Rect, item, frame)) continue;
      PaintFrameCell(image, placed.Rect, FrameLabel(item, frame).c_str(), frame > 0);
    }
  }
}

Bmp8Image MakeAircraftSurface(const char* name) {
  Bmp8Image image = BlankMenuPicture(kACInfoSurfaceWidth, kACInfoSurfaceHeight, kMenuBlack);
  const LayoutRect text = kACInfoTextRect;
  FillRect(image, {text.left, text.top, text.right + 1, text.bottom + 1}, kMenuPaper);
  WriteCentred(image, text.left, text.right, 20, 28, name, kMenuOutline);
  WriteCentred(image, text.left, text.right, 70, 16, "crew, engines, guns and speed", kMenuDivider);
  const LayoutRect picture = kACInfoPictureRect;
  FillRect(image, {picture.left, picture.top, picture.right + 1, picture.bottom + 1}, kMenuButton);
  OutlineRect(image, {picture.left, picture.top, picture.right + 1, picture.bottom + 1}, kMenuWhite);
  WriteCentred(image, picture.left, picture.right, (picture.top + picture.bottom) / 2 - 24, 48, name, kMenuWhite);
  return image;
}

}  // namespace

std::vector<ArchiveSource> ACInfoArtSources() {
  std::vector<ArchiveSource> sources{PictureSource(kACInfoArt, [] {
    Bmp8Image page = BlankMenuPicture(kWidth, kACInfoArtHeight, kMenuBlack);
    PaintPage(page);
    PaintFrames(page);
    return page;
  })};
  for (int32_t surface = 1; surface <= kACInfoPictures; ++surface) {
    const char* name = surface <= kACInfoCodes ? kACInfoAircraft[surface - 1].Name : "no aircraft";
    sources.push_back(PictureSource(ACInfoSurfaceName(surface), [name] { return MakeAircraftSurface(name); }));
  }
  return sources;
}

}  // namespace writers
