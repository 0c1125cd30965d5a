// Starts SDL's video, audio, event and joystick subsystems, the font library and the
// PNG library as the game does at its start, then quits: the least a
// program built on them spends on starting and the least memory it holds.

#include <SDL.h>
#include <SDL_ttf.h>
#include <png.h>

int main() {
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_AUDIO | SDL_INIT_TIMER | SDL_INIT_EVENTS | SDL_INIT_JOYSTICK) != 0) return 1;
  if (TTF_Init() != 0 || png_access_version_number() == 0) return 1;
  TTF_Quit();
  SDL_Quit();
  return 0;
}
