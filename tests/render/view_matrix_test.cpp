// The 3D view's matrix from the camera.

#include <gtest/gtest.h>

#include "render/view/view_matrix.h"

namespace {

TEST(ViewMatrix, CameraAboveTheOriginLookingNorth) {
  const float p[3] = {0, 0, -1000};
  const float f[3] = {1, 0, 0};
  const float r[3] = {0, 1, 0};
  ViewMatrixRows v = BuildViewMatrix(p, f, r);
  const float expected[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, -1000, 0, 1}};
  for (int row = 0; row < 4; ++row) {
    for (int col = 0; col < 4; ++col) EXPECT_FLOAT_EQ(v.m[row][col], expected[row][col]) << row << "," << col;
  }
}

TEST(ViewMatrix, TheCameraPositionMapsToTheEyeAndForwardToDepth) {
  // Camera at (100, 200, -300) looking east with its right pointing south.
  const float p[3] = {100, 200, -300};
  const float f[3] = {0, 1, 0};
  const float r[3] = {-1, 0, 0};
  ViewMatrixRows v = BuildViewMatrix(p, f, r);
  // A render-axes point 50 ft east of the camera: (east, up, north) = (250, 300, 100).
  const float point[4] = {250, 300, 100, 1};
  float eye[3] = {};
  for (int c = 0; c < 3; ++c) {
    for (int k = 0; k < 4; ++k) eye[c] += point[k] * v.m[k][c];
  }
  EXPECT_NEAR(eye[0], 0, 1e-3);
  EXPECT_NEAR(eye[1], 0, 1e-3);
  EXPECT_NEAR(eye[2], 50, 1e-3);
}

}  // namespace
