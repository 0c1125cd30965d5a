/*
 * Turns a position, a direction and a right vector into a 4x4 world matrix and passes it to one
 * program-wide setter, which must be installed before SetCameraMatrix can succeed.
 */
#include "core/camera_matrix.h"

#include <cmath>
#include <utility>

#include "core/error_report.h"
#include "core/vector_to_angles.h"

namespace {

MatrixSetter& InstalledSetter() {
  static MatrixSetter setter;
  return setter;
}

}  // namespace

void SetCameraMatrixSetter(MatrixSetter setter) { InstalledSetter() = std::move(setter); }

// VectorToAngles first reduces the two vectors to bank, pitch and heading; when all three are zero
// the upper 3x3 part is the identity. Position (100, 20, -500) gives the fourth row (20, 500, 100,
// 1).
Matrix4 BuildCameraMatrix(const Vec3& position, const Vec3& direction, const Vec3& right) {
  float bank, pitch, heading;
  VectorToAngles(direction, right, bank, pitch, heading);
  float cb = std::cos(bank), sb = std::sin(bank);
  float cq = std::cos(pitch), sq = std::sin(pitch);
  float ch = std::cos(heading), sh = std::sin(heading);
  return Matrix4{{
      {cb * ch + sb * sq * sh, -cq * sb, ch * sb * sq - cb * sh, 0.0f},
      {sb * ch - cb * sq * sh, cb * cq, -cb * sq * ch - sb * sh, 0.0f},
      {cq * sh, sq, ch * cq, 0.0f},
      {position.y, -position.z, position.x, 1.0f},
  }};
}

int SetCameraMatrix(const Vec3& position, const Vec3& direction, const Vec3& right, uint32_t handle) {
  const MatrixSetter& setter = InstalledSetter();
  if (!setter || !setter(handle, BuildCameraMatrix(position, direction, right))) {
    ReportError("Can't set the transformation matrix");
    return 0;
  }
  return 1;
}
