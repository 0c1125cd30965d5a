/*
 * Paints the pictures of a career page from its layout table: the backgrounds and the associated
 * surfaces. CareerPageArtSources only lists them; each is painted when its source is made. An
 * item's frame lands on the background when CareerItemFrame gives surface 0, while SurfaceArt
 * paints the frames that fill or share the other surfaces. Both paths end in PaintFrame, except
 * for mission pictures, which come from the briefing art. Tint numbers are palette indices, so
 * pictures painted here use RoomPalette.
 */
#include "tools/writers/career_room_art.h"

#include <algorithm>
#include <string>

#include "career/pages/mission_pictures.h"
#include "menus/menu_page.h"
#include "tools/writers/bmp_writer.h"
#include "tools/writers/menu_paint.h"
#include "tools/writers/mission_briefing_art.h"
#include "tools/writers/picture_source.h"

namespace writers {
namespace {

// The tints take palette entries 80 to 87, so MenuPalette must return at least 88 entries for
// RoomPalette to write over.
constexpr uint8_t kFirstTint = 80;
constexpr BmpColor kTints[kCloseupTints] = {{96, 96, 96},  {60, 140, 60}, {60, 100, 180}, {170, 90, 40},
                                            {140, 60, 140}, {40, 150, 150}, {150, 40, 40}, {120, 120, 40}};

std::vector<BmpColor> RoomPalette() {
  std::vector<BmpColor> palette = MenuPalette();
  for (int k = 0; k < kCloseupTints; ++k) palette[size_t(kFirstTint + k)] = kTints[k];
  return palette;
}

// An item with any frame labels needs one for every frame, as the index is not checked; with none,
// all its frames show the item's name.
const char* FrameLabel(const CareerItem& item, int32_t frame) {
  return item.FrameLabels.empty() ? item.Name : item.FrameLabels[size_t(frame)];
}

// A close-up or picture: a tinted panel with its label across the middle.
void PaintPicture(Bmp8Image& image, const LayoutRect& area, const char* label, int32_t frame) {
  FillRect(image, area, CloseupTintIndex(frame));
  OutlineRect(image, area, kMenuWhite);
  const int height = area.bottom - area.top >= 80 ? 20 : 14;
  WriteCentred(image, area.left + 2, area.right - 2, (area.top + area.bottom - height) / 2, height, label, kMenuWhite);
}

// A letter: a heading across the top of the paper and its lines of text
// below, one per line of the label.
void PaintLetter(Bmp8Image& image, const LayoutRect& area, const char* text) {
  constexpr int kHeadingHeight = 24, kLineHeight = 17, kLineStep = 28, kMargin = 28;
  FillRect(image, area, kMenuPaper);
  OutlineRect(image, area, kMenuDivider);
  const std::string letter = text;
  size_t start = 0;
  int y = area.top + 14;
  // The test is <= so that an empty text still gets its heading and rule. For "A\nB", of size 3,
  // start goes 0, 2, 4 and the loop ends after two lines; a newline at the very end adds one blank
  // line.
  for (bool heading = true; start <= letter.size(); heading = false) {
    const size_t end = std::min(letter.find('\n', start), letter.size());
    const std::string line = letter.substr(start, end - start);
    if (heading) {
      WriteCentred(image, area.left, area.right, y, kHeadingHeight, line.c_str(), kMenuOutline);
      FillRect(image, {area.left + kMargin, y + 32, area.right - kMargin, y + 34}, kMenuDivider);
      y += 46;
    } else {
      WriteLeft(image, area.left + kMargin, area.right - kMargin, y, kLineHeight, line.c_str(), kMenuOutline);
      y += kLineStep;
    }
    start = end + 1;
  }
}

void PaintFrame(Bmp8Image& image, const LayoutRect& area, const CareerItem& item, int32_t frame) {
  const char* label = FrameLabel(item, frame);
  switch (item.Look) {
    case FrameLook::kButton:
    // Any frame above 0 counts as lit here, whereas a confirm control gets the frame number
    // itself.
    case FrameLook::kLamp: PaintControl(image, area, label, frame > 0 ? 1 : 0, false); break;
    case FrameLook::kConfirm: PaintControl(image, area, label, frame, true); break;
    case FrameLook::kPicture:
      // A picture frame with an empty label is left unpainted, so whatever is already there shows
      // through.
      if (*label) PaintPicture(image, area, label, frame);
      break;
    case FrameLook::kLetter: PaintLetter(image, area, label); break;
  }
}

void PaintObject(Bmp8Image& image, const CareerSpot& spot) {
  FillRect(image, spot.Rect, kMenuButton);
  OutlineRect(image, spot.Rect, kMenuWhite);
  const LayoutRect& r = spot.Rect;
  WriteLabel(image, r.left, r.right, (r.top + r.bottom) / 2 - 10, 20, spot.Object);
}

}  // namespace

// Each background variant has a band of its own colour under its caption.
Bmp8Image CareerBackgroundPicture(const CareerPageLayout& layout, int32_t variant) {
  const CareerBackground& background = layout.Backgrounds[size_t(variant)];
  Bmp8Image image = BlankMenuPicture(kVisiblePageWidth, layout.PageHeight, kMenuBlack);
  image.palette = RoomPalette();
  PaintGradient(image);
  WriteCentred(image, panel::kTitle.left, panel::kTitle.right, panel::kTitle.top,
               panel::kTitle.bottom - panel::kTitle.top, background.Caption, kMenuTitle);
  // Variant 0 takes entry 81, and the sum does not wrap as CloseupTintIndex does: variants 0 to 6
  // stay within the tints.
  FillRect(image, {0, panel::kTitle.bottom, kVisiblePageWidth, panel::kRoomTop}, uint8_t(kFirstTint + 1 + variant));
  FillRect(image, {0, panel::kRoomBottom, kVisiblePageWidth, kVisiblePageHeight}, kMenuOutline);
  for (const CareerSpot& spot : layout.Spots) {
    if (spot.Object) PaintObject(image, spot);
  }
  for (int32_t i = 0; i < static_cast<int32_t>(layout.Items.size()); ++i) {
    const CareerItem& item = layout.Items[size_t(i)];
    for (int32_t f = 0; f < item.NumFrames; ++f) {
      const CareerFrame frame = CareerItemFrame(layout, i, f);
      // Frames on other surfaces are left to SurfaceArt. Items come after the spots' objects, so
      // they cover them where the two overlap.
      if (frame.Surface == 0) PaintFrame(image, frame.Rect, item, f);
    }
  }
  return image;
}

namespace {

// The mission a frame of a mission page's picture shows; false for a page
// without mission pictures.
bool FrameShowsMission(int32_t pageId, int32_t frame, CareerMissionId& id) {
  switch (pageId) {
    case 32:
    case 45: {
      const TourMission m = UsafFrameMission(frame);
      id = {1, m.Tour, m.Mission};
      return true;
    }
    case 66:
    case 61: {
      const TourMission m = RusFrameMission(frame);
      id = {3, m.Tour, m.Mission};
      return true;
    }
    case 33:
    case 65:
      // Every row is looked at, so the last one with this frame decides the mission.
      for (const ReconRow& row : pageId == 33 ? UsafReconPhotos() : RusReconPhotos()) {
        if (row.Frame == frame) id = {pageId == 33 ? 1 : 3, row.Tour, row.Mission};
      }
      return true;
    default: return false;
  }
}

Bmp8Image SurfacePicture(const CareerPageLayout& layout, const CareerItem& item, int32_t frame) {
  const int width = item.Place.right - item.Place.left;
  const int height = item.Place.bottom - item.Place.top;
  CareerMissionId id{};
  if (FrameShowsMission(layout.PageId, frame, id)) {
    if (layout.PageId == 32 || layout.PageId == 66) return MissionMapPicture(id, width, height);
    if (layout.PageId == 45 || layout.PageId == 61) return MissionTextPicture(id, width, height);
    // Only the recon pages, 33 and 65, are left at this point.
    return ReconPhotoPicture(id, width, height);
  }
  Bmp8Image image = BlankMenuPicture(width, height, kMenuBlack);
  image.palette = RoomPalette();
  PaintFrame(image, {0, 0, width, height}, item, frame);
  return image;
}

// The picture grown to at least width x height, the new part black.
void Grow(Bmp8Image& image, int width, int height) {
  // A picture is never made smaller, and one already large enough keeps its pixels untouched.
  if (width <= image.width && height <= image.height) return;
  Bmp8Image grown = BlankMenuPicture(std::max(width, image.width), std::max(height, image.height), kMenuBlack);
  grown.palette = image.palette;
  // Rows are copied one at a time because the row length may change: growing from 2 to 4 wide
  // moves the first pixel of row 1 from index 2 to index 4.
  for (int y = 0; y < image.height; ++y) {
    std::copy_n(image.pixels.begin() + ptrdiff_t(y) * image.width, image.width,
                grown.pixels.begin() + ptrdiff_t(y) * grown.width);
  }
  image = std::move(grown);
}

// Associated surface `surface`: its whole picture with the cells of the
// items drawn from it below.
Bmp8Image SurfaceArt(const CareerPageLayout& layout, int32_t surface) {
  // Starts as a single pixel so that a surface holding nothing but cells has a picture, with the
  // room's palette, to grow from.
  Bmp8Image image = BlankMenuPicture(1, 1, kMenuBlack);
  image.palette = RoomPalette();
  for (const CareerItem& item : layout.Items) {
    // An item's frames fill consecutive surfaces: with FirstSurface 3, surface 5 is its frame 2.
    const int32_t frame = surface - item.FirstSurface;
    if (item.Source == FrameSource::kWholeSurfaces && frame >= 0 && frame < item.NumFrames)
      image = SurfacePicture(layout, item, frame);
  }
  // This and the cells must come after the loop above, which replaces the whole picture.
  Grow(image, 1, CareerSurfaceHeight(layout, surface));
  for (int32_t i = 0; i < static_cast<int32_t>(layout.Items.size()); ++i) {
    const CareerItem& item = layout.Items[size_t(i)];
    if (item.Source != FrameSource::kSurfaceCells || item.FirstSurface != surface) continue;
    for (int32_t f = 0; f < item.NumFrames; ++f) {
      const LayoutRect cell = CareerItemFrame(layout, i, f).Rect;
      // The cell has to lie inside the picture before it is painted; cells may come in any order,
      // since each only extends what is there.
      Grow(image, cell.right, cell.bottom);
      PaintFrame(image, cell, item, f);
    }
  }
  return image;
}

}  // namespace

BmpColor CloseupTint(int frame) { return kTints[frame % kCloseupTints]; }
// Frames past the last tint start over: frame 9 gives entry 81, the same as frame 1. CloseupTint
// wraps the same way, so colour and index agree.
uint8_t CloseupTintIndex(int frame) { return uint8_t(kFirstTint + frame % kCloseupTints); }

// The sources keep a reference to the layout, not a copy, so it must outlive every call of their
// make functions.
std::vector<ArchiveSource> CareerPageArtSources(const CareerPageLayout& layout) {
  std::vector<ArchiveSource> sources;
  for (size_t v = 0; v < layout.Backgrounds.size(); ++v) {
    sources.push_back(PictureSource(layout.Backgrounds[v].ArtName,
                                    [&layout, v] { return CareerBackgroundPicture(layout, int32_t(v)); }));
  }
  for (size_t s = 0; s < layout.AssociatedSurfaces.size(); ++s) {
    // Associated surfaces are numbered from 1, because 0 means the background; the first name in
    // the list is surface 1.
    const auto surface = static_cast<int32_t>(s + 1);
    // A surface with no height gets no archive entry.
    if (CareerSurfaceHeight(layout, surface) > 0) {
      sources.push_back(PictureSource(layout.AssociatedSurfaces[s], [&layout, surface] { return SurfaceArt(layout, surface); }));
    }
  }
  return sources;
}

}  // namespace writers
