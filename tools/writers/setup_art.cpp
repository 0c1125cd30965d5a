/*
 * Builds one tall picture that serves as both the set-up page and the store of its movable pieces.
 * The background is painted first, with its boxes off, and then the frames that show the controls
 * in their other states. Positions come from the shared set-up layout, so a change there moves the
 * art as well.
 */
#include "tools/writers/setup_art.h"

#include "menus/setup_layout.h"
#include "tools/writers/menu_paint.h"

namespace writers {

namespace {

constexpr int kWidth = 640;
constexpr int kLabelHeight = 14;

LayoutRect At(LayoutPoint p, int width, int height) { return {p.x, p.y, p.x + width, p.y + height}; }

void PaintBox(Bmp8Image& image, const LayoutRect& area, bool on) {
  FillRect(image, area, kMenuButton);
  OutlineRect(image, area, kMenuWhite);
  // The lit centre leaves a 4 pixel rim on each side, so an 18 by 19 box has a 10 by 11 centre.
  if (on) FillRect(image, {area.left + 4, area.top + 4, area.right - 4, area.bottom - 4}, kMenuButtonLit);
}

void PaintArrow(Bmp8Image& image, const LayoutRect& area, const char* label) {
  FillRect(image, area, kMenuButton);
  OutlineRect(image, area, kMenuWhite);
  WriteLabel(image, area.left, area.right, area.top + 3, 18, label);
}

void PaintBackground(Bmp8Image& image) {
  PaintGradient(image);
  WriteCentred(image, 180, 360, kPromptBand.bottom, 24, "Set-up", kMenuTitle);
  // Boxes are numbered from 1 but their labels are stored from 0, hence the n - 1 below.
  for (int n = 1; n <= kSetupBoxes; ++n) {
    const LayoutRect spot = SetupBoxSpot(n);
    PaintBox(image, At(SetupBoxAt(n), 18, 19), false);
    WriteLabel(image, spot.left + 24, spot.right, spot.top + 3, kLabelHeight, kSetupBoxLabels[n - 1]);
  }
  for (int k = 0; k < kSetupSliders; ++k) {
    const LayoutPoint bar = SlideBarAt(k);
    // The layout gives only the bar's corner; its size is taken from the active bar's frame, so
    // that both cover the same area.
    const LayoutRect track = {bar.x, bar.y, bar.x + kActiveBarFrame.right - kActiveBarFrame.left,
                              bar.y + kActiveBarFrame.bottom - kActiveBarFrame.top};
    FillRect(image, track, kMenuProgress);
    OutlineRect(image, track, kMenuWhite);
    WriteLabel(image, track.left, track.right, track.bottom + 4, kLabelHeight, kSliderLabels[k]);
    PaintArrow(image, SlideDownSpot(k), "<");
    PaintArrow(image, SlideUpSpot(k), ">");
  }
  WriteLabel(image, kPreviousAt.x + 24, kPreviousSpot.right, kPreviousAt.y + 2, kLabelHeight, "previous");
  WriteLabel(image, kMainAt.x + 24, kMainSpot.right, kMainAt.y + 2, kLabelHeight, "first page");
}

void PaintFrames(Bmp8Image& image) {
  // The index f picks the frame's rectangle and is also handed to PaintControl, so the order of
  // the frames must match the states it draws.
  for (int f = 0; f < 2; ++f) {
    PaintControl(image, kSmallButtonFrames[f], "", f, false);
    PaintControl(image, kJoystickButtonFrames[f], "joy", f, false);
  }
  PaintBox(image, kBoxFrames[0], false);
  PaintBox(image, kBoxFrames[2], true);
  FillRect(image, kKnobFrame, kMenuWhite);
  FillRect(image, kSilentBarFrame, kMenuDisabled);
  OutlineRect(image, kSilentBarFrame, kMenuOutline);
  for (int k = 0; k < kConfirmFrames; ++k) PaintControl(image, LeverFrame(k), "OK", k, true);
}

}  // namespace

Bmp8Image MakeSetupPageArt() {
  Bmp8Image image = BlankMenuPicture(kWidth, kSetupArtHeight, kMenuBlack);
  PaintBackground(image);
  PaintFrames(image);
  return image;
}

}  // namespace writers
