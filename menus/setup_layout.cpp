/*
 * Places the set-up page's repeated controls by a fixed row step.
 */
#include "menus/setup_layout.h"

namespace {

constexpr int32_t kBoxStep = 34;
constexpr int32_t kSliderStep = 71;

}  // namespace

// Boxes count from 1: box 8 is at y 49 + 34 * 7 = 287.
LayoutPoint SetupBoxAt(int32_t n) { return {50, 49 + kBoxStep * (n - 1)}; }

// Sliders count from 0: the knob of slider 3 is at y 57 + 71 * 3 = 270.
int32_t KnobY(int32_t k) { return 57 + kSliderStep * k; }

LayoutPoint SlideBarAt(int32_t k) { return {392, 56 + kSliderStep * k}; }

// The stated corners are inclusive; the rectangles here end one further.
LayoutRect SetupBoxSpot(int32_t n) { return {50, 49 + kBoxStep * (n - 1), 176, 71 + kBoxStep * (n - 1)}; }

LayoutRect SlideDownSpot(int32_t k) { return {360, 49 + kSliderStep * k, 386, 75 + kSliderStep * k}; }

LayoutRect SlideUpSpot(int32_t k) { return {591, 49 + kSliderStep * k, 617, 75 + kSliderStep * k}; }
