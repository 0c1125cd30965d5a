#pragma once
// A flight scene without the shell: a 640x400 3D device, the 3D view process
// and a world, with models written through the model writer into a
// temporary data folder. Frames run through the execute list, so the world
// and its objects run before the view draws, as in a flight; each frame can
// be written as a PNG capture, compared with its reference image and probed
// pixel by pixel.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "core/execute_list.h"
#include "core/game.h"
#include "core/post_office.h"
#include "core/vec3.h"
#include "platform/d3d/d3d_device.h"
#include "render/framework/render_context.h"
#include "render/view/view_obj.h"
#include "render/world/world.h"
#include "render/world/world_object.h"
#include "tests/support/temp_folder.h"
#include "tools/writers/model_writer.h"

namespace kelvo_test {

struct Rgb {
  int r = 0, g = 0, b = 0;
};
inline std::ostream& operator<<(std::ostream& out, const Rgb& c) {
  return out << "(" << c.r << "," << c.g << "," << c.b << ")";
}

struct ScreenPoint {
  int x = 0, y = 0;
  bool inFront = false;
};

class SceneHarness {
 public:
  static constexpr int kWidth = 640;
  static constexpr int kHeight = 400;

  SceneHarness();
  ~SceneHarness();

  // Writes "Models\<name>.mdl" and loads it into the world under that index.
  bool LoadModel(const writers::ObjectModelFile& file, const std::string& name, int32_t modelIndex);
  // A world object of that model at a position, its nose turned `heading`
  // degrees east of north.
  CWorldObject* Place(int32_t kind, int32_t modelIndex, const Vec3& position, float headingDegrees = 0);

  void SetCamera(const Vec3& position, const Vec3& forward, const Vec3& right);
  bool SetFog(uint32_t colour, float start, float end);
  // Light travelling along (north, east, down).
  bool SetSun(const Vec3& direction, int red, int green, int blue);
  bool SetAmbient(int red, int green, int blue);

  // Clears the view to its background and runs one frame of the processes.
  int RenderFrame();
  // Writes the frame as "<capture folder>/<name>.png" and compares it, pixel
  // for pixel, with the reference image "<name>.png" of tests/scene/references.
  // With KELVO_UPDATE_REFERENCES=1 the capture becomes the reference instead.
  // A differing frame fails and leaves "<name>-diff.png" in the capture folder
  // (differing pixels red over the dimmed frame).
  testing::AssertionResult Capture(const std::string& name) const;
  // The same against the references of another folder.
  testing::AssertionResult MatchesReference(const std::filesystem::path& referenceFolder,
                                            const std::string& name) const;

  Rgb Pixel(int x, int y) const;
  // Where a simulation point lands on the screen for the current camera.
  ScreenPoint ScreenOf(const Vec3& point) const;

  CPostOffice postOffice;
  CGame game;
  CGameHandle gameHandle{&game};
  CExecuteList executeList;
  RenderContext context;
  platform::d3d::Device device;
  std::unique_ptr<CViewObj> view;
  std::unique_ptr<CWorld> world;
  // Each frame keeps the camera as SetCamera left it; cleared, the world's
  // camera object places it.
  bool holdCamera = true;

 private:
  std::filesystem::path captureFolder_;
  TempFolder dataFolder_;
  std::vector<uint16_t> colour_;
  RenderContext* previousContext_ = nullptr;
  std::vector<CWorldObject*> objects_;
};

}  // namespace kelvo_test
