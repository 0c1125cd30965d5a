#pragma once
// A row-major 4 x 4 float matrix in the 3D device's layout (row vectors,
// translation in the fourth row), and a row vector times such a matrix.

struct Matrix4 {
  float m[4][4];
};

// out[j] = sum over i of v[i] * matrix.m[i][j]; returns out.
float* TransformVec4(float (&out)[4], const float (&v)[4], const Matrix4& matrix);
