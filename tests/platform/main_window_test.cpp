#include "platform/window/window.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <optional>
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

// A display that cannot be opened: SDL would fall back to a driver that draws
// nowhere, and the game would run unseen instead of saying so.
TEST(MainWindowOnADeadDisplay, IsRefusedInsteadOfRunningUnseen) {
  const auto saved = [](const char* name) {
    const char* value = std::getenv(name);
    return value ? std::optional<std::string>(value) : std::nullopt;
  };
  const std::optional<std::string> headless = saved("KELVO_HEADLESS"), display = saved("DISPLAY"),
                                   wayland = saved("WAYLAND_DISPLAY"), driver = saved("SDL_VIDEODRIVER");
  setenv("KELVO_HEADLESS", "0", 1);
  setenv("DISPLAY", ":98765", 1);
  unsetenv("WAYLAND_DISPLAY");
  unsetenv("SDL_VIDEODRIVER");
  testing::internal::CaptureStderr();
  const bool created = CreateMainWindow("test", 640, 480);
  const std::string said = testing::internal::GetCapturedStderr();
  DestroyMainWindow();
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  const auto restore = [](const char* name, const std::optional<std::string>& value) {
    value ? setenv(name, value->c_str(), 1) : unsetenv(name);
  };
  restore("KELVO_HEADLESS", headless);
  restore("DISPLAY", display);
  restore("WAYLAND_DISPLAY", wayland);
  restore("SDL_VIDEODRIVER", driver);
  EXPECT_FALSE(created);
  EXPECT_NE(said.find(":98765 could not be opened"), std::string::npos) << said;
}

}  // namespace
