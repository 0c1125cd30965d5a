#pragma once
// The movie step of a movie page: the first call opens the page's movie (and
// switches the screen layer off); then, whenever the movie's clock says the
// next frame is due, it is decoded and drawn into the front buffer, one
// rectangle at (0, 0) clipped to 640x480. After the last frame the movie
// closes, the movie-finished flag and the page's leave flag are set, and the
// credits page (83) asks the program to quit. A movie that does not open
// reports 600 (after what is missing when FFmpeg's libraries do not load,
// or what is wrong with a file that is no regular file, too large or too
// slow to read) and ends the program in order with exit code 10. A sound track
// plays through the sound manager's device.

#include <cstdint>
#include <memory>
#include <vector>

#include "core/page_ids.h"
#include "platform/audio/sound_buffer.h"
#include "platform/movie/movie_file.h"

class CGame;

// The page fields the movie step reads and writes.
struct MoviePage {
  const char* szMoviePath;
  ::PageId PageId;
  int32_t& bMoviePlaying;
  int32_t& bLeavePage;
};

// The open movie, kept by the game.
struct MovieState {
  std::unique_ptr<platform::MovieFile> pSmack;
  std::vector<uint16_t> BlitBuffer;  // the decoded frame, 565
  int32_t CurrentFrame = 0;          // counted from 0
  uint32_t StartMs = 0;
  int32_t bSkipped = 0;
  std::unique_ptr<platform::SoundBuffer> pSound;
};

constexpr int kMovieMissingExitCode = 10;

int SmackPlayMovie(MoviePage page, void* window, CGame* game);
void SmackInit(MoviePage& page, void* window, CGame* game);
void SmackDrawFrame(MoviePage& page, void* window, CGame* game);
// A click on the page: the next due frame closes the movie without drawing.
void SmackSkipToEnd(CGame* game);
void SmackClose(CGame* game);
