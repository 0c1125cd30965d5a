/*
 * Paints the debriefing page and the pictures that end a career or a mission, and encodes them as
 * archive entries. The debriefing picture takes its positions from the layout items, looked up by
 * name: fixed labels go beside the controls, and the frames of each control go into the grid cells
 * its item defines. The outcome pictures come from a table of titles and lines, one row per
 * variant.
 */
#include "tools/writers/flight_result_art.h"

#include <string>

#include "career/flight_result/debrief_layout.h"
#include "career/flight_result/mission_over_page.h"
#include "tools/writers/menu_art.h"
#include "tools/writers/menu_paint.h"

namespace writers {

namespace {

constexpr int kWidth = 640;
constexpr int kLabelHeight = 16;
constexpr int kSmallText = 12;

// An unknown name falls back to the first item instead of failing, so a name that differs from the
// layout's shows up as art painted in the wrong place.
const DebriefItem& Item(const char* name) {
  for (const DebriefItem& item : DebriefItems()) {
    if (std::string(item.Name) == name) return item;
  }
  return DebriefItems()[0];
}

LayoutRect Cell(const char* name, int frame) { return GridCell(Item(name).Frames, frame); }

// A strip of paper with its words in black.
void PaintPaper(Bmp8Image& image, const LayoutRect& area, const char* text, int height) {
  // The fill comes first, or it would cover the words. They are centred in height too: text 12
  // high on a strip 20 high starts (20 - 12) / 2 = 4 below its top.
  FillRect(image, area, kMenuPaper);
  WriteCentred(image, area.left + 2, area.right - 2, area.top + (area.bottom - area.top - height) / 2, height, text,
               kMenuBlack);
}

void PaintPageLabels(Bmp8Image& image) {
  WriteCentred(image, 0, kWidth, 30, 36, "Debriefing", kMenuTitle);
  for (int i = 0; i < kDebriefBoxes; ++i) {
    const DebriefItem& box = Item(("box" + std::to_string(i)).c_str());
    // The label is centred in a band 232 wide that starts 28 right of the box's left edge, clear
    // of the box itself.
    WriteCentred(image, box.x + 28, box.x + 260, box.y + 2, kLabelHeight, kDebriefBoxLabels[i], kMenuWhite);
  }
  for (int i = 0; i < kDebriefCounters; ++i) {
    const DebriefItem& counter = Item(("count" + std::to_string(i)).c_str());
    // Here the band, also 232 wide, lies to the left and ends 8 short of the counter.
    WriteCentred(image, counter.x - 240, counter.x - 8, counter.y + 2, kLabelHeight, kDebriefCounterLabels[i],
                 kMenuWhite);
  }
  for (int i = 0; i < kDebriefDialPositions; ++i) {
    const DebriefItem& light = Item(("dial_light" + std::to_string(i)).c_str());
    WriteCentred(image, light.x - 30, light.x + 50, light.y + 24, kSmallText, kDebriefDialLabels[i], kMenuWhite);
  }
}

void PaintFrames(Bmp8Image& image) {
  // Frames are painted through the first item of a numbered group, such as comment0, count0 or
  // box0, rather than once for each item.
  for (int f = 0; f < kDebriefCommentFrames; ++f) PaintPaper(image, Cell("comment0", f), kDebriefCommentTexts[f], kSmallText);
  for (int f = 0; f < kDebriefKnobTextFrames; ++f) PaintPaper(image, Cell("knob_text", f), kDebriefKnobTexts[f], kSmallText);
  for (int f = 0; f < 10; ++f) PaintPaper(image, Cell("count0", f), std::to_string(f).c_str(), kLabelHeight);
  for (int f = 0; f < 2; ++f) {
    const LayoutRect box = Cell("box0", f);
    FillRect(image, box, kMenuPaper);
    OutlineRect(image, box, kMenuBlack);
    // Frame 1 is the lit state: a square inset by 5 on each side, painted last so that it lies
    // over the paper.
    if (f == 1) FillRect(image, {box.left + 5, box.top + 5, box.right - 5, box.bottom - 5}, kMenuButtonLit);
    PaintControl(image, Cell("dial_light0", f), "", f, false);
    PaintControl(image, Cell("main", f), "main", f, false);
    PaintControl(image, Cell("setup", f), "setup", f, false);
  }
  // The caption alone tells the three knob frames apart, reading 1 to 3; the state passed is 1 for
  // each.
  for (int f = 0; f < 3; ++f) PaintControl(image, Cell("dial_knob", f), std::to_string(f + 1).c_str(), 1, false);
  for (int f = 0; f < 7; ++f) PaintControl(image, Cell("confirm", f), "go", f, true);
}

struct OutcomePicture {
  const char* title;
  const char* line;
};
// Rows are matched to kMissionOverArt by index, so both must keep the same order. A variant added
// without a row here would get null texts.
constexpr OutcomePicture kOutcomePictures[kMissionOverVariants] = {
    {"Killed in Action", "US Air Force"},      {"Killed in Action", "Soviet Air Force"},
    {"Prisoner of War", "US Air Force"},       {"Prisoner of War", "Soviet Air Force"},
    {"Rescued", "Soviet Air Force"},           {"Rescued behind the lines", "US Air Force"},
    {"Rescued from the sea", "US Air Force"},  {"End of Tour", "US Air Force"},
    {"End of Tour", "Soviet Air Force"},
};

}  // namespace

Bmp8Image MakeDebriefArt() {
  Bmp8Image image = BlankMenuPicture(kWidth, kDebriefArtHeight, kMenuBlack);
  // Later paint covers earlier paint, so the background goes down before the labels and frames.
  PaintGradient(image);
  PaintPageLabels(image);
  PaintFrames(image);
  return image;
}

// The variant indexes the table unchecked and must lie from 0 to kMissionOverVariants - 1.
Bmp8Image MakeMissionOverPicture(int variant) {
  const OutcomePicture& picture = kOutcomePictures[variant];
  return MakeLabelledPicture(picture.title, picture.line);
}

std::vector<ArchiveEntry> FlightResultArtEntries() {
  std::vector<ArchiveEntry> entries;
  entries.push_back({kDebriefArt, EncodeBmp8(MakeDebriefArt())});
  for (int v = 0; v < kMissionOverVariants; ++v) {
    entries.push_back({kMissionOverArt[v], EncodeBmp8(MakeMissionOverPicture(v))});
  }
  return entries;
}

}  // namespace writers
