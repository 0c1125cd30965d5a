#pragma once
// What a player reads from one cockpit frame when he shoots: where the
// gunsight's pipper is, where the selected aircraft is (the target marker's
// square beyond 1,800 ft, the aircraft itself nearer), and how the horizon
// lies (the bank). Found from the pixels alone, as a person sees them.
#include <optional>

#include "tools/frame_probe/rgb_picture.h"

namespace screen_player {

struct ScreenPoint {
  double x = 0, y = 0;
};

struct SightPicture {
  std::optional<ScreenPoint> pipper;  // the centre of the sight's yellow ring
  std::optional<ScreenPoint> marker;  // the centre of the blinking target square
  std::optional<double> bankDegrees;  // the horizon's tilt: positive with the left wing down, -180..180
  std::optional<double> horizonY;     // the horizon's height on screen at the pipper's column
  std::optional<ScreenPoint> horizonPoint;  // a point of the horizon

  // Whether a pixel lies above the horizon, by a margin; true when the
  // horizon is not in view.
  bool AboveHorizon(int x, int y, double margin) const;
  // How far a point lies above the horizon, in pixels across it (below it,
  // negative); nothing when the horizon is not in view.
  std::optional<double> HeightAboveHorizon(ScreenPoint point) const;
};

SightPicture ReadSightPicture(const frame_probe::RgbPicture& picture);

// An aircraft seen against the sky: its middle and its width on screen.
struct SeenAircraft {
  ScreenPoint centre;
  int width = 0;
};

// The shape standing out of the sky nearest `near`, whole within `radius`
// pixels of it, above the horizon or dark against what lies below it, and
// small enough to be an aircraft rather than the canopy's frame.
std::optional<SeenAircraft> FindAircraftNear(const frame_probe::RgbPicture& picture, const SightPicture& sight,
                                             ScreenPoint near, double radius);

}  // namespace screen_player
