/*
 * Reads a cell record from the map stream and brings in a land cell's detailed ground on demand.
 * Read settles the name, the kind and, for flat cells, the two materials; LoadLandFile later opens
 * the archive and then the model that is loaded with it. The two load flags make the outcome
 * final, so callers may ask again at little cost.
 */
#include "render/land/map_cell.h"

#include <cstdio>

#include "core/error_report.h"
#include "core/stream_readers.h"
#include "core/tamrel_file.h"
#include "render/model/model_loader.h"
#include "render/model/model_stream.h"
#include "render/land/terrain_model.h"
#include "render/model/texture.h"

CMapCell::CMapCell() = default;

CMapCell::~CMapCell() {
  // The model goes before the archive it was loaded with, and the texture code forgets the archive
  // before it is closed.
  pTerrainModel.reset();
  if (!pArchive) return;
  ForgetTextureArchive(pArchive.get());
  pArchive->Close();
}

int CMapCell::Read(ModelStream& stream, const ModelMaterialList& mapMaterials) {
  bFlat = stream.Int32();
  stream.String();
  pName = stream.String();
  // The name loses everything from its first dot; without a dot, find gives npos and the name
  // stays whole.
  pName = pName.substr(0, pName.find('.'));
  if (bFlat == 0) pModelPath = "Models\\" + pName;
  for (int skipped = 0; skipped < 3; ++skipped) stream.Byte();
  if (bFlat == 0 || !stream.Good()) return 1;
  pTextureMaterial = mapMaterials.Find(pName);
  if (!pTextureMaterial) {
    ReportError("Could not find texture material needed to render generic terrain !");
    return 0;
  }
  pFlatMaterial = mapMaterials.Find(pName + "_Flat");
  if (!pFlatMaterial) {
    ReportError("Could not find flat material needed to render generic terrain!");
    return 0;
  }
  return 1;
}

int CMapCell::LoadLandFile() {
  if (bLoaded) return 1;
  if (bLoadFailed) return 0;
  if (!OpenLandFile()) {
    bLoadFailed = 1;
    return 0;
  }
  bLoaded = 1;
  return 1;
}

bool CMapCell::OpenLandFile() {
  // The cell's name comes from the map file and becomes two file names.
  if (!IsSafeDataPath(pName)) {
    ReportError("Map cell %s is not a file name inside the data folders.", pName.c_str());
    return false;
  }
  char path[300];
  std::snprintf(path, sizeof path, "KelvoData\\%s.tmr", pName.c_str());
  if (!pArchive) {
    auto archive = std::make_unique<TamrelFile>();
    if (!archive->Open(path, 1)) {
      ReportError("Could not find %s.", path);
      return false;
    }
    pArchive = std::move(archive);
  }
  CModel* model = LoadModelFile(pModelPath.c_str(), 0, pArchive.get());
  auto* terrain = dynamic_cast<CTerrainModel*>(model);
  // A null model makes the cast null too, so both failures meet here, and deleting null does
  // nothing.
  if (!terrain) {
    if (model) ReportError("Model Loading Error:\n  %s is not a terrain model.\n", pModelPath.c_str());
    delete model;
    return false;
  }
  pTerrainModel.reset(terrain);
  return true;
}
