#pragma once
// Pages laid out control by control: items placed at one screen position
// each, with their frame count, frame size and animation delay, and hot
// spots given by their corners (a triangle or a rectangle). A page's layout
// lists them in index order; the page definition fills its record from the
// lists and the art writer paints the same places.

#include <cstdint>
#include <span>

#include "menus/front_end_layout.h"

class CMenuPage;

struct PlacedItem {
  const char* Name;
  int32_t NumFrames;
  LayoutPoint At;
  int32_t Width, Height;
  int32_t FrameDelay;
  int32_t bHoverEnabled;
  int32_t bFromSurfaces = 0;  // the frames lie in associated surfaces, not in the page art
};

struct PolygonSpot {
  const char* Name;
  const char* Item;  // the linked item
  SpotValue Value;
  int32_t NumPoints;
  LayoutPoint Points[4];  // clockwise on the screen, corners inclusive
};

// The spot of those inclusive corners.
PolygonSpot RectSpot(const char* name, const char* item, int32_t left, int32_t top, int32_t right, int32_t bottom,
                     SpotValue value = 0);

// Where frame `frame` of item `item` lies: its surface (0 the page art) and
// rectangle.
struct PlacedFrame {
  int32_t Surface;
  LayoutRect Rect;
};
using PlacedFrameOf = PlacedFrame (*)(int32_t item, int32_t frame);

void DefinePlacedItems(CMenuPage* page, std::span<const PlacedItem> items, PlacedFrameOf frameOf);
void DefinePolygonSpots(CMenuPage* page, std::span<const PolygonSpot> spots);
