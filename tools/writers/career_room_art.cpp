#include "tools/writers/career_room_art.h"

#include <algorithm>

#include "career/pages/mission_pictures.h"
#include "menus/menu_page.h"
#include "tools/writers/bmp_writer.h"
#include "tools/writers/menu_paint.h"
#include "tools/writers/mission_briefing_art.h"

namespace writers {
namespace {

constexpr uint8_t kFirstTint = 80;
constexpr BmpColor kTints[kCloseupTints] = {{96, 96, 96},  {60, 140, 60}, {60, 100, 180}, {170, 90, 40},
                                            {140, 60, 140}, {40, 150, 150}, {150, 40, 40}, {120, 120, 40}};

std::vector<BmpColor> RoomPalette() {
  std::vector<BmpColor> palette = MenuPalette();
  for (int k = 0; k < kCloseupTints; ++k) palette[size_t(kFirstTint + k)] = kTints[k];
  return palette;
}

const char* FrameLabel(const CareerItem& item, int32_t frame) {
  return item.FrameLabels.empty() ? item.Name : item.FrameLabels[size_t(frame)];
}

// A close-up or picture: a tinted panel with its label across the middle.
void PaintPicture(Bmp8Image& image, const LayoutRect& area, const char* label, int32_t frame) {
  FillRect(image, area, uint8_t(kFirstTint + frame % kCloseupTints));
  OutlineRect(image, area, kMenuWhite);
  const int height = area.bottom - area.top >= 80 ? 20 : 14;
  WriteCentred(image, area.left + 2, area.right - 2, (area.top + area.bottom - height) / 2, height, label, kMenuWhite);
}

void PaintFrame(Bmp8Image& image, const LayoutRect& area, const CareerItem& item, int32_t frame) {
  const char* label = FrameLabel(item, frame);
  switch (item.Look) {
    case FrameLook::kButton:
    case FrameLook::kLamp: PaintControl(image, area, label, frame > 0 ? 1 : 0, false); break;
    case FrameLook::kConfirm: PaintControl(image, area, label, frame, true); break;
    case FrameLook::kPicture:
      if (*label) PaintPicture(image, area, label, frame);
      break;
  }
}

void PaintObject(Bmp8Image& image, const CareerSpot& spot) {
  FillRect(image, spot.Rect, kMenuButton);
  OutlineRect(image, spot.Rect, kMenuWhite);
  const LayoutRect& r = spot.Rect;
  WriteCentred(image, r.left, r.right, (r.top + r.bottom) / 2 - 10, 20, spot.Object, kMenuWhite);
}

// Each background variant has a band of its own colour under its caption.
Bmp8Image Background(const CareerPageLayout& layout, const CareerBackground& background, int32_t variant) {
  Bmp8Image image = BlankMenuPicture(kVisiblePageWidth, layout.PageHeight, kMenuBlack);
  image.palette = RoomPalette();
  PaintGradient(image);
  WriteCentred(image, panel::kTitle.left, panel::kTitle.right, panel::kTitle.top, 28, background.Caption, kMenuTitle);
  FillRect(image, {0, panel::kTitle.bottom, kVisiblePageWidth, panel::kRoomTop}, uint8_t(kFirstTint + 1 + variant));
  FillRect(image, {0, panel::kRoomBottom, kVisiblePageWidth, kVisiblePageHeight}, kMenuOutline);
  for (const CareerSpot& spot : layout.Spots) {
    if (spot.Object) PaintObject(image, spot);
  }
  for (int32_t i = 0; i < static_cast<int32_t>(layout.Items.size()); ++i) {
    const CareerItem& item = layout.Items[size_t(i)];
    for (int32_t f = 0; f < item.NumFrames; ++f) {
      const CareerFrame frame = CareerItemFrame(layout, i, f);
      if (frame.Surface == 0) PaintFrame(image, frame.Rect, item, f);
    }
  }
  return image;
}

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
    return ReconPhotoPicture(id, width, height);
  }
  Bmp8Image image = BlankMenuPicture(width, height, kMenuBlack);
  image.palette = RoomPalette();
  PaintPicture(image, {0, 0, width, height}, FrameLabel(item, frame), frame);
  return image;
}

}  // namespace

BmpColor CloseupTint(int frame) { return kTints[frame % kCloseupTints]; }

std::vector<ArchiveEntry> CareerPageArt(const CareerPageLayout& layout) {
  std::vector<ArchiveEntry> entries;
  for (size_t v = 0; v < layout.Backgrounds.size(); ++v) {
    const CareerBackground& background = layout.Backgrounds[v];
    entries.push_back({background.ArtName, EncodeBmp8(Background(layout, background, int32_t(v)))});
  }
  for (const CareerItem& item : layout.Items) {
    if (item.Source != FrameSource::kWholeSurfaces) continue;
    for (int32_t f = 0; f < item.NumFrames; ++f) {
      const size_t surface = size_t(item.FirstSurface + f - 1);
      if (surface >= layout.AssociatedSurfaces.size()) continue;
      entries.push_back({layout.AssociatedSurfaces[surface], EncodeBmp8(SurfacePicture(layout, item, f))});
    }
  }
  return entries;
}

}  // namespace writers
