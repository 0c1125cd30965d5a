/*
 * Builds the view matrix from the camera's position and two of its axes. Nothing is normalised, so
 * forward and right must be perpendicular unit vectors. The last row's dot products can stay in
 * simulation axes because ToRender preserves them.
 */
#include "render/view/view_matrix.h"

namespace {

struct Vec {
  float x, y, z;
};

Vec Cross(const Vec& a, const Vec& b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

float Dot(const Vec& a, const Vec& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

// Simulation axes (north, east, down) to render axes (east, up, north).
Vec ToRender(const Vec& v) { return {v.y, -v.z, v.x}; }

}  // namespace

ViewMatrixRows BuildViewMatrix(const float position[3], const float forward[3], const float right[3]) {
  const Vec p{position[0], position[1], position[2]};
  const Vec f{forward[0], forward[1], forward[2]};
  const Vec r{right[0], right[1], right[2]};
  // Forward (1,0,0) and right (0,1,0) give (0,0,-1), which is up because z points down.
  const Vec u = Cross(r, f);
  const Vec columns[3] = {ToRender(r), ToRender(u), ToRender(f)};
  ViewMatrixRows out{};
  for (int c = 0; c < 3; ++c) {
    out.m[0][c] = columns[c].x;
    out.m[1][c] = columns[c].y;
    out.m[2][c] = columns[c].z;
  }
  out.m[3][0] = -Dot(p, r);
  out.m[3][1] = -Dot(p, u);
  out.m[3][2] = -Dot(p, f);
  out.m[3][3] = 1.0f;
  return out;
}
