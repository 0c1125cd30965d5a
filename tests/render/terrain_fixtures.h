#pragma once
// Terrain files for the renderer's tests, written through the terrain
// writers into a temporary folder: a land cell "Test" centred on the origin
// with a chosen relief, and a map of 10 x 8 squares from (-20, -20) miles
// whose eight western columns are that land cell and whose two eastern
// columns are flat sea with a textured material.

#include <memory>
#include <string>
#include <vector>

#include "core/tamrel_file.h"
#include "core/units.h"
#include "platform/surface/display_device.h"
#include "render/land/map_model.h"
#include "render/model/model_loader.h"
#include "render/framework/d3d_app_state.h"
#include "render/framework/render_context.h"
#include "tests/support/temp_folder.h"
#include "tools/writers/land_cell_writer.h"
#include "tools/writers/output_file.h"
#include "tools/writers/terrain_writer.h"

namespace kelvo_test {

inline writers::Relief PlaneRelief(float perEast, float perNorth, float base, float waterWestOf = -1e9f) {
  return {[=](double north, double east) { return float(base + perEast * east + perNorth * north); },
          [=](double, double east) { return east < waterWestOf; }};
}

// A ridge along the north axis at east 0, falling 1 ft per ft on each side.
inline writers::Relief RidgeRelief(float crest) {
  return {[=](double, double east) { return std::max(0.0f, crest - float(std::abs(east))); },
          [](double, double) { return false; }};
}

inline writers::MapModelFile TestMapFile(const std::string& landCell = "Test") {
  writers::MapModelFile map;
  writers::MaterialRecord sea;
  sea.name = "Sea";
  sea.texturePath = "Sea.bmp";
  sea.diffuse = {255, 255, 255};
  writers::MaterialRecord seaFlat;
  seaFlat.name = "Sea_Flat";
  seaFlat.diffuse = {20, 40, 120};
  map.materials = {sea, seaFlat};
  map.cells = {{1, 1, "sea", "Sea"}, {0, 0, "land", landCell + ".mdl"}};
  map.originEast = -20;
  map.originNorth = -20;
  map.width = 10;
  map.height = 8;
  map.grid.assign(80, 0);
  for (int row = 0; row < 8; ++row) map.grid[size_t(row * 10 + 8)] = map.grid[size_t(row * 10 + 9)] = 1;
  return map;
}

// A temporary folder with the textures of the test device, and the files
// written into it.
class TerrainFolder {
 public:
  explicit TerrainFolder(platform::PixelFormat format = platform::PixelFormat::Rgb565) {
    previousContext_ = pRenderContext;
    if (!pRenderContext) pRenderContext = &context_;
    previousDisplay_ = pRenderContext->pDirectDraw;
    previousFormat_ = D3DApp.Info.ThisTextureFormat.Format;
    pRenderContext->pDirectDraw = &display;
    D3DApp.Info.ThisTextureFormat.Format = format;
  }
  ~TerrainFolder() {
    pRenderContext->pDirectDraw = previousDisplay_;
    D3DApp.Info.ThisTextureFormat.Format = previousFormat_;
    pRenderContext = previousContext_;
  }

  void WriteLandCell(const writers::Relief& relief, const std::vector<writers::Airfield>& airfields = {},
                     const std::string& name = "Test") {
    writers::LandCellFiles cell = writers::BuildLandCell(name, 0, 0, relief, airfields);
    std::string error;
    writers::WriteFileBytes("Models/" + name + ".mdl", writers::WriteTerrainModel(cell.model), error);
    writers::WriteArchive("KelvoData/" + name + ".tmr", std::move(cell.textures), error);
  }

  // The map and its archive (the sea texture); the map model loaded from it.
  std::unique_ptr<CMapModel> LoadMap(const writers::MapModelFile& file = TestMapFile()) {
    writers::Bmp8Image sea;
    sea.width = sea.height = 8;
    sea.palette = {{10, 20, 200}};
    sea.pixels.assign(64, 0);
    std::string error;
    writers::WriteArchive("KelvoData/Map.tmr", {{"Sea.bmp", writers::EncodeBmp8(sea)}}, error);
    writers::WriteFileBytes("Models/Map.mdl", writers::WriteMapModel(file), error);
    mapArchive.Open("KelvoData/Map.tmr", 1);
    return std::unique_ptr<CMapModel>(dynamic_cast<CMapModel*>(LoadModelFile("Models\\Map", 101, &mapArchive)));
  }

  TempFolder folder;
  platform::DisplayDevice display;
  TamrelFile mapArchive;

 private:
  RenderContext context_;
  RenderContext* previousContext_;
  platform::DisplayDevice* previousDisplay_;
  platform::PixelFormat previousFormat_;
};

// A render position (x east, y up, z north) from north, east and height.
struct RenderPoint {
  float p[3];
  RenderPoint(float north, float east, float up) : p{east, up, north} {}
};

}  // namespace kelvo_test
