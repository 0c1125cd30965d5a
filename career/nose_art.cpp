/*
 * Maps nose art ids to names and labels two grids with them, one for the small pictures and one
 * for the zooms.
 */
#include "career/nose_art.h"

#include <string>
#include <vector>

namespace {

// The position is the id minus 1, so reordering would rename the art that an existing id stands
// for.
constexpr const char* kNames[kNumNoseArts] = {
    "Lucky Lady",   "Miss Kelvo",    "Red Devil",   "Sweet Sue",    "Dragon Lady",  "Ace of Spades",
    "Blue Moon",    "Hot Rod",       "Wild Bill",   "Thunder Girl", "Snake Eyes",   "Jersey Belle",
    "Flying Tiger", "Midnight Mary", "Lady Luck",   "Big Stick",    "Sky Queen",    "Home Run",
};

std::vector<std::string> Labels() {
  std::vector<std::string> labels;
  for (int32_t id = 1; id <= kNumNoseArts; ++id) labels.emplace_back(NoseArtName(id));
  return labels;
}

}  // namespace

// Id 1 reads entry 0 and id 18 entry 17; 0 and other ids outside the range never reach the array,
// and the result is never null.
const char* NoseArtName(int32_t id) { return id >= 1 && id <= kNumNoseArts ? kNames[id - 1] : ""; }

int32_t AddNoseArtGrid(GridPageLayout& layout, int32_t width, int32_t height) {
  return AddPackedGrid(layout, width, height, CellLook::kNoseArt, Labels());
}

int32_t AddNoseArtZoomGrid(GridPageLayout& layout, int32_t surface) {
  return AddSurfaceGrid(layout, surface, kNoseArtZoomWidth, kNoseArtZoomHeight, CellLook::kNoseArt, Labels());
}
