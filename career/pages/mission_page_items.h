#pragma once
// The items the mission map, recon photo and mission text pages share: the
// picture of the mission above the panel, the preview window and the two
// buttons beside it, and the lamp panel in the order of each page.

#include "career/pages/room_items.h"

namespace room {

inline constexpr LayoutRect kMissionPicture = {12, 48, 452, 388};
inline constexpr LayoutRect kMissionText = {12, 48, 628, 392};
inline constexpr LayoutRect kPreview = {480, 56, 600, 120};
inline constexpr LayoutRect kFirstSideButton = {476, 150, 604, 178};
inline constexpr LayoutRect kSecondSideButton = {476, 200, 604, 228};

inline constexpr const char* kViewPhotosLabels[] = {"recon photos", "recon photos"};
inline constexpr const char* kViewMapsLabels[] = {"mission map", "mission map"};
inline constexpr const char* kBriefLabels2[] = {"briefing room", "briefing room"};

constexpr CareerItem SideButton(const char* name, const LayoutRect& place, std::span<const char* const> labels) {
  return {name, 2, place, FrameSource::kRestInPlace, FrameLook::kButton, 1, 1, 0, 0, labels};
}
constexpr CareerItem MissionPicture(const char* name, int32_t frames, int32_t visible) {
  return {name, frames, kMissionPicture, FrameSource::kWholeSurfaces, FrameLook::kPicture, 0, visible, 0, 1};
}
constexpr CareerItem Preview(int32_t frames, std::span<const char* const> labels) {
  return {"zoom pics", frames, kPreview, FrameSource::kRestInPlace, FrameLook::kPicture, 1, 1, 0, 0, labels};
}

}  // namespace room
