#include "tests/scene/scene_models.h"

#include <algorithm>
#include <array>

namespace kelvo_test {
namespace {

using Corner = std::array<float, 3>;

// One face: four corners wound so that (b - a) x (c - a) is the outward
// normal (the front side the device keeps), and its normal.
writers::MeshRecord Face(const std::array<Corner, 4>& corners, Corner normal) {
  writers::MeshRecord mesh;
  mesh.name = "face";
  mesh.material = "Paint";
  for (const Corner& c : corners) {
    mesh.vertices.push_back({c[0], c[1], c[2], normal[0], normal[1], normal[2], 0, 0});
    for (int axis = 0; axis < 3; ++axis) mesh.centre[axis] += c[axis] / 4.0f;
  }
  mesh.faces = {{0, 1, 2}, {0, 2, 3}};
  return mesh;
}

}  // namespace

writers::ObjectModelFile BoxModel(writers::Rgb colour, float width, float height, float length) {
  const float x = width / 2, y = height / 2, z = length / 2;
  writers::ObjectModelFile file;
  writers::MaterialRecord paint;
  paint.name = "Paint";
  paint.ambient = colour;
  paint.diffuse = colour;
  file.materials = {paint};
  writers::LodRecord lod;
  lod.name = "box";
  lod.boundingRadius = std::max({x, y, z}) * 1.8f;
  lod.meshes = {
      Face({{{-x, -y, -z}, {-x, y, -z}, {x, y, -z}, {x, -y, -z}}}, {0, 0, -1}),  // back
      Face({{{x, -y, z}, {x, y, z}, {-x, y, z}, {-x, -y, z}}}, {0, 0, 1}),      // front
      Face({{{-x, -y, z}, {-x, y, z}, {-x, y, -z}, {-x, -y, -z}}}, {-1, 0, 0}),  // left
      Face({{{x, -y, -z}, {x, y, -z}, {x, y, z}, {x, -y, z}}}, {1, 0, 0}),      // right
      Face({{{-x, y, -z}, {-x, y, z}, {x, y, z}, {x, y, -z}}}, {0, 1, 0}),      // top
      Face({{{-x, -y, z}, {-x, -y, -z}, {x, -y, -z}, {x, -y, z}}}, {0, -1, 0}),  // bottom
  };
  file.variants = {{"box", 0, {lod}}};
  return file;
}

}  // namespace kelvo_test
