/*
 * Reads the body of a model depth first: variants, their levels of detail, then each level's
 * meshes, groups and split-plane tree. Each count is checked against the bytes left before its
 * array is sized, and the first failure ends the whole read by passing false up to ReadBody, which
 * returns 0. The model's materials must be listed beforehand, because meshes and groups look
 * theirs up by name and keep a plain pointer to it. Mesh faces are also flagged as strips and
 * fans.
 */
#include "render/model/object_model.h"

#include "core/error_report.h"
#include "render/model/material.h"
#include "render/model/model_instance.h"
#include "render/model/model_stream.h"

namespace {

constexpr size_t kVertexBytes = 32;
// Smallest records the file can hold, for checking counts against its size:
// a mesh is two empty strings, a centre and two counts; a group adds a key;
// a LOD is an empty name, four fields, two counts and an empty tree; a
// variant is an empty name, a key and a count.
constexpr size_t kMinMeshBytes = 2 + 12 + 8;
// Only lower bounds, 26 bytes for a group; they limit the resize, and longer records are caught by
// their own reads.
constexpr size_t kMinGroupBytes = 2 + 4 + 12 + 8;
constexpr size_t kMinLodBytes = 1 + 16 + 8 + 4;
constexpr size_t kMinVariantBytes = 1 + 4 + 4;

using Face = ModelFace;

Vec3f ReadVec3(ModelStream& stream) {
  Vec3f v;
  for (float& f : v) f = stream.Float();
  return v;
}

bool ReadVertices(ModelStream& stream, int32_t count, std::vector<D3DVERTEX>& vertices) {
  if (!stream.CheckCount(count, kVertexBytes, "vertex")) return false;
  vertices.resize(size_t(count));
  for (D3DVERTEX& v : vertices) {
    v.x = stream.Float();
    v.y = stream.Float();
    v.z = stream.Float();
    v.nx = stream.Float();
    v.ny = stream.Float();
    v.nz = stream.Float();
    v.tu = stream.Float();
    v.tv = stream.Float();
  }
  return stream.CheckEnd();
}

// The pointer returned stays owned by the list; null means the failure was reported and the record
// is refused.
CMaterial* BindMaterial(const ModelMaterialList& materials, const std::string& name) {
  CMaterial* material = materials.Find(name);
  if (!material) {
    ReportError("Could not find material needed to render this model!");
    return nullptr;
  }
  material->Prepare(16);
  return material;
}

}  // namespace

bool ReadMesh(ModelStream& stream, const ModelMaterialList& materials, CMesh& mesh) {
  // The first string is read only to move past it.
  stream.String();
  mesh.materialName = stream.String();
  mesh.centre = ReadVec3(stream);
  int32_t vertexCount = stream.Int32();
  // A short read gives a count of zero, so the end is tested first to report the right failure.
  if (!stream.CheckEnd()) return false;
  if (vertexCount == 0) {
    ReportError("No Vertices for this object!");
    return false;
  }
  if (!ReadVertices(stream, vertexCount, mesh.vertices)) return false;
  int32_t faceCount = stream.Int32();
  if (!stream.CheckEnd()) return false;
  if (faceCount == 0) {
    ReportError("No Faces for this object!");
    return false;
  }
  std::vector<Face> faces;
  if (!ReadFaces(stream, faceCount, mesh.vertices.size(), "face", faces)) return false;
  mesh.triangles = FlagStrips(faces);
  mesh.material = BindMaterial(materials, mesh.materialName);
  return mesh.material != nullptr;
}

namespace {

bool ReadGroup(ModelStream& stream, const CModel& model, CModelGroup& group) {
  stream.String();
  group.key = stream.Int32();
  group.materialName = stream.String();
  group.centre = ReadVec3(stream);
  // Unlike a mesh, a group may have no vertices, but then any face index is refused.
  if (!ReadVertices(stream, stream.Int32(), group.vertices)) return false;
  std::vector<Face> faces;
  if (!ReadFaces(stream, stream.Int32(), group.vertices.size(), "face", faces)) return false;
  group.triangles.reserve(faces.size());
  // Groups are not flagged as strips: each triangle stands alone with all three edges enabled.
  for (const Face& f : faces) group.triangles.push_back({f[0], f[1], f[2], D3DTRIFLAG_EDGEENABLETRIANGLE});
  group.material = BindMaterial(model.materials, group.materialName);
  return group.material != nullptr;
}

bool ReadSplitPlaneTree(ModelStream& stream, int depth, std::unique_ptr<CBspNode>& node) {
  int32_t present = stream.Int32();
  if (!stream.CheckEnd()) return false;
  if (present == 0) return true;
  // The root is depth 0, so nodes may sit at depths 0 to 63; at 64 only the absent mark is
  // accepted. This bounds the recursion.
  if (depth >= kMaxSplitPlaneDepth) {
    ReportError("Model Loading Error:\n  %s has a split-plane tree deeper than %d.\n", stream.Path().c_str(),
                kMaxSplitPlaneDepth);
    return false;
  }
  node = std::make_unique<CBspNode>();
  stream.String();
  node->a = ReadVec3(stream);
  node->b = ReadVec3(stream);
  node->c = ReadVec3(stream);
  // The front subtree comes first in the file and must be read whole before the back one.
  return ReadSplitPlaneTree(stream, depth + 1, node->front) && ReadSplitPlaneTree(stream, depth + 1, node->back);
}

bool ReadLod(ModelStream& stream, const CModel& model, CModelLod& lod) {
  stream.String();
  lod.switchInDistance = stream.UInt32();
  lod.scaleWithDistance = stream.Int32();
  lod.scaleFactor = stream.Float();
  lod.boundingRadius = stream.Float();
  int32_t meshCount = stream.Int32();
  if (!stream.CheckCount(meshCount, kMinMeshBytes, "mesh")) return false;
  lod.meshes.resize(size_t(meshCount));
  for (CMesh& mesh : lod.meshes) {
    if (!ReadMesh(stream, model.materials, mesh)) return false;
  }
  int32_t groupCount = stream.Int32();
  if (!stream.CheckCount(groupCount, kMinGroupBytes, "group")) return false;
  lod.groups.resize(size_t(groupCount));
  for (CModelGroup& group : lod.groups) {
    if (!ReadGroup(stream, model, group)) return false;
  }
  if (!ReadSplitPlaneTree(stream, 0, lod.splitTree)) return false;
  // The box starts at the origin and so contains it: meshes with x from 2 to 5 give 0 to 5. Groups
  // do not widen it.
  lod.boundsMin = lod.boundsMax = Vec3f{0, 0, 0};
  for (const CMesh& mesh : lod.meshes) mesh.ExtendBounds(lod.boundsMin, lod.boundsMax);
  return true;
}

bool ReadVariant(ModelStream& stream, const CModel& model, CModelVariant& variant) {
  stream.String();
  variant.key = stream.Int32();
  int32_t lodCount = stream.Int32();
  if (!stream.CheckCount(lodCount, kMinLodBytes, "level of detail")) return false;
  variant.lods.resize(size_t(lodCount));
  for (CModelLod& lod : variant.lods) {
    if (!ReadLod(stream, model, lod)) return false;
  }
  return true;
}

// Stored form of face c when it continues the strip or fan of the triangle
// p stored before it.
D3DTRIANGLE ContinueStrip(const Face& c, const D3DTRIANGLE& p) {
  // An odd match shares the edge p1-p2 and is stored as p2, p1, new; an even one shares p0-p2 and
  // is stored as p0, p2, new. After {0,1,2}, the face {3,2,1} becomes {2,1,3} odd and {2,3,0}
  // becomes {0,2,3} even. Odd is tried first.
  const uint16_t p0 = p.v1, p1 = p.v2, p2 = p.v3;
  if (c[0] == p2 && c[1] == p1) return {c[0], c[1], c[2], D3DTRIFLAG_ODD};
  if (c[0] == p1 && c[2] == p2) return {c[2], c[0], c[1], D3DTRIFLAG_ODD};
  if (c[1] == p2 && c[2] == p1) return {c[1], c[2], c[0], D3DTRIFLAG_ODD};
  if (c[0] == p0 && c[1] == p2) return {c[0], c[1], c[2], D3DTRIFLAG_EVEN};
  if (c[2] == p0 && c[0] == p2) return {c[2], c[0], c[1], D3DTRIFLAG_EVEN};
  if (c[1] == p0 && c[2] == p2) return {c[1], c[2], c[0], D3DTRIFLAG_EVEN};
  return {c[0], c[1], c[2], D3DTRIFLAG_START};
}

}  // namespace

std::vector<D3DTRIANGLE> FlagStrips(const std::vector<Face>& faces) {
  std::vector<D3DTRIANGLE> triangles;
  triangles.reserve(faces.size());
  for (const Face& face : faces) {
    if (triangles.empty()) {
      triangles.push_back({face[0], face[1], face[2], D3DTRIFLAG_START});
    } else {
      // Compared with the stored, perhaps rotated, form, since the strip goes on from that vertex
      // order.
      triangles.push_back(ContinueStrip(face, triangles.back()));
    }
  }
  return triangles;
}

void CMesh::ExtendBounds(Vec3f& min, Vec3f& max) const {
  for (const D3DVERTEX& v : vertices) {
    const float p[3] = {v.x, v.y, v.z};
    for (int i = 0; i < 3; ++i) {
      if (p[i] < min[i]) min[i] = p[i];
      if (p[i] > max[i]) max[i] = p[i];
    }
  }
}

int CObjectModel::ReadBody(ModelStream& stream, TamrelFile*) {
  int32_t variantCount = stream.Int32();
  if (!stream.CheckCount(variantCount, kMinVariantBytes, "variant")) return 0;
  variants.resize(size_t(variantCount));
  for (CModelVariant& variant : variants) {
    // On failure the variants read so far stay in the model.
    if (!ReadVariant(stream, *this, variant)) return 0;
  }
  return 1;
}

CVisualInstance* CObjectModel::CreateVisualInstance() { return new CModelInstance(this); }
