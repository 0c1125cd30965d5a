/*
 * Builds closed boxes out of separate flat quads. AddBox picks each face's corners from the two
 * extremes and passes them to AddQuad, which appends vertices and triangles to whatever the mesh
 * already holds. Corners are not shared between faces, since each face needs its own normal, so a
 * box adds 24 vertices and 12 triangles.
 */
#include "tools/writers/box_mesh.h"

#include <cstdint>

namespace writers {
namespace {

// One quad of corners a, b, c, d in order, with its normal.
void AddQuad(MeshRecord& mesh, const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d, const Vec3& normal) {
  // Taken before the vertices are added, so a second box's faces start at 24. Indices are 16-bit,
  // which limits a mesh to 65536 vertices.
  const uint16_t first = uint16_t(mesh.vertices.size());
  const Vec3 corners[4] = {a, b, c, d};
  const float uv[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  for (int i = 0; i < 4; ++i) {
    mesh.vertices.push_back({corners[i][0], corners[i][1], corners[i][2], normal[0], normal[1], normal[2], uv[i][0],
                             uv[i][1]});
  }
  mesh.faces.push_back({first, uint16_t(first + 1), uint16_t(first + 2)});
  mesh.faces.push_back({first, uint16_t(first + 2), uint16_t(first + 3)});
}

}  // namespace

void AddBox(MeshRecord& mesh, const Vec3& n, const Vec3& x) {
  // Corners by (x, y, z) taken from min (n) or max (x).
  auto c = [&](bool hx, bool hy, bool hz) { return Vec3{hx ? x[0] : n[0], hy ? x[1] : n[1], hz ? x[2] : n[2]}; };
  AddQuad(mesh, c(1, 0, 0), c(1, 1, 0), c(1, 1, 1), c(1, 0, 1), {1, 0, 0});
  AddQuad(mesh, c(0, 0, 1), c(0, 1, 1), c(0, 1, 0), c(0, 0, 0), {-1, 0, 0});
  AddQuad(mesh, c(0, 1, 0), c(0, 1, 1), c(1, 1, 1), c(1, 1, 0), {0, 1, 0});
  AddQuad(mesh, c(0, 0, 1), c(0, 0, 0), c(1, 0, 0), c(1, 0, 1), {0, -1, 0});
  AddQuad(mesh, c(1, 0, 1), c(1, 1, 1), c(0, 1, 1), c(0, 0, 1), {0, 0, 1});
  AddQuad(mesh, c(0, 0, 0), c(0, 1, 0), c(1, 1, 0), c(1, 0, 0), {0, 0, -1});
}

MeshRecord BoxMesh(const std::string& name, const std::string& material, const Vec3& min, const Vec3& max) {
  MeshRecord mesh;
  mesh.name = name;
  mesh.material = material;
  // The vertices stay in model coordinates; they are not made relative to this centre.
  mesh.centre = {(min[0] + max[0]) / 2, (min[1] + max[1]) / 2, (min[2] + max[2]) / 2};
  AddBox(mesh, min, max);
  return mesh;
}

}  // namespace writers
