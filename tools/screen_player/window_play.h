#pragma once
// A flight played in the game's own window at the wall clock's pace: four
// looks a second at what the window shows, each answered by the pilot with
// the keys it decides, pressed on the X keyboard when they fall due. The
// pilots count time in passes of the game's main loop; here a pass is the
// pace's pass length of wall-clock time from the first look.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "tools/frame_probe/rgb_picture.h"
#include "tools/screen_player/gun_pilot.h"
#include "tools/screen_player/person_pace.h"

namespace screen_player {

using LookAtFrame = std::function<std::vector<KeyEvent>(uint32_t pass, const frame_probe::RgbPicture& frame)>;
using LastSeenLine = std::function<std::string()>;

// Plays until the window is gone or SIGTERM comes, printing each look's time,
// what it saw and the keys it decided; the keys still held then are let go.
// Returns the program's exit status.
int PlayInWindow(unsigned long windowId, const PersonPace& pace, const LookAtFrame& look, const LastSeenLine& seen);

}  // namespace screen_player
