/*
 * Drives Present inside pairs of BeginMainLoopPass and EndMainLoopPass, then checks what each pass
 * left behind: numbered PNG files in the capture folder, or the answer of RestAfterIdlePass. The
 * capture folder, the input script and the idle setting outlive a single test, so the fixture and
 * the tests set them at the start and put them back at the end. Two further tests cover buffers
 * Present must refuse and the repeatability of seeded random numbers.
 */
#include "platform/window/presenter.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <vector>

#include <SDL.h>

#include "platform/input/event_source.h"
#include "platform/window/idle_rest.h"
#include "platform/window/frame_capture.h"
#include "platform/random.h"
#include "tests/support/temp_folder.h"

namespace {

using namespace platform;

// Width and height from a PNG file's header.
std::pair<uint32_t, uint32_t> PngSize(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  // A PNG opens with an 8-byte signature, then the IHDR chunk's 4-byte length and 4-byte type, so
  // the width sits at byte 16 and the height at byte 20. A file that cannot be read leaves the
  // zeros, giving 0 by 0.
  unsigned char header[24] = {};
  file.read(reinterpret_cast<char*>(header), sizeof header);
  auto big = [&](int at) {
    // PNG numbers are big-endian: 00 00 02 80 gives 2 * 256 + 128 = 640. Widening before the shift
    // keeps a high top byte from overflowing int.
    return (uint32_t(header[at]) << 24) | (uint32_t(header[at + 1]) << 16) | (uint32_t(header[at + 2]) << 8) | header[at + 3];
  };
  return {big(16), big(20)};
}

struct Frame {
  std::vector<uint16_t> pixels;
  PixelBuffer buffer;
  // The buffer points into this object's own pixels, so a copied Frame would still refer to the
  // original's storage.
  Frame(int width, int height) : pixels(static_cast<size_t>(width) * height, 0xF800) {
    buffer = platform::PackedPixels16(pixels.data(), width, height);
  }
};

class PresenterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetEventSource();
    SetCaptureFolder((folder.Path() / "shots").string());
  }
  // Runs before the fixture's members are destroyed, so captures no longer point at the folder
  // when it goes.
  void TearDown() override {
    SetCaptureFolder("");
    ResetEventSource();
  }
  kelvo_test::TempFolder folder;
};

TEST_F(PresenterTest, WithoutScriptEveryPresentedFrameIsWrittenByPass) {
  Frame menus(640, 480), flight(640, 400);
  BeginMainLoopPass();
  EXPECT_TRUE(Present(flight.buffer));
  EXPECT_TRUE(Present(menus.buffer));  // the last picture of the pass counts
  EndMainLoopPass();
  // A pass that presents nothing writes no file but still uses up its number, so the next picture
  // is frame 3.
  BeginMainLoopPass();
  EndMainLoopPass();
  BeginMainLoopPass();
  EXPECT_TRUE(Present(flight.buffer));
  EndMainLoopPass();
  EXPECT_EQ(PngSize(folder.Path() / "shots" / "frame-000001.png"), std::make_pair(640u, 480u));
  EXPECT_FALSE(std::filesystem::exists(folder.Path() / "shots" / "frame-000002.png"));
  EXPECT_EQ(PngSize(folder.Path() / "shots" / "frame-000003.png"), std::make_pair(640u, 400u));
}

TEST_F(PresenterTest, WithScriptOnlyCaptureLinesAreWritten) {
  InputScript script;
  std::string error;
  ASSERT_TRUE(ParseInputScript("2 capture\n", script, error));
  SetInputScript(std::move(script));
  Frame menus(640, 480);
  for (int pass = 1; pass <= 3; ++pass) {
    BeginMainLoopPass();
    Present(menus.buffer);
    EndMainLoopPass();
  }
  EXPECT_FALSE(std::filesystem::exists(folder.Path() / "shots" / "frame-000001.png"));
  EXPECT_TRUE(std::filesystem::exists(folder.Path() / "shots" / "frame-000002.png"));
  EXPECT_FALSE(std::filesystem::exists(folder.Path() / "shots" / "frame-000003.png"));
}

// Passes an await held the script at do not count: a capture is named by
// the pass of its line.
TEST_F(PresenterTest, ACaptureAfterAnAwaitIsNamedByItsLinesPass) {
  const std::filesystem::path marker = folder.Path() / "ready";
  InputScript script;
  std::string error;
  ASSERT_TRUE(ParseInputScript("2 await " + marker.string() + "\n3 capture\n", script, error)) << error;
  SetInputScript(std::move(script));
  Frame menus(640, 480);
  for (int pass = 1; pass <= 6; ++pass) {
    // The script waits at its pass 2 until the marker appears before the fourth turn. The capture
    // thus falls on a later turn, yet its file carries the 3 of its line.
    if (pass == 4) std::ofstream(marker) << "";
    BeginMainLoopPass();
    Present(menus.buffer);
    EndMainLoopPass();
  }
  EXPECT_TRUE(std::filesystem::exists(folder.Path() / "shots" / "frame-000003.png"));
  EXPECT_FALSE(std::filesystem::exists(folder.Path() / "shots" / "frame-000005.png"));
}

// A resized or uncovered window shows its picture again in the pass that
// takes the event, though the game draws nothing new: that pass is no idle
// pass, so the program does not rest on a stale or cropped window.
TEST_F(PresenterTest, AWindowEventShowsThePictureAgainInItsPass) {
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0);
  SetHeadlessIdleRest(true);
  Frame menus(640, 480);
  WindowMessage message;
  BeginMainLoopPass();
  Present(menus.buffer);
  EndMainLoopPass();
  // The control case: without a pass that does rest, the refusals to rest below would prove
  // nothing.
  BeginMainLoopPass();
  PeekWindowMessage(message, 0);
  EndMainLoopPass();
  EXPECT_TRUE(RestAfterIdlePass()) << "an unchanged picture rests";
  for (Uint8 kind : {SDL_WINDOWEVENT_RESIZED, SDL_WINDOWEVENT_SIZE_CHANGED, SDL_WINDOWEVENT_EXPOSED}) {
    // Leaves the pushed event as the only one the pass can take.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = kind;
    ASSERT_EQ(SDL_PushEvent(&event), 1);
    BeginMainLoopPass();
    PeekWindowMessage(message, 0);
    EndMainLoopPass();
    EXPECT_FALSE(RestAfterIdlePass()) << "window event " << int(kind) << " shows the picture at once";
  }
  SetHeadlessIdleRest(false);
  SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

TEST_F(PresenterTest, RefusesBuffersThatAreNotPictures) {
  Frame frame(4, 4);
  PixelBuffer bad = frame.buffer;
  bad.pitch = 2;  // narrower than a row
  EXPECT_FALSE(Present(bad));
  // Starts again from the good buffer, so the null pointer is the only defect.
  bad = frame.buffer;
  bad.bits = nullptr;
  EXPECT_FALSE(Present(bad));
}

TEST(Random, SameSeedSameNumbers) {
  SeedRand(1234);
  std::vector<int> first;
  for (int i = 0; i < 5; ++i) first.push_back(Rand());
  SeedRand(1234);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(Rand(), first[i]);
  for (int value : first) EXPECT_LE(value, kRandMax);
}

}  // namespace
