#pragma once
// Where the custom-combat page's controls are: its 36 items (screen place,
// frame count and size, animation delay, hover) and its 73 hot spots in
// index order. Item frames lie in the page art below row 480 (shelved in
// item order), except the two aircraft pictures, whose 26 frames are a grid
// in the associated surface "ccombat planes.bmp". The page definition and
// the art writer read it.

#include <cstdint>
#include <span>

#include "menus/front_end_layout.h"

inline constexpr int32_t kCustomCombatPageId = 9;
inline constexpr const char* kCustomCombatArt = "ccombat.bmp";
inline constexpr const char* kCustomCombatPlanesArt = "ccombat planes.bmp";
inline constexpr int32_t kCustomCombatArtHeight = 1865;
inline constexpr int32_t kCustomCombatItems = 36;
inline constexpr int32_t kCustomCombatSpots = 73;
// An aircraft picture and the picture strip's grid.
inline constexpr int32_t kPlanePictureWidth = 160;
inline constexpr int32_t kPlanePictureHeight = 88;
inline constexpr int32_t kPlanePicturesPerRow = 4;
inline constexpr int32_t kPlanePictureFrames = 26;

struct CCombatItem {
  const char* Name;
  int32_t NumFrames;
  LayoutPoint At;
  int32_t Width, Height;
  int32_t FrameDelay;
  int32_t bHoverEnabled;
  int32_t bPlanePicture;  // frames from the picture strip
};

struct CCombatSpot {
  const char* Name;
  const char* Item;  // the linked item
  int32_t Value;
  int32_t NumPoints;
  LayoutPoint Points[4];  // clockwise on the screen, corners inclusive
};

std::span<const CCombatItem> CustomCombatItems();
std::span<const CCombatSpot> CustomCombatSpots();
// Frame `frame` of item `item`: in the page art, or in the picture strip.
LayoutRect CustomCombatFrame(int32_t item, int32_t frame);
LayoutRect PlanePictureRect(int32_t frame);
