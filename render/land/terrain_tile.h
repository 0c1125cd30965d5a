#pragma once
// A named tile of a terrain model: its own materials and meshes. Target-land
// patches are tiles; their names also say which 6,600-ft square of the
// terrain grid lies flat under them.

#include <cstdint>
#include <string>
#include <vector>

#include "render/model/model.h"
#include "render/model/object_model.h"

class ModelStream;
class TamrelFile;

class CTerrainTile {
 public:
  CTerrainTile();
  ~CTerrainTile();
  CTerrainTile(CTerrainTile&&) noexcept;
  CTerrainTile& operator=(CTerrainTile&&) noexcept;

  // 1, or 0 after reporting a material or mesh that could not be read.
  int Read(ModelStream& stream, TamrelFile* archive);
  void ReleaseDirectXObjects();

  ModelMaterialList Materials;
  int32_t NumMeshes = 0;
  std::string pName;
  std::vector<CMesh> pMeshes;
};
