#include "platform/window/window.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <string>

#include "platform/window/sdl_window.h"

namespace {

using namespace platform;

// A window on SDL's dummy driver, as on a display: its renderer is SDL's
// software one, which cannot wait for a refresh, so SDL stands in for vsync
// with a sleep in each present.
class MainWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setDisplay_ = !std::getenv("DISPLAY");
    const char* headless = std::getenv("KELVO_HEADLESS");
    headless_ = headless ? headless : "";
    setenv("KELVO_HEADLESS", "0", 1);
    if (setDisplay_) setenv("DISPLAY", ":99", 1);
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
  }
  void TearDown() override {
    DestroyMainWindow();
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
    headless_.empty() ? unsetenv("KELVO_HEADLESS") : setenv("KELVO_HEADLESS", headless_.c_str(), 1);
    if (setDisplay_) unsetenv("DISPLAY");
  }
  bool setDisplay_ = false;
  std::string headless_;
};

TEST_F(MainWindowTest, ARendererWithoutTheDisplaysVsyncIsPacedByThePresenterAlone) {
  ASSERT_TRUE(CreateMainWindow("test", 640, 480));
  SDL_Renderer* renderer = MainSdlRenderer();
  ASSERT_NE(renderer, nullptr);
  SDL_RendererInfo info{};
  ASSERT_EQ(SDL_GetRendererInfo(renderer, &info), 0);
  EXPECT_STREQ(info.name, "software");
  EXPECT_FALSE(MainRendererHasVsync());
  // SDL's own wait in each present is off: a second wait beside the
  // presenter's.
  EXPECT_FALSE(info.flags & SDL_RENDERER_PRESENTVSYNC);
}

}  // namespace
