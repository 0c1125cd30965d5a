/*
 * Converts between roll, pitch and heading in radians and an orientation matrix whose rows are the
 * aircraft's axes. The two conversions undo each other away from vertical, and CPlaneObject's
 * methods apply them to its own mOrient.
 */
#include <algorithm>
#include <cmath>
#include <numbers>

#include "sim/plane/plane_math.h"
#include "sim/plane/plane_object.h"

using plane_math::SetRow;

void plane_math::OrientFromAttitude(float (&mOrient)[3][3], float roll, float pitch, float heading) {
  const float cr = std::cos(roll), sr = std::sin(roll);
  const float cp = std::cos(pitch), sp = std::sin(pitch);
  const float ch = std::cos(heading), sh = std::sin(heading);
  Vec3 rows[3] = {
      {cp * ch, cp * sh, -sp},
      {sr * sp * ch - cr * sh, sr * sp * sh + cr * ch, sr * cp},
      {cr * sp * ch + sr * sh, cr * sp * sh - sr * ch, cr * cp},
  };
  // Normalizing each row removes the rounding error of the products.
  for (int i = 0; i < 3; ++i) {
    Vec3 unit;
    SetRow(mOrient, i, Vec3Normalize(unit, rows[i]));
  }
}

void plane_math::AttitudeOf(const float (&mOrient)[3][3], float& roll, float& pitch, float& heading) {
  const float* x = mOrient[0];
  const float* y = mOrient[1];
  heading = (x[0] == 0 && x[1] == 0) ? 0.0f : std::atan2(x[1], x[0]);
  // atan2 gives -pi to pi; adding a turn makes -pi/2 read as 3pi/2.
  if (heading < 0) heading += 2 * std::numbers::pi_v<float>;
  const float level = std::sqrt(x[0] * x[0] + x[1] * x[1]);
  pitch = std::atan2(-x[2], level);
  // The y axis dotted with the level direction square to the nose gives cos(roll); the floor
  // avoids dividing by zero.
  float c = (-x[1] * y[0] + x[0] * y[1]) / std::max(level, 1e-8f);
  // Rounding could push c just past 1, where acos gives NaN.
  c = std::clamp(c, -1.0f, 1.0f);
  roll = std::acos(c);
  // acos covers only 0 to pi, so the sign comes from y[2], which is sin(roll) * cos(pitch).
  if (y[2] < 0) roll = -roll;
}

void CPlaneObject::SetOrientation(float roll, float pitch, float heading) {
  plane_math::OrientFromAttitude(mOrient, roll, pitch, heading);
}

void CPlaneObject::GetAttitude(float& roll, float& pitch, float& heading) const {
  plane_math::AttitudeOf(mOrient, roll, pitch, heading);
}
