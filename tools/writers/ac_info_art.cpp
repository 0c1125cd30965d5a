/*
 * Builds the pictures of the aircraft information page as a list of archive sources, each wrapping
 * a function that paints one image. The page picture gets its background, labels and spot outlines
 * first, then the item frames. Each further surface gets a text panel and a picture panel.
 * Positions come from the layout's spots, items, frames and rectangles, so the art follows the
 * layout. Aircraft codes index the fact table directly, and surface numbers run one ahead of them.
 */
#include "tools/writers/ac_info_art.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>

#include "menus/ac_info/ac_info_layout.h"
#include "tools/writers/bmp_writer.h"
#include "tools/writers/menu_paint.h"
#include "tools/writers/picture_source.h"

namespace writers {

namespace {

constexpr int kWidth = 640;
constexpr int kLabelHeight = 12;
// A knob's words stand round its rim, each this small.
constexpr int kKnobWordHeight = 9;
// Half of a word's 18-pixel box; the knob's horizontal radius is shortened by it so that words at
// the sides stay inside the cell.
constexpr int kKnobWordHalfWidth = 9;

// The knob positions' words, in spot order.
constexpr const char* kPitchLabels[5] = {"90", "45", "0", "-45", "-90"};
constexpr const char* kDistanceLabels[5] = {"0", "-10", "-20", "-30", "-40"};
constexpr const char* kHeadingLabels[8] = {"0", "45", "90", "135", "180", "225", "270", "315"};

void PaintPage(Bmp8Image& image) {
  PaintGradient(image);
  // Between the picture and the text on the right: the prompts print over
  // the top.
  WriteCentred(image, 228, 640, 258, 28, "Aircraft information", kMenuTitle);
  // The two outlines are grown by 2 and by 1 pixel from the window's rectangle, so the white frame
  // stands around the window and the see-through fill keeps its full size.
  const LayoutRect w = kACInfoWindow;
  OutlineRect(image, {w.left - 2, w.top - 2, w.right + 2, w.bottom + 2}, kMenuWhite);
  OutlineRect(image, {w.left - 1, w.top - 1, w.right + 1, w.bottom + 1}, kMenuWhite);
  FillRect(image, w, kMenuSeeThrough);
  const auto spots = ACInfoSpots();
  WriteLabel(image, 10, 76, 256, kLabelHeight, "pitch");
  WriteLabel(image, 90, 160, 256, kLabelHeight, "heading");
  WriteLabel(image, 174, 240, 256, kLabelHeight, "distance");
  // The dials act only while the model stands still: "auto" turns it,
  // "reset" stops it.
  WriteLabel(image, 8, 226, 301, 10, "reset stops the turning model;");
  WriteLabel(image, 8, 226, 314, 10, "then pitch, heading and distance act");
  // Spots 0 to 17 are the knob positions (5 pitch, 5 distance, 8 heading), which PaintKnobFrame
  // marks with words. The rest are outlined here as rectangles, with points 0 and 2 as opposite
  // corners; the added 1 takes in the last column and row.
  for (size_t i = 18; i < spots.size(); ++i) {
    const PolygonSpot& spot = spots[i];
    OutlineRect(image, {spot.Points[0].x, spot.Points[0].y, spot.Points[2].x + 1, spot.Points[2].y + 1}, kMenuDivider);
  }
}

// A knob's frame: every position's word in the direction its spot points,
// inside the knob's picture, the frame's own lit.
void PaintKnobFrame(Bmp8Image& image, const LayoutRect& cell, const PlacedItem& item, int firstSpot,
                    const char* const* labels, int frame) {
  FillRect(image, cell, kMenuButton);
  OutlineRect(image, cell, kMenuWhite);
  const auto spots = ACInfoSpots();
  const int centreX = (cell.left + cell.right) / 2;
  const int centreY = (cell.top + cell.bottom) / 2;
  // NumFrames is also the number of words, so the label array needs at least that many entries and
  // the spots must reach firstSpot + NumFrames - 1.
  for (int k = 0; k < item.NumFrames; ++k) {
    const PolygonSpot& spot = spots[size_t(firstSpot + k)];
    // The direction runs from the spot's point 0 to the middle of the side between points 1 and 2.
    const double dx = (spot.Points[1].x + spot.Points[2].x) / 2.0 - spot.Points[0].x;
    const double dy = (spot.Points[1].y + spot.Points[2].y) / 2.0 - spot.Points[0].y;
    // The floor of 1 keeps the divisions below from dividing by zero if those points coincide.
    const double length = std::max(1.0, std::hypot(dx, dy));
    // In a cell 64 pixels wide the radius is 32 - 9 - 2 = 21, so a word's box reaches 30 from the
    // centre and stays clear of the outline. Width and height have their own radius, so a cell
    // that isn't square gets an ellipse.
    const double radiusX = (cell.right - cell.left) / 2.0 - kKnobWordHalfWidth - 2;
    const double radiusY = (cell.bottom - cell.top) / 2.0 - kKnobWordHeight + 1;
    const int x = centreX + int(std::lround(radiusX * dx / length));
    const int y = centreY + int(std::lround(radiusY * dy / length));
    // For y = 100 the box runs from 95 to 106, 11 rows, and the 9-row word starts at 96, leaving a
    // row free above and below.
    const LayoutRect mark{x - kKnobWordHalfWidth, y - kKnobWordHeight / 2 - 1, x + kKnobWordHalfWidth,
                          y + kKnobWordHeight / 2 + 2};
    // The highlight goes down before the word, which it would otherwise cover.
    if (k == frame) FillRect(image, mark, kMenuButtonLit);
    WriteLabel(image, mark.left, mark.right, mark.top + 1, kKnobWordHeight, labels[k]);
  }
}

// Paints only the three knobs, passing each its first spot (0, 5 or 10) and its words. For another
// item it paints nothing and returns false, which sends the caller on to the plain button cell.
bool PaintKnob(Bmp8Image& image, const LayoutRect& cell, const PlacedItem& item, int frame) {
  const std::string name = item.Name;
  if (name == "pitch knob") PaintKnobFrame(image, cell, item, 0, kPitchLabels, frame);
  else if (name == "distance knob") PaintKnobFrame(image, cell, item, 5, kDistanceLabels, frame);
  else if (name == "heading knob") PaintKnobFrame(image, cell, item, 10, kHeadingLabels, frame);
  else return false;
  return true;
}

std::string FrameLabel(const PlacedItem& item, int frame) {
  const std::string name = item.Name;
  if (name == "reset button") return "reset";
  if (name == "auto button") return "auto";
  if (name == "confirm") return "OK";
  if (name == "ac prev") return "<";
  if (name == "ac next") return ">";
  if (name == "ac list") return "list";
  return name;
}

void PaintFrames(Bmp8Image& image) {
  const auto items = ACInfoItems();
  for (int i = 0; i < int(items.size()); ++i) {
    const PlacedItem& item = items[size_t(i)];
    for (int frame = 0; frame < item.NumFrames; ++frame) {
      const PlacedFrame placed = ACInfoFrame(i, frame);
      // Frames placed on another surface must be ruled out first, because PaintKnob paints as part
      // of this test.
      if (placed.Surface != 0 || PaintKnob(image, placed.Rect, item, frame)) continue;
      PaintFrameCell(image, placed.Rect, FrameLabel(item, frame).c_str(), frame > 0);
    }
  }
}

// What the text panel tells of each aircraft, in the page's code order; the
// top speed is the level speed its flight model reaches at 10,000 ft. The
// crew is the real aircraft's, which the player reads about; the parachutes
// a destroyed one lets go are the type table's CrewCount column
// (core/aircraft_type_table.h), a count of the game's own that differs for
// seven types (B-26, B-29, C-54, C-119, PBM-5, T-6, F7F). Two facts, kept
// apart on purpose.
struct AircraftFacts {
  const char* realCrew;
  const char* engines;
  const char* guns;
  int topSpeedMph;
};

constexpr AircraftFacts kFacts[] = {
    {"1", "1 piston (V-1650)", "6 x .50 in machine guns", 477},
    {"1", "1 jet (J33)", "6 x .50 in machine guns", 570},
    {"1", "1 piston (R-3350)", "4 x 20 mm cannon", 317},
    {"1", "1 piston (R-2800)", "6 x .50 in machine guns", 413},
    {"1", "1 jet (J47)", "6 x .50 in machine guns", 573},
    {"1", "1 jet (VK-1)", "1 x 37 mm, 2 x 23 mm cannon", 581},
    {"1", "1 jet (J42)", "4 x 20 mm cannon", 578},
    {"1", "1 piston (VK-107)", "1 x 20 mm cannon, 2 x 12.7 mm", 373},
    {"3", "2 piston (R-2800)", "14 x .50 in, nose and turrets", 284},
    {"2", "2 piston (V-1710)", "6 x .50 in machine guns", 476},
    {"2", "1 jet (J33)", "4 x .50 in machine guns", 578},
    {"1", "1 jet (J35)", "6 x .50 in machine guns", 577},
    {"2", "2 jets (J34)", "4 x 20 mm cannon", 500},
    {"1", "2 jets (J34)", "4 x 20 mm cannon", 568},
    {"1", "2 piston (R-2800)", "4 x 20 mm, 4 x .50 in", 434},
    {"11", "4 piston (R-3350)", "12 x .50 in in turrets", 378},
    {"4", "4 piston (R-2000)", "none: a transport", 284},
    {"5", "2 piston (R-4360)", "none: a transport", 284},
    {"2", "1 piston (AM-42)", "2 x 23 mm, 2 x 7.62 mm, rear 12.7 mm", 344},
    {"1", "1 piston (ASh-82)", "2 x 20 mm cannon", 401},
    {"2", "1 piston (M-11)", "1 x 7.62 mm in the rear seat", 100},
    {"4", "4 jets (J47)", "2 x .50 in in the tail", 575},
    {"9", "2 piston (R-2800)", "8 x .50 in machine guns", 192},
    {"4", "2 piston (ASh-82)", "2 x 20 mm, 3 x 12.7 mm", 284},
    {"2", "1 piston (R-1340)", "none: a trainer", 240},
};
// This checks the number of rows, not their order: two swapped rows would still build and give
// each aircraft the other's facts.
static_assert(std::size(kFacts) == size_t(kACInfoCodes), "the text panel tells of each aircraft the page shows");

// With null facts the panel shows the name alone, without the four lines.
Bmp8Image MakeAircraftSurface(const char* name, const AircraftFacts* facts) {
  Bmp8Image image = BlankMenuPicture(kACInfoSurfaceWidth, kACInfoSurfaceHeight, kMenuBlack);
  const LayoutRect text = kACInfoTextRect;
  FillRect(image, {text.left, text.top, text.right + 1, text.bottom + 1}, kMenuPaper);
  WriteCentred(image, text.left, text.right, 12, 26, name, kMenuOutline);
  if (facts) {
    const std::string lines[4] = {std::string("Crew: ") + facts->realCrew, std::string("Engines: ") + facts->engines,
                                  std::string("Guns: ") + facts->guns,
                                  "Top speed: " + std::to_string(facts->topSpeedMph) + " mph at 10,000 ft"};
    // The lines start at 52, 74, 96 and 118; the last, 15 high, ends above the panel's bottom row.
    for (int k = 0; k < 4; ++k) WriteLeft(image, text.left + 16, text.right, 52 + 22 * k, 15, lines[k].c_str(), kMenuOutline);
  }
  const LayoutRect picture = kACInfoPictureRect;
  FillRect(image, {picture.left, picture.top, picture.right + 1, picture.bottom + 1}, kMenuButton);
  OutlineRect(image, {picture.left, picture.top, picture.right + 1, picture.bottom + 1}, kMenuWhite);
  WriteCentred(image, picture.left, picture.right, (picture.top + picture.bottom) / 2 - 24, 48, name, kMenuWhite);
  return image;
}

}  // namespace

// The code must lie between 0 and kACInfoCodes - 1, since it indexes the table unchecked.
int ACInfoTopSpeedMph(int32_t code) { return kFacts[code].topSpeedMph; }

std::vector<ArchiveSource> ACInfoArtSources() {
  std::vector<ArchiveSource> sources{PictureSource(kACInfoArt, [] {
    Bmp8Image page = BlankMenuPicture(kWidth, kACInfoArtHeight, kMenuBlack);
    PaintPage(page);
    PaintFrames(page);
    return page;
  })};
  for (int32_t surface = 1; surface <= kACInfoPictures; ++surface) {
    // Surface 1 shows code 0, and so on up to surface kACInfoCodes; a surface beyond that has no
    // table row and gets the "no aircraft" text.
    const bool aircraft = surface <= kACInfoCodes;
    const char* name = aircraft ? kACInfoAircraft[surface - 1].Name() : "no aircraft";
    const AircraftFacts* facts = aircraft ? &kFacts[surface - 1] : nullptr;
    // Name and facts are captured by value because both locals end with each pass. Only the
    // pointers are copied, so what they point to must outlive the source, as kFacts does.
    sources.push_back(
        PictureSource(ACInfoSurfaceName(surface), [name, facts] { return MakeAircraftSurface(name, facts); }));
  }
  return sources;
}

}  // namespace writers
