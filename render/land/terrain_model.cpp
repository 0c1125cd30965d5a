/*
 * Loads the height grid of a land cell and answers what lies under a point: whether a triangle
 * holds it, how high it is above the plane, which texture covers it. ReadBody depends on its
 * order: origins first, since the vertices are shifted by them, then vertices, triangles and
 * tiles, because a tile levels the ground beneath it. Queries therefore take positions in the same
 * shifted feet as the vertices. Texture lookups build names from the point's place in the square
 * and remember the last material found together with its name.
 */
#include "render/land/terrain_model.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/error_report.h"
#include "core/units.h"
#include "render/model/material.h"
#include "render/model/model_stream.h"
#include "render/model/object_model.h"

namespace {

// Smallest tile record: a material count, an empty name and a mesh count.
constexpr size_t kMinTileBytes = 4 + 1 + 4;
constexpr uint32_t kOpaqueWhite = 0xFFFFFFFFu;
constexpr int32_t kBlockFeet = 52800;
constexpr int32_t kQuarterFeet = 26400;
constexpr int32_t kSmallSquareFeet = 13200;

// An offset from the square's south-west corner held inside the square: a
// point beyond it takes the nearest edge square (not a number: the corner).
float InsideSquare(float offset) {
  // One foot short of the full span: 211,199 / 52,800 is 3, whereas the full span would give a
  // fifth block.
  constexpr float kLast = 2 * CTerrainModel::kHalfSpan - 1;
  return offset > 0.0f ? std::min(offset, kLast) : 0.0f;
}

int QuarterValue(char letter) { return letter >= 'A' && letter <= 'D' ? letter - 'A' : -1; }

}  // namespace

// Each letter halves the square once more. "X_05_BCD" starts at row 16, column 16 for grid 5; B
// adds 8 to the column, C adds 4 to the row and D adds 2 to both, giving row 22, column 26. The
// largest result is 62, so the two sample squares on each side still fit in 64. On failure the
// outputs are left untouched.
bool TileSquare(const std::string& tileName, int32_t& row, int32_t& column) {
  size_t at = tileName.find('_');
  if (at == std::string::npos || tileName.size() < at + 7) return false;
  char tens = tileName[at + 1], units = tileName[at + 2];
  if (tens < '0' || tens > '9' || units < '0' || units > '9') return false;
  int32_t grid = (tens - '0') * 10 + (units - '0');
  int large = QuarterValue(tileName[at + 4]);
  int medium = QuarterValue(tileName[at + 5]);
  int small = QuarterValue(tileName[at + 6]);
  if (grid > 15 || large < 0 || medium < 0 || small < 0) return false;
  row = 16 * (grid / 4) + 8 * (large / 2) + 4 * (medium / 2) + 2 * (small / 2);
  column = 16 * (grid % 4) + 8 * (large % 2) + 4 * (medium % 2) + 2 * (small % 2);
  return true;
}

CTerrainModel::CTerrainModel() = default;
CTerrainModel::~CTerrainModel() = default;

void CTerrainModel::ReleaseDirectXObjects() {
  CModel::ReleaseDirectXObjects();
  for (CTerrainTile& tile : pTiles) tile.ReleaseDirectXObjects();
}

int CTerrainModel::ReadBody(ModelStream& stream, TamrelFile* archive) {
  for (auto& material : materials) material->tint = 1;
  pName = stream.String();
  OriginEast = float(stream.Int32()) * kFeetPerMile;
  OriginNorth = float(stream.Int32()) * kFeetPerMile;
  OriginDown = 0;
  if (!ReadVertices(stream) || !ReadTriangles(stream)) return 0;
  NumTiles = stream.Int32();
  if (!stream.CheckCount(NumTiles, kMinTileBytes, "tile")) return 0;
  pTiles.resize(size_t(NumTiles));
  for (CTerrainTile& tile : pTiles) {
    if (!tile.Read(stream, archive)) return 0;
    FlattenUnder(tile);
  }
  return 1;
}

bool CTerrainModel::ReadVertices(ModelStream& stream) {
  NumVertices = stream.Int32();
  if (!stream.CheckEnd()) return false;
  // The count must match exactly, because later lookups compute vertex indices from the fixed side
  // length and not from the count read.
  if (NumVertices != kNumVertices) {
    ReportError("Model Loading Error:\n  %s has %d terrain vertices instead of %d.\n", stream.Path().c_str(),
                int(NumVertices), int(kNumVertices));
    return false;
  }
  if (!ReadLitVertices(stream, NumVertices, kOpaqueWhite, "vertex", pVertices)) return false;
  for (D3DLVERTEX& v : pVertices) {
    v.x += OriginEast;
    v.y -= OriginDown;
    v.z += OriginNorth;
  }
  return true;
}

bool CTerrainModel::ReadTriangles(ModelStream& stream) {
  NumTriangles = stream.Int32();
  if (!stream.CheckEnd()) return false;
  if (NumTriangles != kNumTriangles) {
    ReportError("Model Loading Error:\n  %s has %d terrain triangles instead of %d.\n", stream.Path().c_str(),
                int(NumTriangles), int(kNumTriangles));
    return false;
  }
  std::vector<ModelFace> faces;
  if (!ReadFaces(stream, NumTriangles, pVertices.size(), "triangle", faces)) return false;
  pTriangles = FlagStrips(faces);
  return true;
}

void CTerrainModel::FlattenUnder(const CTerrainTile& tile) {
  int32_t row, column;
  if (!TileSquare(tile.pName, row, column)) return;
  // The middle vertex of the 3 x 3 under the tile sets the level: for row 22, column 26 it is 65 *
  // 23 + 27 = 1522.
  const float height = pVertices[size_t(kSideVertices * (row + 1) + column + 1)].y;
  for (int32_t r = row; r <= row + 2; ++r) {
    for (int32_t c = column; c <= column + 2; ++c) pVertices[size_t(kSideVertices * r + c)].y = height;
  }
}

int CTerrainModel::PointInTriangle(const float* position, int32_t triangle) const {
  const D3DTRIANGLE& t = pTriangles[size_t(triangle)];
  const D3DLVERTEX* corners[3] = {&pVertices[t.v1], &pVertices[t.v2], &pVertices[t.v3]};
  const float x = position[0], z = position[2];
  for (int i = 0; i < 3; ++i) {
    const D3DLVERTEX& a = *corners[i];
    const D3DLVERTEX& b = *corners[(i + 1) % 3];
    // Positive when the point lies to the right of the edge from a to b, seen from above. The
    // corners must therefore run clockwise for an inside point to pass all three tests.
    float edge = (x - b.x) * (b.z - a.z) - (z - b.z) * (b.x - a.x);
    if (edge < 0.0f) return 0;
  }
  return 1;
}

void CTerrainModel::PlaneHeight(const float* position, int32_t triangle, float& height, float* normal) const {
  const D3DTRIANGLE& t = pTriangles[size_t(triangle)];
  const D3DLVERTEX& p0 = pVertices[t.v1];
  const D3DLVERTEX& p1 = pVertices[t.v2];
  const D3DLVERTEX& p2 = pVertices[t.v3];
  const float a[3] = {p1.x - p0.x, p1.y - p0.y, p1.z - p0.z};
  const float b[3] = {p2.x - p1.x, p2.y - p1.y, p2.z - p1.z};
  // Cross product of two edges; for corners that run clockwise from above it points up.
  float n[3] = {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
  float length = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
  // A triangle without area has a zero normal; this floor keeps the division finite, and the test
  // on n[1] then gives height 0.
  if (length < 1e-8f) length = 1e-8f;
  for (float& c : n) c /= length;
  for (int i = 0; i < 3; ++i) normal[i] = n[i];
  if (std::fabs(n[1]) < 1e-6f) {
    height = 0.0f;
    return;
  }
  const float d = n[0] * p0.x + n[1] * p0.y + n[2] * p0.z;
  // Solves the plane equation for y at the point's x and z. Over level ground at 100 ft the normal
  // is (0, 1, 0) and d is 100, so a point at 250 ft gets height 150.
  const float planeY = (d - n[0] * position[0] - n[2] * position[2]) / n[1];
  height = position[1] - planeY;
}

CMaterial* CTerrainModel::FindTerrainMaterial(float* position, float& size, const char* cellName) {
  const float east = InsideSquare(position[0] - (OriginEast - kHalfSpan));
  const float north = InsideSquare(position[2] - (OriginNorth - kHalfSpan));
  const int32_t blockEast = int32_t(east) / kBlockFeet, blockNorth = int32_t(north) / kBlockFeet;
  char prefix[300];
  std::snprintf(prefix, sizeof prefix, "%s_%02d_", cellName, int(blockEast + 4 * blockNorth));
  const int32_t quarterEast = int32_t(east - float(kBlockFeet * blockEast)) / kQuarterFeet;
  const int32_t quarterNorth = int32_t(north - float(kBlockFeet * blockNorth)) / kQuarterFeet;
  // Offsets of 90,000 east and 30,000 north fall in grid block 1, at 37,200 and 30,000 inside it,
  // so both halves are 1 and the letter is 'D'. Within that quarter, 10,800 and 3,600 give 'A' for
  // the next letter.
  const char large = char('A' + quarterEast + 2 * quarterNorth);
  const float inQuarterEast = east - float(kBlockFeet * blockEast + kQuarterFeet * quarterEast);
  const float inQuarterNorth = north - float(kBlockFeet * blockNorth + kQuarterFeet * quarterNorth);
  const int32_t squareEast = int32_t(float(int32_t(inQuarterEast)) * (1.0f / kSmallSquareFeet));
  const int32_t squareNorth = int32_t(float(int32_t(inQuarterNorth)) * (1.0f / kSmallSquareFeet));
  const char medium = char('A' + squareEast + 2 * squareNorth);

  char candidates[4][330];
  // The first two names stand for a 13,200-ft square, the last two for the whole 26,400-ft
  // quarter; the index kept in found decides corner and size at the end.
  std::snprintf(candidates[0], sizeof candidates[0], "%s%c%c256", prefix, large, medium);
  std::snprintf(candidates[1], sizeof candidates[1], "%s%c%c128", prefix, large, medium);
  std::snprintf(candidates[2], sizeof candidates[2], "%s%c128", prefix, large);
  std::snprintf(candidates[3], sizeof candidates[3], "%s%c64", prefix, large);

  int found = -1;
  // A match with the remembered name avoids a new material search when successive points share a
  // texture.
  if (pCachedMaterial) {
    for (int i = 0; i < 4 && found < 0; ++i) {
      if (CachedMaterialName == candidates[i]) found = i;
    }
  }
  if (found < 0) {
    for (int i = 0; i < 4 && found < 0; ++i) {
      if (CMaterial* material = FindMaterial(candidates[i])) {
        pCachedMaterial = material;
        CachedMaterialName = candidates[i];
        found = i;
      }
    }
  }
  if (found < 0) {
    ReportError("Searching for a material name which does not exist(Determine Terrain)");
    return nullptr;
  }
  float cornerEast = OriginEast - kHalfSpan + float(kBlockFeet * blockEast + kQuarterFeet * quarterEast);
  float cornerNorth = OriginNorth - kHalfSpan + float(kBlockFeet * blockNorth + kQuarterFeet * quarterNorth);
  size = float(kQuarterFeet);
  if (found < 2) {
    cornerEast += float(kSmallSquareFeet * squareEast);
    cornerNorth += float(kSmallSquareFeet * squareNorth);
    size = float(kSmallSquareFeet);
  }
  position[0] = cornerEast;
  position[1] = 0.0f;
  position[2] = cornerNorth;
  return pCachedMaterial;
}

// The result points into pTiles, so it holds only while that vector is not resized.
CTerrainTile* CTerrainModel::FindTile(const std::string& name) {
  for (CTerrainTile& tile : pTiles) {
    if (tile.pName == name) return &tile;
  }
  return nullptr;
}
