/*
 * Supplies the picture grids, screen items and labels for the zoom window over a pilot's rank,
 * wings and medals. AddMedalZoomGrids has to run first: it appends four grids to a layout and
 * returns their indices, which MedalZoomItems then stores in the items so that each finds its
 * pictures. Both take the same usaf flag and must be given the same value, because it settles the
 * frame counts as well as the pictures.
 */
#include "career/medal_zooms.h"

#include <array>
#include <cctype>
#include <span>

#include "core/pilots/rank_names.h"

namespace {

constexpr int32_t kPicturesPerRow = 3;
constexpr int32_t kUSWings = 3;
constexpr const char* kUSWingsNames[kUSWings] = {"pilot wings", "senior pilot", "command pilot"};

// Names in the order of the picture cells. Soviet names go by picture number and not by medal,
// since several medals can point at one picture; on the US side a medal's place in the table is
// also its cell.
std::vector<std::string> MedalPictureNames(bool usaf) {
  std::vector<std::string> names;
  if (!usaf) {
    for (int32_t picture = 0; picture < kNumSovietMedalPictures; ++picture)
      names.push_back(SovietMedalPictureName(picture));
    return names;
  }
  for (const USMedal& medal : kUSMedals) names.push_back(medal.SpotName);
  return names;
}

// Three cells to a row: picture 4 sits in the second row and second column, at (220, 150) on the
// surface.
int32_t AddPictures(GridPageLayout& layout, int32_t surface, CellLook look, std::vector<std::string> labels) {
  const int32_t grid = AddGrid(layout, {0, 0, kMedalZoomWidth, kMedalZoomHeight, kPicturesPerRow}, look, std::move(labels));
  layout.Grids[size_t(grid)].Surface = surface;
  return grid;
}

}  // namespace

std::vector<std::string> RankInsigniaWords(bool usaf) {
  // first() requires a table at least as long as the count asked for, 10 ranks for the US and 4
  // for the Soviets; a longer table is cut to that count.
  const std::span<const RankName> names = usaf ? std::span<const RankName>(kUSAFRankNames) : kSovietRankNames;
  std::vector<std::string> words;
  for (const RankName& name : names.first(size_t(usaf ? kUSRanks : kSovietRanks))) words.push_back(name.brief);
  return words;
}

std::vector<std::string> MedalZoomSurfaces(bool usaf) {
  if (usaf) return {"usafbar1.bmp", "usafbar2.bmp", "usafbar3.bmp"};
  return {"Ussrbar1.bmp", "Ussrbar2.bmp", "Ussrbar3.bmp"};
}

MedalZoomGrids AddMedalZoomGrids(GridPageLayout& layout, bool usaf) {
  const int32_t ranks = usaf ? kUSRanks : kSovietRanks;
  std::vector<std::string> ghosted;
  for (const std::string& name : MedalPictureNames(usaf)) ghosted.push_back(name + " (not earned)");
  MedalZoomGrids grids{};
  grids.earned = AddPictures(layout, 1, CellLook::kPaper, MedalPictureNames(usaf));
  grids.ghosted = AddPictures(layout, 2, CellLook::kGhosted, ghosted);
  grids.rank = AddSurfaceGrid(layout, 3, kMedalZoomWidth, kMedalZoomHeight, CellLook::kPaper,
                              RankInsigniaWords(usaf));
  // The wings begin right under the stacked ranks: at y = 10 * 150 = 1500 for the US, 4 * 150 =
  // 600 for the Soviets. Changing a rank count therefore moves them.
  grids.wings = AddGrid(layout, {0, ranks * kMedalZoomHeight, kMedalZoomWidth, kMedalZoomHeight, 1}, CellLook::kPaper,
                        WingsNames(usaf));
  layout.Grids[size_t(grids.wings)].Surface = 3;
  return grids;
}

std::vector<GridItem> MedalZoomItems(const MedalZoomGrids& grids, bool usaf, int32_t x, int32_t y) {
  const int32_t medals = MedalCount(usaf);
  GridItem rank{"zoom rank", usaf ? kUSRanks : kSovietRanks, grids.rank, x, y, 0, 0, 0};
  GridItem wings{"zoom wings", usaf ? kUSWings : 1, grids.wings, x, y, 0, 0, 0};
  GridItem earned{"zoom earned medals", medals, grids.earned, x, y, 0, 0, 0};
  GridItem ghosted{"zoom ghosted medals", medals, grids.ghosted, x, y, 0, 0, 0};
  if (usaf) return {rank, wings, earned, ghosted};
  // Frames are numbered by medal but cells by picture, so this table translates: two medals with
  // the same Picture value show the same cell. The ghosted item can reuse it because both surfaces
  // are laid out alike.
  for (const SovietMedal& medal : kSovietMedals) earned.FrameCells.push_back(medal.Picture);
  ghosted.FrameCells = earned.FrameCells;
  wings.bVisible = 1;
  return {rank, earned, ghosted, wings};
}

std::string MedalInitials(const std::string& spotName) {
  std::string initials;
  for (size_t i = 0; i < spotName.size(); ++i) {
    // The cast matters: isdigit and toupper are undefined for negative char values.
    const auto c = static_cast<unsigned char>(spotName[i]);
    const bool wordStart = i == 0 || spotName[i - 1] == ' ';
    // Digits are kept wherever they stand, letters only at the start of a word. The test includes
    // the blank after "of", so a word that merely begins with those letters still gives its
    // initial.
    if (std::isdigit(c)) initials += spotName[i];
    else if (wordStart && spotName.compare(i, 3, "of ") != 0) initials += static_cast<char>(std::toupper(c));
  }
  return initials;
}

std::vector<std::string> WingsNames(bool usaf) {
  if (!usaf) return {"pilot wings"};
  return {std::begin(kUSWingsNames), std::end(kUSWingsNames)};
}
