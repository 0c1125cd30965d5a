#pragma once
// The terrain model (model type 2): the detailed ground of one land cell of
// the terrain map. A square of 211,200 ft centred on the model's origin,
// sampled as 65 x 65 vertices 3300 ft apart (row-major, rows from the south,
// columns from the west) and cut into 64 x 64 squares of two triangles each,
// plus named tiles (extra materials and meshes such as target-land patches).
//
// The square is divided for texture names and land instances into 4 x 4 grid
// blocks of 52,800 ft (grid id = east index + 4 x north index), each block
// into quarters of 26,400, 13,200 and 6,600 ft named 'A' + east half + 2 x
// north half (A south-west, B south-east, C north-west, D north-east).
//
// Render axes: x east, y up, z north, feet.

#include <cstdint>
#include <string>
#include <vector>

#include "render/framework/d3d_records.h"
#include "render/land/land_squares.h"
#include "render/model/lit_vertex.h"
#include "render/model/model.h"
#include "render/land/terrain_tile.h"

class CMaterial;

class CTerrainModel : public CModel {
 public:
  static constexpr int32_t kSideSquares = kTerrainSideSquares;
  static constexpr int32_t kSideVertices = kSideSquares + 1;
  static constexpr int32_t kNumVertices = kSideVertices * kSideVertices;     // 4225
  static constexpr int32_t kNumTriangles = 2 * kSideSquares * kSideSquares;  // 8192
  static constexpr float kSquareFeet = kTerrainSampleFeet;
  static constexpr float kHalfSpan = kLandCellHalfSpanFeet;

  CTerrainModel();
  ~CTerrainModel() override;

  void ReleaseDirectXObjects() override;
  int ReadBody(ModelStream& stream, TamrelFile* archive) override;
  // Land is drawn by land instances, never by an instance of the model.
  CVisualInstance* CreateVisualInstance() override { return nullptr; }

  // Whether the point (x and z of a render position) lies in the triangle;
  // points on an edge are inside.
  int PointInTriangle(const float* position, int32_t triangle) const;
  // The point's height above the triangle's plane and the plane's unit
  // normal. A vertical triangle has no height under the point: the point then
  // counts as level with it (height 0).
  void PlaneHeight(const float* position, int32_t triangle, float& height, float* normal) const;
  // The texture material under the point (a point beyond the square: under
  // the nearest edge square), most detailed name first; the
  // position becomes the texture square's south-west corner (x, 0, z) and
  // size its side (13,200 or 26,400 ft). Null (reported) when no candidate
  // material exists.
  CMaterial* FindTerrainMaterial(float* position, float& size, const char* cellName);
  // The tile of exactly that name, or null.
  CTerrainTile* FindTile(const std::string& name);

  std::string CachedMaterialName;
  CMaterial* pCachedMaterial = nullptr;
  std::string pName;
  int32_t NumTriangles = 0;
  int32_t NumVertices = 0;
  int32_t NumTiles = 0;
  std::vector<D3DLVERTEX> pVertices;
  std::vector<D3DTRIANGLE> pTriangles;
  std::vector<CTerrainTile> pTiles;
  float OriginNorth = 0;
  float OriginEast = 0;
  float OriginDown = 0;

 private:
  bool ReadVertices(ModelStream& stream);
  bool ReadTriangles(ModelStream& stream);
  // Levels the 6,600-ft square that the tile's name gives.
  void FlattenUnder(const CTerrainTile& tile);
};

// The 6,600-ft square a tile name gives after its first underscore: two
// decimal digits of grid id, one separator, three quarter letters 'A'..'D'.
// False for a name that names no such square.
bool TileSquare(const std::string& tileName, int32_t& row, int32_t& column);
