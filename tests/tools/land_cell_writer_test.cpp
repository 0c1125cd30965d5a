/*
 * Builds one land cell and checks its ground textures texel by texel against the relief they were
 * made from. The test derives a texture's name and its place on the ground from the same three
 * loop numbers, so a swapped, mirrored or shifted tile shows up as a wrong colour. Colours are
 * compared through the palette, as the palette's order is not part of the check.
 */
#include "tools/writers/land_cell_writer.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>

#include "core/units.h"
#include "tools/writers/menu_art_set.h"
#include "tools/writers/stand_in_korea.h"

namespace {

// The match is exact, case included, and the pointer is good only while `cell` lives.
const std::vector<uint8_t>* Texture(const writers::LandCellFiles& cell, const std::string& name) {
  for (const writers::ArchiveEntry& entry : cell.textures) {
    if (entry.name == name) return &entry.data;
  }
  return nullptr;
}

// Every texel of every 13,200-ft square's texture shows the ground colour of
// the relief at the texel's own centre, on a cell across the west coast so
// that sea, shore and hills all appear.
TEST(LandCellWriter, SquareTexturesShowTheReliefAtTheirOwnTexels) {
  const int32_t east = 0, north = -30;
  const writers::Relief& relief = writers::KoreaRelief();
  const writers::LandCellFiles cell = writers::BuildLandCell("C", east, north, relief, writers::KoreaAirfields());
  const double south = north * kFeetPerMile - 105600.0, west = east * kFeetPerMile - 105600.0;
  std::set<uint8_t> indices;
  for (int grid = 0; grid < 16; ++grid) {
    for (int quarter = 0; quarter < 4; ++quarter) {
      for (int square = 0; square < 4; ++square) {
        char name[32];
        std::snprintf(name, sizeof name, "C_%02d%c%c.bmp", grid, 'A' + quarter, 'A' + square);
        const std::vector<uint8_t>* file = Texture(cell, name);
        ASSERT_NE(file, nullptr) << name;
        const std::optional<writers::Bmp8Image> image = writers::DecodeBmp8(*file);
        ASSERT_TRUE(image) << name;
        ASSERT_EQ(image->width, 16);
        ASSERT_EQ(image->height, 16);
        // Rows run north and columns east. Grid 5, quarter 3, square 2 is C_05DC.bmp, its
        // south-west corner 92,400 ft north and 79,200 ft east of the cell's.
        const double squareNorth = south + (grid / 4) * 52800.0 + (quarter / 2) * 26400.0 + (square / 2) * 13200.0;
        const double squareEast = west + (grid % 4) * 52800.0 + (quarter % 2) * 26400.0 + (square % 2) * 13200.0;
        for (int y = 0; y < 16; ++y) {
          for (int x = 0; x < 16; ++x) {
            const uint8_t index = image->pixels[size_t(y * 16 + x)];
            const writers::BmpColor shown = image->palette.at(index);
            // A texel is 13,200 / 16 = 825 ft wide. Row 0 is the northern edge, so its centre lies
            // 12,787.5 ft up.
            const writers::BmpColor ground =
                writers::GroundColour(relief, squareNorth + (16 - y - 0.5) * 825.0, squareEast + (x + 0.5) * 825.0);
            ASSERT_TRUE(shown.red == ground.red && shown.green == ground.green && shown.blue == ground.blue)
                << name << " texel " << x << ", " << y;
            indices.insert(index);
          }
        }
      }
    }
  }
  EXPECT_GE(indices.size(), 4u) << "the cell shows too few kinds of ground to tell the squares apart";
}

}  // namespace
