#include "tools/writers/custom_combat_art.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "menus/custom_combat/aircraft_choices.h"
#include "menus/custom_combat/custom_combat_layout.h"
#include "tools/writers/bmp_writer.h"
#include "tools/writers/menu_paint.h"
#include "tools/writers/picture_source.h"

namespace writers {

namespace {

constexpr int kWidth = 640;
constexpr int kLabelHeight = 12;

// Words for the frames that show one word; rows of choices are drawn by
// ChoiceRows below.
std::string FrameLabel(const PlacedItem& item, int frame) {
  static const char* const kSkies[3] = {"day", "night", "dawn/dusk"};
  static const char* const kClouds[5] = {"clear", "1K ft", "3K ft", "6K ft", "10K ft"};
  const std::string name = item.Name;
  if (name == "vis_pics") return std::string(kSkies[frame / 5]) + ", " + kClouds[frame % 5];
  if (name == "confirm") return "fly";
  if (item.bHoverEnabled) return name;
  if (name.find("knob") != std::string::npos) return std::to_string(frame + 1);
  if (name == "form_pics") return "you fly as #" + std::to_string(frame + 1);
  return name + " " + std::to_string(frame);
}

bool IsToggle(const PlacedItem& item) { return std::string(item.Name).find("tog") != std::string::npos; }

bool IsUnaskedLimitToggle(const PlacedItem& item) {
  for (int32_t spot : kUnaskedLimitSpots) {
    if (std::string(CustomCombatSpots()[size_t(spot)].Item) == item.Name) return true;
  }
  return false;
}

// Every frame of the item shows the page under it: it draws nothing.
void PaintPageUnder(Bmp8Image& image, const PlacedItem& item, const LayoutRect& cell) {
  for (int y = 0; y < cell.bottom - cell.top; ++y) {
    for (int x = 0; x < cell.right - cell.left; ++x) {
      image.At(cell.left + x, cell.top + y) = image.At(item.At.x + x, item.At.y + y);
    }
  }
}

// An item drawn as a row of choices, one under each of its spots: the
// words of each choice and, for each frame, the choice it shows lit (none
// for -1).
struct ChoiceRow {
  const char* item;
  int firstSpot;
  std::vector<const char*> words;  // empty: lamps without words
  std::vector<int> litChoice;      // by frame
};

const std::vector<ChoiceRow>& ChoiceRows() {
  static const std::vector<ChoiceRow> rows = {
      {"enemy_ac_type", 0, {"<", ">", "list"}, {-1, 0, 1, 2}},
      {"allied_ac_type", 3, {"<", ">", "list"}, {-1, 0, 1, 2}},
      {"visibility", 6, {"1K ft", "3K ft", "6K ft", "10K ft", "clear"}, {-1, 0, 1, 2, 3, 4}},
      {"time_of_day", 12, {"night", "dawn", "day", "dusk"}, {2, 3, 0, 1}},
      {"start_alt_button", 34, {"10K ft", "20K ft", "30K ft", "40K ft"}, {0, 1, 2, 3}},
      {"start_alt_lite", 34, {}, {0, 1, 2, 3}},
      {"allies_ac_buttons", 38, {"1st", "2nd", "3rd", "4th"}, {-1, 0, 1, 2, 3}},
      {"allies_ac_lites", 38, {}, {0, 1, 2, 3}},
      {"enemy_ac_buttons", 42, {"1st", "2nd", "3rd", "4th"}, {-1, 0, 1, 2, 3}},
      {"enemy_ac_lites", 42, {}, {0, 1, 2, 3}},
      {"form_buttons", 54, {"#2", "#1", "#3", "#4"}, {-1, 0, 1, 2, 3}},
  };
  return rows;
}

const ChoiceRow* FindChoiceRow(const PlacedItem& item) {
  for (const ChoiceRow& row : ChoiceRows()) {
    if (std::string(row.item) == item.Name) return &row;
  }
  return nullptr;
}

LayoutRect SpotBox(const PolygonSpot& spot) {
  return {spot.Points[0].x, spot.Points[0].y, spot.Points[2].x + 1, spot.Points[2].y + 1};
}

// A frame of a row: each choice where its spot crosses the item, its words
// inside (or a lamp), the frame's choice lit.
void PaintChoiceFrame(Bmp8Image& image, const LayoutRect& cell, const PlacedItem& item, const ChoiceRow& row,
                      int frame) {
  FillRect(image, cell, kMenuOutline);
  const int count = row.words.empty() ? 4 : int(row.words.size());
  for (int k = 0; k < count; ++k) {
    const LayoutRect spot = SpotBox(CustomCombatSpots()[size_t(row.firstSpot + k)]);
    const LayoutRect inItem{std::max(spot.left, item.At.x) - item.At.x + cell.left,
                            std::max(spot.top, item.At.y) - item.At.y + cell.top,
                            std::min(spot.right, item.At.x + item.Width) - item.At.x + cell.left,
                            std::min(spot.bottom, item.At.y + item.Height) - item.At.y + cell.top};
    const LayoutRect choice{inItem.left + 1, inItem.top + 1, inItem.right - 1, inItem.bottom - 1};
    const bool lit = row.litChoice[size_t(frame)] == k;
    if (row.words.empty()) {
      FillRect(image, choice, lit ? kMenuButtonLit : kMenuButton);
      OutlineRect(image, choice, kMenuWhite);
    } else {
      PaintFrameCell(image, choice, row.words[size_t(k)], lit);
    }
  }
}

// Words on the page itself: what each group of controls sets, and the
// spots that lie beside an item.
struct PageWords {
  LayoutRect area;  // left, top, right; bottom unused
  const char* words;
};

constexpr PageWords kPageWords[] = {
    {{10, 28, 180, 0}, "your side"},
    {{480, 28, 640, 0}, "enemy side"},
    {{205, 242, 340, 0}, "your plane unlimited:"},
    {{205, 326, 340, 0}, "allies unlimited:"},
    {{205, 406, 340, 0}, "enemies unlimited:"},
    {{216, 290, 251, 0}, "fuel"},
    {{255, 290, 290, 0}, "ammo"},
    {{297, 290, 334, 0}, "damage"},
    {{227, 372, 253, 0}, "fuel"},
    {{257, 372, 292, 0}, "ammo"},
    {{299, 372, 336, 0}, "damage"},
    {{227, 452, 251, 0}, "fuel"},
    {{257, 452, 292, 0}, "ammo"},
    {{299, 452, 336, 0}, "damage"},
    {{342, 326, 400, 0}, "ally skill"},
    {{338, 406, 404, 0}, "enemy skill"},
    {{336, 364, 351, 0}, "1"},
    {{343, 341, 364, 0}, "2"},
    {{368, 341, 384, 0}, "3"},
    {{382, 364, 397, 0}, "4"},
    {{336, 444, 351, 0}, "1"},
    {{344, 421, 364, 0}, "2"},
    {{369, 421, 390, 0}, "3"},
    {{382, 444, 401, 0}, "4"},
    {{436, 334, 540, 0}, "visibility"},
    {{440, 404, 608, 0}, "start altitude"},
    {{340, 302, 420, 0}, "drop tanks"},
    {{359, 285, 387, 0}, "tanks"},
};

// Spots that set nothing: a dash in each, where no item covers it (the
// drop-tank toggle covers the left of spot 20).
constexpr int kIdleSpots[] = {17, 18, 19, 21, 26, 27, 32, 33};
constexpr LayoutRect kIdleSpotBesideToggle = {375, 248, 381, 260};

// The page: the title, a box where each spot lies and the words above.
void PaintPage(Bmp8Image& image) {
  PaintGradient(image);
  WriteCentred(image, 180, 460, kPromptBand.bottom + 1, 20, "Custom Combat", kMenuTitle);
  for (const PolygonSpot& spot : CustomCombatSpots()) {
    if (spot.NumPoints != 4) continue;
    const LayoutRect area = SpotBox(spot);
    if (area.right - area.left < 6 || area.bottom - area.top < 6) continue;
    OutlineRect(image, area, kMenuDivider);
  }
  const PolygonSpot& tanks = CustomCombatSpots()[58];
  for (int y = tanks.Points[0].y; y <= tanks.Points[2].y; ++y) {
    FillRect(image, {tanks.Points[0].x, y, tanks.Points[0].x + (y - tanks.Points[0].y) + 1, y + 1}, kMenuDivider);
  }
  for (const PageWords& words : kPageWords) {
    WriteLabel(image, words.area.left, words.area.right, words.area.top, kLabelHeight, words.words);
  }
  for (int spot : kIdleSpots) {
    const LayoutRect area = SpotBox(CustomCombatSpots()[size_t(spot)]);
    WriteLabel(image, area.left, area.right, area.top + 1, 9, "-");
  }
  WriteLabel(image, kIdleSpotBesideToggle.left, kIdleSpotBesideToggle.right, kIdleSpotBesideToggle.top + 1, 9, "-");
}

void PaintFrames(Bmp8Image& image) {
  const auto items = CustomCombatItems();
  for (int i = 0; i < int(items.size()); ++i) {
    const PlacedItem& item = items[size_t(i)];
    if (item.bFromSurfaces) continue;
    const ChoiceRow* row = FindChoiceRow(item);
    for (int frame = 0; frame < item.NumFrames; ++frame) {
      const LayoutRect cell = CustomCombatFrame(i, frame).Rect;
      if (row) {
        PaintChoiceFrame(image, cell, item, *row, frame);
        continue;
      }
      if (IsUnaskedLimitToggle(item)) {
        PaintPageUnder(image, item, cell);
        continue;
      }
      if (IsToggle(item)) {  // lit when on; the words beside it say what it switches
        PaintFrameCell(image, cell, "", frame > 0);
        continue;
      }
      if (item.Width * item.Height == 1) {
        FillRect(image, cell, kMenuLabelRim);  // a one-pixel knob: no room to show it, so it keeps out of the words
        continue;
      }
      const bool lit = std::string(item.Name) == "confirm" ? frame > 0 : frame > 0 || item.NumFrames > 2;
      PaintFrameCell(image, cell, FrameLabel(item, frame).c_str(), lit);
    }
  }
}

Bmp8Image MakePlanePictures() {
  // The lobby pages show a second empty place after the page's own.
  const int pictures = kPlanePictureFrames + 1;
  const int rows = (pictures + kPlanePicturesPerRow - 1) / kPlanePicturesPerRow;
  Bmp8Image image = BlankMenuPicture(kWidth, rows * kPlanePictureHeight, kMenuBlack);
  for (int frame = 0; frame < pictures; ++frame) {
    const char* label = frame < kNumAircraftChoices ? ChoiceName(frame) : "empty slot";
    PaintFrameCell(image, PlanePictureRect(frame), label, frame < kNumAircraftChoices);
  }
  return image;
}

Bmp8Image MakeListPage(const char* title, int rows, LayoutRect (*rowRect)(int32_t), const char* (*rowName)(int)) {
  Bmp8Image image = BlankMenuPicture(kWidth, kVisiblePageHeight, kMenuBlack);
  PaintGradient(image);
  WriteCentred(image, 0, kWidth, kPromptBand.bottom + 2, 26, title, kMenuTitle);
  for (int row = 0; row < rows; ++row) PaintFrameCell(image, rowRect(row), rowName(row), false);
  PaintFrameCell(image, kListExitRect, "exit", false);
  return image;
}

const char* PersonalRowName(int row) { return ChoiceName(kPersonalChoices[row]); }
const char* AllRowName(int row) { return ChoiceName(std::max(0, ChoiceOfAllListRow(row))); }

}  // namespace

std::vector<ArchiveSource> CustomCombatArtSources() {
  return {PictureSource(kCustomCombatArt,
                        [] {
                          Bmp8Image page = BlankMenuPicture(kWidth, kCustomCombatArtHeight, kMenuBlack);
                          PaintPage(page);
                          PaintFrames(page);
                          return page;
                        }),
          PictureSource(kCustomCombatPlanesArt, MakePlanePictures),
          PictureSource(kPersonalListArt,
                        [] {
                          return MakeListPage("Your aircraft", kNumPersonalChoices, PersonalListRowRect, PersonalRowName);
                        }),
          PictureSource(kAllListArt,
                        [] { return MakeListPage("All aircraft", kNumAircraftChoices, AllListRowRect, AllRowName); })};
}

}  // namespace writers
