// Feeds arbitrary bytes to the terrain readers: the terrain map (type 16),
// the terrain model's tiles (type 2, after a well-formed grid, which random
// bytes would almost never produce) or a whole terrain model, and the sky
// model (type 8). They must reject or load them without reading out of
// bounds, leaking or hanging; a loaded map answers queries anywhere without
// touching memory outside its grid.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <sstream>
#include <string>

#include "render/land/land_instance.h"
#include "render/land/map_model.h"
#include "render/model/model.h"
#include "render/model/model_loader.h"
#include "render/model/model_stream.h"
#include "render/framework/render_context.h"
#include "render/model/texture.h"
#include "tools/writers/terrain_writer.h"

namespace {

std::vector<uint8_t> Header(int32_t type) {
  platform::ByteWriter out;
  writers::MaterialRecord sea, flat, patch;
  sea.name = "Sea";
  flat.name = "Sea_Flat";
  patch.name = "Patch";
  writers::WriteModelHeader(out, type, {sea, flat, patch});
  return out.bytes;
}

// A terrain model up to its tile count, with a flat 65 x 65 grid.
std::vector<uint8_t> TerrainGridPrefix() {
  writers::TerrainModelFile terrain;
  terrain.name = "F";
  terrain.vertices = writers::TerrainGrid([](float, float) { return 0.0f; });
  terrain.faces = writers::TerrainFaces();
  std::vector<uint8_t> bytes = writers::WriteTerrainModel(terrain);
  bytes.resize(bytes.size() - 4);  // the tile count comes from the input
  return bytes;
}

void QueryMap(CMapModel& map) {
  const float points[][3] = {{0, 0, 0}, {-1e30f, 10, 1e30f}, {1e9f, 4000, -1e9f}, {26400, 4999, -26400}};
  for (const auto& point : points) {
    float normal[3];
    map.GetGroundHeight(point, normal);
    const float corner[3] = {point[2], point[0], 0};
    delete map.GetLandTile(corner);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  setenv("KELVO_HEADLESS", "1", 1);
  static RenderContext context;
  pRenderContext = &context;
  if (size == 0) return 0;
  static const std::vector<uint8_t> prefixes[] = {Header(16), TerrainGridPrefix(), Header(2), Header(8)};
  const std::vector<uint8_t>& prefix = prefixes[data[0] % 4];
  std::string bytes(prefix.begin(), prefix.end());
  bytes.append(reinterpret_cast<const char*>(data + 1), size - 1);
  std::istringstream in(bytes);
  ModelStream stream(in, bytes.size(), "Models\\Fuzz.mdl");
  std::unique_ptr<CModel> model = ReadModel(stream, 0, nullptr);
  if (auto* map = dynamic_cast<CMapModel*>(model.get())) QueryMap(*map);
  model.reset();
  DeleteAllTextures();
  return 0;
}
