#pragma once
// Whether a sphere may be seen from an eye looking along `view` (unit) with
// `viewRight` (unit) to its right: a square pyramid of half-angle 30 degrees
// in both directions, widened by the radius, out to 132,000 ft. 1 visible,
// 0 not.

#include "core/vec3.h"

int SphereInView(float radius, const Vec3& centre, const Vec3& eye, const Vec3& view, const Vec3& viewRight);
