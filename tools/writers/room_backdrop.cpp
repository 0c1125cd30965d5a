/*
 * Paints the still picture behind a room page in layers, each over the last, using the menu
 * palette with eight entries replaced by tints that the close-up pictures' indices also point to.
 */
#include "tools/writers/room_backdrop.h"

#include "career/pages/room_panel.h"
#include "menus/menu_page.h"
#include "tools/writers/menu_paint.h"

namespace writers {
namespace {

constexpr uint8_t kFirstTint = 80;
constexpr BmpColor kTints[kCloseupTints] = {{96, 96, 96},  {60, 140, 60}, {60, 100, 180}, {170, 90, 40},
                                            {140, 60, 140}, {40, 150, 150}, {150, 40, 40}, {120, 120, 40}};

void PaintObject(Bmp8Image& image, const GridSpot& spot) {
  FillRect(image, spot.Rect, kMenuButton);
  OutlineRect(image, spot.Rect, kMenuWhite);
  const LayoutRect& r = spot.Rect;
  // The label is 20 high and starts 10 above the middle, so it sits centred: a box from 100 to 160
  // has its text from 120 to 140.
  WriteLabel(image, r.left, r.right, (r.top + r.bottom) / 2 - 10, 20, spot.Object.c_str());
}

}  // namespace

// Frames wrap after eight, so frame 9 gives 80 + 9 % 8 = 81, the index of frame 1.
uint8_t CloseupTintIndex(int frame) { return uint8_t(kFirstTint + frame % kCloseupTints); }

std::vector<BmpColor> RoomPalette() {
  std::vector<BmpColor> palette = MenuPalette();
  for (int k = 0; k < kCloseupTints; ++k) palette[size_t(kFirstTint + k)] = kTints[k];
  return palette;
}

// Each background variant has a band of its own colour under its title.
Bmp8Image RoomBackdrop(const GridPageLayout& layout, int32_t variant) {
  Bmp8Image image = BlankMenuPicture(kVisiblePageWidth, layout.PageHeight, kMenuBlack);
  image.palette = RoomPalette();
  PaintGradient(image);
  WriteCentred(image, panel::kTitle.left, panel::kTitle.right, panel::kTitle.top,
               panel::kTitle.bottom - panel::kTitle.top, GridBackground(layout, variant).Title.c_str(), kMenuTitle);
  // The variant is not wrapped: variant 0 takes index 81 and variant 6 takes 87, the last tint.
  FillRect(image, {0, panel::kTitle.bottom, kVisiblePageWidth, panel::kRoomTop}, uint8_t(kFirstTint + 1 + variant));
  FillRect(image, {0, panel::kRoomBottom, kVisiblePageWidth, kVisiblePageHeight}, kMenuOutline);
  for (const GridSpot& spot : layout.Spots) {
    if (!spot.Object.empty()) PaintObject(image, spot);
  }
  return image;
}

}  // namespace writers
