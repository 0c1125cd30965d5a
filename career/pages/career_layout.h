#pragma once
// The layout table of a career page: its record's fixed fields, its
// background variants, its associated surfaces, its items (screen place,
// where the frames come from and how the art paints them) and its hot spots.
// The page definition fills the page record from the table, and the art
// writer paints the page's pictures from the same table, so the art, the
// items and the spots always meet.
//
// An item's frames have the size of its screen place. They come from cells
// packed into the page art below row 480 in item order, from the page art at
// the item's own place (the rest frame of a lamp or button: the page shows
// it dark), from whole associated surfaces (a map, a photo, a letter), or
// from cells packed into an associated surface below its whole picture (a
// medal over the letter that announces it).
//
// The rooms share one control panel at the foot of the screen: a row of six
// lamp slots and a row of buttons below it.

#include <cstdint>
#include <span>

#include "menus/page_layout.h"

class CMenuPage;

// Where an item's frames come from.
enum class FrameSource : uint8_t {
  kCells,          // every frame a cell below row 480
  kRestInPlace,    // frame 0 the page art at the item's place, the others cells
  kWholeSurfaces,  // frame f the whole of associated surface FirstSurface + f
  kSurfaceCells,   // every frame a cell of associated surface FirstSurface
};

// How the art writer paints a frame cut from the page art.
enum class FrameLook : uint8_t {
  kButton,   // dark at rest, lit under the cursor
  kLamp,     // a lamp of the panel: dark, lit
  kConfirm,  // the lever's seven steps
  kPicture,  // a close-up or a picture with its label
  kLetter,   // a letter on paper: its label's first line the heading, one line of text per further line
};

struct CareerItem {
  const char* Name;
  int32_t NumFrames;
  LayoutRect Place;  // on the screen; every frame has its size
  FrameSource Source;
  FrameLook Look;
  int32_t bHoverEnabled;
  int32_t bVisible = 1;
  int32_t Layer = 0;
  int32_t FirstSurface = 0;  // kWholeSurfaces: the surface of frame 0; kSurfaceCells: the surface
  std::span<const char* const> FrameLabels = {};  // one per frame; empty: the item's name
  int32_t FrameDelay = 0;  // ms a frame shows while the item animates
};

struct CareerSpot {
  const char* Name;
  const char* LinkedItem;
  LayoutRect Rect;  // a four-point polygon, corners clockwise
  int32_t Value;
  const char* Object = nullptr;  // drawn on the page as this object; null: drawn by its item
};

struct CareerBackground {
  const char* ArtName;  // archive entry, without "relartwork\"
  const char* Caption;  // what the picture shows
};

struct CareerPageLayout {
  int32_t PageId;
  const char* szPageName;
  int32_t PageHeight;
  std::span<const CareerBackground> Backgrounds;
  std::span<const char* const> AssociatedSurfaces;  // surfaces 1, 2, ...
  int32_t PrevPageId;
  int32_t NextPageId;
  int32_t LeaveDelay;
  std::span<const CareerItem> Items;
  std::span<const CareerSpot> Spots;
  int32_t bSurfacesInUse = 0;  // the associated surfaces load with the page
};

// A frame's source in the page record: surface 0 (the page art) or an
// associated surface, and the rectangle in it.
struct CareerFrame {
  int32_t Surface;
  LayoutRect Rect;
};
CareerFrame CareerItemFrame(const CareerPageLayout& layout, int32_t item, int32_t frame);
// The lowest row the cells of the page art reach (the art must be at least
// this tall).
int32_t CareerCellsBottom(const CareerPageLayout& layout);
// The height of associated surface `surface` (1, 2, ...): its tallest whole
// picture and the cells packed below it; 0 for a surface no item uses.
int32_t CareerSurfaceHeight(const CareerPageLayout& layout, int32_t surface);

// Fills a freshly constructed record: name, id, size, backgrounds,
// associated surfaces, navigation defaults, the items and the spots.
void DefineCareerPage(CMenuPage* page, const CareerPageLayout& layout);

// The shared control panel.
namespace panel {
inline constexpr int32_t kLampTop = 402;
inline constexpr int32_t kButtonTop = 442;
inline constexpr int32_t kSlotStep = 100;
inline constexpr int32_t kSlotWidth = 96;
inline constexpr int32_t kLampHeight = 24;
inline constexpr int32_t kButtonHeight = 28;
// Lamp slots by the room they lead to.
enum LampSlot : int32_t { kOpsLamp, kBaseLamp, kBriefLamp, kBarracksLamp, kFlightLineLamp, kTrainingLamp };
// Button slots.
enum ButtonSlot : int32_t { kPrevious, kMain, kSetup, kPageButton, kSecondPageButton, kConfirm };
constexpr LayoutRect Lamp(int32_t slot) {
  return {8 + slot * kSlotStep, kLampTop, 8 + slot * kSlotStep + kSlotWidth, kLampTop + kLampHeight};
}
constexpr LayoutRect Button(int32_t slot) {
  return {8 + slot * kSlotStep, kButtonTop, 8 + slot * kSlotStep + kSlotWidth, kButtonTop + kButtonHeight};
}
// The page's title strip and the room's picture area above the panel.
inline constexpr LayoutRect kTitle = {0, 24, 640, 46};
inline constexpr int32_t kRoomTop = 48;
inline constexpr int32_t kRoomBottom = 396;
// The close-up window of the hub and room pages.
inline constexpr LayoutRect kZoomWindow = {458, 56, 628, 176};
}  // namespace panel
