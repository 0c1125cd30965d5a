// The comparison of a capture with its reference image: exact, rewritten by
// the update switch, and failing with a difference image on one changed pixel.

#include <gtest/gtest.h>
#include <png.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/scene/scene_harness.h"

namespace kelvo_test {
namespace {

// Changes one channel of one pixel of a PNG in place.
bool ChangeOnePixel(const std::filesystem::path& path, int x, int y) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return false;
  image.format = PNG_FORMAT_RGB;
  std::vector<uint8_t> rgb(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) return false;
  rgb[(size_t(y) * image.width + size_t(x)) * 3] ^= 0x80;
  return png_image_write_to_file(&image, path.c_str(), 0, rgb.data(), 0, nullptr) != 0;
}

// Sets or clears the update switch for its lifetime; the run's own setting
// comes back afterwards.
class UpdateSwitch {
 public:
  UpdateSwitch() {
    if (const char* value = std::getenv(kName)) saved_ = value;
    unsetenv(kName);
  }
  ~UpdateSwitch() {
    if (saved_.empty()) {
      unsetenv(kName);
    } else {
      setenv(kName, saved_.c_str(), 1);
    }
  }
  void Set(bool on) { on ? setenv(kName, "1", 1) : unsetenv(kName); }

 private:
  static constexpr const char* kName = "KELVO_UPDATE_REFERENCES";
  std::string saved_;
};

TEST(SceneReferences, ACaptureMustMatchItsReferenceToThePixel) {
  UpdateSwitch update;
  SceneHarness scene;
  scene.SetCamera({0, 0, -1000}, {1, 0, 0}, {0, 1, 0});
  ASSERT_EQ(scene.RenderFrame(), 1);
  const std::filesystem::path references = std::filesystem::current_path() / "references";

  EXPECT_FALSE(scene.MatchesReference(references, "frame")) << "no reference yet";
  update.Set(true);
  EXPECT_TRUE(scene.MatchesReference(references, "frame"));
  update.Set(false);
  ASSERT_TRUE(std::filesystem::exists(references / "frame.png"));
  EXPECT_TRUE(scene.MatchesReference(references, "frame"));

  ASSERT_TRUE(ChangeOnePixel(references / "frame.png", 17, 23));
  testing::AssertionResult compared = scene.MatchesReference(references, "frame");
  EXPECT_FALSE(compared);
  EXPECT_NE(std::string(compared.message()).find(": 1 pixels differ"), std::string::npos) << compared.message();
  const std::string message = compared.message();
  const size_t see = message.find("see \"");
  ASSERT_NE(see, std::string::npos) << message;
  const std::string diff = message.substr(see + 5, message.find('"', see + 5) - see - 5);
  EXPECT_EQ(std::filesystem::path(diff).filename(), "frame-diff.png");
  EXPECT_TRUE(std::filesystem::exists(diff)) << diff;
}

}  // namespace
}  // namespace kelvo_test
