/*
 * Opens a model file by name and builds the model object its type code asks for. LoadModelFile
 * checks the name, finds the file's size and wraps it in a ModelStream; ReadModel then reads tag,
 * type, materials and body in that order, as each part starts where the last one ended. A failure
 * at any step gives null, and a half-read model is freed on the way out.
 */
#include "render/model/model_loader.h"

#include <cstdio>
#include <fstream>

#include "core/error_report.h"
#include "core/game.h"
#include "core/globals.h"
#include "core/stream_readers.h"
#include "platform/file_paths.h"
#include "render/land/map_model.h"
#include "render/land/terrain_model.h"
#include "render/model/material.h"
#include "render/model/model_stream.h"
#include "render/model/object_model.h"
#include "render/sky/sky_model.h"
#include "render/targets/target_group_model.h"

namespace {

// Path prefix before the data folders (empty: every path of the game is
// relative to the current folder).
const char* DataRoot() {
  const CGame* game = GetGame();
  return game ? game->DataRoot : "";
}

}  // namespace

std::unique_ptr<CModel> CreateModelOfType(int32_t type) {
  switch (type) {
    case kModelObject: return std::make_unique<CObjectModel>();
    case kModelTerrain: return std::make_unique<CTerrainModel>();
    case kModelTargetGroup: return std::make_unique<CTargetGroupModel>();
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
  // A file that ends before the type code takes the same path as one with an unknown code.
  std::unique_ptr<CModel> model = stream.Good() ? CreateModelOfType(type) : nullptr;
  if (!model) {
    ReportError("Unknown Model Type Read in from %s.", stream.Path().c_str());
    return nullptr;
  }
  model->type = type;
  model->modelIndex = modelIndex;
  if (!model->ReadMaterials(stream, archive)) return nullptr;
  // CheckEnd also rejects a body that reported success.
  if (!model->ReadBody(stream, archive) || !stream.CheckEnd()) return nullptr;
  return model;
}

CModel* LoadModelFile(const char* name, int32_t modelIndex, TamrelFile* archive) {
  if (!IsSafeDataPath(name)) {
    ReportError("Model Loading Error:\n  %s is not a file name inside the data folders.\n", name);
    return nullptr;
  }
  char path[300];
  std::snprintf(path, sizeof path, "%s%s.mdl", DataRoot(), name);
  // Only a regular file opens, and without waiting: a folder, a dangling
  // link or a named pipe at the model's name is a missing model.
  std::ifstream file = platform::OpenInputFile(path, std::ios::binary);
  // The size is found by seeking to the end; -1 stands for a file that did not open or cannot
  // seek. The stream must then go back to the start before reading.
  const std::streamoff size = file.seekg(0, std::ios::end) ? std::streamoff(file.tellg()) : -1;
  if (size < 0 || !file.seekg(0)) {
    ReportError("Model Loading Error:\n  Could not find model file %s\n", path);
    return nullptr;
  }
  ModelStream stream(file, uint64_t(size), path);
  // Ownership passes to the caller, who has to delete the model.
  return ReadModel(stream, modelIndex, archive).release();
}
