/*
 * Reads the sky variants from a model stream into meshes ready to draw and finds them by key.
 * ReadBody checks the count and lets each variant read its fields in stream order; the first
 * failure ends the load with 0. The model's material list must be filled beforehand, because a
 * variant looks its material up by name and colours its vertices from it.
 */
#include "render/sky/sky_model.h"

#include <array>

#include "core/error_report.h"
#include "render/model/material.h"
#include "render/model/model_stream.h"
#include "render/sky/sky_instance.h"
#include "render/sky/sky_shades.h"

namespace {

// Smallest variant: key, three empty strings, the box, two counts.
constexpr size_t kMinVariantBytes = 4 + 3 + 24 + 8;

void ReadPoint(ModelStream& stream, float* point) {
  for (int i = 0; i < 3; ++i) point[i] = stream.Float();
}

// White leaves a texture's colours unchanged when the two are multiplied; otherwise the diffuse
// colour is packed opaque, so (64, 128, 255) gives 0xFF4080FF.
uint32_t VertexColour(const CMaterial& material) {
  if (material.textured) return 0xFFFFFFFFu;
  return 0xFF000000u | uint32_t(material.diffuse[0]) << 16 | uint32_t(material.diffuse[1]) << 8 |
         material.diffuse[2];
}

// The stored form and strip flag of face c after the triangle p stored
// before it: it continues p's strip (odd) or fan (even), possibly rotated, or
// starts anew.
D3DTRIANGLE ContinueSkyStrip(const std::array<uint16_t, 3>& c, const D3DTRIANGLE& p) {
  // After p = (0, 1, 2), the faces (2, 1, 3), (1, 3, 2) and (3, 2, 1) are all stored as (2, 1, 3).
  // Rotation keeps the winding.
  if (c[0] == p.v3 && c[1] == p.v2) return {c[0], c[1], c[2], D3DTRIFLAG_ODD};
  if (c[0] == p.v2 && c[2] == p.v3) return {c[2], c[0], c[1], D3DTRIFLAG_ODD};
  if (c[1] == p.v3 && c[2] == p.v2) return {c[1], c[2], c[0], D3DTRIFLAG_ODD};
  // A fan keeps v1: after (0, 1, 2), both (0, 2, 3) and (2, 3, 0) are stored as (0, 2, 3).
  if (c[0] == p.v1 && c[1] == p.v3) return {c[0], c[1], c[2], D3DTRIFLAG_EVEN};
  if (c[2] == p.v1 && c[0] == p.v3) return {c[2], c[0], c[1], D3DTRIFLAG_EVEN};
  return {c[0], c[1], c[2], D3DTRIFLAG_START};
}

}  // namespace

std::vector<D3DTRIANGLE> FlagSkyStrips(const std::vector<std::array<uint16_t, 3>>& faces) {
  std::vector<D3DTRIANGLE> triangles;
  triangles.reserve(faces.size());
  for (const auto& face : faces) {
    // The comparison needs the rotated form: once (1, 3, 2) is stored as (2, 1, 3), a face (3, 1,
    // 4) continues the strip.
    triangles.push_back(triangles.empty() ? D3DTRIANGLE{face[0], face[1], face[2], D3DTRIFLAG_START}
                                          : ContinueSkyStrip(face, triangles.back()));
  }
  return triangles;
}

int CSkyVariant::Read(ModelStream& stream, const ModelMaterialList& materials) {
  Key = stream.Int32();
  // These two strings are read only to move the stream on to the material name.
  stream.String();
  stream.String();
  MaterialName = stream.String();
  if (!stream.CheckEnd()) return 0;
  pMaterial = materials.Find(MaterialName);
  if (!pMaterial) {
    ReportError("Could not find material needed to render this model!");
    return 0;
  }
  pMaterial->Prepare(1);
  ReadPoint(stream, BoxMin);
  ReadPoint(stream, BoxMax);

  NumVertices = stream.Int32();
  if (!ReadLitVertices(stream, NumVertices, VertexColour(*pMaterial), "sky vertex", Vertices)) return 0;
  ShadeColours = ShadeColoursAtVertices(*pMaterial, Vertices);
  NumTriangles = stream.Int32();
  std::vector<ModelFace> faces;
  if (!ReadFaces(stream, NumTriangles, Vertices.size(), "sky triangle", faces)) return 0;
  Triangles = FlagSkyStrips(faces);
  return 1;
}

int CSkyModel::ReadBody(ModelStream& stream, TamrelFile*) {
  NumVariants = stream.Int32();
  // Checked before the resize, so that a damaged count does not drive the allocation.
  if (!stream.CheckCount(NumVariants, kMinVariantBytes, "sky variant")) return 0;
  Variants.resize(size_t(NumVariants));
  for (CSkyVariant& variant : Variants) {
    if (!variant.Read(stream, materials)) return 0;
  }
  return 1;
}

CVisualInstance* CSkyModel::CreateVisualInstance() { return new CSkyInstance(this); }

int32_t CSkyModel::FindVariant(int32_t key) const {
  // Searching from the end makes the later duplicate win: with keys 4, 7, 4, key 4 gives index 2.
  for (int32_t i = NumVariants - 1; i >= 0; --i) {
    if (Variants[size_t(i)].Key == key) return i;
  }
  return -1;
}
