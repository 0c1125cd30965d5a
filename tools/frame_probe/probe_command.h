#pragma once
// The command line of kelvo-frame-probe: one measure of a captured frame,
// printed on one line (shares as %.6g, the way the program tests compare
// them), or a listing of pixels.
//
//   size FILE                           WxH
//   pixel FILE X Y                      R,G,B
//   colour-share FILE AREA COLOUR FUZZ  share of the area near the colour
//   near-pixels FILE AREA COLOUR FUZZ   "X Y" of each such pixel, from the
//                                       area's corner
//   dark-share FILE AREA PERCENT        share whose grey is at most PERCENT
//   mean-saturation FILE AREA           mean saturation (0..1)
//   hsl-share FILE AREA [--black-disc=X,Y,R] BOUND...
//                                       share keeping every bound, such as
//                                       "hue<0.11", the disc painted black
//   differing FILE AREA FILE AREA       pixels that differ, areas of a size
//
// AREA is WxH+X+Y, cut where it hangs over the frame's edge; COLOUR is
// rgb(R,G,B); FUZZ and PERCENT are N%.

#include <ostream>
#include <string>
#include <vector>

namespace frame_probe {

// Runs the command `words` (without the program's name): 0 once the answer is
// printed to `out`; 1 with the reason on `err` when a file cannot be read or
// a value does not fit it; 2 with the usage when the words make no command.
int RunProbeCommand(const std::vector<std::string>& words, std::ostream& out, std::ostream& err);

}  // namespace frame_probe
