#pragma once
// The stations of a formation: where a wingman flies off its leader by its
// formation slot (`nFormationSlot`, 0..7), in feet along the leader's body
// axes (x forward, y right, z down). The aircraft's frame steers a wingman
// to its station; the stand-in missions start wingmen on theirs.

#include "core/vec3.h"
#include "sim/mission_file.h"

inline constexpr Vec3 kFormationOffsets[kNumFormationSlots] = {
    {-160, 60, 20},  {-160, -60, 20},  {-160, 0, 20},  {-760, 300, 100},
    {-760, -300, 100}, {-320, 120, 40}, {-320, -120, 40}, {-1520, -600, 200},
};
