#pragma once
// What a pilot reads from the runway ahead in one cockpit frame: the grey
// strip below the horizon, row by row, where its near and far ends stand on
// the screen, how it leans (off its centre line it slants toward the side
// the aircraft is on), and how high above it the aircraft flies, judged as a
// person judges it from how the runway narrows toward its far end: each row's
// width grows with its depth below the true horizon, in the ratio of the
// runway's known width to the height. The row where the width would shrink
// to nothing is the true horizon, which the hills' edge against the sky
// lies some way above.
#include <optional>

#include "tools/frame_probe/rgb_picture.h"
#include "tools/screen_player/sight_picture.h"

namespace screen_player {

struct RunwayPicture {
  ScreenPoint nearEnd;  // its lowest row in view, and the runway's middle there
  ScreenPoint farEnd;   // the middle of its highest row
  double nearWidth = 0;  // pixels across at the lowest row, as the narrowing gives it
  int rows = 0;
  bool nearEndInView = false;  // ground shows below the lowest row: not cut off by the panel
  double horizonRow = 0;       // the true horizon's row at the runway, where its width would be nothing
  double heightFeet = 0;       // the height above the runway
};

// The runway strip nearest the column `nearX`, seen below the horizon in
// the view through the windscreen; nothing when too little of it shows to
// judge its narrowing.
std::optional<RunwayPicture> ReadRunway(const frame_probe::RgbPicture& picture, const SightPicture& sight,
                                        double nearX, double runwayWidthFeet);

}  // namespace screen_player
