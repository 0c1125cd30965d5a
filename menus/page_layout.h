#pragma once
// The layout of the stand-in pages: one table that both the stand-in page
// definitions and the stand-in art writer read, so that the labelled buttons
// drawn into the art sit exactly where the hot spots are.
//
// A stand-in page is a labelled picture: its name and id at the top and a row
// of buttons at the bottom, each a hot spot linked to an item of its own
// name. The button pictures (a dark and a lit frame, or the seven frames of
// the "confirm" animation for a button that starts a flight) lie in a grid
// of cells in the art rows below 480.

#include <cstdint>
#include <span>

// A button's value: a page id, the flight (260), or one of these.
inline constexpr int32_t kButtonPrevious = -1;  // back to the page's PrevPageId

struct StandInButton {
  const char* Label;  // also the spot's and the item's name
  int32_t Value;
};

struct StandInPageLayout {
  int32_t PageId;
  const char* szPageName;
  const char* ArtName;  // archive entry of the background
  int32_t MinHeight;    // the art's height where the page's own art is taller
  std::span<const StandInButton> Buttons;
};

struct LayoutRect {
  int32_t left, top, right, bottom;  // right and bottom exclusive
};

inline constexpr int32_t kButtonWidth = 120;
inline constexpr int32_t kButtonHeight = 28;
inline constexpr int32_t kButtonsPerRow = 5;
inline constexpr int32_t kMaxStandInButtons = 10;
inline constexpr int32_t kCellWidth = 128;
inline constexpr int32_t kCellHeight = 32;
inline constexpr int32_t kConfirmFrames = 7;
inline constexpr int32_t kButtonFrames = 2;

// Every stand-in page, in no particular order.
std::span<const StandInPageLayout> StandInLayouts();
// The layout of that page id, or null.
const StandInPageLayout* FindStandInLayout(int32_t pageId);

// A button that starts a flight animates as "confirm".
bool IsFlightButton(const StandInButton& button);
const char* ButtonItemName(const StandInButton& button);
int32_t ButtonFrameCount(const StandInButton& button);
// Where button `index` is on the page.
LayoutRect ButtonRect(int32_t index);
// The art cell of frame `frame` of button `index` of the page, below row 480.
LayoutRect ButtonFrameCell(const StandInPageLayout& layout, int32_t index, int32_t frame);
// The art's height: room for every cell, at least the page's own height.
int32_t StandInArtHeight(const StandInPageLayout& layout);
// Cell `cell` of the frame pictures in the art rows below 480, five to a row,
// and the art height that holds `cells` of them.
LayoutRect FrameCell(int32_t cell);
int32_t ArtHeightForCells(int32_t cells, int32_t minHeight);

// The engine's own pages and the loading picture: their archive names.
inline constexpr const char* kErrorPageArt = "errorpg.bmp";
inline constexpr const char* kNotAvailableArt = "NotImp.bmp";
inline constexpr const char* kLoadingArt = "Loading.bmp";
// The menu cursor's picture, a BMP file at the data root.
inline constexpr const char* kCursorBitmap = "kelvo_arrow";
