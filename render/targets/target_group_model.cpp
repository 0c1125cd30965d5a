/*
 * Reads the target shapes from a model stream and looks them up by type and state. Instances keep
 * the mesh pointers that FindMesh returns, so parts must not change once an instance has been
 * made.
 */
#include "render/targets/target_group_model.h"

#include "render/model/model_stream.h"
#include "render/targets/target_group_instance.h"

namespace {

// The smallest part the file can hold: type, state and a mesh of two empty
// strings, a centre and two counts.
constexpr size_t kMinPartBytes = 4 + 4 + 2 + 12 + 8;

}  // namespace

int CTargetGroupModel::ReadBody(ModelStream& stream, TamrelFile*) {
  int32_t partCount = stream.Int32();
  // The count is checked before the resize, at 30 bytes a part, so an impossible one fails the
  // load instead of sizing the vector.
  if (!stream.CheckCount(partCount, kMinPartBytes, "target part")) return 0;
  parts.resize(size_t(partCount));
  for (CTargetPart& part : parts) {
    part.type = stream.Int32();
    part.state = stream.Int32();
    if (!ReadMesh(stream, materials, part.mesh)) return 0;
    // Both corners start at zero, so the box takes in the origin even if the mesh lies to one side
    // of it.
    part.mesh.ExtendBounds(part.boxMin, part.boxMax);
  }
  return 1;
}

CVisualInstance* CTargetGroupModel::CreateVisualInstance() { return new CTargetGroupInstance(this); }

bool CTargetGroupModel::GetPartBox(int32_t type, Vec3f& min, Vec3f& max) const {
  for (const CTargetPart& part : parts) {
    if (part.type != type) continue;
    min = part.boxMin;
    max = part.boxMax;
    return true;
  }
  return false;
}

const CMesh* CTargetGroupModel::FindMesh(int32_t type, int32_t state) const {
  for (const CTargetPart& part : parts) {
    if (part.type == type && part.state == state) return &part.mesh;
  }
  return nullptr;
}
