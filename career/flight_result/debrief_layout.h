#pragma once
// Where the debrief page's pictures are: its 28 items (their frames in the
// art rows 480 to 660 of "af_debrief.bmp", as grids of equal cells, and
// their screen places), its hot spots, and the words the art shows (box and
// counter labels, the comment texts of each comment frame, the dial's
// texts). The page definition reads it, and so does the art writer, so the
// art, the items and the spots meet.

#include <cstdint>
#include <span>

#include "menus/page_layout.h"

inline constexpr int32_t kDebriefPageId = 69;
inline constexpr int32_t kDebriefArtHeight = 661;
inline constexpr const char* kDebriefArt = "af_debrief.bmp";

// Frame k of an item: cell k of a grid of `PerRow` cells of Width x Height
// from (Left, Top) of the art.
struct FrameGrid {
  int32_t Left, Top, Width, Height, PerRow;
};
LayoutRect GridCell(const FrameGrid& grid, int32_t k);

struct DebriefItem {
  const char* Name;
  int32_t NumFrames;
  FrameGrid Frames;
  int32_t x, y;  // screen place
  int32_t bHoverEnabled;
  int32_t FrameDelay;
};
std::span<const DebriefItem> DebriefItems();

struct DebriefSpot {
  const char* Name;
  const char* LinkedItem;
  LayoutRect Rect;
  int32_t Value;
};
std::span<const DebriefSpot> DebriefSpots();

// What the art shows: the label beside each box and counter, the text of
// each comment frame (frame 0 is blank) and of each dial text frame, and the
// labels of the three dial positions.
inline constexpr int32_t kDebriefBoxes = 8;
inline constexpr int32_t kDebriefCounters = 6;
inline constexpr int32_t kDebriefComments = 6;
inline constexpr int32_t kDebriefCommentFrames = 17;
inline constexpr int32_t kDebriefKnobTextFrames = 6;
inline constexpr int32_t kDebriefDialPositions = 3;
extern const char* const kDebriefBoxLabels[kDebriefBoxes];
extern const char* const kDebriefCounterLabels[kDebriefCounters];
extern const char* const kDebriefCommentTexts[kDebriefCommentFrames];
extern const char* const kDebriefKnobTexts[kDebriefKnobTextFrames];
extern const char* const kDebriefDialLabels[kDebriefDialPositions];
