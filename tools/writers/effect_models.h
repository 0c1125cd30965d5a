#pragma once
// The small object models every flight loads besides the aircraft: the
// ordnance ("Models\Ordinance", one variant per ordnance kind and impact
// frame), smoke ("Models\smoke", one per frame: trail puffs under keys
// 100-123, the column under 24-55), the crater (bomb and rocket), the
// aircraft shadows ("Models\shadows", one per type code, and the target
// marker's dim and bright frames, variants 41 and 42, and the bail-out
// pilot's), and the three ships ("Models\ValleyForge", "Models\HeloScow",
// "Models\Everston": variant 0 afloat, 1 sunk). Each variant is a plain box
// or a flat patch, sized and coloured by what it shows.

#include "tools/writers/model_writer.h"

namespace writers {

ObjectModelFile BuildOrdnanceModel();
ObjectModelFile BuildSmokeModel();
ObjectModelFile BuildCraterModel();
ObjectModelFile BuildShadowsModel();
// A hull of that length and beam (feet) along the model's forward axis.
ObjectModelFile BuildShipModel(float length, float beam);

}  // namespace writers
