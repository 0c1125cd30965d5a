#pragma once
// The stand-in Korea of the data set: a peninsula between two seas, 440 miles
// east to west and 560 miles north to south, with ridges and valleys that
// rise from the coasts, and level ground at the airfields of the landing
// zones. "Models\KoreaMap.mdl" is a map of 5-mile squares: sea squares share
// one flat cell; every 40-mile block that holds land is a land cell with its
// terrain model "Models\<cell>.mdl" and archive "KelvoData\<cell>.tmr".

#include <filesystem>
#include <string>
#include <vector>

#include "tools/writers/land_cell_writer.h"

namespace writers {

// Map origin (south-west corner) in miles and size in 40-mile blocks.
inline constexpr int32_t kKoreaOriginEast = -140;
inline constexpr int32_t kKoreaOriginNorth = -330;
inline constexpr int32_t kKoreaBlocksEast = 11;
inline constexpr int32_t kKoreaBlocksNorth = 14;

// The relief of the whole peninsula (world feet: north, east).
const Relief& KoreaRelief();
// The airfields of the landing zones (the carrier's deck excluded).
const std::vector<Airfield>& KoreaAirfields();

// The name of the land cell of a block ("K" + column + row, from the
// south-west), or empty for a block of open sea.
std::string KoreaCellName(int32_t blockEast, int32_t blockNorth);

MapModelFile BuildKoreaMap();

// Writes the map below root.
bool WriteStandInKoreaMap(const std::filesystem::path& root, std::string& error);
// Writes the model and the archive of each land cell in a row of blocks
// (0 the southernmost) below root: the rows are written apart, each on its own.
bool WriteStandInKoreaCells(const std::filesystem::path& root, int32_t blockNorth, std::string& error);

}  // namespace writers
