#include "career/retirement/closed_spots.h"

void AddClosedSpot(GridPageLayout& layout, const GridSpot& spot) {
  layout.Spots.push_back(spot);
  layout.Labels.push_back({spot.Rect, "closed"});
}

void AddClosedLights(GridPageLayout& layout, std::span<const ClosedLight> lights) {
  constexpr int32_t kLeft = 8, kStep = 100, kWidth = 72, kTop = 404, kBottom = 420;
  int32_t left = kLeft;
  for (const ClosedLight& light : lights) {
    AddClosedSpot(layout, {light.name, light.name, {left, kTop, left + kWidth, kBottom}, light.value});
    left += kStep;
  }
}
