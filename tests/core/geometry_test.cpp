// The shared vector and angle helpers: angles of a frame, the matrix built
// from them, the integration of a body frame and the view pyramid.

#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "core/camera_matrix.h"
#include "core/matrix4.h"
#include "core/rotate_axes.h"
#include "core/sphere_in_view.h"
#include "core/vec3.h"
#include "core/vector_to_angles.h"

namespace {

constexpr float kPi = 3.14159265f;

void ExpectNear(const Vec3& actual, const Vec3& expected, float tolerance, const char* what) {
  EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
  EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
  EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

// Simulation axes are forward, right and down; render axes are right, up and forward. {1, 2, 3}
// becomes {2, -3, 1}.
Vec3 RenderAxes(const Vec3& sim) { return {sim.y, -sim.z, sim.x}; }

// The fourth column is left out, so callers check it separately.
Vec3 Row(const Matrix4& matrix, int row) { return {matrix.m[row][0], matrix.m[row][1], matrix.m[row][2]}; }

// A random orthonormal frame: direction and right vector.
void RandomFrame(std::mt19937& random, Vec3& direction, Vec3& right) {
  std::uniform_real_distribution<float> any(-1.0f, 1.0f);
  Vec3 a{any(random), any(random), any(random)}, b{any(random), any(random), any(random)};
  Vec3Normalize(direction, a);
  Vec3 down;
  // The cross product is at right angles to the direction whatever b is, but its length varies, so
  // it is normalized. The last product needs no such step, as both of its inputs are unit vectors
  // at right angles.
  Vec3Cross(down, direction, b);
  Vec3Normalize(down, down);
  Vec3Cross(right, down, direction);
}

TEST(Vec3, RoutinesAndTheFlooredNormalize) {
  Vec3 out;
  EXPECT_FLOAT_EQ(Vec3Length({3, 4, 12}), 13.0f);
  ExpectNear(Vec3Normalize(out, {0, 3, 4}), {0, 0.6f, 0.8f}, 1e-6f, "normalize");
  ExpectNear(Vec3Normalize(out, {0, 0, 0}), {0, 0, 0}, 0, "a zero vector stays zero");
  // The length 1e-9 is replaced by 1e-8, and 1e-9 / 1e-8 gives 0.1, so a tiny vector comes out
  // shorter than one.
  ExpectNear(Vec3Normalize(out, {1e-9f, 0, 0}), {0.1f, 0, 0}, 1e-6f, "length floored at 1e-8");
  ExpectNear(Vec3Add(out, {1, 2, 3}, {4, 5, 6}), {5, 7, 9}, 0, "add");
  ExpectNear(Vec3Sub(out, {1, 2, 3}, {4, 5, 6}), {-3, -3, -3}, 0, "sub");
  ExpectNear(Vec3Cross(out, {1, 0, 0}, {0, 1, 0}), {0, 0, 1}, 0, "cross");
  Vec3 a{1, 2, 3};
  // The routine must read all its inputs before it writes. If x were stored first as -3, y would
  // become 3 * 4 + 3 * 6 = 30 instead of 6.
  ExpectNear(Vec3Cross(a, a, {4, 5, 6}), {-3, 6, -3}, 0, "cross into its own argument");
}

TEST(VectorToAngles, HeadingPitchAndBankOfKnownFrames) {
  struct Case {
    Vec3 direction, right;
    float bank, pitch, heading;
  };
  // Angles are in radians. Headings run up from 0 without a negative half, so west is 3 * kPi / 2.
  // As z points down, a direction with positive z has a negative pitch.
  const Case cases[] = {
      {{1, 0, 0}, {0, 1, 0}, 0, 0, 0},
      {{0, 1, 0}, {-1, 0, 0}, 0, 0, kPi / 2},
      {{0, -1, 0}, {1, 0, 0}, 0, 0, 3 * kPi / 2},
      {{-1, 0, 0}, {0, -1, 0}, 0, 0, kPi},
      {{0, 0, -1}, {0, 1, 0}, kPi / 2, kPi / 2, 0},  // straight up: no level reference for the bank
      {{0.7071068f, 0, 0.7071068f}, {0, 1, 0}, 0, -kPi / 4, 0},
      {{1, 0, 0}, {0, 0, 1}, kPi / 2, 0, 0},    // right wing down
      {{1, 0, 0}, {0, 0, -1}, -kPi / 2, 0, 0},  // right wing up
      {{1, 0, 0}, {0, -1, 0}, kPi, 0, 0},       // inverted
  };
  for (const Case& c : cases) {
    float bank, pitch, heading;
    VectorToAngles(c.direction, c.right, bank, pitch, heading);
    EXPECT_NEAR(bank, c.bank, 1e-5f) << c.direction.x << "," << c.direction.y << "," << c.direction.z;
    EXPECT_NEAR(pitch, c.pitch, 1e-5f);
    EXPECT_NEAR(heading, c.heading, 1e-5f);
  }
}

TEST(CameraMatrix, RowsAreTheFrameInRenderAxesAndTheLastRowThePosition) {
  // The fixed seed gives the same 200 frames on each run, so a failure can be repeated.
  std::mt19937 random(7);
  for (int i = 0; i < 200; ++i) {
    Vec3 direction, right, up;
    RandomFrame(random, direction, right);
    // Right cross direction points up: for {0, 1, 0} and {1, 0, 0} it is {0, 0, -1}, and negative
    // z is up.
    Vec3Cross(up, right, direction);
    Vec3 position{1000.0f * i, -52800.0f, -10000.0f};
    Matrix4 matrix = BuildCameraMatrix(position, direction, right);
    ExpectNear(Row(matrix, 0), RenderAxes(right), 2e-3f, "row 1: right");
    ExpectNear(Row(matrix, 1), RenderAxes(up), 2e-3f, "row 2: up");
    ExpectNear(Row(matrix, 2), RenderAxes(direction), 2e-3f, "row 3: direction");
    // The tolerance is 0 because the position is only reordered and negated, which loses nothing
    // in a float.
    ExpectNear(Row(matrix, 3), RenderAxes(position), 0, "row 4: position");
    for (int r = 0; r < 4; ++r) EXPECT_EQ(matrix.m[r][3], r == 3 ? 1.0f : 0.0f);

    // The point {0, 0, 1} with w = 1 picks out the direction row plus the position row. x reaches
    // 199000, where floats are about 0.016 apart, hence the wide tolerance below.
    float origin[4] = {0, 0, 1, 1}, moved[4];
    TransformVec4(moved, origin, matrix);
    ExpectNear({moved[0], moved[1], moved[2]}, RenderAxes({position.x + direction.x, position.y + direction.y,
                                                           position.z + direction.z}),
               0.1f, "a point one foot ahead lands one foot along the direction");
    EXPECT_FLOAT_EQ(moved[3], 1.0f);
  }
}

TEST(CameraMatrix, IsHandedToTheRendererAndAFailureIsReported) {
  Matrix4 received{};
  uint32_t receivedHandle = 0;
  bool accept = true;
  // The setter captures locals of this test by reference, so it has to be removed before the test
  // returns. Its bool result becomes the 1 or 0 of SetCameraMatrix.
  SetCameraMatrixSetter([&](uint32_t handle, const Matrix4& matrix) {
    receivedHandle = handle;
    received = matrix;
    return accept;
  });
  EXPECT_EQ(SetCameraMatrix({1, 2, 3}, {1, 0, 0}, {0, 1, 0}, 42), 1);
  EXPECT_EQ(receivedHandle, 42u);
  ExpectNear(Row(received, 3), {2, -3, 1}, 0, "position row");

  accept = false;
  EXPECT_EQ(SetCameraMatrix({1, 2, 3}, {1, 0, 0}, {0, 1, 0}, 42), 0);
  SetCameraMatrixSetter(nullptr);
  EXPECT_EQ(SetCameraMatrix({1, 2, 3}, {1, 0, 0}, {0, 1, 0}, 42), 0) << "no renderer installed";
}

TEST(TransformVec4, MultipliesARowVectorByTheMatrix) {
  Matrix4 matrix{{{1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10, 11, 12}, {13, 14, 15, 16}}};
  float v[4] = {1, 0, -1, 2}, out[4];
  EXPECT_EQ(TransformVec4(out, v, matrix), out);
  // Each output sums v[i] * matrix.m[i][j] over the rows, so the first is 1 - 9 + 26 = 18.
  // Multiplying by a column vector instead would give 1 - 3 + 8 = 6.
  const float expected[4] = {1 - 9 + 26, 2 - 10 + 28, 3 - 11 + 30, 4 - 12 + 32};
  for (int j = 0; j < 4; ++j) EXPECT_EQ(out[j], expected[j]);
}

TEST(RotateAxes, TurnsTheFrameByEachRateAndKeepsItOrthonormal) {
  struct Case {
    const char* what;
    Vec3 rates;
    Vec3 forward, right, down;
  };
  // From north / east / down, a quarter turn in one second.
  const Case cases[] = {
      {"no rates", {0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
      {"yaw right", {0, 0, kPi / 2}, {0, 1, 0}, {-1, 0, 0}, {0, 0, 1}},
      {"pitch up", {0, kPi / 2, 0}, {0, 0, -1}, {0, 1, 0}, {1, 0, 0}},
      {"roll right", {kPi / 2, 0, 0}, {1, 0, 0}, {0, 0, 1}, {0, -1, 0}},
  };
  for (const Case& c : cases) {
    Vec3 forward{1, 0, 0}, right{0, 1, 0}, down{0, 0, 1};
    RotateAxes(c.rates, forward, right, down, 1.0f);
    ExpectNear(forward, c.forward, 1e-5f, c.what);
    ExpectNear(right, c.right, 1e-5f, c.what);
    ExpectNear(down, c.down, 1e-5f, c.what);
  }

  std::mt19937 random(3);
  std::uniform_real_distribution<float> rate(-3.0f, 3.0f);
  Vec3 forward{1, 0, 0}, right{0, 1, 0}, down{0, 0, 1};
  // Rounding errors would add up over 5000 steps, about 83 seconds at 60 steps a second, so the
  // frame passes the checks below only if each call keeps it orthonormal.
  for (int step = 0; step < 5000; ++step)
    RotateAxes({rate(random), rate(random), rate(random)}, forward, right, down, 1.0f / 60);
  EXPECT_NEAR(Vec3Length(forward), 1.0f, 1e-5f);
  EXPECT_NEAR(Vec3Length(right), 1.0f, 1e-5f);
  EXPECT_NEAR(Vec3Length(down), 1.0f, 1e-5f);
  EXPECT_NEAR(Vec3Dot(forward, right), 0.0f, 1e-5f);
  EXPECT_NEAR(Vec3Dot(forward, down), 0.0f, 1e-5f);
  EXPECT_NEAR(Vec3Dot(right, down), 0.0f, 1e-5f);
}

TEST(SphereInView, APyramidOfThirtyDegreesWidenedByTheRadius) {
  const Vec3 eye{0, 0, 0}, view{1, 0, 0}, viewRight{0, 1, 0};
  struct Case {
    const char* what;
    float radius;
    Vec3 centre;
    int visible;
  };
  // The half angle is 30 degrees, and 1000 * tan(30) is 577.35, so 577 is inside and 578 outside.
  // A centre at 590 lies about 11 ft beyond the slanted side plane, within its radius of 20. The
  // corner case is 806 ft off the axis: a cone would leave it out, a pyramid does not. Far spheres
  // are dropped by distance, but one that holds the eye still counts as visible at 132001 ft.
  const Case cases[] = {
      {"straight ahead", 1, {1000, 0, 0}, 1},
      {"just inside to the right", 0, {1000, 577, 0}, 1},
      {"just outside to the right", 0, {1000, 578, 0}, 0},
      {"outside but widened by its radius", 20, {1000, 590, 0}, 1},
      {"just outside below", 0, {1000, 0, 578}, 0},
      {"inside above", 0, {1000, 0, -570}, 1},
      {"in the corner of the square", 0, {1000, 570, 570}, 1},
      {"behind", 50, {-1000, 0, 0}, 0},
      {"eye inside the sphere behind", 2000, {-1000, 0, 0}, 1},
      {"too far whatever its radius", 100000, {232001, 0, 0}, 0},
      {"132,001 ft ahead", 1, {132001, 0, 0}, 0},
      {"eye inside a far sphere", 200000, {132001, 0, 0}, 1},
  };
  for (const Case& c : cases) EXPECT_EQ(SphereInView(c.radius, c.centre, eye, view, viewRight), c.visible) << c.what;
}

}  // namespace
