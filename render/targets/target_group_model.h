#pragma once
// The target-group model (model type 4): the shapes of the ground targets.
// Each part is the mesh of one target type in one state (0 intact,
// 1 destroyed), with the box of its vertices grown from the origin, in model
// render axes (x right, y up, z forward).

#include <cstdint>
#include <vector>

#include "render/model/model.h"
#include "render/model/object_model.h"

struct CTargetPart {
  int32_t type = 0;
  int32_t state = 0;
  CMesh mesh;
  Vec3f boxMin{0, 0, 0};
  Vec3f boxMax{0, 0, 0};
};

class CTargetGroupModel : public CModel {
 public:
  int ReadBody(ModelStream& stream, TamrelFile* archive) override;
  // A new CTargetGroupInstance of this model.
  CVisualInstance* CreateVisualInstance() override;

  // The box of the first part of that type, whatever its state; false, with
  // min and max untouched, when the type has no part.
  bool GetPartBox(int32_t type, Vec3f& min, Vec3f& max) const;
  // The mesh of the first part of that type and state, or null.
  const CMesh* FindMesh(int32_t type, int32_t state) const;

  std::vector<CTargetPart> parts;
};
