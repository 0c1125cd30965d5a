// Where the build found no X11, the window mode says so and plays nothing.
#include <cstdio>

#include "tools/screen_player/window_play.h"

namespace screen_player {

int PlayInWindow(unsigned long, const PersonPace&, const LookAtFrame&, const LastSeenLine&) {
  std::fprintf(stderr, "kelvo-screen-player: built without X11, so it cannot play in a window\n");
  return 2;
}

}  // namespace screen_player
