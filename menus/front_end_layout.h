#pragma once
// Where the controls of the built front-end pages are: each page's items
// (frames, screen positions, hover) and hot spots (index, rectangle, value).
// The page definitions read it, and so does the art writer, which draws each
// spot as a labelled box on the page and each item frame as a labelled cell
// in the art rows below 480 (row by row, in item order), or, for an item
// whose frames lie in the page's associated surfaces, as a labelled picture
// there.

#include <cstdint>
#include <initializer_list>
#include <span>

#include "core/page_ids.h"
#include "menus/menu_page.h"
#include "menus/page_layout.h"

struct LayoutPoint {
  int32_t x, y;
};

// Frames drawn from associated surfaces: frame k from surface FirstSurface
// + k at Rect, or, stacked, every frame from FirstSurface with frame k Rect's
// height k times further down.
struct SurfaceFrames {
  int32_t FirstSurface = 0;  // 0: the frames are cells of the background
  int32_t bStacked = 0;
  LayoutRect Rect = {};
};

struct FrontEndItem {
  const char* Name;
  int32_t NumFrames;
  std::span<const LayoutPoint> Positions;
  int32_t bHoverEnabled;
  int32_t FrameDelay;
  std::span<const char* const> FrameLabels;  // one per frame; empty: the item's name
  uint32_t LitFrames = 0;  // the frames drawn lit, a bit each; 0: every frame but the first
  SurfaceFrames Source = {};
};

inline constexpr uint32_t kEveryFrameLit = 0xFFFFFFFF;

struct FrontEndSpot {
  int32_t Index;
  const char* Name;
  LayoutRect Rect;  // right and bottom exclusive
  SpotValue Value;
  int32_t bDrawnOnPage;  // a labelled box on the page itself (a knob line)
  const char* LinkedItem = nullptr;  // the item it lights; null: the item of its name
  const char* Label = nullptr;       // the words on the page; null: its name
  // The spot acts only on the visits that show its item (a weapon button of
  // the ground-attack lessons): the item's own art says what it is, and
  // nothing is written on the page under it.
  int32_t bOnlyWithItsItem = 0;
};

struct FrontEndLayout {
  ::PageId PageId;
  const char* ArtName;
  int32_t NumSpots;
  std::span<const FrontEndItem> Items;
  std::span<const FrontEndSpot> Spots;
  int32_t MinHeight = kVisiblePageHeight;  // the page's own height where it is taller
  std::span<const char* const> AssociatedSurfaces = {};  // archive names of surfaces 1, 2, ...
};

std::span<const FrontEndLayout> FrontEndLayouts();
const FrontEndLayout* FindFrontEndLayout(PageId pageId);
// The art cell of frame `frame` of item `item` (cells of 128 x 32 from row
// 480, five to a row, every frame of every background item in turn).
LayoutRect FrontEndFrameCell(const FrontEndLayout& layout, int32_t item, int32_t frame);
// Where frame `frame` of an item drawn from associated surfaces lies: the
// surface index and the rectangle in it.
int32_t FrameSurface(const SurfaceFrames& source, int32_t frame);
LayoutRect FrameRectIn(const SurfaceFrames& source, int32_t frame);
int32_t FrontEndArtHeight(const FrontEndLayout& layout);

class CMenuPage;
// Background, associated surface names, items and hot spots of the page from
// its layout: frames, positions, hover and frame delays; every spot linked
// to the item of its name unless the layout names another.
void DefineFromLayout(CMenuPage* page, const FrontEndLayout& layout);
// Appends an item of those frames (in the page art) and screen positions;
// returns its index.
int32_t AddItem(CMenuPage* page, const char* name, std::initializer_list<LayoutRect> frames,
                std::initializer_list<LayoutPoint> positions, int32_t hoverEnabled);
// Frame k (0..6) of the confirm lever of the set-up and joystick pages, in
// their page art, and the lever's item at its screen place.
LayoutRect LeverFrame(int32_t k);
int32_t AddConfirmLever(CMenuPage* page, LayoutPoint at);
// A rectangular hot spot, its corners listed clockwise on the screen.
void AddRectSpot(CMenuPage* page, int32_t index, const char* name, const char* itemName, const LayoutRect& rect,
                 SpotValue value);
