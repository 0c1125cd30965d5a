/*
 * Turns the map and the terrain model into byte buffers, both opening with the shared model
 * header, and builds the triangle list that goes with the vertex grid. Everything goes out in one
 * forward pass with nothing patched afterwards, so the order of the statements is the file's
 * layout.
 */
#include "tools/writers/terrain_writer.h"

namespace writers {

std::vector<uint8_t> WriteMapModel(const MapModelFile& map) {
  platform::ByteWriter out;
  WriteModelHeader(out, kMapModelType, map.materials);
  out.I32(int32_t(map.cells.size()));
  for (const MapCellRecord& cell : map.cells) {
    out.I32(cell.number);
    out.I32(cell.kind);
    out.CString(cell.text);
    out.CString(cell.name);
    out.U8(0);
    out.U8(0);
    out.U8(0);
  }
  out.I32(map.originEast);
  out.I32(map.originNorth);
  out.I32(map.width);
  out.I32(map.height);
  // No count goes before the grid: it must hold exactly width x height numbers, or the bytes
  // disagree with the two fields above.
  for (int8_t square : map.grid) out.U8(uint8_t(square));
  return out.bytes;
}

std::vector<uint8_t> WriteTerrainModel(const TerrainModelFile& terrain) {
  platform::ByteWriter out;
  WriteModelHeader(out, kTerrainModelType, terrain.materials);
  out.CString(terrain.name);
  out.I32(terrain.originEast);
  out.I32(terrain.originNorth);
  out.I32(int32_t(terrain.vertices.size()));
  for (const TerrainVertexRecord& v : terrain.vertices) {
    // Eight floats make 32 bytes a vertex, with three zeros between the position and the texture
    // coordinates.
    for (float f : {v.x, v.y, v.z, 0.0f, 0.0f, 0.0f, v.tu, v.tv}) out.F32(f);
  }
  out.I32(int32_t(terrain.faces.size()));
  for (const ModelFace& face : terrain.faces) {
    out.U16(face.a);
    out.U16(face.b);
    out.U16(face.c);
  }
  out.I32(int32_t(terrain.tiles.size()));
  for (const TerrainTileRecord& tile : terrain.tiles) {
    out.I32(int32_t(tile.materials.size()));
    for (const MaterialRecord& material : tile.materials) WriteMaterialRecord(out, material);
    out.CString(tile.name);
    out.I32(int32_t(tile.meshes.size()));
    for (const MeshRecord& mesh : tile.meshes) WriteMesh(out, mesh);
  }
  return out.bytes;
}

std::vector<ModelFace> TerrainFaces() {
  std::vector<ModelFace> faces;
  faces.reserve(size_t(2 * kTerrainSideSquares * kTerrainSideSquares));
  for (int32_t row = 0; row < kTerrainSideSquares; ++row) {
    for (int32_t column = 0; column < kTerrainSideSquares; ++column) {
      // The indices follow TerrainGrid's row-by-row order: row 1, column 0 gives sw 65, se 66, nw
      // 130 and ne 131. The highest, 65 x 65 - 1 = 4224, fits 16 bits.
      const auto sw = uint16_t(row * kTerrainSide + column);
      const auto se = uint16_t(sw + 1);
      const auto nw = uint16_t(sw + kTerrainSide);
      const auto ne = uint16_t(nw + 1);
      // Clockwise seen from above (the device's front faces): the north-west
      // half, then the south-east half sharing the diagonal.
      faces.push_back({sw, nw, ne});
      faces.push_back({sw, ne, se});
    }
  }
  return faces;
}

}  // namespace writers
