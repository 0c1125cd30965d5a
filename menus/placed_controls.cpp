/*
 * Copies a page's layout lists into its page record. An entry's place in its list becomes its
 * index in the record, so reordering a list renumbers the items or spots.
 */
#include "menus/placed_controls.h"

#include <cstdio>

#include "menus/menu_page.h"

// The corners run clockwise from the top left, the order PolygonSpot asks for.
PolygonSpot RectSpot(const char* name, const char* item, int32_t left, int32_t top, int32_t right, int32_t bottom,
                     SpotValue value) {
  return {name, item, value, 4, {{left, top}, {right, top}, {right, bottom}, {left, bottom}}};
}

void DefinePlacedItems(CMenuPage* page, std::span<const PlacedItem> items, PlacedFrameOf frameOf) {
  page->NumItems = static_cast<int32_t>(items.size());
  for (int32_t i = 0; i < page->NumItems && i < kMaxItems; ++i) {
    const PlacedItem& item = items[size_t(i)];
    std::snprintf(page->szItemName[i], kArtNameSize, "%s", item.Name);
    page->NumFrames[i] = item.NumFrames;
    for (int32_t f = 0; f < item.NumFrames && f < kMaxFrames; ++f) {
      // The callback decides where each frame lies, so one item can mix frames from the page art
      // with frames from other surfaces.
      const PlacedFrame frame = frameOf(i, f);
      page->FrameSurf[i][f] = frame.Surface;
      page->SetFrameRect(i, f, frame.Rect);
    }
    // One position per item: its x goes to ItemPos[0] and its y to ItemPos[1], both at position 0.
    page->NumPositions[i] = 1;
    page->ItemPos[0][i][0] = item.At.x;
    page->ItemPos[1][i][0] = item.At.y;
    page->bHoverEnabled[i] = item.bHoverEnabled;
    page->FrameDelay[i] = item.FrameDelay;
  }
}

void DefinePolygonSpots(CMenuPage* page, std::span<const PolygonSpot> spots) {
  page->HotSpots.NumSpots = static_cast<int32_t>(spots.size());
  for (int32_t i = 0; i < page->HotSpots.NumSpots; ++i) {
    const PolygonSpot& spot = spots[size_t(i)];
    SpotPoint points[4];
    for (int32_t k = 0; k < spot.NumPoints && k < 4; ++k) {
      // The record keeps corners in 16 bits, so layout coordinates must fit that range.
      points[k] = {static_cast<int16_t>(spot.Points[k].x), static_cast<int16_t>(spot.Points[k].y)};
    }
    page->HotSpots.AddHotSpot(i, spot.Name, spot.Item, spot.NumPoints, points, spot.Value.Number);
  }
}
