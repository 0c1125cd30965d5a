#pragma once
// Heading, pitch and bank (radians) of a body frame given by its direction
// and right vectors in simulation axes (x north, y east, z down). Heading
// lies in [0, 2 pi); pitch is positive nose up; bank is positive right wing
// down.

#include "core/vec3.h"

void VectorToAngles(const Vec3& direction, const Vec3& right, float& bank, float& pitch, float& heading);
