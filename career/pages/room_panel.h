#pragma once
// The rooms share one control panel at the foot of the screen: a row of six
// lamp slots and a row of buttons below it; above it the page's title strip
// and the room's picture area.

#include <cstdint>

#include "menus/page_layout.h"

namespace panel {
inline constexpr int32_t kLampTop = 402;
inline constexpr int32_t kButtonTop = 442;
inline constexpr int32_t kSlotStep = 100;
inline constexpr int32_t kSlotWidth = 96;
inline constexpr int32_t kLampHeight = 24;
inline constexpr int32_t kButtonHeight = 28;
// Lamp slots by the room they lead to.
enum LampSlot : int32_t { kOpsLamp, kBaseLamp, kBriefLamp, kBarracksLamp, kFlightLineLamp, kTrainingLamp };
// Button slots.
enum ButtonSlot : int32_t { kPrevious, kMain, kSetup, kPageButton, kSecondPageButton, kConfirm };
constexpr LayoutRect Lamp(int32_t slot) {
  return {8 + slot * kSlotStep, kLampTop, 8 + slot * kSlotStep + kSlotWidth, kLampTop + kLampHeight};
}
constexpr LayoutRect Button(int32_t slot) {
  return {8 + slot * kSlotStep, kButtonTop, 8 + slot * kSlotStep + kSlotWidth, kButtonTop + kButtonHeight};
}
// The page's title strip and the room's picture area above the panel.
inline constexpr LayoutRect kTitle = {0, 24, 640, 46};
inline constexpr int32_t kRoomTop = 48;
inline constexpr int32_t kRoomBottom = 396;
// The close-up window of the hub and room pages.
inline constexpr LayoutRect kZoomWindow = {458, 56, 628, 176};
}  // namespace panel
