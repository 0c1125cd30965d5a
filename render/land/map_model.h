#pragma once
// The terrain map (model type 16): a grid of square cells of 26,400 ft, each
// grid square naming one cell record; many squares may share a record. The
// world asks it for the height of a point above the ground, for the terrain
// type under a point, and (for the land pager) for a new land instance of a
// block of ground.
//
// Positions are render axes (x east, y up, z north, feet), except the block
// corner of GetLandTile: (north, east, ignored). Origins are whole miles.

#include <cstdint>
#include <memory>
#include <vector>

#include "render/land/land_squares.h"
#include "render/land/map_cell.h"
#include "render/model/model.h"

class CLandInstance;
class CMaterial;

class CMapModel : public CModel {
 public:
  static constexpr int32_t kCellFeet = kLandBlockFeet;

  void ReleaseDirectXObjects() override;
  int ReadBody(ModelStream& stream, TamrelFile* archive) override;
  // The map itself is never drawn: reported, null.
  CVisualInstance* CreateVisualInstance() override;

  // The point's height above the ground (negative below it); the ground's
  // unit normal is written only where a land triangle holds the point.
  // Above 5000 ft, over flat cells, off the land and over a land cell that
  // cannot be loaded the ground is sea level.
  float GetGroundHeight(const float* position, float* normal);
  // 1 land, 0 water (0 also on every failure).
  int GetTerrainType(const float* position);
  // A new land instance (owned by the caller) for the 26,400-ft block whose
  // south-west corner is (north, east, ignored); null when its land cell
  // cannot be loaded or does not cover the block.
  CLandInstance* GetLandTile(const float* corner);

  // The cell record of the grid square under a render position; the
  // square's column and row (from the south) on request.
  CMapCell& CellAt(float x, float z, int32_t* column = nullptr, int32_t* rowFromSouth = nullptr);

  int32_t NumCells = 0;
  std::vector<std::unique_ptr<CMapCell>> pCells;
  int32_t OriginEast = 0;
  int32_t OriginNorth = 0;
  std::vector<int8_t> pGrid;
  int32_t GridWidth = 0;
  int32_t GridHeight = 0;

 private:
  bool ReadCells(ModelStream& stream);
  bool ReadGrid(ModelStream& stream);
  CMapCell& CellOfSquare(int32_t column, int32_t rowFromNorth);
  // Loads the cell's land file when needed; a failure is reported once.
  bool LandReady(CMapCell& cell);
};

// Whole feet toward zero, held within the range of positions any map can
// reach (a point far outside is as good as one at the edge); not a number
// counts as 0.
int32_t TruncateFeet(float feet);
