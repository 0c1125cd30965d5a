#pragma once
// The lifting surfaces of the full classes; the MiG-15 and the F-86 share
// one set, and so do the T-33 and the F-80.

#include "flight/full/full_constants.h"

extern const Surfaces kSweptJetSurfaces;     // F-86, MiG-15
extern const Surfaces kStraightJetSurfaces;  // T-33, F-80
extern const Surfaces kMustangSurfaces;      // F-51
extern const Surfaces kYak9Surfaces;
extern const Surfaces kTexanSurfaces;  // T-6
