#pragma once
// Where the set-up page's controls are: the eight boxes, the four sliders
// with their arrows, knobs and bars, the buttons and the confirm lever, with
// the frame pictures in the page art below row 480. The page definition and
// the art writer read it.

#include <cstdint>

#include "menus/front_end_layout.h"

inline constexpr const char* kSetupArt = "SetupMenu.bmp";
inline constexpr int32_t kSetupArtHeight = 996;
inline constexpr int32_t kSetupBoxes = 8;
inline constexpr int32_t kSetupSliders = 4;
inline constexpr int32_t kKnobPositions = 11;

// Frames in the page art.
inline constexpr LayoutRect kSmallButtonFrames[2] = {{427, 480, 449, 498}, {450, 480, 472, 498}};
inline constexpr LayoutRect kJoystickButtonFrames[2] = {{428, 517, 488, 546}, {489, 517, 549, 546}};
inline constexpr LayoutRect kBoxFrames[3] = {{495, 480, 513, 499}, {495, 480, 512, 497}, {513, 480, 531, 499}};
inline constexpr LayoutRect kKnobFrame = {531, 480, 535, 495};
inline constexpr LayoutRect kSilentBarFrame = {428, 547, 617, 564};
inline constexpr LayoutRect kActiveBarFrame = {392, 56, 580, 70};  // slider 0's bar on the page itself

// Screen places.
inline constexpr LayoutPoint kPreviousAt = {96, 403};
inline constexpr LayoutPoint kMainAt = {96, 421};
inline constexpr LayoutPoint kJoystickAt = {214, 409};
inline constexpr LayoutPoint kLeverAt = {384, 376};
inline constexpr int32_t kKnobX[kKnobPositions] = {393, 411, 429, 447, 465, 483, 502, 521, 540, 559, 578};
LayoutPoint SetupBoxAt(int32_t n);  // box 1..8
int32_t KnobY(int32_t k);            // slider 0..3
LayoutPoint SlideBarAt(int32_t k);

// Hot spots.
inline constexpr LayoutRect kPreviousSpot = {85, 403, 186, 424};
inline constexpr LayoutRect kConfirmSpot = {384, 376, 431, 447};
inline constexpr LayoutRect kMainSpot = {85, 423, 186, 444};
inline constexpr LayoutRect kJoystickSpot = {214, 409, 269, 430};
LayoutRect SetupBoxSpot(int32_t n);
LayoutRect SlideDownSpot(int32_t k);  // "slideH", the left arrow
LayoutRect SlideUpSpot(int32_t k);    // "slideL", the right arrow

// The words beside the controls.
inline constexpr const char* kSetupBoxLabels[kSetupBoxes] = {"sky detail",  "fog",          "smooth shading",
                                                             "rudder axis", "z-buffer",     "bilinear filter",
                                                             "transparency", "alpha textures"};
inline constexpr const char* kSliderLabels[kSetupSliders] = {"effects volume", "voice volume", "texture distance",
                                                             "texture detail"};
