/*
 * Reads a tile from a model stream in a fixed order: materials, name, meshes. The materials come
 * first because ReadMesh is handed their list. Counts are checked against the smallest record size
 * before memory is set aside for them, and the first failure returns 0 with the tile partly
 * filled.
 */
#include "render/land/terrain_tile.h"

#include "render/model/material.h"
#include "render/model/model_stream.h"

namespace {

// Smallest mesh record: two empty strings, a centre and two counts.
constexpr size_t kMinMeshBytes = 2 + 12 + 8;

}  // namespace

CTerrainTile::CTerrainTile() = default;
CTerrainTile::~CTerrainTile() = default;
CTerrainTile::CTerrainTile(CTerrainTile&&) noexcept = default;
CTerrainTile& CTerrainTile::operator=(CTerrainTile&&) noexcept = default;

int CTerrainTile::Read(ModelStream& stream, TamrelFile* archive) {
  int32_t materialCount = stream.Int32();
  if (!stream.CheckCount(materialCount, CMaterial::kMinRecordBytes, "tile material")) return 0;
  Materials.Reserve(size_t(materialCount));
  for (int32_t i = 0; i < materialCount; ++i) {
    CMaterial& material = Materials.Make();
    if (!material.Read(stream, archive) || !stream.CheckEnd()) return 0;
    // Lets CMaterial::Acquire recolour the material when the scene light has changed.
    material.tint = 1;
    Materials.ListLast();
  }
  pName = stream.String();
  NumMeshes = stream.Int32();
  if (!stream.CheckCount(NumMeshes, kMinMeshBytes, "tile mesh")) return 0;
  pMeshes.resize(size_t(NumMeshes));
  for (CMesh& mesh : pMeshes) {
    if (!ReadMesh(stream, Materials, mesh)) return 0;
  }
  // Tile materials are lit per vertex colour like the ground they lie on.
  for (auto& material : Materials) material->Prepare(1);
  return 1;
}

void CTerrainTile::ReleaseDirectXObjects() {
  // The materials keep their colours, so a later Acquire can create them again.
  for (auto& material : Materials) material->ReleaseDirectXObjects();
}
