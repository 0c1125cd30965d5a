/*
 * Reads the map's cell records and its grid of cell numbers, then answers ground queries by
 * position. A query turns feet into a clamped grid square, follows the square's number to its cell
 * and splits on the kind: flat cells are answered without a terrain model, land cells from one
 * that LandReady loads at first need. Cells must be read before the grid, whose numbers are
 * checked against NumCells. Since squares can share a cell, one loaded model or one recorded
 * failure serves them all.
 */
#include "render/land/map_model.h"

#include <algorithm>

#include "core/error_report.h"
#include "core/units.h"
#include "render/land/land_instance.h"
#include "render/model/material.h"
#include "render/model/model_stream.h"
#include "render/land/terrain_model.h"
#include "render/land/terrain_texel.h"
#include "render/model/texture.h"

namespace {

constexpr float kSeaLevelCeiling = 5000.0f;
constexpr float kSquareScale = 0.000303029f;  // 1 / 3300, as the ground squares are found
constexpr int32_t kGridBlockFeet = 52800;
// Smallest cell entry: cell number, kind, two empty texts, three bytes.
constexpr size_t kMinCellEntryBytes = 4 + 4 + 1 + 1 + 3;
// Cell numbers are stored in signed bytes.
constexpr int32_t kMaxCells = 128;

int32_t Clamp(int32_t value, int32_t limit) { return std::clamp(value, 0, limit - 1); }

}  // namespace

int32_t TruncateFeet(float feet) {
  // The limit lies inside the int32_t range, so the cast is defined. The not-a-number test comes
  // first because clamp would let such a value through.
  constexpr float kLimit = 2.0e9f;
  if (!(feet == feet)) return 0;
  return int32_t(std::clamp(feet, -kLimit, kLimit));
}

void CMapModel::ReleaseDirectXObjects() {
  CModel::ReleaseDirectXObjects();
  for (auto& cell : pCells) {
    // bLoaded is set only after the terrain model is in place, so the pointer can be followed
    // here.
    if (cell->bLoaded) cell->pTerrainModel->ReleaseDirectXObjects();
  }
}

CVisualInstance* CMapModel::CreateVisualInstance() {
  ReportError("Called illegal CreateVisualInstance...");
  return nullptr;
}

int CMapModel::ReadBody(ModelStream& stream, TamrelFile*) {
  for (auto& material : materials) material->tint = 1;
  return ReadCells(stream) && ReadGrid(stream) ? 1 : 0;
}

bool CMapModel::ReadCells(ModelStream& stream) {
  NumCells = stream.Int32();
  if (!stream.CheckCount(NumCells, kMinCellEntryBytes, "map cell")) return false;
  if (NumCells == 0 || NumCells > kMaxCells) {
    ReportError("Model Loading Error:\n  %s has a bad map cell count (%d).\n", stream.Path().c_str(), int(NumCells));
    return false;
  }
  pCells.resize(size_t(NumCells));
  for (int32_t i = 0; i < NumCells; ++i) {
    int32_t number = stream.Int32();
    if (!stream.CheckEnd()) return false;
    // Each record comes once: a number read twice would leave another unset.
    if (number < 0 || number >= NumCells || pCells[size_t(number)]) {
      ReportError("Invalid Map index! Aborting Mission!");
      return false;
    }
    pCells[size_t(number)] = std::make_unique<CMapCell>();
    // A flat cell that lacks a material stays in the map after its report; GetLandTile then
    // returns null for it.
    pCells[size_t(number)]->Read(stream, materials);
    if (!stream.CheckEnd()) return false;
  }
  return true;
}

bool CMapModel::ReadGrid(ModelStream& stream) {
  OriginEast = stream.Int32();
  OriginNorth = stream.Int32();
  GridWidth = stream.Int32();
  GridHeight = stream.Int32();
  if (!stream.CheckEnd()) return false;
  // The product is formed in 64 bits, so two large sides cannot overflow before the stream is
  // asked whether it holds one byte per square.
  if (GridWidth <= 0 || GridHeight <= 0 || !stream.Holds(int64_t(GridWidth) * GridHeight, 1)) {
    ReportError("Model Loading Error:\n  %s has a bad map grid (%d x %d).\n", stream.Path().c_str(), int(GridWidth),
                int(GridHeight));
    return false;
  }
  pGrid.resize(size_t(GridWidth) * size_t(GridHeight));
  for (int8_t& square : pGrid) {
    square = int8_t(stream.Byte());
    if (square < 0 || square >= NumCells) {
      ReportError("Invalid Map index! Aborting Mission!");
      return false;
    }
  }
  return stream.CheckEnd();
}

// The grid is stored with its northernmost row first; in a grid 10 wide, column 3 of row 2 is
// entry 23.
CMapCell& CMapModel::CellOfSquare(int32_t column, int32_t rowFromNorth) {
  return *pCells[size_t(pGrid[size_t(rowFromNorth) * size_t(GridWidth) + size_t(column)])];
}

CMapCell& CMapModel::CellAt(float x, float z, int32_t* column, int32_t* rowFromSouth) {
  const int64_t east = int64_t(TruncateFeet(x)) - int64_t(OriginEast) * int64_t(kFeetPerMile);
  const int64_t north = int64_t(TruncateFeet(z)) - int64_t(OriginNorth) * int64_t(kFeetPerMile);
  // Limited in 64 bits before narrowing, then to the last square: with width 10, a quotient of 14
  // becomes 10 and then 9, and a negative one becomes 0.
  const int32_t c = Clamp(int32_t(std::clamp<int64_t>(east / kCellFeet, 0, GridWidth)), GridWidth);
  const int32_t r = Clamp(int32_t(std::clamp<int64_t>(north / kCellFeet, 0, GridHeight)), GridHeight);
  if (column) *column = c;
  if (rowFromSouth) *rowFromSouth = r;
  // A row counted from the south turns into one from the north: of 8 rows, south row 0 is stored
  // row 7.
  return CellOfSquare(c, GridHeight - 1 - r);
}

bool CMapModel::LandReady(CMapCell& cell) {
  if (cell.bLoaded) return true;
  if (cell.bLoadFailed) return false;
  if (cell.LoadLandFile()) return true;
  ReportError("Could Not load Land file...");
  return false;
}

float CMapModel::GetGroundHeight(const float* position, float* normal) {
  const float y = position[1];
  if (y > kSeaLevelCeiling) return y;
  CMapCell& cell = CellAt(position[0], position[2]);
  if (cell.bFlat) return y;
  if (!LandReady(cell)) return y;
  const CTerrainModel& terrain = *cell.pTerrainModel;
  const float column = (position[0] - (terrain.OriginEast - CTerrainModel::kHalfSpan)) * kSquareScale;
  const float row = (position[2] - (terrain.OriginNorth - CTerrainModel::kHalfSpan)) * kSquareScale;
  const int32_t side = CTerrainModel::kSideSquares;
  // The negated test also sends a coordinate that is not a number out here, before it could be
  // cast to an index.
  if (!(column >= 0.0f && column < float(side) && row >= 0.0f && row < float(side))) return y;
  // Squares go row by row with two triangles each: column 3 of row 2 gives 2 * (64 * 2 + 3) = 262,
  // so 262 and 263 are tried.
  const int32_t first = 2 * (side * int32_t(row) + int32_t(column));
  for (int32_t triangle : {first, first + 1}) {
    if (terrain.PointInTriangle(position, triangle)) {
      float height;
      terrain.PlaneHeight(position, triangle, height, normal);
      return height;
    }
  }
  return y;
}

int CMapModel::GetTerrainType(const float* position) {
  int32_t column, row;
  CMapCell& cell = CellAt(position[0], position[2], &column, &row);
  CMaterial* material = nullptr;
  float corner[3];
  float size;
  if (cell.bFlat) {
    material = cell.pTextureMaterial;
    corner[0] = float(column) * kCellFeet + float(OriginEast) * kFeetPerMile;
    corner[2] = float(row) * kCellFeet + float(OriginNorth) * kFeetPerMile;
    size = float(kCellFeet);
  } else {
    if (!LandReady(cell)) return 0;
    // FindTerrainMaterial overwrites the position it receives, so it works on a copy and the
    // caller's point remains for the offsets below.
    std::copy(position, position + 3, corner);
    material = cell.pTerrainModel->FindTerrainMaterial(corner, size, cell.pName.c_str());
  }
  if (!material || !material->textured || !material->texture) return 0;
  platform::Surface* surface = material->texture->GetSourceSurface();
  if (!surface) return 0;
  const float dx = float(int64_t(TruncateFeet(position[0])) - TruncateFeet(corner[0]));
  const float dz = float(int64_t(TruncateFeet(position[2])) - TruncateFeet(corner[2]));
  return TerrainTypeOfTexel(*surface, dx / size, dz / size);
}

CLandInstance* CMapModel::GetLandTile(const float* corner) {
  const float north = corner[0], east = corner[1];
  // A cell is five miles wide, so an origin in miles divided by 5 is an origin in cells.
  const int32_t column = Clamp(TruncateFeet(east) / kCellFeet - OriginEast / 5, GridWidth);
  const int32_t row = Clamp(GridHeight - 1 - (TruncateFeet(north) / kCellFeet - OriginNorth / 5), GridHeight);
  CMapCell& cell = CellOfSquare(column, row);
  if (cell.bFlat) {
    // A flat cell whose materials were missing was reported at load.
    if (!cell.pTextureMaterial || !cell.pFlatMaterial) return nullptr;
    auto* instance = new CLandInstance();
    instance->MoveTo(north, east);
    instance->InitFlat(cell.pTextureMaterial, cell.pFlatMaterial);
    return instance;
  }
  if (!LandReady(cell)) return nullptr;
  CTerrainModel& terrain = *cell.pTerrainModel;
  const float eastOffset = east - (terrain.OriginEast - CTerrainModel::kHalfSpan);
  const float northOffset = north - (terrain.OriginNorth - CTerrainModel::kHalfSpan);
  const int32_t e = TruncateFeet(eastOffset), n = TruncateFeet(northOffset);
  // With e = 79,200 and n = 26,400 the grid id is 1 + 4 * 0 = 1, and the level code below is 100 *
  // (2 * 1 + 1 + 1) = 400, the north-east quarter of that block.
  const int32_t gridId = e / kGridBlockFeet + 4 * (n / kGridBlockFeet);
  // A block the land cell does not cover (one beyond the map's edge, taken
  // to the edge square) has no square of its vertex grid: it stays empty,
  // reported once for the cell rather than at every frame.
  const int32_t span = int32_t(2 * CTerrainModel::kHalfSpan);
  if (e < 0 || n < 0 || e >= span || n >= span) {
    if (gridId < 0 && !cell.bReportedOutside) ReportError("GridID < 0");
    cell.bReportedOutside = 1;
    return nullptr;
  }
  const int32_t levelCode = 100 * (2 * ((n % kGridBlockFeet) / kCellFeet) + (e % kGridBlockFeet) / kCellFeet + 1);
  auto* instance = new CLandInstance();
  // This instance is placed at the land cell's origin, while a flat one is placed at the block
  // corner; here the grid id and level code select the block.
  instance->MoveTo(terrain.OriginNorth, terrain.OriginEast);
  if (!instance->Init(&terrain, gridId, cell.pName.c_str(), levelCode, terrain.materials)) {
    delete instance;
    return nullptr;
  }
  return instance;
}
