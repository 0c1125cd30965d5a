#include "career/pages/panel_grid_items.h"

#include <string>
#include <vector>

#include "career/pages/career_layout.h"

namespace {

int32_t Width(const LayoutRect& r) { return r.right - r.left; }
int32_t Height(const LayoutRect& r) { return r.bottom - r.top; }

}  // namespace

GridItem PanelLitPair(GridPageLayout& layout, const char* name, const LayoutRect& place, CellLook look) {
  const int32_t grid = AddPackedGrid(layout, Width(place), Height(place), look, {name, name});
  GridItem item{name, 2, grid, place.left, place.top, 1};
  item.bRestInPlace = 1;
  return item;
}

GridItem PanelLamp(GridPageLayout& layout, const char* name, int32_t slot) {
  return PanelLitPair(layout, name, panel::Lamp(slot), CellLook::kLamp);
}

GridItem PanelButton(GridPageLayout& layout, const char* name, int32_t slot) {
  return PanelLitPair(layout, name, panel::Button(slot), CellLook::kButton);
}

GridItem PanelConfirm(GridPageLayout& layout, int32_t frameDelay) {
  const LayoutRect place = panel::Button(panel::kConfirm);
  const int32_t grid =
      AddPackedGrid(layout, Width(place), Height(place), CellLook::kConfirm, std::vector<std::string>(7, "confirm"));
  GridItem item{"confirm", 7, grid, place.left, place.top, 0, frameDelay};
  item.bRestInPlace = 1;
  return item;
}

GridItem Hidden(GridItem item) {
  item.bVisible = 0;
  return item;
}
