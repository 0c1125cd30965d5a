#include "career/pages/panel_grid_items.h"

#include <cstring>
#include <string>
#include <vector>

#include "career/pages/room_panel.h"

namespace {

struct RoomLamp {
  const char* name;
  int32_t slot, value;
};
constexpr RoomLamp kUsafLamps[] = {{"ops lite", panel::kOpsLamp, 22},          {"training lite", panel::kTrainingLamp, 67},
                                   {"brief lite", panel::kBriefLamp, 23},      {"barracks lite", panel::kBarracksLamp, 20},
                                   {"afbase lite", panel::kBaseLamp, 19},      {"fltline lite", panel::kFlightLineLamp, 21}};
constexpr RoomLamp kRusLamps[] = {{"ops lite", panel::kOpsLamp, 52},          {"training lite", panel::kTrainingLamp, 68},
                                  {"brief lite", panel::kBriefLamp, 60},      {"barracks lite", panel::kBarracksLamp, 38},
                                  {"RUS base lite", panel::kBaseLamp, 46},    {"ussr base lite", panel::kBaseLamp, 46},
                                  {"fltline lite", panel::kFlightLineLamp, 62}};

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
