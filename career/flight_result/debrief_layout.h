#pragma once
// Where the debrief page's pictures are: its 28 items (their frames in the
// art rows 480 to 660 of "af_debrief.bmp", as grids of cells that items of a
// kind share, and their screen places), its hot spots, and the words the art
// shows (box and counter labels, the text of each comment frame, the dial's
// texts). The page definition reads it, and so does the art writer.

#include <cstdint>

#include "career/grid_layout.h"

inline constexpr int32_t kDebriefArtHeight = 661;
inline constexpr const char* kDebriefArt = "af_debrief.bmp";
inline constexpr int32_t kDebriefBoxes = 8;
inline constexpr int32_t kDebriefCounters = 6;
inline constexpr int32_t kDebriefComments = 6;
inline constexpr int32_t kDebriefDialPositions = 3;
// The comment frames of outcome 0, which stands for an aircraft the mission
// protects lost or for a required landing not made.
inline constexpr int32_t kCommentLandingMissed = 2, kCommentProtectedLost = 3;

const GridPageLayout& DebriefLayout();
