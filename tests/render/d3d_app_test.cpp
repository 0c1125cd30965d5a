// The Direct3D framework on our display: creation, the switches between the
// menu mode, the flight mode and the window, presentation with dirty
// rectangles, pause, lost surfaces, resize and the render state.

#include <gtest/gtest.h>

#include "platform/d3d/d3d_device.h"
#include "platform/d3d/execute_recording.h"
#include "render/framework/d3d_app.h"
#include "tests/render/framework_fixture.h"

namespace kelvo_test {
namespace {

using D3DAppTest = FrameworkTest;

TEST_F(D3DAppTest, StartsFullscreenInTheMenuModeOnOurHardwareDriver) {
  EXPECT_EQ(app_->bIsPrimary, 1);
  // Index 0 is the 640 x 480 menu mode and index 1 the 640 x 400 flight mode; the other tests pass
  // these indices to D3DAppSetFullscreenMode.
  EXPECT_EQ(app_->NumModes, 2);
  EXPECT_EQ(app_->CurMode, 0);
  EXPECT_EQ(app_->ThisMode.Width, 640);
  EXPECT_EQ(app_->ThisMode.Height, 480);
  EXPECT_EQ(app_->bFullscreen, 1);
  EXPECT_EQ(app_->ClientSize.Width, 640);
  EXPECT_EQ(app_->ClientSize.Height, 480);
  ASSERT_EQ(app_->NumDrivers, 2);
  EXPECT_EQ(app_->CurDriver, 0);
  EXPECT_EQ(app_->ThisDriver.bIsHardware, 1);
  EXPECT_EQ(app_->ThisDriver.Desc.dcmColorModel, D3DCOLOR_RGB);
  EXPECT_EQ(app_->ThisDriver.bDoesTextures, 1);
  EXPECT_EQ(app_->ThisDriver.bHas4444, 1);
  EXPECT_EQ(app_->ThisTextureFormat.AlphaBPP, 4) << "the rendering context prefers 4-4-4-4";
  EXPECT_EQ(app_->bRenderingIsOK, 1);
  EXPECT_EQ(app_->bBackBufferInVideo, 1);
  EXPECT_EQ(app_->pZBuffer, nullptr) << "no Z-buffer unless the rendering context asks for one";
  EXPECT_EQ(app_->pBackBuffer->Width(), 640);
  // One creation and no destruction so far. The mode switch test counts on from here.
  EXPECT_EQ(creates_, 1);
  // Wrapping one side in std::string makes this compare the text of the names and not two
  // pointers.
  EXPECT_EQ(std::string(D3DAppMenuDeviceName()), D3DAppFlightDeviceName()) << "no second 3D card";
}

TEST_F(D3DAppTest, SwitchesToTheFlightModeAndBack) {
  // A mode switch tears the rendering objects down and builds them again, so each successful call
  // adds one to destroys_ and one to creates_. After two switches the counts are 2 and 3, the
  // extra creation being the one at startup.
  ASSERT_EQ(D3DAppSetFullscreenMode(1), 1) << D3DAppLastErrorString();
  EXPECT_EQ(app_->CurMode, 1);
  EXPECT_EQ(app_->ThisMode.Height, 400);
  EXPECT_EQ(app_->ClientSize.Height, 400);
  EXPECT_EQ(app_->pBackBuffer->Height(), 400);
  // The game keeps its own copy of the client height, and it has to follow the mode: 480 in the
  // menu mode, 400 in the flight mode.
  EXPECT_EQ(game_->ClientHeight, 400);
  EXPECT_EQ(destroys_, 1);
  EXPECT_EQ(creates_, 2);
  ASSERT_EQ(D3DAppSetFullscreenMode(0), 1) << D3DAppLastErrorString();
  EXPECT_EQ(app_->ClientSize.Height, 480);
  EXPECT_EQ(app_->pFrontBuffer->Height(), 480);
  EXPECT_EQ(destroys_, 2);
  EXPECT_EQ(creates_, 3);
  // A mode the list does not have falls back to the menu mode.
  ASSERT_EQ(D3DAppSetFullscreenMode(7), 1);
  EXPECT_EQ(app_->CurMode, 0);
}

TEST_F(D3DAppTest, GoesToTheWindowAndBackToFullscreen) {
  ASSERT_EQ(D3DAppWindow(D3DAPP_YOUDECIDE, D3DAPP_YOUDECIDE), 1) << D3DAppLastErrorString();
  EXPECT_EQ(app_->bFullscreen, 0);
  EXPECT_EQ(app_->ClientSize.Width, 640) << "the size remembered when fullscreen began";
  EXPECT_EQ(app_->ClientSize.Height, 480);
  EXPECT_EQ(app_->bRenderingIsOK, 1);
  ASSERT_EQ(D3DAppSetFullscreenMode(app_->CurMode), 1);
  EXPECT_EQ(app_->bFullscreen, 1);
  // An explicit size replaces the remembered one, and the back buffer is made to match it.
  ASSERT_EQ(D3DAppWindow(400, 300), 1);
  EXPECT_EQ(app_->ClientSize.Width, 400);
  EXPECT_EQ(app_->pBackBuffer->Width(), 400);
}

TEST_F(D3DAppTest, WindowedShowBlitsTheMergedDirtyRectangles) {
  ASSERT_EQ(D3DAppWindow(640, 480), 1);
  const uint16_t green = Rgb565(0, 255, 0);
  // The two rectangles overlap between 40 and 50 on both axes, so the merge turns them into
  // (10,10,100,80).
  D3DAppRect two[] = {{10, 10, 50, 50}, {40, 40, 100, 80}};
  // Presentation in a window merges the current list with the one from the frame before. The first
  // show still includes the full client from the reset, so only the second show can reveal what
  // the two rectangles alone would copy.
  ASSERT_EQ(D3DAppSetDirtyRects(2, two, 0), 1);
  ASSERT_EQ(D3DAppShowBackBuffer(0), 1);  // the reset lists covered the whole client: shown once
  Fill(app_->pBackBuffer, green);
  // With the front buffer zeroed, a green pixel can only come from the second show.
  Fill(app_->pFrontBuffer, 0);
  ASSERT_EQ(D3DAppSetDirtyRects(2, two, 0), 1);
  ASSERT_EQ(D3DAppShowBackBuffer(0), 1);
  // The bounding rectangle of the two, corners included; nothing outside it.
  EXPECT_EQ(PixelAt(app_->pFrontBuffer, 10, 10), green);
  // x 95 lies right of the first rectangle and y 15 above the second. The next point, (15,75), is
  // below the first and left of the second.
  EXPECT_EQ(PixelAt(app_->pFrontBuffer, 95, 15), green) << "bounding rectangle, outside both";
  EXPECT_EQ(PixelAt(app_->pFrontBuffer, 15, 75), green);
  EXPECT_EQ(PixelAt(app_->pFrontBuffer, 99, 79), green);
  // Right and bottom are exclusive when copying: (99,79) is the last pixel shown and (100,80) the
  // first left alone.
  EXPECT_EQ(PixelAt(app_->pFrontBuffer, 100, 80), 0);
  EXPECT_EQ(PixelAt(app_->pFrontBuffer, 5, 5), 0);
}

TEST_F(D3DAppTest, FullscreenShowFlipsAndSwapsTheDirtyLists) {
  const uint16_t blue = Rgb565(0, 0, 255);
  Fill(app_->pBackBuffer, blue);
  D3DAppRect one{0, 0, 320, 200};
  ASSERT_EQ(D3DAppSetDirtyRects(1, &one, 0), 1);
  ASSERT_EQ(D3DAppShowBackBuffer(0), 1);
  // The point lies far outside the 320 x 200 dirty rectangle and is blue all the same, because a
  // fullscreen show flips whole surfaces instead of copying rectangles.
  EXPECT_EQ(PixelAt(app_->pFrontBuffer, 600, 400), blue);
  EXPECT_EQ(PixelAt(app_->pBackBuffer, 600, 400), 0) << "the back buffer holds the frame before";
}

TEST_F(D3DAppTest, TooManyDirtyRectanglesFail) {
  // One more than the limit of 30. The rectangles are all zero, so the count alone decides between
  // failure and success.
  D3DAppRect many[31] = {};
  EXPECT_EQ(D3DAppSetDirtyRects(31, many, 0), 0);
  EXPECT_STREQ(D3DAppLastErrorString(), "The number of clear rectangles exceeded D3DAPP_MAXCLEARRECTS.\r\n");
  EXPECT_EQ(D3DAppSetDirtyRects(30, many, 0), 1);
}

TEST_F(D3DAppTest, PauseIsAFlagAndShowsNothingWhilePaused) {
  D3DAppSetPaused(1);
  D3DAppSetPaused(1);
  D3DAppSetPaused(0);
  EXPECT_EQ(app_->bPaused, 0) << "one resume ends two pauses";
  D3DAppSetPaused(1);
  Fill(app_->pBackBuffer, Rgb565(255, 0, 0));
  // A paused show still reports success, so callers can't tell from the return value that nothing
  // was presented. The front buffer keeps its 0 although the back buffer is red.
  ASSERT_EQ(D3DAppShowBackBuffer(0), 1);
  EXPECT_EQ(PixelAt(app_->pFrontBuffer, 1, 1), 0);
  D3DAppSetPaused(0);
}

TEST_F(D3DAppTest, LostSurfacesAreRestoredClearedAndTheProcessesRedraw) {
  // The object is never handed to the framework here. Constructing it with the game's objects is
  // enough for its RestoreDirectXObjects to be called when surfaces come back.
  struct Redrawing : CProcessObj {
    Redrawing(CGame* g, CExecuteList* e, CPostOffice* p, CGameHandle* h) : CProcessObj(g, e, p, h, 99, 0, 0) {}
    // The comma operator counts the call and then returns 1 for success.
    int RestoreDirectXObjects() override { return ++restores, 1; }
    int restores = 0;
  };
  Redrawing process(game_, executeList_, postOffice_, handle_);
  // The red fill gives the later check for 0 its meaning: after a restore the old picture must be
  // gone.
  Fill(app_->pBackBuffer, Rgb565(255, 0, 0));
  EXPECT_EQ(D3DAppRestoreLostSurfaces(), 1);
  EXPECT_EQ(process.restores, 0) << "nothing was lost";
  app_->pDD->MarkSurfacesLost();
  EXPECT_EQ(app_->pBackBuffer->IsLost(), platform::SurfaceLost);
  EXPECT_EQ(D3DAppRestoreLostSurfaces(), 1) << D3DAppLastErrorString();
  EXPECT_EQ(app_->pBackBuffer->IsLost(), platform::SurfaceOk);
  EXPECT_EQ(app_->pFrontBuffer->IsLost(), platform::SurfaceOk);
  EXPECT_EQ(PixelAt(app_->pBackBuffer, 3, 3), 0);
  EXPECT_EQ(process.restores, 1);
  // Lost during presentation: restored, and no failure.
  app_->pDD->MarkSurfacesLost();
  EXPECT_EQ(D3DAppShowBackBuffer(0), 1);
  EXPECT_EQ(D3DAppPresent(), 1);
}

TEST_F(D3DAppTest, ResizeKeepsBuffersThatStillServe) {
  ASSERT_EQ(D3DAppWindow(640, 480), 1);
  // Pointer identity is what tells reuse from recreation; a new buffer of the same size would not
  // pass.
  platform::Surface* before = app_->pBackBuffer;
  intptr_t result = 0;
  int32_t handled = 0;
  // WM_SIZE carries the width in the low word and the height in the high word of lParam, the same
  // packing that MakeMouseLParam gives a point.
  ASSERT_EQ(D3DAppFilterWindowMessage(&handled, &result, app_->hWnd, platform::WM_SIZE, platform::SIZE_RESTORED,
                                      platform::MakeMouseLParam(400, 300)),
            1);
  EXPECT_EQ(handled, 1);
  EXPECT_EQ(app_->pBackBuffer, before) << "400 x 300 fits and is at least half";
  // The client is now smaller than the buffer that serves it, 400 against 640, so code must take
  // the visible size from ClientSize and not from the surface.
  EXPECT_EQ(app_->ClientSize.Width, 400);
  EXPECT_EQ(app_->bRenderingIsOK, 1);
  // One side is enough to force new buffers: 300 is still over half of 480, but 200 is below 320.
  ASSERT_EQ(D3DAppHandleResize(&result, app_->hWnd, platform::WM_SIZE, platform::SIZE_RESTORED,
                               platform::MakeMouseLParam(200, 300)),
            1);
  EXPECT_EQ(app_->pBackBuffer->Width(), 200) << "200 is less than half of 640: new buffers";
  // Minimising arrives with a size of 0 x 0, succeeds and sets bMinimized. The flag stays set
  // until a SIZE_RESTORED message clears it.
  ASSERT_EQ(D3DAppHandleResize(&result, app_->hWnd, platform::WM_SIZE, platform::SIZE_MINIMIZED, 0), 1);
  EXPECT_EQ(app_->bMinimized, 1);
  ASSERT_EQ(D3DAppHandleResize(&result, app_->hWnd, platform::WM_SIZE, platform::SIZE_RESTORED,
                               platform::MakeMouseLParam(200, 300)),
            1);
  EXPECT_EQ(app_->bMinimized, 0);
}

TEST_F(D3DAppTest, WindowMessageFilter) {
  struct Case {
    const char* name;
    bool fullscreen;
    bool paused;
    uint32_t message;
    platform::WPARAM wParam;
    int32_t handled;
    intptr_t result;
  };
  // Painting is answered in both states, while the cursor, frame and moving messages are taken
  // only in fullscreen, and the cursor one only when not paused. A result of 0 doesn't mean
  // unhandled: the fullscreen frame paint is handled and returns 0.
  const Case cases[] = {
      {"paint, fullscreen", true, false, platform::WM_PAINT, 0, 1, 1},
      {"paint, windowed", false, false, platform::WM_PAINT, 0, 1, 1},
      {"set cursor, fullscreen", true, false, platform::WM_SETCURSOR, 0, 1, 1},
      {"set cursor, fullscreen but paused", true, true, platform::WM_SETCURSOR, 0, 0, 0},
      {"set cursor, windowed", false, false, platform::WM_SETCURSOR, 0, 0, 0},
      {"frame paint, fullscreen", true, false, platform::WM_NCPAINT, 0, 1, 0},
      {"frame paint, windowed", false, false, platform::WM_NCPAINT, 0, 0, 0},
      {"moving, fullscreen", true, false, platform::WM_MOVING, 0, 1, 1},
      {"moving, windowed", false, false, platform::WM_MOVING, 0, 0, 0},
      {"application deactivated", true, false, platform::WM_ACTIVATEAPP, 0, 0, 0},
      {"a key", true, false, platform::WM_KEYDOWN, 'A', 0, 0},
  };
  for (const Case& c : cases) {
    // The device changes state only when a row needs the other one, so neighbouring rows of the
    // same kind share it.
    if (c.fullscreen != bool(app_->bFullscreen)) {
      ASSERT_EQ(c.fullscreen ? D3DAppSetFullscreenMode(0) : D3DAppWindow(640, 480), 1);
    }
    D3DAppSetPaused(c.paused);
    // Starting from -1 shows that the filter writes both outputs, even for messages it leaves to
    // the caller.
    int32_t handled = -1;
    intptr_t result = -1;
    ASSERT_EQ(D3DAppFilterWindowMessage(&handled, &result, app_->hWnd, c.message, c.wParam, 0), 1) << c.name;
    EXPECT_EQ(handled, c.handled) << c.name;
    EXPECT_EQ(result, c.result) << c.name;
    // The pause must not leak into the next row, where it would change the cursor result.
    D3DAppSetPaused(0);
  }
  // The deactivation row reports unhandled but still has this side effect. No later row activates
  // the application again, so the flag can be read after the loop.
  EXPECT_EQ(app_->bAppActive, 0);
}

TEST_F(D3DAppTest, RenderStateGoesToTheDeviceInOneBuffer) {
  platform::d3d::ExecuteRecording recording;
  // The device holds a pointer to a local object, so the recording is detached again right after
  // the one call under test.
  app_->pDevice->SetRecording(&recording);
  D3DAppRenderState state;
  state.bPerspCorrect = 1;
  state.bFogEnabled = 1;
  state.TextureFilter = 2;
  ASSERT_EQ(D3DAppSetRenderState(&state), 1) << D3DAppLastErrorString();
  app_->pDevice->SetRecording(nullptr);
  ASSERT_EQ(recording.executes.size(), 1u);
  const auto& executed = recording.executes[0];
  // Each instruction has a 4-byte header and each state takes 8 bytes: 4 + 20 x 8 = 164, 4 + 3 x 8
  // = 28, and 4 for the closing instruction, 196 in all.
  EXPECT_EQ(executed.data.instructionLength, 196u);
  ASSERT_EQ(executed.instructions.size(), 3u);
  EXPECT_EQ(executed.instructions[0].states.size(), 20u);
  EXPECT_EQ(executed.instructions[1].states.size(), 3u);
  // The checks go by position, so reordering the states in the framework breaks them even if the
  // device would end up in the same state.
  EXPECT_EQ(executed.instructions[0].states[1].type, uint32_t(platform::d3d::kRenderTexturePerspective));
  EXPECT_EQ(executed.instructions[0].states[1].value, 1u);
  EXPECT_EQ(executed.instructions[0].states[5].value, 2u) << "linear magnification";
  EXPECT_EQ(executed.instructions[1].states[0].value, 3u) << "linear fog while fog is on";
  D3DAppRenderState kept;
  ASSERT_EQ(D3DAppGetRenderState(&kept), 1);
  EXPECT_EQ(kept.TextureFilter, 2);
}

TEST_F(D3DAppTest, SelectsAnotherDriverAndTextureFormat) {
  ASSERT_EQ(D3DAppSelectDriver(1), 1) << D3DAppLastErrorString();
  EXPECT_EQ(app_->CurDriver, 1);
  EXPECT_EQ(app_->ThisDriver.bIsHardware, 0);
  EXPECT_EQ(app_->bFullscreen, 1);
  EXPECT_EQ(app_->NumTextureFormats, 6) << "the emulation driver takes 8-bit formats too";
  ASSERT_EQ(D3DAppSelectTextureFormat(0), 1);
  EXPECT_EQ(app_->ThisTextureFormat.bPalettized, 1);
  // Six formats have indices 0 to 5, so 6 is the first one refused.
  EXPECT_EQ(D3DAppSelectTextureFormat(6), 0);
  EXPECT_EQ(D3DAppSelectDriver(5), 0);
  ASSERT_EQ(D3DAppWindow(640, 480), 1);
  ASSERT_EQ(D3DAppSelectDriver(0), 1);
  EXPECT_EQ(app_->bFullscreen, 0) << "a windowed device stays windowed";
  EXPECT_EQ(app_->ThisDriver.bIsHardware, 1);
}

TEST_F(D3DAppTest, UnknownDeviceIsRefused) {
  D3DAppInfo* other = nullptr;
  // The running framework is shut down first, so the failed creation starts from nothing.
  D3DAppShutdown();
  EXPECT_EQ(D3DAppCreate("Second Card", 0, nullptr, nullptr, nullptr, nullptr, nullptr, &other), 0);
  // rfind with position 0 tests for a prefix, which leaves the text after the first line free.
  EXPECT_EQ(std::string(D3DAppLastErrorString()).rfind("DirectDrawCreate failed.\n", 0), 0u);
  // Creating again with the same callbacks leaves app_ pointing at a live framework, as it was
  // before this test.
  ASSERT_EQ(D3DAppCreate(D3DAppFlightDeviceName(), 0, platform::MainWindowHandle(), OnCreate, this, OnDestroy, this,
                         &app_),
            1);
}

TEST_F(D3DAppTest, SystemMemoryFlagUsesNoHardwareDriver) {
  D3DAppShutdown();
  ASSERT_EQ(D3DAppCreate(D3DAppFlightDeviceName(), kD3DAppOnlySystemMemory, platform::MainWindowHandle(), OnCreate,
                         this, OnDestroy, this, &app_),
            1)
      << D3DAppLastErrorString();
  EXPECT_EQ(app_->bOnlySystemMemory, 1);
  // The system memory flag also turns on emulation only, which removes the hardware driver and
  // leaves one of the usual two.
  EXPECT_EQ(app_->bOnlyEmulation, 1);
  ASSERT_EQ(app_->NumDrivers, 1);
  EXPECT_EQ(app_->ThisDriver.bIsHardware, 0);
  EXPECT_EQ(app_->ThisTextureFormat.IndexBPP, 0) << "8-bit formats are offered to the emulation driver";
}

}  // namespace
}  // namespace kelvo_test
