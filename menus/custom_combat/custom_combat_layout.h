#pragma once
// Where the custom-combat page's controls are: its 36 items (screen place,
// frame count and size, animation delay, hover) and its 73 hot spots in
// index order. Item frames lie in the page art below row 480 (shelved in
// item order), except the two aircraft pictures, whose 26 frames are a grid
// in the associated surface "ccombat planes.bmp". The page definition and
// the art writer read it.

#include <cstdint>
#include <span>

#include "menus/custom_combat/aircraft_choices.h"
#include "menus/placed_controls.h"

inline constexpr const char* kCustomCombatArt = "ccombat.bmp";
inline constexpr const char* kCustomCombatPlanesArt = "ccombat planes.bmp";
inline constexpr int32_t kCustomCombatArtHeight = 1865;
inline constexpr int32_t kCustomCombatItems = 36;
inline constexpr int32_t kCustomCombatSpots = 73;
// An aircraft picture and the picture strip's grid.
inline constexpr int32_t kPlanePictureWidth = 160;
inline constexpr int32_t kPlanePictureHeight = 88;
inline constexpr int32_t kPlanePicturesPerRow = 4;
inline constexpr int32_t kPlanePictureFrames = kNumAircraftChoices + 1;  // and the empty slot

// The spots of the first allied and first enemy toggle: each flips the
// limit of kind 0, which no flight asks, on a 2 x 2 spot a click hardly
// reaches. The stand-in art draws nothing there, toggle or label.
inline constexpr int32_t kUnaskedLimitSpots[] = {62, 66};

std::span<const PlacedItem> CustomCombatItems();
std::span<const PolygonSpot> CustomCombatSpots();
// Frame `frame` of item `item`: in the page art, or in the picture strip
// (associated surface 1).
PlacedFrame CustomCombatFrame(int32_t item, int32_t frame);
LayoutRect PlanePictureRect(int32_t frame);
