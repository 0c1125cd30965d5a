/*
 * Plays a movie page step by step, one call at a time, without blocking the program.
 * SmackPlayMovie opens the movie on the first call and afterwards draws a frame whenever the clock
 * has reached its due time. The open movie lives in the game's pMovie, which SmackInit creates and
 * SmackClose deletes, while the page's own flags tell whether it is playing and when to leave. The
 * sound track starts once at opening and runs by itself; frames are timed by the clock, not by the
 * sound.
 */
#include "audio/movie_player.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "audio/sound_obj.h"
#include "core/error_report.h"
#include "core/game.h"
#include "core/globals.h"
#include "core/quit_request.h"
#include "core/screen_messages.h"
#include "platform/clock.h"
#include "platform/surface/surface.h"

namespace {

constexpr int kScreenWidth = 640;
constexpr int kScreenHeight = 480;

bool FrameDue(const MovieState& movie) {
  // With 100 ms a frame, frame 3 is due 300 ms after the start, and frame 0 at once. The unsigned
  // subtraction stays right when the millisecond clock wraps round.
  return platform::TimeGetTime() - movie.StartMs >= uint32_t(movie.CurrentFrame) * movie.pSmack->FrameMs();
}

void PlaySoundTrack(MovieState& movie, CGame* game) {
  const std::vector<int16_t>& samples = movie.pSmack->SoundSamples();
  auto* sound = static_cast<CSoundObj*>(game->FindProcess(SOUND_PROCESS_ID));
  // A movie without samples, sound process or sound device plays on silently.
  if (samples.empty() || !sound || !sound->pDirectSound) return;
  const auto bytes = uint32_t(samples.size() * sizeof(int16_t));
  if (sound->pDirectSound->CreateSoundBuffer(platform::MakePcmFormat(1, 22050, 16), bytes, movie.pSound) !=
      platform::SoundResult::kOk) {
    return;
  }
  platform::LockedRegion region;
  if (movie.pSound->Lock(0, 0, region) != platform::SoundResult::kOk) return;
  std::memcpy(region.first, samples.data(), region.firstBytes);
  movie.pSound->Unlock(region);
  movie.pSound->Play(false);
}

// One rectangle from (0, 0), clipped to the screen and the front buffer.
void DrawToFrontBuffer(const MovieState& movie, CGame* game) {
  platform::Surface* front = game->pFrontBuffer;
  platform::PixelBuffer pixels;
  if (!front || platform::Failed(front->Lock(nullptr, pixels, platform::LockWait))) return;
  const int width = std::min({movie.pSmack->Width(), kScreenWidth, pixels.width});
  const int height = std::min({movie.pSmack->Height(), kScreenHeight, pixels.height});
  for (int y = 0; y < height; ++y) {
    // The source advances by the movie's full width even when fewer pixels are copied, because its
    // rows aren't clipped.
    std::memcpy(pixels.Row<uint16_t>(y), movie.BlitBuffer.data() + size_t(y) * movie.pSmack->Width(),
                size_t(width) * 2);
  }
  front->Unlock();
}

}  // namespace

// The page is passed by value, but its flags are references, so what SmackInit sets is seen below
// and the first frame is drawn in the same call.
int SmackPlayMovie(MoviePage page, void* window, CGame* game) {
  if (!page.bMoviePlaying) {
    SmackInit(page, window, game);
    PostGlobal(SCREEN_MESSAGE_CLASS, SCREEN_CURSOR_OFF);
  }
  if (page.bMoviePlaying && game->pMovie && FrameDue(*game->pMovie)) SmackDrawFrame(page, window, game);
  return 1;
}

void SmackInit(MoviePage& page, void* window, CGame* game) {
  // A movie still open is closed first, since its pointer is overwritten below.
  SmackClose(game);
  std::string failure;
  std::unique_ptr<platform::MovieFile> file = platform::MovieFile::Open(page.szMoviePath, &failure);
  if (!file) {
    if (!failure.empty()) ReportError("%s", failure.c_str());
    ReportError("600: SmackInit: Failed to open smacker file %s", page.szMoviePath);
    RequestQuit(kMovieMissingExitCode);
    return;
  }
  game->pMovie = new MovieState();
  game->pMovie->pSmack = std::move(file);
  game->pMovie->StartMs = platform::TimeGetTime();
  PlaySoundTrack(*game->pMovie, game);
  page.bMoviePlaying = 1;
}

void SmackDrawFrame(MoviePage& page, void* window, CGame* game) {
  MovieState& movie = *game->pMovie;
  // A skipped movie isn't decoded, so it goes straight to the closing steps, as does one whose
  // next frame fails to decode.
  const bool drawn = !movie.bSkipped && movie.pSmack->DecodeNextFrame(movie.BlitBuffer);
  if (drawn) DrawToFrontBuffer(movie, game);
  if (drawn && movie.CurrentFrame < movie.pSmack->FrameCount() - 1) {
    ++movie.CurrentFrame;
    return;
  }
  // This deletes the state that movie refers to, so the lines below may use only page and game.
  SmackClose(game);
  page.bMoviePlaying = 0;
  game->bMovieFinished = 1;
  page.bLeavePage = 1;
  if (page.PageId == CREDITS_ANIM_PAGE_ID) RequestQuit(0);
}

// The last frame takes the due time of the frame that was next, so the
// movie closes one frame time after the click at the latest.
void SmackSkipToEnd(CGame* game) {
  MovieState* movie = game->pMovie;
  if (!movie) return;
  const int32_t last = std::max(movie->CurrentFrame, movie->pSmack->FrameCount() - 1);
  // At frame 10 of 100 with 100 ms a frame, the start moves back by 89 * 100 = 8900 ms. Frame 99
  // is then due 9900 ms after the new start, which is 1000 ms after the old one, just when frame
  // 10 was.
  movie->StartMs -= uint32_t(last - movie->CurrentFrame) * movie->pSmack->FrameMs();
  movie->bSkipped = 1;
  movie->CurrentFrame = last;
}

void SmackClose(CGame* game) {
  // Deleting a null pointer does nothing, so closing twice does no harm. The movie file and its
  // sound buffer go with the state.
  delete game->pMovie;
  game->pMovie = nullptr;
}
