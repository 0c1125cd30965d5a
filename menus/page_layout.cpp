#include "menus/page_layout.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "menus/menu_page.h"

namespace {

constexpr int32_t kMainMenu = 104;
constexpr int32_t kButtonsTop = 392;
constexpr int32_t kButtonRowStep = 40;
constexpr int32_t kButtonsLeft = 4;

constexpr StandInButton kBack[] = {{"previous", kButtonPrevious}, {"main", kMainMenu}};

constexpr StandInPageLayout kLayouts[] = {
    {36, "Modem Host1", "page36.bmp", 480, kBack},
    {4, "Modem JOIN1", "page4.bmp", 480, kBack},
};

// The first cell of each button: the cells of the earlier buttons' frames.
int32_t FirstCell(const StandInPageLayout& layout, int32_t index) {
  int32_t cell = 0;
  for (int32_t i = 0; i < index; ++i) cell += ButtonFrameCount(layout.Buttons[i]);
  return cell;
}

}  // namespace

std::span<const StandInPageLayout> StandInLayouts() { return kLayouts; }

const StandInPageLayout* FindStandInLayout(int32_t pageId) {
  for (const StandInPageLayout& layout : kLayouts) {
    if (layout.PageId == pageId) return &layout;
  }
  return nullptr;
}

bool IsFlightButton(const StandInButton& button) { return button.Value == kFlyPageId; }

const char* ButtonItemName(const StandInButton& button) { return IsFlightButton(button) ? "confirm" : button.Label; }

int32_t ButtonFrameCount(const StandInButton& button) {
  return IsFlightButton(button) ? kConfirmFrames : kButtonFrames;
}

LayoutRect ButtonRect(int32_t index) {
  const int32_t left = kButtonsLeft + (index % kButtonsPerRow) * kCellWidth;
  const int32_t top = kButtonsTop + (index / kButtonsPerRow) * kButtonRowStep;
  return {left, top, left + kButtonWidth, top + kButtonHeight};
}

LayoutRect ButtonFrameCell(const StandInPageLayout& layout, int32_t index, int32_t frame) {
  return FrameCell(FirstCell(layout, index) + frame);
}

int32_t StandInArtHeight(const StandInPageLayout& layout) {
  return ArtHeightForCells(FirstCell(layout, static_cast<int32_t>(layout.Buttons.size())), layout.MinHeight);
}

LayoutRect FrameCell(int32_t cell) {
  const int32_t left = (cell % kButtonsPerRow) * kCellWidth;
  const int32_t top = kVisiblePageHeight + (cell / kButtonsPerRow) * kCellHeight;
  return {left, top, left + kButtonWidth, top + kButtonHeight};
}

int32_t ArtHeightForCells(int32_t cells, int32_t minHeight) {
  const int32_t rows = (cells + kButtonsPerRow - 1) / kButtonsPerRow;
  return std::max(minHeight, kVisiblePageHeight + rows * kCellHeight);
}
