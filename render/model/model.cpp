/*
 * Reads a model's material block and keeps the first material of each name, the one that later
 * lookups return.
 */
#include "render/model/model.h"

#include "render/model/material.h"
#include "render/model/model_stream.h"

CModel::~CModel() = default;

void CModel::ReleaseDirectXObjects() {
  for (auto& material : materials) material->ReleaseDirectXObjects();
}

int CModel::ReadMaterials(ModelStream& stream, TamrelFile* archive) {
  int32_t count = stream.Int32();
  if (!stream.CheckCount(count, CMaterial::kMinRecordBytes, "material")) return 0;
  materials.Reserve(size_t(count));
  for (int32_t i = 0; i < count; ++i) {
    CMaterial& material = materials.Make();
    material.Read(stream, archive);
    if (!stream.CheckEnd()) return 0;
    // The name is known only once the whole record is read. The new material is not listed yet, so
    // this search meets earlier ones only.
    if (HasMaterial(material.GetName())) {
      materials.DropLast();
    } else {
      materials.ListLast();
    }
  }
  return 1;
}

int CModel::HasMaterial(const char* name) const { return FindMaterial(name) != nullptr; }

CMaterial* CModel::FindMaterial(const char* name) const { return materials.Find(name); }
