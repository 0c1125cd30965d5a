// The screen layer on the framework: blit order and the repeat list, panel
// clip modes, the cursor's save-under on the shown frame, timed text in the
// captured frames, and recovery after lost surfaces.

#include <gtest/gtest.h>
#include <png.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/screen_messages.h"
#include "platform/window/frame_capture.h"
#include "render/screen/screen_clip.h"
#include "render/screen/screen_obj.h"
#include "tests/render/framework_fixture.h"
#include "tests/support/temp_folder.h"

namespace kelvo_test {
namespace {

const uint16_t kRed = Rgb565(255, 0, 0);
const uint16_t kGreen = Rgb565(0, 255, 0);
const uint16_t kBlue = Rgb565(0, 0, 255);
const uint16_t kWhite = Rgb565(255, 255, 255);

class ScreenLayerTest : public FrameworkTest {
 protected:
  void SetUp() override {
    FrameworkTest::SetUp();
    screen_ = new CScreenObj(game_, executeList_, postOffice_, handle_);
    ASSERT_FALSE(screen_->bFailed);
    page_ = MakeFilled(app_->pDD, 640, 480, kRed);
    cursor_ = MakeCursorPicture(16, 16);
  }

  // Cursor pictures carry black as their source colour key.
  platform::Surface* MakeCursorPicture(int width, int height) {
    platform::Surface* picture = MakeFilled(app_->pDD, width, height, kGreen);
    platform::ColorKey black{0, 0};
    picture->SetColorKey(platform::ColorKeySourceBlt, &black);
    return picture;
  }
  void DeleteProcesses() override {
    delete screen_;
    page_->Release();
    cursor_->Release();
  }

  // One frame of the menus as the execute list runs the layer.
  void Frame(double t) {
    game_->bFullscreen = app_->bFullscreen;
    executeList_->FrameTime = t;
    ASSERT_EQ(screen_->Execute(), 1);
    ASSERT_EQ(screen_->DrawTextMessages(), 1);
  }

  void ShowPage() { screen_->AddBlt(0, 0, page_, {0, 0, 640, 480}, platform::BltFastWait); }

  CScreenObj* screen_ = nullptr;
  platform::Surface* page_ = nullptr;
  platform::Surface* cursor_ = nullptr;
};

TEST_F(ScreenLayerTest, ChoosesVideoMemoryForOverlaysWhenATestSurfaceFits) {
  EXPECT_EQ(game_->OverlayMemoryCaps, uint32_t(platform::CapsVideoMemory));
  app_->pDD->SetVideoMemoryBudget(0);
  CScreenObj second(game_, executeList_, postOffice_, handle_);
  EXPECT_EQ(game_->OverlayMemoryCaps, uint32_t(platform::CapsSystemMemory));
  app_->pDD->SetVideoMemoryBudget(platform::DisplayDevice::kDefaultVideoMemory);
}

TEST_F(ScreenLayerTest, BlitsInOrderAndRepeatsThemIntoTheOtherBufferWhenFlipping) {
  platform::Surface* square = MakeFilled(app_->pDD, 100, 100, kGreen);
  ShowPage();
  screen_->AddBlt(50, 50, square, {0, 0, 100, 100}, platform::BltFastWait);
  Frame(1.0);
  EXPECT_EQ(screen_->BltCount, 2);
  EXPECT_EQ(PixelAt(app_->pFrontBuffer, 60, 60), kGreen) << "the later blit lies on top";
  EXPECT_EQ(PixelAt(app_->pFrontBuffer, 10, 10), kRed);
  ASSERT_EQ(screen_->RepeatList.size(), 2u);
  square->Release();  // a page change frees its art; the repeat list still holds it

  Fill(app_->pBackBuffer, 0);
  Frame(1.1);
  EXPECT_EQ(PixelAt(app_->pBackBuffer, 60, 60), kGreen) << "the flip pair's other buffer is drawn too";
  EXPECT_TRUE(screen_->RepeatList.empty());

  ShowPage();
  Frame(1.2);
  screen_->SkipRepeatBlits();
  Fill(app_->pBackBuffer, 0);
  Frame(1.3);
  EXPECT_EQ(PixelAt(app_->pBackBuffer, 10, 10), 0) << "skipped once";
}

TEST_F(ScreenLayerTest, WindowedTheBlitListIsNotRepeated) {
  ASSERT_EQ(D3DAppWindow(640, 480), 1);
  ShowPage();
  Frame(1.0);
  EXPECT_TRUE(screen_->RepeatList.empty());
  EXPECT_EQ(PixelAt(app_->pFrontBuffer, 10, 10), kRed);
}

TEST_F(ScreenLayerTest, PanelClipModes) {
  game_->bFlight = 1;
  platform::Surface* panel = MakeFilled(app_->pDD, 640, 120, kBlue);
  platform::Surface* overlay = MakeFilled(app_->pDD, 640, 400, kWhite);  // all key colour: shows nothing
  struct Probe {
    int x, y;
  };
  const Probe probes[] = {{40, 300}, {100, 300}, {150, 300}, {200, 300}, {250, 285}};
  // Which probes each clip mode shows: the nested rectangles leave less and less.
  const bool shown[6][5] = {
      {true, true, true, true, true},      {false, true, true, true, true}, {false, false, true, true, true},
      {false, false, false, true, true},   {false, false, false, false, false},
      {false, false, false, false, false},
  };
  for (int mode = 0; mode <= 5; ++mode) {
    Fill(app_->pBackBuffer, 0);
    extent_ = {9999, 9999, -1, -1};
    PostGlobal(SCREEN_MESSAGE_CLASS, SCREEN_OVERLAY, MessageValue::FromInt(mode), {}, overlay);
    screen_->AddPanelBlt(0, 280, panel, {0, 0, 640, 120}, platform::BltFastWait);
    game_->bFullscreen = app_->bFullscreen;
    ASSERT_EQ(screen_->Execute(), 1);
    // Every panel blit marks its area dirty, shown or not.
    EXPECT_EQ(extent_.left, 0) << "mode " << mode;
    EXPECT_EQ(extent_.top, 280) << "mode " << mode;
    EXPECT_EQ(extent_.right, 640) << "mode " << mode;
    EXPECT_EQ(extent_.bottom, 400) << "mode " << mode;
    ASSERT_EQ(screen_->DrawTextMessages(), 1);
    for (int p = 0; p < 5; ++p) {
      EXPECT_EQ(PixelAt(app_->pBackBuffer, probes[p].x, probes[p].y) == kBlue, shown[mode][p])
          << "mode " << mode << " probe " << p;
    }
    EXPECT_EQ(extent_.bottom, 400) << "the overlay marks the whole flight view";
    EXPECT_EQ(PanelClipRects[2].left, 122) << "the clip rectangles stay as they are";
  }
  // The clip mode lasts one frame.
  Fill(app_->pBackBuffer, 0);
  screen_->AddPanelBlt(0, 280, panel, {0, 0, 640, 120}, platform::BltFastWait);
  Frame(2.1);
  EXPECT_EQ(PixelAt(app_->pBackBuffer, 40, 300), kBlue);
  panel->Release();
  overlay->Release();
}

// How far up the queued panels cover an area (the 3D view's) across its
// whole width: the run of rows at its bottom where a panel writes every
// pixel; a single pixel of the key colour, the black-out clip's narrower
// rectangle or a panel that leaves a column open ends the run.
TEST_F(ScreenLayerTest, PanelCoverIsTheRunOfFullyOpaqueRowsAtTheAreaBottom) {
  game_->bFlight = 1;
  const platform::Rect area{0, 0, 640, 320};
  struct Case {
    const char* what;
    int32_t panelX;
    int32_t holeRow;  // a key-colour pixel in this panel row (-1: none)
    int32_t clipMode;
    uint32_t flags;
    int32_t coverTop;
  };
  const uint32_t keyed = platform::BltFastSourceColorKey | platform::BltFastWait;
  const Case cases[] = {
      {"opaque from row 235", 0, -1, 0, keyed, 235},
      {"a hole in row 300", 0, 300, 0, keyed, 301},
      {"a hole in the area's last row", 0, 319, 0, keyed, 320},
      {"a hole below the area", 0, 330, 0, keyed, 235},
      {"a hole above the opaque rows", 0, 100, 0, keyed, 235},
      {"the black-out clip narrows the panel", 0, -1, 1, keyed, 320},
      {"the panel a column to the right", 1, -1, 0, keyed, 320},
      {"copied without its key", 0, -1, 0, platform::BltFastWait, 0},
  };
  for (const Case& c : cases) {
    platform::Surface* panel = MakeFilled(app_->pDD, 640, 400, kGreen);
    platform::BltFx fill;
    fill.fillColor = kWhite;
    const platform::Rect open{0, 0, 640, 235};
    panel->Blt(&open, nullptr, nullptr, platform::BltColorFill | platform::BltWait, &fill);
    if (c.holeRow >= 0) {
      const platform::Rect hole{200, c.holeRow, 201, c.holeRow + 1};
      panel->Blt(&hole, nullptr, nullptr, platform::BltColorFill | platform::BltWait, &fill);
    }
    const platform::ColorKey white{kWhite, kWhite};
    panel->SetColorKey(platform::ColorKeySourceBlt, &white);
    panel->KeepOpaqueRuns();
    screen_->AddPanelBlt(c.panelX, 0, panel, {0, 0, 640, 400}, c.flags);
    screen_->ClipMode = c.clipMode;
    EXPECT_EQ(screen_->PanelCoverTop(area), c.coverTop) << c.what;
    game_->bFullscreen = app_->bFullscreen;
    ASSERT_EQ(screen_->Execute(), 1);
    panel->Release();
  }
}

TEST_F(ScreenLayerTest, CursorIsPaintedWithItsSaveUnderAndRestored) {
  PostGlobal(SCREEN_MESSAGE_CLASS, SCREEN_CURSOR_ON);
  ShowPage();
  screen_->SetCursor(100, 100, cursor_, {0, 0, 16, 16}, 0);
  Frame(1.0);
  EXPECT_EQ(PixelAt(app_->pFrontBuffer, 104, 104), kGreen) << "painted into the presented frame";
  EXPECT_EQ(PixelAt(app_->pFrontBuffer, 120, 120), kRed);

  // Moved without a new page: painted straight onto the shown frame.
  screen_->SetCursor(300, 200, cursor_, {0, 0, 16, 16}, 0);
  Frame(1.1);
  EXPECT_EQ(PixelAt(app_->pFrontBuffer, 104, 104), kRed) << "the old place restored from the save surface";
  EXPECT_EQ(PixelAt(app_->pFrontBuffer, 304, 204), kGreen);

  // Near the right and bottom edges: only the part on the screen.
  screen_->SetCursor(630, 470, cursor_, {0, 0, 16, 16}, 0);
  Frame(1.2);
  EXPECT_EQ(PixelAt(app_->pFrontBuffer, 304, 204), kRed);
  EXPECT_EQ(PixelAt(app_->pFrontBuffer, 639, 479), kGreen);

  // A picture larger than the save surface paints and restores 64 x 64.
  platform::Surface* big = MakeCursorPicture(100, 80);
  screen_->SetCursor(10, 10, big, {0, 0, 100, 80}, 0);
  Frame(1.3);
  EXPECT_EQ(PixelAt(app_->pFrontBuffer, 639, 479), kRed);
  EXPECT_EQ(PixelAt(app_->pFrontBuffer, 73, 73), kGreen);
  EXPECT_EQ(PixelAt(app_->pFrontBuffer, 80, 20), kRed);
  screen_->SetCursor(400, 300, cursor_, {0, 0, 16, 16}, 0);
  Frame(1.4);
  EXPECT_EQ(PixelAt(app_->pFrontBuffer, 73, 73), kRed);
  big->Release();

  // Hidden: the cursor is no longer painted.
  PostGlobal(SCREEN_MESSAGE_CLASS, SCREEN_CURSOR_OFF);
  ShowPage();
  screen_->SetCursor(200, 100, cursor_, {0, 0, 16, 16}, 0);
  Frame(1.5);
  EXPECT_EQ(PixelAt(app_->pFrontBuffer, 204, 104), kRed);
}

TEST_F(ScreenLayerTest, UnpaintRemovesThePresentedCursorFromTheBackBuffer) {
  PostGlobal(SCREEN_MESSAGE_CLASS, SCREEN_CURSOR_ON);
  ASSERT_EQ(D3DAppWindow(640, 480), 1);
  game_->bFullscreen = 0;
  // Windowed, the system draws the cursor: the layer paints none.
  ShowPage();
  screen_->SetCursor(100, 100, cursor_, {0, 0, 16, 16}, 0);
  Frame(1.0);
  EXPECT_EQ(PixelAt(app_->pFrontBuffer, 104, 104), kRed);
  ASSERT_EQ(D3DAppSetFullscreenMode(0), 1);
  screen_->SetCursor(100, 100, cursor_, {0, 0, 16, 16}, 0);
  ShowPage();
  Frame(1.1);
  // The frame before the flip is now the back buffer; unpainting takes the
  // cursor the layer painted into it away again.
  ShowPage();
  Frame(1.2);
  EXPECT_EQ(PixelAt(app_->pBackBuffer, 104, 104), kGreen);
  ASSERT_EQ(screen_->UnpaintCursor(), 1);
  EXPECT_EQ(PixelAt(app_->pBackBuffer, 104, 104), kRed);
}

// Yellow pixels of a captured PNG inside a band of rows.
int YellowPixels(const std::string& file, int top, int bottom) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, file.c_str())) return -1;
  image.format = PNG_FORMAT_RGB;
  std::vector<png_byte> pixels(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) return -1;
  int count = 0;
  for (int y = top; y < bottom && y < int(image.height); ++y) {
    for (int x = 0; x < int(image.width); ++x) {
      const png_byte* p = &pixels[(size_t(y) * image.width + x) * 3];
      if (p[0] > 200 && p[1] > 200 && p[2] < 60) ++count;
    }
  }
  return count;
}

TEST_F(ScreenLayerTest, TimedTextAppearsInTheCaptureAndGoesAfterItsTime) {
  TempFolder folder;
  platform::SetCaptureFolder(folder.Path().string());
  struct Step {
    double t;
    bool shown;
  };
  const Step steps[] = {{10.0, true}, {12.0, true}, {15.0, true}, {15.1, false}, {16.0, false}};
  TextMessage* message = nullptr;
  uint64_t pass = 0;
  for (const Step& step : steps) {
    executeList_->FrameTime = step.t;
    if (!message) {
      message = screen_->AddTextMessage("Flight lead, check six", 100, 5.0f);
      EXPECT_EQ(message->StartTime, 10.0f);
    }
    ShowPage();  // the page is drawn every frame, so the text goes with its removal
    Frame(step.t);
    ASSERT_TRUE(platform::CaptureShownFrame(++pass));
    int yellow = YellowPixels(platform::CaptureFileName(pass), 100, 130);
    EXPECT_EQ(yellow > 50, step.shown) << "t = " << step.t << ", " << yellow << " yellow pixels";
  }
  EXPECT_TRUE(screen_->TextMessages.empty());
  platform::SetCaptureFolder("");
}

TEST_F(ScreenLayerTest, TextSizeFollowsTheClientWidth) {
  TextMessage* wide = screen_->AddTextMessage("Check six", 10, 1.0f);
  Frame(0.5);
  const int wideHeight = wide->Size.height;
  ASSERT_EQ(D3DAppWindow(600, 400), 1);
  game_->ClientWidth = 600;
  TextMessage* narrow = screen_->AddTextMessageAt("Check six", 5, 10, 1.0f);
  Frame(0.6);
  EXPECT_GT(wideHeight, narrow->Size.height);
  EXPECT_LE(narrow->Size.height, 16);
  EXPECT_GE(wideHeight, 20);
  std::string longText(120, 'x');
  TextMessage* cut = screen_->AddTextMessage(longText.c_str(), 10, 1.0f);
  EXPECT_EQ(std::string(cut->Text).size(), 79u);
  screen_->RemoveTextMessage(cut);
  screen_->RemoveTextMessage(cut);  // no longer in the list: ignored
  EXPECT_EQ(screen_->TextMessages.size(), 2u);
}

TEST_F(ScreenLayerTest, RecoversAfterTheSurfacesAreMarkedLost) {
  PostGlobal(SCREEN_MESSAGE_CLASS, SCREEN_CURSOR_ON);
  ShowPage();
  screen_->SetCursor(100, 100, cursor_, {0, 0, 16, 16}, 0);
  screen_->AddTextMessage("Lost and found", 300, 10.0f);
  Frame(1.0);
  ASSERT_NE(screen_->pSaveSurfaceFront, nullptr);

  app_->pDD->MarkSurfacesLost();
  ASSERT_EQ(D3DAppRestoreLostSurfaces(), 1) << D3DAppLastErrorString();
  EXPECT_EQ(screen_->pSaveSurfaceFront, nullptr) << "a lost save surface is dropped and made again";
  EXPECT_EQ(screen_->pSaveSurfaceBack, nullptr);

  // The cursor's owner draws its picture again; the page art is still lost:
  // the layer restores it and blits again.
  cursor_->Restore();
  Fill(cursor_, kGreen);
  EXPECT_EQ(page_->IsLost(), platform::SurfaceLost);
  ShowPage();
  screen_->SetCursor(200, 200, cursor_, {0, 0, 16, 16}, 0);
  Frame(1.1);
  EXPECT_EQ(page_->IsLost(), platform::SurfaceOk);
  EXPECT_EQ(PixelAt(app_->pFrontBuffer, 204, 204), kGreen);
  EXPECT_EQ(PixelAt(app_->pFrontBuffer, 400, 10), 0) << "the restored page art is blank until redrawn";
}

TEST_F(ScreenLayerTest, DeviceSwitchReleasesEverythingTheLayerHeld) {
  ShowPage();
  screen_->AddTextMessage("Switch", 50, 10.0f);
  Frame(1.0);
  ASSERT_FALSE(screen_->RepeatList.empty());
  ASSERT_EQ(D3DAppSetFullscreenMode(1), 1);
  EXPECT_TRUE(screen_->RepeatList.empty());
  EXPECT_EQ(screen_->TextMessages.front()->pSurface, nullptr) << "rendered again when next drawn";
  game_->bFlight = 1;
  Frame(1.1);
  EXPECT_NE(screen_->TextMessages.front()->pSurface, nullptr);
}

}  // namespace
}  // namespace kelvo_test
