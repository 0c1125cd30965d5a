#pragma once
// One integration step of a body frame by its angular rates: rates are
// (roll, pitch, yaw) in radians per second; forward, right and down are the
// body axes, updated in place and left orthonormal with forward's direction
// kept.

#include "core/vec3.h"

void RotateAxes(const Vec3& rates, Vec3& forward, Vec3& right, Vec3& down, float timeStep);
