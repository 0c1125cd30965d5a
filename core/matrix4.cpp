/*
 * Multiplies a row vector by a matrix through a local result, so out may be v itself.
 */
#include "core/matrix4.h"

float* TransformVec4(float (&out)[4], const float (&v)[4], const Matrix4& matrix) {
  float result[4];
  for (int j = 0; j < 4; ++j)
    result[j] = v[0] * matrix.m[0][j] + v[1] * matrix.m[1][j] + v[2] * matrix.m[2][j] + v[3] * matrix.m[3][j];
  for (int j = 0; j < 4; ++j) out[j] = result[j];
  return out;
}
