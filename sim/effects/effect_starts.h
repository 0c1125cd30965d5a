#pragma once
// Starting the effect objects that ships, flak and destroyed ground targets
// leave behind: an ordnance effect (an explosion, a flak burst, a sinking
// hull's blast) and a smoke column. The maker lends its game, bus and world
// to the new object.

#include <cstdint>

#include "core/vec3.h"
#include "sim/ordnance/ordnance_kinds.h"

class COrdnanceObj;
class CSmokeObj;
class CProcessObj;
class CWorld;

// An ordnance object of that kind (OrdnanceKind) at `at` with the axes of
// `orient` (rows: nose, right, down) and the owner as its shooter id.
COrdnanceObj* StartOrdnanceEffect(const CProcessObj& maker, CWorld* world, int32_t kind, const Vec3& at,
                                  const float (&orient)[3][3], const Vec3& velocity, int32_t owner, float scale);
// A smoke column (smoke type 4) that starts after `startDelay` seconds.
CSmokeObj* StartSmokeColumn(const CProcessObj& maker, CWorld* world, const Vec3& at, float startDelay, float size);
