#pragma once
// Where the joystick page's controls are: the 25 command boxes in three
// columns, the buttons, the zoom box and the confirm lever, with the frame
// pictures in the page art below row 480 and the plain patch of the page
// that hides a box's marker. The page definition and the art writer read it.

#include <cstdint>

#include "menus/front_end_layout.h"

inline constexpr const char* kJoystickArt = "CustomJoyStick.bmp";
inline constexpr int32_t kJoystickArtHeight = 996;
inline constexpr int32_t kJoyBoxes = 25;

// Frames in the page art.
inline constexpr LayoutRect kJoyPreviousFrames[2] = {{427, 480, 448, 497}, {450, 480, 471, 497}};
inline constexpr LayoutRect kJoyDefaultFrames[2] = {{458, 407, 477, 425}, {352, 480, 371, 498}};
// The zoom box: idle, waiting for a button, no joystick attached.
inline constexpr LayoutRect kZoomFrames[3] = {{496, 480, 638, 518}, {496, 519, 638, 556}, {496, 557, 638, 595}};
// A box: the plain patch, the waiting marker and the bound marker.
inline constexpr LayoutRect kJoyBoxFrames[3] = {{43, 66, 53, 76}, {330, 480, 340, 490}, {341, 480, 351, 490}};

// Screen places.
inline constexpr LayoutPoint kJoyLeverAt = {384, 376};
inline constexpr LayoutPoint kJoyPreviousAt = {96, 403};
inline constexpr LayoutPoint kJoyMainAt = {96, 421};
inline constexpr LayoutPoint kJoyDefaultAt = {458, 407};
inline constexpr LayoutPoint kZoomAt = {223, 400};
inline constexpr int32_t kBoundMarkerOffset = 23;
// Box i (0..24): column i / 9, row i % 9.
LayoutPoint JoyBoxAt(int32_t i);

// Hot spots.
inline constexpr LayoutRect kJoyConfirmSpot = {384, 376, 431, 447};
inline constexpr LayoutRect kJoyPreviousSpot = {96, 403, 206, 424};
inline constexpr LayoutRect kJoyMainSpot = {96, 423, 206, 444};
inline constexpr LayoutRect kJoyDefaultSpot = {458, 407, 489, 438};
inline constexpr LayoutRect kZoomSpot = {223, 400, 274, 421};
LayoutRect JoyBoxSpot(int32_t i);

// The flight command of box i is command i + 1.
inline constexpr const char* kJoyCommandNames[kJoyBoxes] = {
    "fire",         "target lock", "tank switch",  "bomb switch", "rocket switch", "jettison switch", "selector",
    "bail out",     "view toggle", "cockpit view", "warp",        "join",          "leader",          "next aircraft",
    "gear up",      "gear down",   "flaps up",     "flaps down",  "canopy",        "autopilot",       "padlock",
    "brakes",       "altitude hold", "target info", "release"};
