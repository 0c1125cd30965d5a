#pragma once
// The spots a retirement page keeps from its career twin but ignores (the
// lights to the base rooms, on some pages "setup"): each lies at its place on
// the panel and says "closed", so that no label offers a way it does not go.

#include <cstdint>
#include <span>

#include "career/grid_layout.h"

struct ClosedLight {
  const char* name;
  SpotValue value;
};

// The five lights, side by side on the lamp row of the panel.
void AddClosedLights(GridPageLayout& layout, std::span<const ClosedLight> lights);
void AddClosedSpot(GridPageLayout& layout, const GridSpot& spot);
