#include "render/model/model.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "core/error_report.h"
#include "core/game.h"
#include "core/globals.h"
#include "platform/file_paths.h"
#include "render/model/material.h"
#include "render/model/model_stream.h"
#include "render/land/map_model.h"
#include "render/model/object_model.h"
#include "render/sky/sky_model.h"
#include "render/land/terrain_model.h"

namespace {

// Path prefix before the data folders (empty: every path of the game is
// relative to the current folder).
const char* DataRoot() {
  const CGame* game = GetGame();
  return game ? game->DataRoot : "";
}

}  // namespace

CModel::~CModel() = default;

void CModel::ReleaseDirectXObjects() {
  for (auto& material : materials) material->ReleaseDirectXObjects();
}

int CModel::ReadMaterials(ModelStream& stream, TamrelFile* archive) {
  int32_t count = stream.Int32();
  if (!stream.CheckCount(count, CMaterial::kMinRecordBytes, "material")) return 0;
  for (int32_t i = 0; i < count; ++i) {
    auto material = std::make_unique<CMaterial>();
    material->Read(stream, archive);
    if (!stream.CheckEnd()) return 0;
    if (!HasMaterial(material->GetName())) materials.push_back(std::move(material));
  }
  return 1;
}

int CModel::HasMaterial(const char* name) const { return FindMaterial(name) != nullptr; }

CMaterial* FindMaterialIn(const ModelMaterialList& materials, const char* name) {
  for (const auto& material : materials) {
    if (std::strcmp(material->GetName(), name) == 0) return material.get();
  }
  return nullptr;
}

CMaterial* CModel::FindMaterial(const char* name) const { return FindMaterialIn(materials, name); }

std::unique_ptr<CModel> CreateModelOfType(int32_t type) {
  switch (type) {
    case kModelObject: return std::make_unique<CObjectModel>();
    case kModelTerrain: return std::make_unique<CTerrainModel>();
    case kModelSky: return std::make_unique<CSkyModel>();
    case kModelMap: return std::make_unique<CMapModel>();
    default: return nullptr;
  }
}

std::unique_ptr<CModel> ReadModel(ModelStream& stream, int32_t modelIndex, TamrelFile* archive) {
  std::string tag = stream.String();
  if (!stream.Good() || tag != "MDL") {
    ReportError("Model Loading Error:\n  %s is an invalid model file.\n", stream.Path().c_str());
    return nullptr;
  }
  int32_t type = stream.Int32();
  std::unique_ptr<CModel> model = stream.Good() ? CreateModelOfType(type) : nullptr;
  if (!model) {
    ReportError("Unknown Model Type Read in from %s.", stream.Path().c_str());
    return nullptr;
  }
  model->type = type;
  model->modelIndex = modelIndex;
  if (!model->ReadMaterials(stream, archive)) return nullptr;
  if (!model->ReadBody(stream, archive) || !stream.CheckEnd()) return nullptr;
  return model;
}

CModel* LoadModelFile(const char* name, int32_t modelIndex, TamrelFile* archive) {
  char path[300];
  std::snprintf(path, sizeof path, "%s%s.mdl", DataRoot(), name);
  std::string resolved = platform::ResolvePath(path);
  std::error_code error;
  bool regular = std::filesystem::is_regular_file(resolved, error);
  uint64_t size = regular ? std::filesystem::file_size(resolved, error) : 0;
  std::ifstream file(resolved, std::ios::binary);
  if (!regular || error || !file) {
    ReportError("Model Loading Error:\n  Could not find model file %s\n", path);
    return nullptr;
  }
  ModelStream stream(file, size, path);
  return ReadModel(stream, modelIndex, archive).release();
}
