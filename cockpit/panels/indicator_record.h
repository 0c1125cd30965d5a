#pragma once
// One picture-swap indicator of a cockpit panel: where its picture goes on
// the overlay surface, one source rectangle of the view art per state (state
// k uses rectangle k; the picture's size is the rectangle's size), and the
// state drawn last. Two last states are reserved: kNotDrawn (draw at the next
// pass; it never equals a state) and kAbsent (the panel does not have the
// indicator: it is never drawn, and a redraw request leaves it alone).

#include <cstdint>

struct PanelRect {
  int32_t left = 0;
  int32_t top = 0;
  int32_t right = 0;   // exclusive
  int32_t bottom = 0;  // exclusive
  bool operator==(const PanelRect&) const = default;
};

inline constexpr int32_t kNotDrawn = -1;
inline constexpr int32_t kAbsent = -666;
// The most states an indicator has (the direction finder's 50 names).
inline constexpr int32_t kMaxIndicatorStates = 50;

struct IndicatorRecord {
  int32_t x = 0;
  int32_t y = 0;
  PanelRect rects[kMaxIndicatorStates] = {};
  int32_t nLastState = 0;
  bool operator==(const IndicatorRecord&) const = default;
};
