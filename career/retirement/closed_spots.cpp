/*
 * Adds spots together with a "closed" label on the same rectangle, singly or for a whole row of
 * lamps.
 */
#include "career/retirement/closed_spots.h"

void AddClosedSpot(GridPageLayout& layout, const GridSpot& spot) {
  layout.Spots.push_back(spot);
  layout.Labels.push_back({spot.Rect, "closed"});
}

void AddClosedLights(GridPageLayout& layout, bool usaf, LampRoom twin) {
  // The left edges run 8, 108, 208, 308, 408 in spot order.
  constexpr int32_t kLeft = 8, kStep = 100, kWidth = 72, kTop = 404, kBottom = 420;
  int32_t left = kLeft;
  for (const RoomLamp& lamp : LampSpotsOf(usaf, twin)) {
    AddClosedSpot(layout, {lamp.Name, lamp.Name, {left, kTop, left + kWidth, kBottom}, lamp.Page});
    left += kStep;
  }
}
