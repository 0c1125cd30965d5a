#include "tools/writers/land_cell_writer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/units.h"
#include "tools/writers/bmp_writer.h"
#include "tools/writers/quick_sine.h"
#include "tools/writers/recent_values.h"
#include "tools/writers/sum_sine.h"

namespace writers {
namespace {

constexpr double kHalfSpan = 105600.0;
constexpr double kBlock = 52800.0;
constexpr double kQuarter = 26400.0;
constexpr double kSquare = kQuarter / 2;
constexpr double kSmallSquare = 6600.0;
constexpr int kQuarterTexels = 32;
constexpr int kSquareTexels = kQuarterTexels / 2;

const std::vector<BmpColor>& GroundPalette() {
  static const std::vector<BmpColor> palette = {
      {20, 40, 120},   {30, 60, 170},   {200, 190, 140}, {104, 150, 64},  {72, 122, 46},  {52, 96, 40},
      {118, 126, 62},  {136, 118, 76},  {112, 98, 84},   {138, 134, 128}, {236, 236, 240}, {90, 90, 92},
  };
  return palette;
}

// The terms of the patches that depend on the east coordinate alone, kept
// for the columns asked lately on this thread: a row of samples asks for the
// same east coordinates as the row before.
struct ColumnPatches {
  double bend;
  SineParts bendParts;
  double wave;
};

const ColumnPatches& ColumnPatchesAt(double east) {
  thread_local RecentValues<10, 1, ColumnPatches> columns;
  return columns.Get({east}, [](const auto& e) {
    const double bend = std::sin(e[0] * 0.00023);
    return ColumnPatches{bend, PartsOf(bend), std::sin(e[0] * 0.00093)};
  });
}

// The sine and cosine of the patches' north term, kept for the rows asked
// lately on this thread.
const SineParts& RowPatchesAt(double rowTerm) {
  thread_local RecentValues<3, 1, SineParts> rows;
  return rows.Get({rowTerm}, [](const auto& term) { return PartsOf(term[0]); });
}

// The height with the fields and woods that break up its bands, from the
// patches' sine.
double ShadeOf(float height, double patchSine, const ColumnPatches& column) {
  return double(height) + 350.0 * patchSine * column.wave;
}

// The band of a shade: 3 and up by 715 ft.
uint8_t ShadeBand(double shade) { return uint8_t(3 + int(std::clamp(shade, 0.0, 4999.0) / 715.0)); }

// The patches' sine from the north term's and the bend's parts (where the
// north term lies within kFarSumRange) or from the quick sine moves a shade
// by at most 350 kFarSumSineError, and the sums round apart by well under 1e-11 ft: the library
// sine's shade lies within this of the quick one.
constexpr double kShadeDoubt = 1e-8;

// The shade's band of a point on land whose height is below the snow.
uint8_t LandBand(float height, double north, double east) {
  const ColumnPatches& column = ColumnPatchesAt(east);
  const double rowTerm = north * 0.00071;
  const double quickSine = std::fabs(rowTerm) <= kFarSumRange ? SineOfSum(RowPatchesAt(rowTerm), column.bendParts)
                                                                  : QuickSine{}(rowTerm + column.bend);
  return Settled(ShadeOf(height, quickSine, column), kShadeDoubt, ShadeBand,
                 [&] { return ShadeOf(height, std::sin(rowTerm + column.bend), column); });
}

uint8_t GroundIndex(const Relief& relief, double north, double east) {
  if (relief.water(north, east)) return 0;
  const float height = relief.height(north, east);
  if (height < 60.0f) return 2;
  if (!(height < 5000.0f)) return 10;  // snow, as is a height that is not a number
  return LandBand(height, north, east);
}

// Offset (north, east) of the quarter letter inside its parent, in units of
// the quarter's side.
double LetterNorth(int letter) { return letter / 2; }
double LetterEast(int letter) { return letter % 2; }

// A texture of the square whose south-west corner is (north, east), first
// row north.
Bmp8Image GroundTexture(const Relief& relief, double north, double east, double side, int texels) {
  Bmp8Image image;
  image.width = image.height = texels;
  image.palette = GroundPalette();
  image.pixels.resize(size_t(texels * texels));
  const double texel = side / texels;
  for (int y = 0; y < texels; ++y) {
    for (int x = 0; x < texels; ++x) {
      image.At(x, y) = GroundIndex(relief, north + (texels - y - 0.5) * texel, east + (x + 0.5) * texel);
    }
  }
  return image;
}

// The quarter-letter part of a quarter's texture: a square's texels lie on
// the same 825-ft points as its quarter's, so each square texture is cut from
// the quarter's instead of sampling the relief again.
Bmp8Image SquareOfQuarter(const Bmp8Image& quarter, int letter) {
  Bmp8Image image;
  image.width = image.height = kSquareTexels;
  image.palette = quarter.palette;
  image.pixels.resize(size_t(kSquareTexels * kSquareTexels));
  const int left = int(LetterEast(letter)) * kSquareTexels;
  const int top = (1 - int(LetterNorth(letter))) * kSquareTexels;
  for (int y = 0; y < kSquareTexels; ++y) {
    const uint8_t* row = &quarter.pixels[size_t(top + y) * quarter.width + left];
    std::copy(row, row + kSquareTexels, &image.At(0, y));
  }
  return image;
}

// The mean colour of a square, from a 4 x 4 sampling.
Rgb MeanColour(const Relief& relief, double north, double east, double side) {
  int sum[3] = {0, 0, 0};
  for (int j = 0; j < 4; ++j) {
    for (int i = 0; i < 4; ++i) {
      BmpColor c = GroundColour(relief, north + (j + 0.5) * side / 4, east + (i + 0.5) * side / 4);
      sum[0] += c.red;
      sum[1] += c.green;
      sum[2] += c.blue;
    }
  }
  return {uint8_t(sum[0] / 16), uint8_t(sum[1] / 16), uint8_t(sum[2] / 16)};
}

MaterialRecord Plain(const std::string& name, const Rgb& colour) {
  MaterialRecord material;
  material.name = name;
  material.ambient = material.diffuse = colour;
  return material;
}

MaterialRecord Textured(const std::string& name, const std::string& texture) {
  MaterialRecord material = Plain(name, {255, 255, 255});
  material.texturePath = texture;
  return material;
}

// The target-land patch of a 6,600-ft square whose south-west corner is
// (north, east): the whole square in its ground colour, and over it the
// runway of each airfield whose centre lies in the square, relative to the
// square's centre (x east, y up, z north).
TerrainTileRecord RunwayTile(const std::string& name, const Rgb& ground, const std::vector<const Airfield*>& fields,
                             double north, double east) {
  TerrainTileRecord tile;
  tile.name = name;
  tile.materials.push_back(Plain("Ground", ground));
  tile.materials.push_back(Plain("Runway", {90, 90, 92}));
  auto quad = [](const std::string& material, float centreEast, float centreNorth, float halfEast, float halfNorth,
                 float up) {
    MeshRecord mesh;
    mesh.name = material;
    mesh.material = material;
    const float west = centreEast - halfEast, eastSide = centreEast + halfEast;
    const float south = centreNorth - halfNorth, northSide = centreNorth + halfNorth;
    mesh.vertices = {{west, up, south, 0, 1, 0, 0, 1}, {west, up, northSide, 0, 1, 0, 0, 0},
                     {eastSide, up, northSide, 0, 1, 0, 1, 0}, {eastSide, up, south, 0, 1, 0, 1, 1}};
    mesh.faces = {{0, 1, 2}, {0, 2, 3}};
    return mesh;
  };
  constexpr float kHalf = float(kSmallSquare / 2), kRunwayUp = 2;
  tile.meshes.push_back(quad("Ground", 0, 0, kHalf, kHalf, 0));
  for (const Airfield* field : fields) {
    tile.meshes.push_back(quad("Runway", float(field->east - (east + kHalf)), float(field->north - (north + kHalf)),
                               float(field->halfEast), float(field->halfNorth), kRunwayUp));
  }
  return tile;
}

// The airfields whose centres lie in the square whose south-west corner is
// (north, east).
std::vector<const Airfield*> AirfieldsIn(const std::vector<Airfield>& airfields, double north, double east,
                                         double side) {
  std::vector<const Airfield*> inside;
  for (const Airfield& field : airfields) {
    if (field.north >= north && field.north < north + side && field.east >= east && field.east < east + side) {
      inside.push_back(&field);
    }
  }
  return inside;
}

}  // namespace

BmpColor GroundColour(const Relief& relief, double north, double east) {
  return GroundPalette()[GroundIndex(relief, north, east)];
}

LandCellFiles BuildLandCell(const std::string& name, int32_t originEastMiles, int32_t originNorthMiles,
                            const Relief& relief, const std::vector<Airfield>& airfields) {
  LandCellFiles files;
  TerrainModelFile& model = files.model;
  model.name = name;
  model.originEast = originEastMiles;
  model.originNorth = originNorthMiles;
  const double south = originNorthMiles * kFeetPerMile - kHalfSpan;
  const double west = originEastMiles * kFeetPerMile - kHalfSpan;
  model.vertices = TerrainGrid([&](float east, float north) {
    const double n = originNorthMiles * kFeetPerMile + north, e = originEastMiles * kFeetPerMile + east;
    return relief.water(n, e) ? 0.0f : relief.height(n, e);
  });
  model.faces = TerrainFaces();

  char text[64];
  for (int grid = 0; grid < 16; ++grid) {
    const double blockNorth = south + (grid / 4) * kBlock, blockEast = west + (grid % 4) * kBlock;
    for (int large = 0; large < 4; ++large) {
      const double qn = blockNorth + LetterNorth(large) * kQuarter, qe = blockEast + LetterEast(large) * kQuarter;
      const char l = char('A' + large);
      std::snprintf(text, sizeof text, "%s_%02d%c.bmp", name.c_str(), grid, l);
      const std::string quarterTexture = text;
      const Bmp8Image quarterImage = GroundTexture(relief, qn, qe, kQuarter, kQuarterTexels);
      files.textures.push_back({quarterTexture, EncodeBmp8(quarterImage)});
      std::snprintf(text, sizeof text, "%s_%02d_%c", name.c_str(), grid, l);
      const std::string quarter = text;
      model.materials.push_back(Plain(quarter + "_Flat", MeanColour(relief, qn, qe, kQuarter)));
      model.materials.push_back(Textured(quarter + "64", quarterTexture));
      model.materials.push_back(Textured(quarter + "128", quarterTexture));
      for (int medium = 0; medium < 4; ++medium) {
        const double sn = qn + LetterNorth(medium) * kSquare, se = qe + LetterEast(medium) * kSquare;
        const char m = char('A' + medium);
        std::snprintf(text, sizeof text, "%s_%02d%c%c.bmp", name.c_str(), grid, l, m);
        const std::string squareTexture = text;
        files.textures.push_back({squareTexture, EncodeBmp8(SquareOfQuarter(quarterImage, medium))});
        model.materials.push_back(Textured(quarter + m + "128", squareTexture));
        model.materials.push_back(Textured(quarter + m + "256", squareTexture));
        for (int small = 0; small < 4; ++small) {
          const double tn = sn + LetterNorth(small) * kSmallSquare, te = se + LetterEast(small) * kSmallSquare;
          const std::string smallName = quarter + m + char('A' + small);
          const Rgb colour = MeanColour(relief, tn, te, kSmallSquare);
          model.materials.push_back(Plain(smallName + "128", colour));
          model.materials.push_back(Plain(smallName + "256", colour));
          const std::vector<const Airfield*> fields = AirfieldsIn(airfields, tn, te, kSmallSquare);
          if (!fields.empty()) model.tiles.push_back(RunwayTile(smallName + "TARGETLAND", colour, fields, tn, te));
        }
      }
    }
  }
  return files;
}

}  // namespace writers
