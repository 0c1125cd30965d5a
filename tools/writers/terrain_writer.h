#pragma once
// Writes the terrain formats: the terrain map (model type 16) with its cell
// records and grid, and terrain models (model type 2) with their 65 x 65
// vertex grid, triangles and named tiles. Fields in the order the loader
// reads them, little-endian, strings zero-terminated.

#include <cstdint>
#include <string>
#include <vector>

#include "render/land/land_squares.h"
#include "tools/writers/model_writer.h"

namespace writers {

constexpr int32_t kTerrainModelType = 2;
constexpr int32_t kMapModelType = 16;
constexpr int32_t kTerrainSide = kTerrainSideSquares + 1;

struct MapCellRecord {
  int32_t number = 0;
  int32_t kind = 0;  // 0 land cell, else flat
  std::string text = "cell";
  std::string name;  // "<cell>.mdl" or the flat material's name
};

struct MapModelFile {
  std::vector<MaterialRecord> materials;
  std::vector<MapCellRecord> cells;
  int32_t originEast = 0;   // miles
  int32_t originNorth = 0;  // miles
  int32_t width = 0;
  int32_t height = 0;
  std::vector<int8_t> grid;  // width x height cell numbers, north row first
};

// A vertex relative to the terrain origin (feet, render axes: x east, y up,
// z north) with texture coordinates.
struct TerrainVertexRecord {
  float x = 0, y = 0, z = 0;
  float tu = 0, tv = 0;
};

struct TerrainTileRecord {
  std::vector<MaterialRecord> materials;
  std::string name;
  std::vector<MeshRecord> meshes;
};

struct TerrainModelFile {
  std::vector<MaterialRecord> materials;
  std::string name;
  int32_t originEast = 0;   // miles, centre of the square
  int32_t originNorth = 0;  // miles
  std::vector<TerrainVertexRecord> vertices;
  std::vector<ModelFace> faces;
  std::vector<TerrainTileRecord> tiles;
};

std::vector<uint8_t> WriteMapModel(const MapModelFile& map);
std::vector<uint8_t> WriteTerrainModel(const TerrainModelFile& terrain);

// The 65 x 65 grid 3300 ft apart around the origin, heights from the
// function (east, north offsets in feet), texture coordinates across the
// whole square; and its 8192 triangles, two per square, the second of each
// pair continuing the first as a fan.
template <class Height>
std::vector<TerrainVertexRecord> TerrainGrid(Height height) {
  std::vector<TerrainVertexRecord> vertices;
  vertices.reserve(size_t(kTerrainSide * kTerrainSide));
  for (int32_t row = 0; row < kTerrainSide; ++row) {
    for (int32_t column = 0; column < kTerrainSide; ++column) {
      const float east = float(column * kTerrainSampleFeet - kLandCellHalfSpanFeet);
      const float north = float(row * kTerrainSampleFeet - kLandCellHalfSpanFeet);
      vertices.push_back({east, height(east, north), north, float(column) / kTerrainSideSquares,
                          1.0f - float(row) / kTerrainSideSquares});
    }
  }
  return vertices;
}
std::vector<ModelFace> TerrainFaces();

}  // namespace writers
