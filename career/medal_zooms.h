#pragma once
// The medals of the barracks and the retired awards pages: the medal spots
// of each service in medal index order, and the zoom pictures both pages
// read from the same three associated surfaces ("usafbar1.bmp" ..
// "usafbar3.bmp", "Ussrbar1.bmp" .. "Ussrbar3.bmp"): surface 1 the earned
// medals, surface 2 the same pictures ghosted (not yet earned), both three
// to a row in reading order, and surface 3 the zoomed ranks stacked
// downwards with the zoomed wings below them. Repeat awards of one Soviet
// order share one picture (the picture column of the medals' rows).

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "career/grid_layout.h"
#include "core/pilots/medals.h"

// The medals of a service's pages, and the spot name of medal i (its row's).
constexpr int32_t MedalCount(bool usaf) { return usaf ? kNumUSMedals : kNumSovietMedals; }
constexpr const char* MedalSpotName(bool usaf, int32_t i) {
  return usaf ? kUSMedals[i].SpotName : kSovietMedals[i].SpotName;
}

inline constexpr int32_t kMedalZoomWidth = 220, kMedalZoomHeight = 150;
inline constexpr int32_t kUSRanks = 10, kSovietRanks = 4;

// A medal spot's initials and number of award, "order of lenin2" as "OL2",
// for the small plates that stand for it.
std::string MedalInitials(const std::string& spotName);
// The names of the wings by frame: the US Air Force's three grades, the
// Soviet air force's one.
std::vector<std::string> WingsNames(bool usaf);
// The words of the rank insignia frames of a service: frame r names rank r.
std::vector<std::string> RankInsigniaWords(bool usaf);

// The three surfaces' archive names of a service.
std::vector<std::string> MedalZoomSurfaces(bool usaf);

// The zoom grids of a layout whose surfaces 1 to 3 are the service's.
struct MedalZoomGrids {
  int32_t rank, wings, earned, ghosted;
};
MedalZoomGrids AddMedalZoomGrids(GridPageLayout& layout, bool usaf);
// The four zoom items at (x, y), all hidden: US Air Force "zoom rank",
// "zoom wings", "zoom earned medals", "zoom ghosted medals"; Soviet "zoom
// rank", the two medal zooms, and last "zoom wings", visible in the record
// (the page hides it when entered).
std::vector<GridItem> MedalZoomItems(const MedalZoomGrids& grids, bool usaf, int32_t x, int32_t y);
