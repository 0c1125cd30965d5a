#pragma once
// The items the mission map, recon photo and mission text pages share: the
// picture of the mission above the panel, the preview window and the two
// buttons beside it, and the lamp panel in the order of each page.

#include <span>

#include "career/pages/room_items.h"

namespace room {

inline constexpr LayoutRect kMissionPicture = {12, 48, 452, 388};
inline constexpr LayoutRect kMissionText = {12, 48, 628, 392};
inline constexpr LayoutRect kPreview = {480, 56, 600, 120};
inline constexpr LayoutRect kFirstSideButton = {476, 150, 604, 178};
inline constexpr LayoutRect kSecondSideButton = {476, 200, 604, 228};

inline GridItem SideButton(GridPageLayout& layout, const char* name, const LayoutRect& place, const char* words) {
  return Hover(Button(layout, name, place, words));
}
// One whole surface per mission from surface 1, each frame showing the item's name.
inline GridItem MissionPicture(GridPageLayout& layout, const char* name, const LayoutRect& place, int32_t frames) {
  return WholeSurfaces(layout, name, place, CellLook::kPicture, std::vector<std::string>(size_t(frames), name), 1);
}
inline GridItem Preview(GridPageLayout& layout, std::span<const char* const> labels) {
  return Hover(Resting(layout, "zoom pics", kPreview, CellLook::kPicture, Words(labels)));
}

}  // namespace room
