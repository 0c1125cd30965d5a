/*
 * Serialises model records into the bytes of a model file. Both file kinds start with the same
 * header and material block; an object model then nests variants, levels of detail, meshes and
 * groups, while a target-group model holds a flat list of parts. Lists are preceded by their count
 * and optional items by a flag, which is how a reader knows what follows.
 */
#include "tools/writers/model_writer.h"

namespace writers {
namespace {

void WriteVec3(platform::ByteWriter& out, const Vec3& v) {
  for (float f : v) out.F32(f);
}

void WriteRgb(platform::ByteWriter& out, const Rgb& colour) {
  for (uint8_t channel : colour) out.U8(channel);
}

void WriteGeometry(platform::ByteWriter& out, const std::vector<ModelVertex>& vertices,
                   const std::vector<ModelFace>& faces) {
  // Each vertex takes 32 bytes (eight floats) and each face 6. The face indices are 16-bit, so a
  // face can reach only the first 65,536 vertices of its own list.
  out.I32(int32_t(vertices.size()));
  for (const ModelVertex& v : vertices) {
    for (float f : {v.x, v.y, v.z, v.nx, v.ny, v.nz, v.tu, v.tv}) out.F32(f);
  }
  out.I32(int32_t(faces.size()));
  for (const ModelFace& face : faces) {
    out.U16(face.a);
    out.U16(face.b);
    out.U16(face.c);
  }
}


// The same layout as a mesh except for the key between name and material, so the two writers can't
// stand in for each other.
void WriteGroup(platform::ByteWriter& out, const GroupRecord& group) {
  out.CString(group.name);
  out.I32(group.key);
  out.CString(group.material);
  WriteVec3(out, group.centre);
  WriteGeometry(out, group.vertices, group.faces);
}

void WriteLod(platform::ByteWriter& out, const LodRecord& lod) {
  out.CString(lod.name);
  out.U32(lod.switchInDistance);
  out.I32(lod.scaleWithDistance);
  out.F32(lod.scaleFactor);
  out.F32(lod.boundingRadius);
  out.I32(int32_t(lod.meshes.size()));
  for (const MeshRecord& mesh : lod.meshes) WriteMesh(out, mesh);
  out.I32(int32_t(lod.groups.size()));
  for (const GroupRecord& group : lod.groups) WriteGroup(out, group);
  // The tree closes the record even when there is none; a null tree still writes its 0 flag.
  WriteSplitPlaneTree(out, lod.splitTree.get());
}

}  // namespace

void WriteMesh(platform::ByteWriter& out, const MeshRecord& mesh) {
  out.CString(mesh.name);
  out.CString(mesh.material);
  WriteVec3(out, mesh.centre);
  WriteGeometry(out, mesh.vertices, mesh.faces);
}

void WriteMaterialRecord(platform::ByteWriter& out, const MaterialRecord& material) {
  out.CString(material.name);
  // An empty path means untextured: the flag is 0 and no path string follows, not even an empty
  // one. The colours then come directly after the flag.
  bool textured = !material.texturePath.empty();
  out.I32(textured ? 1 : 0);
  if (textured) out.CString(material.texturePath);
  WriteRgb(out, material.ambient);
  WriteRgb(out, material.diffuse);
  WriteRgb(out, material.specular);
  out.F32(material.emissive);
  out.F32(material.transparency);
}

void WriteModelHeader(platform::ByteWriter& out, int32_t type, const std::vector<MaterialRecord>& materials) {
  out.CString("MDL");
  out.I32(type);
  out.I32(int32_t(materials.size()));
  for (const MaterialRecord& material : materials) WriteMaterialRecord(out, material);
}

// Writes the tree depth first: flag 1, name, three plane points, the whole front side, then the
// whole back side. A missing child is a single 0, so a leaf ends in two zeros and the reader needs
// no node count. The recursion goes as deep as the tree.
void WriteSplitPlaneTree(platform::ByteWriter& out, const SplitPlaneRecord* node) {
  if (!node) {
    out.I32(0);
    return;
  }
  out.I32(1);
  out.CString(node->name);
  WriteVec3(out, node->a);
  WriteVec3(out, node->b);
  WriteVec3(out, node->c);
  WriteSplitPlaneTree(out, node->front.get());
  WriteSplitPlaneTree(out, node->back.get());
}

// Expects the header to be written already, with type kObjectModelType, as WriteObjectModel does.
void WriteObjectModelBody(platform::ByteWriter& out, const ObjectModelFile& model) {
  out.I32(int32_t(model.variants.size()));
  for (const VariantRecord& variant : model.variants) {
    out.CString(variant.name);
    out.I32(variant.key);
    out.I32(int32_t(variant.lods.size()));
    for (const LodRecord& lod : variant.lods) WriteLod(out, lod);
  }
}

std::vector<uint8_t> WriteObjectModel(const ObjectModelFile& model) {
  platform::ByteWriter out;
  WriteModelHeader(out, kObjectModelType, model.materials);
  WriteObjectModelBody(out, model);
  return std::move(out.bytes);
}

// Parts carry their type and state ahead of the mesh, and have no variants or levels of detail.
std::vector<uint8_t> WriteTargetGroupModel(const TargetGroupModelFile& model) {
  platform::ByteWriter out;
  WriteModelHeader(out, kTargetGroupModelType, model.materials);
  out.I32(int32_t(model.parts.size()));
  for (const TargetPartRecord& part : model.parts) {
    out.I32(part.type);
    out.I32(part.state);
    WriteMesh(out, part.mesh);
  }
  return std::move(out.bytes);
}

}  // namespace writers
