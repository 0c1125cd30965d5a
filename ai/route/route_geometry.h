#pragma once
// The geometry of route and formation flying.

#include "core/vec3.h"

// A unit route direction with its climb or dive held to a vertical part of
// 0.5 (26.57 degrees) before normalisation.
Vec3 LimitedRouteSlope(const Vec3& direction);

// The formation station: the reference plane's position plus the offset
// (forward, right, down) taken along the own plane's horizontal heading
// (row 0 of its orientation).
Vec3 FormationStation(const float (&orient)[3][3], const Vec3& referencePosition, const Vec3& offset);
