#pragma once
// The shared reference scene: one RGB texture and a list of textured,
// coloured triangles in OpenGL eye space, with the camera, fog and clear
// colour its header states.

#include <cstdint>
#include <string>
#include <vector>

namespace bench {

struct SceneVertex {
  float x, y, z, u, v, r, g, b;  // colour 0..1
};

struct ReferenceScene {
  static constexpr int kWidth = 640, kHeight = 400;
  static constexpr float kLeft = -0.8f, kRight = 0.8f, kBottom = -0.5f, kTop = 0.5f, kNear = 1, kFar = 1000;
  static constexpr float kFogStart = 20, kFogEnd = 120;
  static constexpr float kClear[3] = {0.6f, 0.65f, 0.75f};  // also the fog colour

  int textureWidth = 0, textureHeight = 0;
  std::vector<uint8_t> textureRgb;   // row 0 first
  std::vector<SceneVertex> vertices;  // three per triangle
};

// False with a reason when the file is missing or does not hold what its
// header promises.
bool LoadReferenceScene(const std::string& path, ReferenceScene* scene, std::string* error);

}  // namespace bench
