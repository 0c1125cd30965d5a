/*
 * Builds a complete framework around each test and takes it down again. SetUp makes the window and
 * the global objects first, then enumerates devices and creates the framework, whose callbacks
 * receive the fixture as their context and pass its surfaces on to the game. TearDown goes the
 * other way, starting with whatever the derived test made. The free helpers fill surfaces and read
 * single 16-bit pixels for the checks.
 */
#pragma once
// The Direct3D framework made on the headless primary display, with the
// global objects a process needs and device callbacks that hand the buffers
// to the game as the shell does. Pixel probes read the framework's surfaces.

#include <gtest/gtest.h>

#include <cstdint>

#include "core/execute_list.h"
#include "core/game.h"
#include "core/globals.h"
#include "core/post_office.h"
#include "platform/surface/color_convert.h"
#include "platform/surface/display_device.h"
#include "platform/surface/surface.h"
#include "platform/window/window.h"
#include "render/framework/d3d_app.h"
#include "render/framework/render_context.h"

namespace kelvo_test {

// Gives the expected value in the same 16-bit form that PixelAt reads.
inline uint16_t Rgb565(uint8_t red, uint8_t green, uint8_t blue) {
  return static_cast<uint16_t>(
      platform::PixelFromColor(platform::Rgb(red, green, blue), platform::PixelFormat::Rgb565, nullptr));
}

// Reads one 16-bit pixel under a read-only lock and unlocks before returning. The coordinates are
// not checked, so they must lie inside the surface; a failed lock gives 0xDEAD.
inline uint16_t PixelAt(platform::Surface* surface, int x, int y) {
  platform::PixelBuffer pixels;
  if (platform::Failed(surface->Lock(nullptr, pixels, platform::LockWait | platform::LockReadOnly))) return 0xDEAD;
  uint16_t value = pixels.Row<uint16_t>(y)[x];
  surface->Unlock();
  return value;
}

// The description sets only caps, width and height. The caller receives the raw surface pointer,
// as the fixture keeps no record of it.
inline platform::Surface* MakeFilled(platform::DisplayDevice* device, int width, int height, uint16_t colour) {
  platform::SurfaceDesc desc;
  desc.flags = platform::DescCaps | platform::DescWidth | platform::DescHeight;
  desc.caps = platform::CapsOffscreenPlain;
  desc.width = width;
  desc.height = height;
  platform::Surface* surface = nullptr;
  EXPECT_FALSE(platform::Failed(device->CreateSurface(desc, surface)));
  platform::BltFx fill;
  fill.fillColor = colour;
  surface->Blt(nullptr, nullptr, nullptr, platform::BltColorFill | platform::BltWait, &fill);
  return surface;
}

// Null rectangles mean the whole surface, and a colour fill needs no source surface.
inline void Fill(platform::Surface* surface, uint16_t colour) {
  platform::BltFx fill;
  fill.fillColor = colour;
  surface->Blt(nullptr, nullptr, nullptr, platform::BltColorFill | platform::BltWait, &fill);
}

class FrameworkTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(platform::CreateMainWindow("Kelvo Ryn Demo", 640, 480));
    postOffice_ = new CPostOffice;
    game_ = new CGame;
    handle_ = new CGameHandle(game_);
    executeList_ = new CExecuteList;
    // The globals and the render context must be in place before D3DAppCreate, whose callback
    // already initialises the game's objects.
    SetGlobals(postOffice_, game_, handle_, executeList_);
    previousContext_ = pRenderContext;
    pRenderContext = &context_;
    ASSERT_EQ(D3DAppEnumerateDirectDraw(kD3DAppSearchDevices), 1);
    ASSERT_EQ(D3DAppCreate(D3DAppFlightDeviceName(), 0, platform::MainWindowHandle(), OnCreate, this, OnDestroy, this,
                           &app_),
              1)
        << D3DAppLastErrorString();
    // The game borrows this rectangle from the fixture, which outlives it.
    game_->pDirtyRects = &extent_;
  }

  // The framework shuts down before the game is deleted, because OnDestroy still calls into game_.
  // The handle was built on the game and goes before it. The globals are cleared and the earlier
  // render context is put back, so nothing keeps pointing into the fixture.
  void TearDown() override {
    DeleteProcesses();
    D3DAppShutdown();
    delete executeList_;
    delete handle_;
    delete game_;
    delete postOffice_;
    SetGlobals(nullptr, nullptr, nullptr, nullptr);
    pRenderContext = previousContext_;
  }

  // Processes of the test go before the framework.
  virtual void DeleteProcesses() {}

  // Reads app_, which D3DAppCreate fills through its last argument, so that pointer has to be set
  // before the callback runs. The result of InitDirectXObjects is passed back to the framework.
  static int OnCreate(int32_t width, int32_t height, void** viewport, void* context) {
    auto* test = static_cast<FrameworkTest*>(context);
    ++test->creates_;
    *viewport = test->app_->pDevice;
    test->game_->pDirectDraw = test->app_->pDD;
    test->game_->pBackBuffer = test->app_->pBackBuffer;
    test->game_->pFrontBuffer = test->app_->pFrontBuffer;
    test->game_->ClientWidth = width;
    test->game_->ClientHeight = height;
    return test->game_->InitDirectXObjects();
  }

  static int OnDestroy(void* context) {
    auto* test = static_cast<FrameworkTest*>(context);
    ++test->destroys_;
    test->game_->ReleaseDirectXObjects();
    return 1;
  }

  CPostOffice* postOffice_ = nullptr;
  CGame* game_ = nullptr;
  CGameHandle* handle_ = nullptr;
  CExecuteList* executeList_ = nullptr;
  RenderContext context_;
  RenderContext* previousContext_ = nullptr;
  // Set by D3DAppCreate and not deleted here, unlike the four objects above.
  D3DAppInfo* app_ = nullptr;
  D3DAppRect extent_;
  // Counts of the two callbacks, for tests that check how often buffers are made and released.
  int creates_ = 0;
  int destroys_ = 0;
};

}  // namespace kelvo_test
