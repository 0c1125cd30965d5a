// The movie step on the stand-in movies and a fixed clock: frames fall due
// by the clock and are drawn into the front buffer, the last one closes the
// movie and leaves the page, a click skips to the end, the sound track plays
// through the sound manager until the movie closes, the credits quit, and a
// missing or garbage movie reports 600 and asks for exit code 10.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>

#include "audio/movie_player.h"
#include "core/page_ids.h"
#include "audio/sound_obj.h"
#include "core/quit_request.h"
#include "platform/clock.h"
#include "platform/surface/display_device.h"
#include "platform/surface/surface.h"
#include "tests/core/core_fixture.h"
#include "tests/support/temp_folder.h"
#include "tools/writers/stand_in_movies.h"
#include "tools/writers/stand_in_sounds.h"

namespace {

// Kept outside the fixture because the quit handler is a lambda without captures and can reach
// only a global; SetUp empties it for each test.
std::vector<int> quitRequests;

// Runs the movie step without a window: a plain 640 by 480 surface serves as the game's front
// buffer and the clock moves 16 ms a pass. The step reports through playing and leave, which
// persist between passes as the page's own flags would.
class MoviePlayerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::SetFixedClockStep(16);
    quitRequests.clear();
    SetQuitRequestHandler([](int code) { quitRequests.push_back(code); });
    platform::SurfaceDesc desc;
    desc.flags = platform::DescCaps | platform::DescWidth | platform::DescHeight;
    desc.caps = platform::CapsOffscreenPlain;
    desc.width = 640;
    desc.height = 480;
    ASSERT_EQ(device.CreateSurface(desc, front), platform::SurfaceOk);
    world.game.pFrontBuffer = front;
  }
  void TearDown() override {
    // A test may end in mid-movie, so the movie is closed first, while its game and surface still
    // exist. The handler, clock step and sound output are process-wide and are put back so that
    // the next test does not inherit them.
    SmackClose(&world.game);
    SetQuitRequestHandler(nullptr);
    platform::SetFixedClockStep(0);
    platform::SetSoundOutputForTests(platform::TestSoundOutput::kSdl);
    front->Release();
  }

  // Writes a silent movie; index picks the picture and frames its length. A failed assertion here
  // leaves only this helper, so the calling test still goes on.
  void Write(const std::string& name, int frames, int index = 0) {
    std::string error;
    ASSERT_TRUE(platform::WriteMovieFile(name, writers::StandInMovie(index, frames, false), error)) << error;
  }

  // One main-loop pass of the movie page: the clock steps, the step runs.
  void Pass(const char* path, PageId pageId = F51_SCENE_PAGE_ID) {
    // The clock moves before the step, so every call finds it 16 ms further on. The first call
    // also opens the movie.
    platform::AdvanceClockOnePass();
    SmackPlayMovie({path, pageId, playing, leave}, nullptr, &world.game);
  }

  // Reads one 16-bit pixel under a read-only lock and unlocks before returning, so the next pass
  // can draw again. Tests compare it with the corner pixel, which shows the background.
  uint16_t Shown(int x, int y) {
    platform::PixelBuffer pixels;
    EXPECT_EQ(front->Lock(nullptr, pixels, platform::LockReadOnly), platform::SurfaceOk);
    uint16_t value = pixels.Row<uint16_t>(y)[x];
    front->Unlock();
    return value;
  }

  kelvo_test::TempFolder folder;
  kelvo_test::CoreWorld world;
  platform::DisplayDevice device;
  platform::Surface* front = nullptr;
  int32_t playing = 0, leave = 0;
};

TEST_F(MoviePlayerTest, EveryStandInMoviePlaysToItsEnd) {
  std::string error;
  ASSERT_TRUE(writers::WriteStandInMovies(".", error)) << error;
  for (const writers::NamedMovie& movie : writers::StandInMovies()) {
    const std::string path = "KelvoData\\" + movie.name;
    // The flags still hold the end of the previous movie and would stop the loop below before its
    // first pass.
    playing = leave = world.game.bMovieFinished = 0;
    // Frame 0 is due at once, so 15 frames span 14 intervals: 14000 / 15 is 933 ms, or 58 passes
    // of 16 ms. The limit of 200 passes only keeps a movie that never ends from hanging the test.
    int passes = 0;
    while (!leave && passes < 200) {
      Pass(path.c_str());
      ++passes;
    }
    EXPECT_EQ(leave, 1) << movie.name;
    EXPECT_EQ(playing, 0);
    EXPECT_EQ(world.game.bMovieFinished, 1);
    EXPECT_EQ(world.game.pMovie, nullptr);
    // 15 frames at 15 a second on a 16 ms pass: a frame every 4 or 5 passes.
    EXPECT_NEAR(passes, 14 * 1000 / 15 / 16, 3) << movie.name;
  }
  EXPECT_TRUE(quitRequests.empty());
}

// CurrentFrame is the next frame to draw, so it reads 1 once frame 0 is on screen. Frame 1 is due
// after 1000 / 15, about 66 ms: four more passes reach only 64 ms, and the fifth, at 80 ms, draws
// it.
TEST_F(MoviePlayerTest, FramesAreDrawnAsTheyFallDue) {
  Write("m.smk", 15, 2);
  Pass("m.smk");
  EXPECT_EQ(playing, 1);
  ASSERT_NE(world.game.pMovie, nullptr);
  EXPECT_EQ(world.game.pMovie->CurrentFrame, 1) << "frame 0 is due at once";
  EXPECT_EQ(Shown(630, 240), Shown(0, 0)) << "the bar starts on the left";
  EXPECT_NE(Shown(10, 240), Shown(0, 0));
  for (int pass = 0; pass < 4; ++pass) Pass("m.smk");
  EXPECT_EQ(world.game.pMovie->CurrentFrame, 1) << "64 ms later frame 1 is not due yet";
  Pass("m.smk");
  EXPECT_EQ(world.game.pMovie->CurrentFrame, 2) << "it falls due at 66 ms";
}

// Opening, drawing and closing all fall into a single step here, so the frame must reach the
// buffer before the movie is closed.
TEST_F(MoviePlayerTest, AOneFrameMovieShowsItsFrameAndClosesInOneStep) {
  Write("one.smk", 1);
  Pass("one.smk");
  EXPECT_EQ(leave, 1);
  EXPECT_EQ(playing, 0);
  EXPECT_NE(Shown(10, 240), Shown(0, 0)) << "the frame was drawn";
}

TEST_F(MoviePlayerTest, ASkipClosesAtTheNextDueFrameWithoutDrawing) {
  Write("m.smk", 15);
  for (int pass = 0; pass < 10; ++pass) Pass("m.smk");
  ASSERT_EQ(playing, 1);
  // Taken before the skip, while the movie is still open. The column lies 5 pixels inside the bar
  // of the frame drawn last: with CurrentFrame at 3 it is 128 - 42 + 5 = 91.
  const uint16_t barPixel = Shown(world.game.pMovie->CurrentFrame * 640 / 15 - 640 / 15 + 5, 240);
  // The skip does not close the movie itself; a later step does so once the next frame is due.
  SmackSkipToEnd(&world.game);
  int passes = 0;
  while (!leave && passes < 50) {
    Pass("m.smk");
    ++passes;
  }
  EXPECT_EQ(leave, 1);
  EXPECT_LE(passes, 5) << "at the frame that was due next, 66 ms on at the latest";
  // Column 600 lies in the last fifteenth of the width, which starts near 597, where only the
  // final frame has its bar.
  EXPECT_EQ(Shown(600, 240), Shown(0, 0)) << "the last frame was never drawn";
  EXPECT_NE(barPixel, Shown(0, 0));
}

TEST_F(MoviePlayerTest, TheSoundTrackPlaysUntilASkipClosesTheMovie) {
  std::string error;
  ASSERT_TRUE(writers::WriteSounds(".", writers::StandInEffectSounds(), error)) << error;
  ASSERT_TRUE(writers::WriteSounds(".", writers::StandInEngineSounds(), error)) << error;
  // Has to come before the sound manager is made, because the manager opens its device while it is
  // constructed.
  platform::SetSoundOutputForTests(platform::TestSoundOutput::kPulled);
  auto* sound = new CSoundObj(&world.game, world.executeList.get(), &world.postOffice, &world.gameHandle);
  ASSERT_NE(sound->pDirectSound, nullptr);
  ASSERT_TRUE(platform::WriteMovieFile("m.smk", writers::StandInMovie(0, 15, true), error)) << error;
  // The loudest sample of the next 10 ms the device mixes.
  auto loudest = [&] {
    // 441 stereo frames are 882 samples. Each call renders the next stretch of sound, so it moves
    // the mix forward as well as measuring it.
    std::vector<int16_t> mix(2 * 441);
    sound->pDirectSound->Render(mix.data(), 441);
    int peak = 0;
    // Widened to int first, since the lowest 16-bit value has no positive counterpart in 16 bits.
    for (int16_t sample : mix) peak = std::max(peak, std::abs(int(sample)));
    return peak;
  };
  EXPECT_EQ(loudest(), 0) << "silence before the movie";
  Pass("m.smk");
  ASSERT_NE(world.game.pMovie, nullptr);
  ASSERT_NE(world.game.pMovie->pSound, nullptr);
  EXPECT_EQ(world.game.pMovie->pSound->GetStatus() & platform::kSoundPlaying, platform::kSoundPlaying);
  EXPECT_GT(loudest(), 0) << "the track is heard";
  SmackSkipToEnd(&world.game);
  // Ten passes are 160 ms, more than two frame intervals, so the skip must have taken effect by
  // then.
  for (int pass = 0; pass < 10 && !leave; ++pass) Pass("m.smk");
  ASSERT_EQ(leave, 1);
  EXPECT_EQ(loudest(), 0) << "the track stops with the skipped movie";
}

// Only the page number sets this apart from the other movies, which end without a quit request.
TEST_F(MoviePlayerTest, TheCreditsEndTheProgram) {
  Write("credits.smk", 2);
  for (int pass = 0; pass < 20 && !leave; ++pass) Pass("credits.smk", CREDITS_ANIM_PAGE_ID);
  EXPECT_EQ(leave, 1);
  EXPECT_EQ(quitRequests, std::vector<int>{0});
}

// Both paths must fail alike: one message with the path exactly as given, one request for exit
// code 10, and no movie marked as playing. The requests are cleared for each path so that the
// first cannot stand in for the second.
TEST_F(MoviePlayerTest, AMissingOrGarbageMovieReports600AndExitsWith10) {
  std::ofstream("garbage.smk") << "not a movie";
  for (const char* path : {"KelvoData\\none.smk", "garbage.smk"}) {
    quitRequests.clear();
    testing::internal::CaptureStderr();
    Pass(path);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              std::string("[Kelvo Ryn Message] 600: SmackInit: Failed to open smacker file ") + path + "\r\n");
    EXPECT_EQ(quitRequests, std::vector<int>{10});
    EXPECT_EQ(playing, 0);
  }
}

}  // namespace
