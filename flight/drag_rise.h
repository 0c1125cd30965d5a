#pragma once
// The compressibility drag rise of a jet's wing: above its critical Mach
// number the shock waves on the wing add zero-lift drag, one unit of drag
// coefficient per unit of Mach number beyond it. The straight-winged jets'
// full model carries this rise in its own right; every other jet wing takes
// the same, since without it a wing flies on past the speed of sound
// wherever its engine has thrust to spare.

#include <limits>

inline constexpr float kNoCriticalMach = std::numeric_limits<float>::infinity();
inline constexpr float kJetWingCriticalMach = 0.7734f;

// Added zero-lift drag coefficient at a Mach number.
inline float DragRise(float mach, float criticalMach) { return mach > criticalMach ? mach - criticalMach : 0.0f; }
