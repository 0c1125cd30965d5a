#pragma once
// The world matrix that places an object (or the camera) at a position with
// a given direction and right vector, in render axes (x east, y up, z north
// = sim y, -sim z, sim x) and the 3D device's row layout: row 1 the right
// vector, row 2 up, row 3 the direction, row 4 the position.
//
// SetCameraMatrix hands the matrix to the renderer under a matrix handle
// through the setter the renderer installs.

#include <cstdint>
#include <functional>

#include "core/matrix4.h"
#include "core/vec3.h"

// Stores `matrix` under `handle`; false on failure.
using MatrixSetter = std::function<bool(uint32_t handle, const Matrix4& matrix)>;

void SetCameraMatrixSetter(MatrixSetter setter);

Matrix4 BuildCameraMatrix(const Vec3& position, const Vec3& direction, const Vec3& right);

// 1 on success; on failure (no setter, or the setter refused) reports
// "Can't set the transformation matrix" and returns 0.
int SetCameraMatrix(const Vec3& position, const Vec3& direction, const Vec3& right, uint32_t handle);
