// Starts SDL's video, audio, event and joystick subsystems, the font library and the
// PNG library as the game does at its start, then quits: the least a
// program built on them spends on starting and the least memory it holds.
// Built with KELVO_HOLD_MOVIE_LIBRARIES it also loads FFmpeg's libraries as
// the first movie does and releases them before it quits: the least a
// start-up that plays a movie before its first frame can spend. With
// KELVO_FIRST_FRAME_FD it writes one byte to that descriptor where the game
// ends its first pass: once its libraries have started, before it quits.

#include <SDL.h>
#include <SDL_ttf.h>
#include <png.h>
#include <unistd.h>

#include <cstdlib>

#ifdef KELVO_HOLD_MOVIE_LIBRARIES
#include "platform/movie/movie_libraries.h"
#endif

int main() {
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_AUDIO | SDL_INIT_TIMER | SDL_INIT_EVENTS | SDL_INIT_JOYSTICK) != 0) return 1;
  if (TTF_Init() != 0 || png_access_version_number() == 0) return 1;
#ifdef KELVO_HOLD_MOVIE_LIBRARIES
  if (!platform::MovieLibraries().Loaded()) return 1;
#endif
  if (const char* fd = std::getenv("KELVO_FIRST_FRAME_FD")) {
    const char mark = 1;
    if (write(std::atoi(fd), &mark, 1) != 1) return 1;
  }
  TTF_Quit();
  SDL_Quit();
  return 0;
}
