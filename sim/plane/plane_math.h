#pragma once
// Small vector helpers of the aircraft: arithmetic on three-float vectors
// and the turns between world and body axes through the rows of an
// orientation matrix (the body x, y and z axes in world coordinates).

#include "core/vec3.h"

namespace plane_math {

inline Vec3 Plus(const Vec3& a, const Vec3& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline Vec3 Minus(const Vec3& a, const Vec3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline Vec3 Times(const Vec3& a, float k) { return {a.x * k, a.y * k, a.z * k}; }

inline Vec3 Row(const float (&m)[3][3], int i) { return {m[i][0], m[i][1], m[i][2]}; }
inline void SetRow(float (&m)[3][3], int i, const Vec3& v) {
  m[i][0] = v.x;
  m[i][1] = v.y;
  m[i][2] = v.z;
}

// A body vector in world axes: b.x row 0 + b.y row 1 + b.z row 2.
inline Vec3 ToWorld(const float (&m)[3][3], const Vec3& b) {
  return {b.x * m[0][0] + b.y * m[1][0] + b.z * m[2][0], b.x * m[0][1] + b.y * m[1][1] + b.z * m[2][1],
          b.x * m[0][2] + b.y * m[1][2] + b.z * m[2][2]};
}
// A world vector in body axes: its dot product with each row.
inline Vec3 ToBody(const float (&m)[3][3], const Vec3& w) {
  return {Vec3Dot(Row(m, 0), w), Vec3Dot(Row(m, 1), w), Vec3Dot(Row(m, 2), w)};
}

// The rows of an orientation from roll, pitch and heading (radians), and
// back (heading 0..2 pi).
void OrientFromAttitude(float (&mOrient)[3][3], float roll, float pitch, float heading);
void AttitudeOf(const float (&mOrient)[3][3], float& roll, float& pitch, float& heading);

inline Vec3 Unit(const Vec3& v) {
  Vec3 out;
  return Vec3Normalize(out, v);
}
inline Vec3 Cross(const Vec3& a, const Vec3& b) {
  Vec3 out;
  return Vec3Cross(out, a, b);
}

inline float Clamp(float value, float limit) { return value > limit ? limit : (value < -limit ? -limit : value); }

// The scale of a shadow under something at a height above the ground: it
// grows to 6 at 3000 ft, shrinks back to 1 at 6000 ft and is gone above.
inline float ShadowScale(float height) {
  if (height < 3000) return 1 + height * 0.001666665f;
  if (height < 6000) return 1 + (6000 - height) * 0.001666665f;
  return 0;
}

}  // namespace plane_math
