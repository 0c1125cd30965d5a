/*
 * Paints the joystick page and its control frames into one tall picture. PaintBackground fills the
 * visible page with the title, command names and button words; PaintFrames adds the states of the
 * controls. Positions come from the menu layouts, so the art follows when a layout changes.
 */
#include "tools/writers/joystick_art.h"

#include "menus/joystick_layout.h"
#include "menus/setup_layout.h"
#include "tools/writers/menu_paint.h"

namespace writers {

namespace {

constexpr int kWidth = 640;
constexpr int kLabelHeight = 14;
constexpr int kLabelLeft = 36;

void PaintMarker(Bmp8Image& image, const LayoutRect& area, uint8_t index) {
  FillRect(image, area, index);
  OutlineRect(image, area, kMenuWhite);
}

void PaintBackground(Bmp8Image& image) {
  // Only the visible page is filled; the rest of the picture keeps the black it was created with.
  FillRect(image, {0, 0, kWidth, kVisiblePageHeight}, kMenuGradient + 20);
  WriteCentred(image, 180, 460, kPromptBand.bottom + 1, 24, "Joystick buttons", kMenuTitle);
  for (int box = 0; box < kJoyBoxes; ++box) {
    const LayoutRect spot = JoyBoxSpot(box);
    // Both edges move right by the same 36, so the label is as wide as its spot but clears the
    // box.
    WriteLabel(image, spot.left + kLabelLeft, spot.right + kLabelLeft, spot.top - 3, kLabelHeight,
               kJoyCommandNames[box]);
  }
  WriteLabel(image, kJoyPreviousAt.x + 24, kJoyPreviousSpot.right, kJoyPreviousAt.y + 1, kLabelHeight, "previous");
  WriteLabel(image, kJoyMainAt.x + 24, kJoyMainSpot.right, kJoyMainAt.y + 1, kLabelHeight, "first page");
  const LayoutRect defaults = kJoyDefaultFrames[0];
  // The rest frame of the defaults button is painted with the page itself; PaintFrames adds only
  // its lit frame 1.
  PaintMarker(image, defaults, kMenuButton);
  WriteLabel(image, defaults.right + 4, defaults.right + 90, defaults.top + 2, kLabelHeight, "defaults");
}

void PaintFrames(Bmp8Image& image) {
  for (int k = 0; k < kConfirmFrames; ++k) PaintControl(image, LeverFrame(k), "OK", k, true);
  // Starts at frame 1: frame 0 of the boxes gets no marker.
  PaintMarker(image, kJoyBoxFrames[1], kMenuButtonLit);
  PaintMarker(image, kJoyBoxFrames[2], kMenuProgress);
  PaintControl(image, kJoyPreviousFrames[0], "", 0, false);
  PaintControl(image, kJoyPreviousFrames[1], "", 1, false);
  PaintMarker(image, kJoyDefaultFrames[1], kMenuButtonLit);
  PaintControl(image, kZoomFrames[0], "pick a command", 0, false);
  PaintControl(image, kZoomFrames[1], "press a button", 1, false);
  // Uses frame 1 as the line above does, so these two zoom boxes differ only in their words.
  PaintControl(image, kZoomFrames[2], "no joystick attached", 1, false);
}

}  // namespace

Bmp8Image MakeJoystickPageArt() {
  Bmp8Image image = BlankMenuPicture(kWidth, kJoystickArtHeight, kMenuBlack);
  PaintBackground(image);
  PaintFrames(image);
  return image;
}

}  // namespace writers
