#include "tools/writers/custom_combat_art.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "menus/custom_combat/aircraft_choices.h"
#include "menus/custom_combat/custom_combat_layout.h"
#include "tools/writers/bmp_writer.h"
#include "tools/writers/menu_paint.h"
#include "tools/writers/picture_source.h"

namespace writers {

namespace {

constexpr int kWidth = 640;
constexpr int kLabelHeight = 12;

// Words for the frames that say what they show; other frames carry the
// item's name and frame number.
std::string FrameLabel(const PlacedItem& item, int frame) {
  static const char* const kVisibility[6] = {"visibility", "1K", "3K", "6K", "10K", "clear"};
  static const char* const kTimes[4] = {"day", "dusk", "night", "dawn"};
  static const char* const kAltitudes[4] = {"10K", "20K", "30K", "40K"};
  static const char* const kSkies[3] = {"day", "night", "dawn/dusk"};
  static const char* const kClouds[5] = {"clear", "1K", "3K", "6K", "10K"};
  static const char* const kTypeButtons[4] = {"type", "<", ">", "list"};
  static const int kButtonPosition[5] = {0, 2, 1, 3, 4};
  const std::string name = item.Name;
  if (name == "visibility") return kVisibility[frame];
  if (name == "time_of_day") return kTimes[frame];
  if (name == "start_alt_lite" || name == "start_alt_button") return kAltitudes[frame];
  if (name == "vis_pics") return std::string(kSkies[frame / 5]) + " " + kClouds[frame % 5];
  if (name == "confirm") return "OK";
  if (item.bHoverEnabled) return name;
  if (name.find("tog") != std::string::npos) return frame ? "on" : "off";
  if (name.find("_type") != std::string::npos) return kTypeButtons[frame];
  if (name.find("knob") != std::string::npos || name.find("lites") != std::string::npos) {
    return std::to_string(frame + 1);
  }
  if (name.find("ac_buttons") != std::string::npos) return "slot " + std::to_string(frame);
  if (name == "form_pics") return "flying number " + std::to_string(frame + 1);
  if (name == "form_buttons") return "position " + std::to_string(kButtonPosition[frame]);
  return name + " " + std::to_string(frame);
}

// The page: the title and a labelled box where each group of spots lies.
void PaintPage(Bmp8Image& image) {
  PaintGradient(image);
  WriteCentred(image, 180, 460, kPromptBand.bottom + 1, 20, "Custom Combat", kMenuTitle);
  for (const PolygonSpot& spot : CustomCombatSpots()) {
    if (spot.NumPoints != 4) continue;
    const LayoutRect area{spot.Points[0].x, spot.Points[0].y, spot.Points[2].x + 1, spot.Points[2].y + 1};
    if (area.right - area.left < 6 || area.bottom - area.top < 6) continue;
    OutlineRect(image, area, kMenuDivider);
  }
  const PolygonSpot& tanks = CustomCombatSpots()[58];
  for (int y = tanks.Points[0].y; y <= tanks.Points[2].y; ++y) {
    FillRect(image, {tanks.Points[0].x, y, tanks.Points[0].x + (y - tanks.Points[0].y) + 1, y + 1}, kMenuDivider);
  }
  WriteLabel(image, 357, 407, 300, kLabelHeight, "drop tanks");
}

void PaintFrames(Bmp8Image& image) {
  const auto items = CustomCombatItems();
  for (int i = 0; i < int(items.size()); ++i) {
    const PlacedItem& item = items[size_t(i)];
    if (item.bFromSurfaces) continue;
    for (int frame = 0; frame < item.NumFrames; ++frame) {
      const bool lit = std::string(item.Name) == "confirm" ? frame > 0 : frame > 0 || item.NumFrames > 2;
      PaintFrameCell(image, CustomCombatFrame(i, frame).Rect, FrameLabel(item, frame).c_str(), lit);
    }
  }
}

Bmp8Image MakePlanePictures() {
  // The lobby pages show a second empty place after the page's own.
  const int pictures = kPlanePictureFrames + 1;
  const int rows = (pictures + kPlanePicturesPerRow - 1) / kPlanePicturesPerRow;
  Bmp8Image image = BlankMenuPicture(kWidth, rows * kPlanePictureHeight, kMenuBlack);
  for (int frame = 0; frame < pictures; ++frame) {
    const char* label = frame < kNumAircraftChoices ? kAircraftChoices[frame].Name : "empty slot";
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

const char* PersonalRowName(int row) { return kAircraftChoices[kPersonalChoices[row]].Name; }
const char* AllRowName(int row) { return kAircraftChoices[std::max(0, ChoiceOfAllListRow(row))].Name; }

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
