#pragma once
// One cell record of the terrain map: flat terrain drawn with two materials
// of the map file, or a land cell whose detailed ground is a terrain model
// with a texture archive of its own ("KelvoData\<name>.tmr"), both loaded
// the first time a query or the land pager needs them. A land cell that
// fails to load is reported once and then counts as sea level; its files
// are not opened again.

#include <cstdint>
#include <memory>
#include <string>

#include "render/model/model.h"

class CMaterial;
class CTerrainModel;
class ModelStream;
class TamrelFile;

class CMapCell {
 public:
  CMapCell();
  ~CMapCell();
  CMapCell(const CMapCell&) = delete;
  CMapCell& operator=(const CMapCell&) = delete;

  // 1, or 0 after reporting a flat cell whose materials the map lacks.
  int Read(ModelStream& stream, const ModelMaterialList& mapMaterials);
  // 1 when the terrain model is loaded (now or before); 0 when it cannot be
  // (and, after a first failure, without opening anything again).
  int LoadLandFile();

  std::string pName;
  std::string pModelPath;
  int32_t bFlat = 0;
  CMaterial* pTextureMaterial = nullptr;
  CMaterial* pFlatMaterial = nullptr;
  int32_t bLoaded = 0;
  int32_t bLoadFailed = 0;
  int32_t bReportedOutside = 0;  // a block outside the land was reported
  std::unique_ptr<CTerrainModel> pTerrainModel;
  std::unique_ptr<TamrelFile> pArchive;

 private:
  bool OpenLandFile();
};
