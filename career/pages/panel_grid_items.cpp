#include "career/pages/panel_grid_items.h"

#include <cstring>
#include <string>
#include <vector>

#include "career/pages/room_panel.h"
#include "core/page_ids.h"

namespace {

struct RoomLamp {
  const char* name;
  int32_t slot, value;
};
constexpr RoomLamp kUsafLamps[] = {
    {"ops lite", panel::kOpsLamp, USAF_OPS_PAGE_ID},
    {"training lite", panel::kTrainingLamp, TRAIN_AF_SELECT_PAGE_ID},
    {"brief lite", panel::kBriefLamp, USAF_BRIEF_PAGE_ID},
    {"barracks lite", panel::kBarracksLamp, USAF_BARRACKS_PAGE_ID},
    {"afbase lite", panel::kBaseLamp, USAF_BASE_PAGE_ID},
    {"fltline lite", panel::kFlightLineLamp, F51_FLTLINE_PAGE_ID},
};
constexpr RoomLamp kRusLamps[] = {
    {"ops lite", panel::kOpsLamp, RUS_OPS_PAGE_ID},
    {"training lite", panel::kTrainingLamp, TRAIN_RUS_SELECT_PAGE_ID},
    {"brief lite", panel::kBriefLamp, RUS_BRIEF_PAGE_ID},
    {"barracks lite", panel::kBarracksLamp, RUS_BARRACKS_PAGE_ID},
    {"RUS base lite", panel::kBaseLamp, RUS_BASE_PAGE_ID},
    {"ussr base lite", panel::kBaseLamp, RUS_BASE_PAGE_ID},
    {"fltline lite", panel::kFlightLineLamp, YAK_FLTLINE_PAGE_ID},
};

RoomLamp FindLamp(bool usaf, const char* name) {
  for (const RoomLamp& lamp : usaf ? std::span<const RoomLamp>(kUsafLamps) : kRusLamps)
    if (std::strcmp(lamp.name, name) == 0) return lamp;
  return {name, panel::kOpsLamp, 0};
}


}  // namespace

GridItem PanelLitPair(GridPageLayout& layout, const char* name, const LayoutRect& place, CellLook look) {
  const int32_t grid = AddPackedGrid(layout, place, look, {name, name});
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
      AddPackedGrid(layout, place, CellLook::kConfirm, std::vector<std::string>(7, "confirm"));
  GridItem item{"confirm", 7, grid, place.left, place.top, 0, frameDelay};
  item.bRestInPlace = 1;
  return item;
}

GridItem Hidden(GridItem item) {
  item.bVisible = 0;
  return item;
}

void AddRoomLamps(GridPageLayout& layout, bool usaf, std::span<const char* const> names) {
  for (const char* name : names) layout.Items.push_back(PanelLamp(layout, name, FindLamp(usaf, name).slot));
}

void AddRoomLampSpots(GridPageLayout& layout, bool usaf, std::span<const char* const> names) {
  for (const char* name : names) {
    const RoomLamp lamp = FindLamp(usaf, name);
    layout.Spots.push_back({name, name, panel::Lamp(lamp.slot), lamp.value});
  }
}
