/*
 * Draws the cockpit panel pictures as 8-bit palette images, one for each cockpit family, view and
 * time of day. MakePanelArt sizes a picture, fills it with the key colour and hands it to the
 * drawer of the main panel, a side view or the right-side console. The drawers write palette
 * indices straight into that picture, so later steps cover earlier ones and their order matters.
 * Dials, indicators and side-view areas are placed by the layout tables, while the radio console
 * has its rectangles written here. The entry and source lists at the end pair each encoded picture
 * with its archive name.
 */
#include "tools/writers/panel_art.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <numbers>
#include <optional>
#include <set>
#include <span>
#include <utility>

#include "cockpit/instruments/dial_readings.h"
#include "core/aircraft_type_table.h"
#include "cockpit/panels/panel_layouts.h"
#include "cockpit/views/instrument_sets.h"
#include "cockpit/views/picture_devices.h"

namespace writers {
namespace {

// Palette layout of every panel picture.
enum Colour : uint8_t {
  // The other colours count up from the key's index, and kColourCount ends one past the last, so a
  // palette of that size covers each of them. A new colour goes before kColourCount and needs an
  // entry in Blank.
  kKey = kPanelKeyIndex,
  kPanel,
  kPanelDark,
  kPanelLight,
  kFace,
  kBezel,
  kTick,
  kMark,
  kLampOff,
  kLampGreen,
  kLampRed,
  kLampAmber,
  kCrack,
  kFlashYellow,
  kFlashOrange,
  kGlass,
  kPaper,
  kFrame,
  kColourCount
};

// The colours that change with the time of day; Blank gives the rest the same value in each tint.
// kTints fills the fields by position, so their order here and there must match.
struct Tint {
  BmpColor panel, panelDark, panelLight, face, bezel, tick, mark, frame, paper;
};

// Day, dusk and dawn, night.
const Tint kTints[3] = {
    {{58, 64, 58}, {30, 34, 30}, {96, 104, 96}, {16, 16, 16}, {120, 120, 112}, {236, 236, 228}, {230, 200, 40},
     {44, 48, 52}, {236, 230, 208}},
    {{74, 52, 40}, {40, 26, 20}, {112, 84, 66}, {22, 14, 10}, {120, 92, 72}, {214, 186, 150}, {220, 150, 60},
     {52, 36, 30}, {200, 170, 140}},
    {{26, 16, 16}, {12, 6, 6}, {44, 26, 24}, {8, 3, 3}, {60, 28, 26}, {232, 74, 62}, {200, 60, 40},
     {18, 10, 10}, {90, 40, 36}},
};

// Times 1 and 2 share a tint. Any value other than 1, 2 and 3 gets the day tint, so the result is
// a valid index into kTints whatever comes in.
int TintIndex(int timeOfDay) {
  if (timeOfDay == 1 || timeOfDay == 2) return 1;
  if (timeOfDay == 3) return 2;
  return 0;
}

Bmp8Image Blank(int width, int height, int timeOfDay) {
  const Tint& t = kTints[TintIndex(timeOfDay)];
  Bmp8Image picture;
  picture.width = width;
  picture.height = height;
  // Each pixel starts as key, so whatever the drawers leave alone, such as the windscreen above
  // the panel, stays in the key colour.
  picture.pixels.assign(size_t(width) * size_t(height), kKey);
  picture.palette.assign(kColourCount, BmpColor{});
  picture.palette[kKey] = {255, 0, 247};
  picture.palette[kPanel] = t.panel;
  picture.palette[kPanelDark] = t.panelDark;
  picture.palette[kPanelLight] = t.panelLight;
  picture.palette[kFace] = t.face;
  picture.palette[kBezel] = t.bezel;
  picture.palette[kTick] = t.tick;
  picture.palette[kMark] = t.mark;
  picture.palette[kLampOff] = {50, 50, 50};
  picture.palette[kLampGreen] = {40, 220, 60};
  picture.palette[kLampRed] = {230, 40, 30};
  picture.palette[kLampAmber] = {240, 170, 30};
  picture.palette[kCrack] = {4, 4, 4};
  picture.palette[kFlashYellow] = {255, 240, 120};
  picture.palette[kFlashOrange] = {255, 140, 30};
  picture.palette[kGlass] = {90, 110, 120};
  picture.palette[kPaper] = t.paper;
  picture.palette[kFrame] = t.frame;
  return picture;
}

// Pixels outside the picture are dropped, which lets FillEllipse draw shapes that hang over an
// edge.
void Put(Bmp8Image& picture, int x, int y, uint8_t colour) {
  if (x < 0 || y < 0 || x >= picture.width || y >= picture.height) return;
  picture.At(x, y) = colour;
}

// Right and bottom are exclusive: 0 to 640 fills columns 0 to 639. The rectangle is clipped to the
// picture first, so callers may let one reach past an edge.
void FillRect(Bmp8Image& picture, int left, int top, int right, int bottom, uint8_t colour) {
  left = std::max(left, 0);
  top = std::max(top, 0);
  right = std::min(right, picture.width);
  bottom = std::min(bottom, picture.height);
  for (int y = top; y < bottom; ++y) {
    std::fill_n(picture.pixels.begin() + ptrdiff_t(size_t(y) * size_t(picture.width) + size_t(left)),
                std::max(right - left, 0), colour);
  }
}

// The ellipse inscribed in the rectangle, shrunk by `inset` on every side.
void FillEllipse(Bmp8Image& picture, int left, int top, int right, int bottom, int inset, uint8_t colour) {
  const double cx = (left + right) / 2.0;
  const double cy = (top + bottom) / 2.0;
  const double rx = (right - left) / 2.0 - inset;
  const double ry = (bottom - top) / 2.0 - inset;
  // An inset that uses up a radius draws nothing, and this also keeps the divisions below away
  // from zero.
  if (rx <= 0 || ry <= 0) return;
  for (int y = top; y < bottom; ++y) {
    for (int x = left; x < right; ++x) {
      // A pixel counts when its centre lies inside. For a rectangle 0 to 10 with inset 2 the
      // radius is 3 about 5: near the middle row, column 2 (centre 2.5) is in and column 1 (centre
      // 1.5) is out.
      const double dx = (x + 0.5 - cx) / rx;
      const double dy = (y + 0.5 - cy) / ry;
      if (dx * dx + dy * dy <= 1.0) Put(picture, x, y, colour);
    }
  }
}

// A square of pixels as wide as the line stamped every half pixel along it;
// a step on the pixel of the step before adds nothing.
void Line(Bmp8Image& picture, double x0, double y0, double x1, double y1, double thickness, uint8_t colour) {
  const double length = std::hypot(x1 - x0, y1 - y0);
  // Two steps for each pixel of length leave no gaps. At least one step is kept so that a line of
  // no length still stamps its point and the division by steps holds.
  const int steps = std::max(1, int(length * 2));
  // The stamp is 2 * half + 1 pixels wide: thickness 1 gives 1 pixel, 2 gives 3, 6 gives 7 and 8
  // gives 9.
  const int half = int(thickness / 2);
  std::optional<std::pair<int, int>> stamped;
  for (int i = 0; i <= steps; ++i) {
    // Floor rather than a plain cast, which would round -0.5 to 0 and bunch points on the first
    // column or row.
    const int x = int(std::floor(x0 + (x1 - x0) * i / steps));
    const int y = int(std::floor(y0 + (y1 - y0) * i / steps));
    if (stamped == std::pair{x, y}) continue;
    stamped = {x, y};
    FillRect(picture, x - half, y - half, x + half + 1, y + half + 1, colour);
  }
}

// A 3x5 pixel font: digits, capitals and the hyphen, each row three bits.
struct Glyph {
  // Rows run from top to bottom, and in each row the bit of value 4 is the left column.
  char c;
  uint8_t rows[5];
};
constexpr Glyph kFont[] = {
    {'0', {7, 5, 5, 5, 7}}, {'1', {2, 6, 2, 2, 7}}, {'2', {7, 1, 7, 4, 7}}, {'3', {7, 1, 7, 1, 7}},
    {'4', {5, 5, 7, 1, 1}}, {'5', {7, 4, 7, 1, 7}}, {'6', {7, 4, 7, 5, 7}}, {'7', {7, 1, 1, 1, 1}},
    {'8', {7, 5, 7, 5, 7}}, {'9', {7, 5, 7, 1, 7}}, {'-', {0, 0, 7, 0, 0}}, {'A', {2, 5, 7, 5, 5}},
    {'B', {6, 5, 6, 5, 6}}, {'C', {7, 4, 4, 4, 7}}, {'D', {6, 5, 5, 5, 6}}, {'E', {7, 4, 6, 4, 7}},
    {'F', {7, 4, 6, 4, 4}}, {'G', {7, 4, 5, 5, 7}}, {'H', {5, 5, 7, 5, 5}}, {'I', {7, 2, 2, 2, 7}},
    {'J', {1, 1, 1, 5, 7}}, {'K', {5, 5, 6, 5, 5}}, {'L', {4, 4, 4, 4, 7}}, {'M', {5, 7, 7, 5, 5}},
    {'N', {6, 5, 5, 5, 5}}, {'O', {7, 5, 5, 5, 7}}, {'P', {7, 5, 7, 4, 4}}, {'R', {6, 5, 6, 5, 5}},
    {'S', {7, 4, 7, 1, 7}}, {'T', {7, 2, 2, 2, 2}}, {'U', {5, 5, 5, 5, 7}}, {'V', {5, 5, 5, 5, 2}},
    {'W', {5, 5, 7, 7, 5}}, {'X', {5, 5, 2, 5, 5}}, {'Y', {5, 5, 2, 2, 2}},
};

// Returns null for a character the font lacks, which includes Q, Z, the space and lower-case
// letters. The text drawers then leave a gap.
const Glyph* GlyphOf(char c) {
  for (const Glyph& glyph : kFont) {
    if (glyph.c == c) return &glyph;
  }
  return nullptr;
}

// Text with its top-left corner at (x, y), each font pixel scale x scale.
void Text(Bmp8Image& picture, int x, int y, const std::string& text, int scale, uint8_t colour) {
  for (char c : text) {
    // The cast to unsigned char is needed because toupper is undefined for negative values other
    // than EOF.
    if (const Glyph* glyph = GlyphOf(char(std::toupper(static_cast<unsigned char>(c))))) {
      for (int row = 0; row < 5; ++row) {
        for (int column = 0; column < 3; ++column) {
          // The mask runs 4, 2, 1 over the columns from left to right, so a row of 6 sets the left
          // and middle pixels.
          if (glyph->rows[row] & (4 >> column)) FillRect(picture, x + column * scale, y + row * scale,
                                                         x + (column + 1) * scale, y + (row + 1) * scale, colour);
        }
      }
    }
    // Three columns and one of space. A character without a glyph advances as well, so the letters
    // after it keep their places.
    x += 4 * scale;
  }
}

void CentredText(Bmp8Image& picture, double x, double y, const std::string& text, uint8_t colour) {
  // The gap after the last letter is not part of the width. The sum holds as long as
  // kPanelGlyphAdvance equals the advance of Text at scale 1; the 2.5 below is half of the five
  // rows.
  const int width = int(text.size()) * kPanelGlyphAdvance - 1;
  Text(picture, int(std::lround(x - width / 2.0)), int(std::lround(y - 2.5)), text, 1, colour);
}

// Areas of the side views that their devices take: intact and damaged
// pictures and the gun-flash frames, as the picture device rows give them.
enum class ArtArea { Intact, Damaged, Flash1, Flash2, Flash3 };

// Right and bottom are exclusive, and PanelArtSizeOf takes them as the least width and height the
// picture must have.
struct ExtraArea {
  ArtArea kind;
  int rect[4];  // left, top, right, bottom
};

std::vector<ExtraArea> AreasOf(CockpitFamily family, int view) {
  std::vector<ExtraArea> areas;
  // A damage row holds two rectangles, at values 4 to 7 and 8 to 11. A gun-flash row holds three,
  // the last at 12 to 15. Rows of other kinds add nothing, and the areas keep the order of the
  // rows, which is also the order DrawSideView paints them in.
  for (const PictureDeviceRow& row : PictureDeviceRowsOf(family, view)) {
    const int32_t* v = row.values;
    if (row.kind == PictureDeviceKind::Damage) {
      areas.push_back({ArtArea::Intact, {v[4], v[5], v[6], v[7]}});
      areas.push_back({ArtArea::Damaged, {v[8], v[9], v[10], v[11]}});
    } else if (row.kind == PictureDeviceKind::GunFlash) {
      const ArtArea frames[3] = {ArtArea::Flash1, ArtArea::Flash2, ArtArea::Flash3};
      for (int f = 0; f < 3; ++f) areas.push_back({frames[f], {v[4 + 4 * f], v[5 + 4 * f], v[6 + 4 * f], v[7 + 4 * f]}});
    }
  }
  return areas;
}

// Only the first 400 rows of these two pictures are the screen. The rows from 400 down store the
// state pictures, and the right side needs more of them: its lowest rectangles end at row 677.
constexpr int kMainArtHeight = 560;
constexpr int kRightSideArtHeight = 680;
constexpr int kScreenWidth = 640;
constexpr int kScreenHeight = 400;

// ---- Dial faces -------------------------------------------------------------

enum class Turn { Oval, Scaled };

// Where a needle of length r (dial units) points at that angle, as the dial
// turns it: with the oval correction, or scaled by 0.82 all round.
void NeedlePoint(const DialRow& row, Turn turn, double degrees, double r, double& x, double& y) {
  // Zero degrees points up and angles grow clockwise, hence the sine for x and the minus before
  // the cosine. The added 0.5 is the centre of the pivot's pixel.
  const double a = degrees * std::numbers::pi / 180;
  const double s = std::sin(a);
  const double c = std::cos(a);
  // With Oval a length of 35 reaches 35 pixels at 90 degrees but 28.7 straight up (35 * 0.82),
  // which follows the flattened face. Scaled gives 28.7 in every direction.
  const double k = turn == Turn::Oval ? 0.18 * std::fabs(s) + 0.82 : 0.82;
  x = row.pivot[0] + 0.5 + k * r * s;
  y = row.pivot[1] + 0.5 - k * r * c;
}

// Major marks are counted from the start value and not from zero. The minor step must be above
// zero, or DrawScale would not come to an end.
struct ScaleMarks {
  double from, to, minorStep, majorStep;
  double labelDivisor;  // 0: no labels
};

// Draws the marks of one scale. The caller's angleOf turns a value into degrees and NeedlePoint
// turns degrees into pixels. Ticks run from inside the needle's tip to one unit beyond it, and
// labels sit 13 units inside the tip.
template <class AngleOf>
void DrawScale(Bmp8Image& picture, const DialRow& row, Turn turn, double tip, const ScaleMarks& marks,
               AngleOf angleOf) {
  // The small allowance lets the last mark through when repeated adding overshoots it slightly, as
  // steps of 0.2 up to 9.8 can.
  for (double v = marks.from; v <= marks.to + 1e-6; v += marks.minorStep) {
    // Adding 1e-6 before the remainder catches sums that fall just short. A v of 0.9999999999 with
    // a major step of 1 would leave nearly 1 and count as minor; with the addition about 1e-6 is
    // left and it is major.
    const bool major = std::fmod(std::fabs(v - marks.from) + 1e-6, marks.majorStep) < 1e-3;
    const double degrees = angleOf(v);
    double x0, y0, x1, y1;
    NeedlePoint(row, turn, degrees, tip - (major ? 7 : 4), x0, y0);
    NeedlePoint(row, turn, degrees, tip + 1, x1, y1);
    Line(picture, x0, y0, x1, y1, major ? 2 : 1, kTick);
    if (major && marks.labelDivisor > 0) {
      double lx, ly;
      NeedlePoint(row, turn, degrees, tip - 13, lx, ly);
      // Labels drop the sign: -6000 with divisor 1000 reads 6, the same as +6000.
      CentredText(picture, lx, ly, std::to_string(int(std::lround(std::fabs(v) / marks.labelDivisor))), kTick);
    }
  }
}

void DrawCompassCard(Bmp8Image& picture, const DialRow& row) {
  const char* cardinal[4] = {"N", "E", "S", "W"};
  // The bearing is used directly as the dial angle, so N is at the top and E at the right. There
  // are 36 ticks, every third of them long, and a letter at each quarter.
  for (int bearing = 0; bearing < 360; bearing += 10) {
    const bool major = bearing % 30 == 0;
    double x0, y0, x1, y1;
    NeedlePoint(row, Turn::Oval, bearing, major ? 37 : 38.5, x0, y0);
    NeedlePoint(row, Turn::Oval, bearing, 41, x1, y1);
    Line(picture, x0, y0, x1, y1, major ? 2 : 1, kTick);
    if (bearing % 90 == 0) {
      double lx, ly;
      NeedlePoint(row, Turn::Oval, bearing, 22, lx, ly);
      CentredText(picture, lx, ly, cardinal[bearing / 90], kTick);
    }
  }
}

void DrawHorizonFace(Bmp8Image& picture, const DialRow& row) {
  const int cx = row.pivot[0];
  const int cy = row.pivot[1];
  const double r = row.radius;
  // The right and bottom edges get one more than the left and top because they are exclusive,
  // which centres the ellipse on the middle of the pivot's pixel. The bezel shows as a ring of two
  // pixels around the face. Unlike the other dials, this one is sized by row.radius and not by
  // row.rect.
  FillEllipse(picture, int(cx - r - 3), int(cy - 0.82 * r - 3), int(cx + r + 4), int(cy + 0.82 * r + 4), 0, kBezel);
  FillEllipse(picture, int(cx - r - 1), int(cy - 0.82 * r - 1), int(cx + r + 2), int(cy + 0.82 * r + 2), 0, kFace);
  for (int bank : {-60, -30, -20, -10, 0, 10, 20, 30, 60}) {
    const double a = bank * std::numbers::pi / 180;
    const double x0 = cx + 0.5 + (r - 6) * std::sin(a);
    const double y0 = cy + 0.5 - 0.82 * (r - 6) * std::cos(a);
    const double x1 = cx + 0.5 + (r + 1) * std::sin(a);
    const double y1 = cy + 0.5 - 0.82 * (r + 1) * std::cos(a);
    // The marks at 0, 30 and 60 degrees on either side are the thick ones; 10 and 20 are thin.
    Line(picture, x0, y0, x1, y1, bank % 30 == 0 ? 2 : 1, kTick);
  }
  // Two short level marks, one at each side of the face, that start two pixels inside its radius.
  Line(picture, cx - r + 2, cy + 0.5, cx - r + 8, cy + 0.5, 1, kTick);
  Line(picture, cx + r - 8, cy + 0.5, cx + r - 2, cy + 0.5, 1, kTick);
}

// The glass tube the slip ball rides in, and the turn needle's marks.
void DrawTurnFace(Bmp8Image& picture, const DialRow& row) {
  const double cx = row.pivot[0] + 0.5;
  // The ball's arc has its centre 97 rows above the pivot and a radius of 90, so the tube is
  // lowest 7 rows above the pivot and curves up towards its ends.
  const double arcY = row.pivot[1] - 97 + 0.5;
  // The angles are radians: 0.36 reaches about 32 pixels to either side. A step of 0.005 moves
  // less than half a pixel, so the boxes of 11 by 13 overlap into one smooth tube.
  for (double b = -0.36; b <= 0.36; b += 0.005) {
    const double x = cx + 90 * std::sin(b);
    const double y = arcY + 90 * std::cos(b);
    FillRect(picture, int(x) - 5, int(y) - 6, int(x) + 6, int(y) + 7, kGlass);
  }
  // Two lines about 6 pixels left and right of the middle (90 * sin 0.07), between which a centred
  // ball lies.
  for (double b : {-0.07, 0.07}) {
    const double x = cx + 90 * std::sin(b);
    const double y = arcY + 90 * std::cos(b);
    Line(picture, x, y - 6, x, y + 6, 1, kTick);
  }
  for (double degrees : {-30.0, -15.0, 0.0, 15.0, 30.0}) {
    double x0, y0, x1, y1;
    // At the 0.82 scale these marks lie about 48 to 54 pixels from the pivot.
    NeedlePoint(row, Turn::Scaled, degrees, 58, x0, y0);
    NeedlePoint(row, Turn::Scaled, degrees, 66, x1, y1);
    Line(picture, x0, y0, x1, y1, 2, kTick);
  }
}

void DrawDialFace(Bmp8Image& picture, const DialRow& row) {
  const int* r = row.rect;
  // The horizon draws its own bezel and face from its radius, so it leaves before the ellipses of
  // the other dials are drawn.
  if (row.kind == DialKind::Horizon) {
    DrawHorizonFace(picture, row);
    return;
  }
  FillEllipse(picture, r[0], r[1], r[2], r[3], 0, kBezel);
  // The inset of 2 leaves a bezel ring two pixels wide. The scales go on top of the face, so they
  // must come after it.
  FillEllipse(picture, r[0], r[1], r[2], r[3], 2, kFace);
  switch (row.kind) {
    case DialKind::Airspeed: {
      const float full = AirspeedFullScale(row.variant);
      // Full scales above 500 get a major mark at each 100 and a minor at each 20; smaller ones
      // use 50 and 10. Labels are in tens, so 300 reads 30.
      const double major = full > 500 ? 100 : 50;
      DrawScale(picture, row, Turn::Oval, 35, {0, full, major / 5, major, 10},
                [&](double v) { return AirspeedAngle(float(v), full); });
      break;
    }
    case DialKind::RPM:
      // The row's width and length factors stretch the scale together with the dial. The marks run
      // in steps of 250, with labels 0 to 4 for the thousands.
      DrawScale(picture, row, Turn::Oval, 35 * row.width * row.length, {0, 4000, 250, 1000, 1000},
                [](double v) { return RpmAngle(float(v)); });
      break;
    case DialKind::Altimeter:
      // One turn is ten units of 36 degrees. The scale stops at 9.8 because 10 would fall at 360
      // degrees, on top of the 0.
      DrawScale(picture, row, Turn::Oval, 35, {0, 9.8, 0.2, 1, 1}, [](double v) { return v * 36; });
      break;
    case DialKind::AutoDirFinder: DrawCompassCard(picture, row); break;
    case DialKind::VVI:
      DrawScale(picture, row, Turn::Oval, 35, {-6000, 6000, 500, 1000, 1000},
                [](double v) { return VviAngle(float(v)); });
      break;
    case DialKind::Gmeter:
      // At 21 degrees for each unit the scale runs from -84 to 231 degrees. Majors are counted
      // from -4, so the even values carry the labels.
      DrawScale(picture, row, Turn::Oval, 35, {-4, 11, 1, 2, 1}, [](double v) { return 21 * v; });
      break;
    case DialKind::Fuel: {
      const float full = FuelFullScale(row.variant);
      // The tank is marked in twelfths and labelled in sixths: whatever the full scale, the labels
      // read 0 to 6.
      DrawScale(picture, row, Turn::Scaled, 30, {0, full, full / 12, full / 6, full / 6},
                [&](double v) { return FuelAngle(float(v), row.variant); });
      break;
    }
    case DialKind::HydPres:
      DrawScale(picture, row, Turn::Scaled, 30, {0, 4000, 500, 1000, 1000},
                [](double v) { return HydPressureAngle(float(v)); });
      break;
    case DialKind::FuelPres:
      // Counted from the start value 5, the major marks fall on 5, 15, 25 and 35. The divisor 0
      // leaves out the labels, as it does for oil pressure and temperature.
      DrawScale(picture, row, Turn::Scaled, 22, {5, 35, 5, 10, 0}, [](double v) { return FuelPressureAngle(float(v)); });
      break;
    case DialKind::OilPres:
      DrawScale(picture, row, Turn::Scaled, 22, {0, 200, 25, 50, 0}, [](double v) { return OilPressureAngle(float(v)); });
      break;
    case DialKind::Temp:
      DrawScale(picture, row, Turn::Scaled, row.variant ? 50 : 44, {0, 150, 25, 50, 0},
                [&](double v) { return TemperatureAngle(float(v), row.variant); });
      break;
    case DialKind::Turn: DrawTurnFace(picture, row); break;
    // Never reached, since the horizon has returned above; the case keeps the switch complete.
    case DialKind::Horizon: break;
  }
}

// ---- Panel indicators ---------------------------------------------------------

// Text whose font pixels are sx wide and sy tall.
void StretchedText(Bmp8Image& picture, int x, int y, const std::string& text, int sx, int sy, uint8_t colour) {
  for (char c : text) {
    // The character is looked up as it stands, without the change to capitals that Text makes, so
    // lower-case letters come out as gaps here.
    if (const Glyph* glyph = GlyphOf(c)) {
      for (int row = 0; row < 5; ++row) {
        for (int column = 0; column < 3; ++column) {
          if (glyph->rows[row] & (4 >> column)) {
            FillRect(picture, x + column * sx, y + row * sy, x + (column + 1) * sx, y + (row + 1) * sy, colour);
          }
        }
      }
    }
    x += 4 * sx;
  }
}

// The direction finder's name pictures: stations by index ("N0"-"N18"),
// "----" where no station is chosen, and the aircraft type codes' readout
// names from index 20, each at 20 + its code's number.
std::string AdfName(int index) {
  // Tested before the station numbers, since 7 lies among them and would otherwise read N7.
  if (index == 7) return "----";
  if (index < 20) return "N" + std::to_string(index);
  const char* name = AircraftTypeEntry(TypeCodeOfNumber(index - 20)).ReadoutName;
  // A type without a readout name gives an empty string, as a std::string must not be built from
  // null. Its plate is then drawn with no letters.
  return name ? name : "";
}

// Digits (one picture serves the counter's 7x12 and the direction finder's
// 5x11 crop) and the name pictures.
void DrawGlyphSheet(Bmp8Image& picture) {
  for (int digit = 0; digit < 10; ++digit) {
    const PanelRect r = AmmoDigitRect(digit);
    FillRect(picture, r.left, r.top, r.right, r.bottom, kFace);
    // Stretched 1 by 2 a digit is 3 wide and 10 tall. From the offset of 2 and 1 it covers columns
    // 2 to 4 and rows 1 to 10, which just fits the narrower 5 by 11 crop as well as the 7 by 12
    // one.
    StretchedText(picture, r.left + 2, r.top + 1, std::to_string(digit), 1, 2, kTick);
  }
  for (int index = 0; index < kMaxIndicatorStates; ++index) {
    if (index == kUnstoredAdfName) continue;
    const PanelRect r = AdfNameRect(index);
    const std::string name = AdfName(index);
    FillRect(picture, r.left, r.top, r.right, r.bottom, kFace);
    // The width leaves out the gap after the last letter, so the name sits in the middle of its
    // plate.
    const int width = int(name.size()) * kPanelGlyphAdvance - 1;
    StretchedText(picture, r.left + (r.right - r.left - width) / 2, r.top + 2, name, 1, 1, kTick);
  }
}

enum class Look { Lamp, Lever, Sight, Pipper, Flash, Glyph };

// The drawing style of an indicator; lit is the colour of a lamp that is on and stays 0 for the
// other styles.
struct IndicatorLook {
  Look look;
  uint8_t lit;  // lamps
};

IndicatorLook LookOf(PanelIndicator indicator) {
  using enum PanelIndicator;
  switch (indicator) {
    case FireLight: case Warning: return {Look::Lamp, kLampRed};
    case Caution: case SpeedBrake: case CanopyOpens: case FuelLow: case OilPressure: return {Look::Lamp, kLampAmber};
    case GearInds: case FlapInds: return {Look::Lamp, kLampGreen};
    case Sight: return {Look::Sight, 0};
    case Pipper: return {Look::Pipper, 0};
    case FlashLefts: case FlashRights: return {Look::Flash, 0};
    case Counter1: case Counter10: case Counter100: case Counter1000: case AdfDist1: case AdfDist10:
    case AdfDist100: case AdfAlt1: case AdfAlt10: case AdfAlt100: case AdfType:
      return {Look::Glyph, 0};
    // Whatever is not listed above is drawn as a lever, so a new lamp or digit indicator has to be
    // added to the cases.
    default: return {Look::Lever, 0};
  }
}

// What a lamp or lever says on the panel: a word of four letters and one of
// three for a narrower place.
struct PanelWord {
  PanelIndicator indicator;
  const char* word;
  const char* shortWord;
};

// An indicator without a row here gets no word on the panel. PanelWordFor stops at the first row
// that matches, so a second one for the same indicator would have no effect.
constexpr PanelWord kPanelWords[] = {
    {PanelIndicator::FireLight, "FIRE", "FIR"},   {PanelIndicator::Warning, "WARN", "WRN"},
    {PanelIndicator::Caution, "CAUT", "CAU"},     {PanelIndicator::SpeedBrake, "BRK", "BRK"},
    {PanelIndicator::CanopyOpens, "CNPY", "CNP"}, {PanelIndicator::FuelLow, "FUEL", "FUL"},
    {PanelIndicator::OilPressure, "OIL", "OIL"},  {PanelIndicator::GearInds, "GEAR", "GR"},
    {PanelIndicator::FlapInds, "FLAP", "FLP"},    {PanelIndicator::Flaps, "FLAP", "FLP"},
    {PanelIndicator::Gears, "GEAR", "GR"},        {PanelIndicator::Canopys, "CNPY", "CNP"},
    {PanelIndicator::FlightControls, "CTRL", "CTL"}, {PanelIndicator::Magnetos, "MAG", "MAG"},
    {PanelIndicator::BailOuts, "BAIL", "EJ"},     {PanelIndicator::Triggers, "TRIG", "TRG"},
    {PanelIndicator::FuelArms, "TANK", "TNK"},    {PanelIndicator::BombArms, "BOMB", "BMB"},
    {PanelIndicator::Jettisons, "JETT", "JET"},   {PanelIndicator::Tacs, "TAC", "TAC"},
    {PanelIndicator::Tac2s, "TAC2", "TC2"},       {PanelIndicator::AdfGciType, "ADF", "ADF"},
    {PanelIndicator::FrienFoe, "IFF", "IFF"},
};

}  // namespace

std::string PanelWordFor(PanelIndicator indicator, int width) {
  for (const PanelWord& word : kPanelWords) {
    if (word.indicator != indicator) continue;
    // Two pixels of the width are kept as a margin. With an advance of 4, a place 18 wide takes
    // four letters and one 14 wide takes three. Places under 2 wide are held at zero letters.
    const int fits = std::max(0, (width - 2) / kPanelGlyphAdvance);
    if (int(std::strlen(word.word)) <= fits) return word.word;
    // When even the short word is too long the result is empty rather than cut off.
    return int(std::strlen(word.shortWord)) <= fits ? word.shortWord : "";
  }
  return "";
}

// Tests the character exactly as given, without changing its case, so it answers for
// StretchedText.
bool PanelFontHas(char c) { return GlyphOf(c) != nullptr; }

namespace {

// A lamp: dark in state 0; lit in the others, the more of its width the
// higher the state (the flap lamps show half and full).
void DrawLamp(Bmp8Image& picture, const PanelRect& r, int state, int states, const IndicatorLook& look,
              PanelIndicator indicator) {
  FillRect(picture, r.left, r.top, r.right, r.bottom, kPanelDark);
  const int inner = r.right - r.left - 2;
  // For three states and an inner width of 12, state 1 lights 6 pixels and state 2 all 12. State 0
  // is handled apart, which also avoids dividing by zero for an indicator with a single state.
  const int lit = state == 0 ? 0 : inner * state / (states - 1);
  FillRect(picture, r.left + 1, r.top + 1, r.right - 1, r.bottom - 1, kLampOff);
  FillRect(picture, r.left + 1, r.top + 1, r.left + 1 + lit, r.bottom - 1, look.lit);
  const std::string label = PanelWordFor(indicator, r.right - r.left);
  // Nine rows are the least that give the five-row word two rows of margin above and below. Lower
  // lamps go without a word.
  if (r.bottom - r.top >= 9) {
    // Dark letters on a lit lamp, light ones on a dark lamp, so that the word stands out in both.
    StretchedText(picture, r.left + 2, r.top + (r.bottom - r.top - 5) / 2, label, 1, 1, state ? kPanelDark : kTick);
  }
}

// A lever or switch: a slot with the knob at the top in state 0 and at the
// bottom in the last state.
void DrawLever(Bmp8Image& picture, const PanelRect& r, int state, int states, PanelIndicator indicator) {
  FillRect(picture, r.left, r.top, r.right, r.bottom, kPanelDark);
  const int cx = (r.left + r.right) / 2;
  // The knob is a square no wider than the slot's plate less 4 and no taller than a third of it,
  // but never under 4 pixels.
  const int knob = std::max(4, std::min(r.right - r.left - 4, (r.bottom - r.top) / 3));
  FillRect(picture, cx - 1, r.top + 2, cx + 2, r.bottom - 2, kFace);
  const int travel = r.bottom - r.top - 4 - knob;
  // In a place 30 wide and 40 tall the knob is 13 and the travel 23: with three states it moves
  // down by 0, 11 and 23, and the last position ends 2 pixels above the foot. An indicator with
  // one state stays at the top and skips the division.
  const int top = r.top + 2 + (states > 1 ? travel * state / (states - 1) : 0);
  // The right edge is built from the left one plus knob, so an odd size is not lost to the
  // halving.
  FillRect(picture, cx - knob / 2, top, cx - knob / 2 + knob, top + knob, kMark);
  // The word on a dark plate of its own, readable over the knob too.
  const std::string word = PanelWordFor(indicator, r.right - r.left);
  if (word.empty()) return;
  FillRect(picture, r.left + 1, r.top + 1, r.left + 3 + int(word.size()) * kPanelGlyphAdvance, r.top + 8, kPanelDark);
  StretchedText(picture, r.left + 2, r.top + 2, word, 1, 1, kTick);
}

// The sight plate: glass with the mode's number of bars.
void DrawSightPlate(Bmp8Image& picture, const PanelRect& r, int mode) {
  FillRect(picture, r.left, r.top, r.right, r.bottom, kBezel);
  FillRect(picture, r.left + 2, r.top + 2, r.right - 2, r.bottom - 2, kGlass);
  StretchedText(picture, r.left + 4, r.top + 4, std::to_string(mode), 1, 1, kMark);
  // The loop includes the mode itself, so mode 0 shows one bar and mode 2 shows three, each 5 wide
  // and 8 apart.
  for (int bar = 0; bar <= mode; ++bar) FillRect(picture, r.left + 12 + bar * 8, r.top + 5, r.left + 17 + bar * 8, r.bottom - 5, kMark);
}

// The pipper: a ring with a dot on the key colour; its blank is all key.
void DrawPipper(Bmp8Image& picture, const PanelRect& r, bool blank) {
  // The area below row 400 has been filled with dark panel by now, so the key must be put back
  // before the ring, or the pipper would carry a dark box.
  FillRect(picture, r.left, r.top, r.right, r.bottom, kKey);
  if (blank) return;
  FillEllipse(picture, r.left, r.top, r.right, r.bottom, 2, kMark);
  // Clearing from inset 5 inside the disc of inset 2 leaves a ring three pixels thick with key
  // colour in its middle.
  FillEllipse(picture, r.left, r.top, r.right, r.bottom, 5, kKey);
  const int cx = (r.left + r.right) / 2;
  const int cy = (r.top + r.bottom) / 2;
  FillRect(picture, cx - 1, cy - 1, cx + 2, cy + 2, kMark);
}

void DrawFlash(Bmp8Image& picture, const int* rect, int frame) {
  FillRect(picture, rect[0], rect[1], rect[2], rect[3], kKey);
  const int cx = (rect[0] + rect[2]) / 2;
  const int cy = (rect[1] + rect[3]) / 2;
  // The flash grows and then fades: 28 in frame 1, 40 in frame 2 and 16 in frame 3. The ellipse is
  // twice this wide and once this tall, so frame 2 covers 80 by 40. It is clipped to the picture
  // and not to the rectangle, so a smaller rectangle would let it spill over its neighbours.
  const int size = frame == 2 ? 40 : frame == 1 ? 28 : 16;
  FillEllipse(picture, cx - size, cy - size / 2, cx + size, cy + size / 2, 0, kFlashOrange);
  // The yellow core is half the size of the orange flame in both directions and must be drawn
  // after it.
  FillEllipse(picture, cx - size / 2, cy - size / 4, cx + size / 2, cy + size / 4, 0, kFlashYellow);
}

void DrawIndicatorState(Bmp8Image& picture, PanelIndicator indicator, int state, const PanelRect& r) {
  const IndicatorLook look = LookOf(indicator);
  const int states = FactsOf(indicator).states;
  switch (look.look) {
    case Look::Lamp: DrawLamp(picture, r, state, states, look, indicator); break;
    case Look::Lever: DrawLever(picture, r, state, states, indicator); break;
    case Look::Sight: DrawSightPlate(picture, r, state); break;
    // State 1 is the blank one, a rectangle with nothing but key.
    case Look::Pipper: DrawPipper(picture, r, state == 1); break;
    case Look::Flash: {
      const int rect[4] = {r.left, r.top, r.right, r.bottom};
      // State 0 means no flash, so its rectangle keeps what is already there.
      if (state > 0) DrawFlash(picture, rect, state);
      break;
    }
    // Digits and names are shared pictures that DrawGlyphSheet draws once, so there is nothing to
    // do for each indicator.
    case Look::Glyph: break;
  }
}

// Every state picture of the view's panel layout at its rectangle, below row
// 400 and at the indicator's own place, and the glyph sheet.
void DrawPanelIndicators(Bmp8Image& picture, CockpitFamily family, int view) {
  // Clears the store below the screen before the state pictures go in; done later, it would wipe
  // them. The rows above 400 keep the panel already drawn.
  FillRect(picture, 0, kScreenHeight, picture.width, picture.height, kPanelDark);
  const int32_t model = PanelModelIndexOf(family);
  const PanelLayout layout = LayoutOf(model, view);
  for (PanelIndicator indicator : AllPanelIndicators()) {
    const size_t i = size_t(IndexOf(indicator));
    // The layout must hold a record for the indicator and the model's view must have it; either
    // one missing skips all of its states.
    if (!layout.stored[i] || !HasIndicator(model, view, indicator)) continue;
    for (int state = 0; state < FactsOf(indicator).states; ++state) {
      const PanelRect& r = layout.records[i].rects[state];
      // An empty rectangle means that this state has no picture of its own.
      if (r.right > r.left && r.bottom > r.top) DrawIndicatorState(picture, indicator, state, r);
    }
  }
  DrawGlyphSheet(picture);
}

// The radio readout's rows: under each, a window as dark as the digits'
// own, a decimal point before the tenths at the digits' foot, and the unit
// right of the row at the digits' middle.
void DrawReadoutRows(Bmp8Image& picture, const PanelLayout& layout) {
  const PanelRect digit = AdfDigitRect(0);
  // The size of one digit serves all rows, and the window's height comes from the tenths alone, so
  // the digits of a row are taken to stand level.
  const int width = digit.right - digit.left, height = digit.bottom - digit.top;
  for (const ReadoutRow& row : kReadoutRows) {
    const IndicatorRecord& tens = layout.records[size_t(IndexOf(row.tens))];
    const IndicatorRecord& units = layout.records[size_t(IndexOf(row.units))];
    const IndicatorRecord& tenths = layout.records[size_t(IndexOf(row.tenths))];
    FillRect(picture, tens.x - 1, tenths.y - 1, tenths.x + width + 1, tenths.y + height + 1, kFace);
    // Centres the two-pixel point in the gap between units and tenths. With units at 100, a digit
    // width of 5 and tenths at 109, the gap is 105 to 108 and the point takes 106 and 107.
    const int point = (units.x + width + tenths.x) / 2 - 1;
    FillRect(picture, point, tenths.y + height - 2, point + 2, tenths.y + height, kTick);
    StretchedText(picture, tenths.x + width + 3, tenths.y + (height - 5) / 2, row.unit, 1, 1, kTick);
  }
}

// ---- Views --------------------------------------------------------------------

// The tachometer switches stand above the panel's edge on every layout; a
// raised box of panel under them joins them to the panel, so that they do not
// hang in the windscreen.
void DrawSwitchMount(Bmp8Image& picture, CockpitFamily family, int view, int panelTop) {
  const PanelLayout layout = LayoutOf(PanelModelIndexOf(family), view);
  // Left starts at the far side and right at zero, so any switch that counts replaces both, and
  // right stays below left when none does.
  int left = kScreenWidth, top = panelTop, right = 0;
  for (PanelIndicator indicator : {PanelIndicator::Tacs, PanelIndicator::Tac2s}) {
    const IndicatorRecord& record = layout.records[size_t(IndexOf(indicator))];
    const PanelRect& r = record.rects[0];
    // A switch without a picture, or one that starts on the panel itself, needs no mount.
    if (r.right <= r.left || record.y >= panelTop) continue;
    left = std::min(left, record.x);
    top = std::min(top, record.y);
    right = std::max(right, record.x + r.right - r.left);
  }
  if (right <= left) return;
  constexpr int kRim = 5;
  // The box ends exactly at the panel's top row, so the panel's light edge, already drawn, stays
  // whole.
  FillRect(picture, left - kRim, top - kRim, right + kRim, panelTop, kPanel);
  FillRect(picture, left - kRim, top - kRim, right + kRim, top - kRim + 3, kPanelLight);
  FillRect(picture, left - kRim, top - kRim, left - kRim + 2, panelTop, kPanelLight);
  FillRect(picture, right + kRim - 2, top - kRim, right + kRim, panelTop, kPanelDark);
}

void DrawMainPanel(Bmp8Image& picture, CockpitFamily family, int view) {
  const std::span<const DialRow> dials = DialRowsOf(family, view);
  const ViewGeometry geometry = GeometryOf(family, view);
  int panelTop = geometry.ViewRect3D[3];
  // The panel starts at the bottom of the 3D view but is raised to leave 12 rows above the highest
  // dial: with the view ending at 250 and a dial at 240 it starts at 228.
  for (const DialRow& row : dials) panelTop = std::min(panelTop, row.rect[1] - 12);
  // In view 0 the canopy struts run to the top of the picture; in view 1 they stop 90 rows above
  // the panel.
  const int strutTop = view == 0 ? 0 : std::max(0, panelTop - 90);
  Line(picture, 150, panelTop, 190, strutTop, 6, kFrame);
  Line(picture, 490, panelTop, 450, strutTop, 6, kFrame);
  // Drawn after the struts so that it covers their feet.
  FillRect(picture, 0, panelTop, kScreenWidth, kScreenHeight, kPanel);
  FillRect(picture, 0, panelTop, kScreenWidth, panelTop + 3, kPanelLight);
  FillRect(picture, 0, panelTop + 3, kScreenWidth, panelTop + 5, kPanelDark);
  DrawSwitchMount(picture, family, view, panelTop);
  for (const DialRow& row : dials) DrawDialFace(picture, row);
  Text(picture, 8, panelTop + 8, FamilyName(family), 2, kMark);
  DrawReadoutRows(picture, LayoutOf(PanelModelIndexOf(family), view));
  // Comes last because it clears the rows from 400 down and lays the indicators over the finished
  // panel and readout windows.
  DrawPanelIndicators(picture, family, view);
}

// Copies the visible picture, repeated, into an area outside it, a stretch
// of a visible row at a time. The visible pixels are only read (one the area
// covers is its own copy), so the order of the copies makes no difference.
void CopyVisible(Bmp8Image& picture, const ViewGeometry& geometry, const int* rect) {
  const int right = std::min(rect[2], picture.width);
  for (int y = rect[1]; y < rect[3] && y < picture.height; ++y) {
    const uint8_t* visibleRow = &picture.At(0, y % geometry.Height);
    for (int x = rect[0]; x < right;) {
      const int from = x % geometry.Width;
      // A stretch ends at the visible picture's right edge or at the area's, whichever comes
      // first. With a width of 320 and an area from 500 to 700, the first copy takes 140 pixels
      // from column 180 and the second 60 from column 0.
      const int count = std::min(geometry.Width - from, right - x);
      // Source and target can be the same pixels when the area overlaps the visible picture, which
      // memcpy does not allow.
      std::memmove(&picture.At(x, y), visibleRow + from, size_t(count));
      x += count;
    }
  }
}

void DrawCracks(Bmp8Image& picture, const int* rect) {
  const double cx = (rect[0] + rect[2]) / 2.0;
  const double cy = (rect[1] + rect[3]) / 2.0;
  // A reach of 0.45 of the shorter side keeps the rays just inside the rectangle, where a half
  // would touch its edge.
  const double reach = std::min(rect[2] - rect[0], rect[3] - rect[1]) * 0.45;
  for (int ray = 0; ray < 7; ++ray) {
    // Seven rays spread evenly over the circle, turned by 0.3 radians so that none lies exactly
    // level. Those with an even number are the thick ones.
    const double a = ray * 2 * std::numbers::pi / 7 + 0.3;
    Line(picture, cx, cy, cx + reach * std::cos(a), cy + reach * std::sin(a), ray % 2 ? 1 : 2, kCrack);
  }
  FillEllipse(picture, int(cx) - 4, int(cy) - 4, int(cx) + 5, int(cy) + 5, 0, kCrack);
}


// Looking back: the seat's headrest in the middle, the canopy's edges
// running back to the tail on either side.
constexpr int kRearView = 6;

void DrawRearView(Bmp8Image& picture, const ViewGeometry& geometry) {
  const int w = geometry.Width, h = geometry.Height;
  Line(picture, 0, h * 0.7, w * 0.3, 0, 8, kFrame);
  Line(picture, w, h * 0.7, w * 0.7, 0, 8, kFrame);
  const int half = w / 6;
  // The ellipse is centred on the view's bottom edge, so only its upper half falls inside. For a
  // height of 300 it spans rows 200 to 400.
  FillEllipse(picture, w / 2 - half, h - h / 3, w / 2 + half, h + h / 3, 0, kPanel);
  FillEllipse(picture, w / 2 - half + 6, h - h / 3 + 6, w / 2 + half - 6, h + h / 3, 0, kPanelLight);
}

void DrawSideView(Bmp8Image& picture, CockpitFamily family, int view) {
  const ViewGeometry geometry = GeometryOf(family, view);
  if (view == kRearView) {
    DrawRearView(picture, geometry);
  } else {
    // The sill takes a sixth of the view but at least 10 rows, which leaves room for the family
    // name written 4 rows below its top.
    const int sill = std::max(10, geometry.Height / 6);
    FillRect(picture, 0, geometry.Height - sill, geometry.Width, geometry.Height, kPanel);
    FillRect(picture, 0, geometry.Height - sill, geometry.Width, geometry.Height - sill + 2, kPanelLight);
    // Views from 7 up are mirrored: the strut starts near the right edge and leans left.
    const bool leftSide = view >= 7;
    Line(picture, leftSide ? geometry.Width - 20 : 20, geometry.Height - sill,
         leftSide ? geometry.Width * 0.4 : geometry.Width * 0.6, 0, 8, kFrame);
    Text(picture, 6, geometry.Height - sill + 4, FamilyName(family), 1, kMark);
  }
  // The areas come after the view itself, because CopyVisible repeats what the visible part holds
  // by then.
  for (const ExtraArea& area : AreasOf(family, view)) {
    // An area that is the whole visible view already holds the picture, so it needs no copy; a
    // damaged one still gets its cracks.
    const bool visible = area.rect[0] == 0 && area.rect[1] == 0 && area.rect[2] == geometry.Width &&
                         area.rect[3] == geometry.Height;
    switch (area.kind) {
      case ArtArea::Intact:
        if (!visible) CopyVisible(picture, geometry, area.rect);
        break;
      case ArtArea::Damaged:
        if (!visible) CopyVisible(picture, geometry, area.rect);
        DrawCracks(picture, area.rect);
        break;
      case ArtArea::Flash1: DrawFlash(picture, area.rect, 1); break;
      case ArtArea::Flash2: DrawFlash(picture, area.rect, 2); break;
      case ArtArea::Flash3: DrawFlash(picture, area.rect, 3); break;
    }
  }
}

// ---- Right-side console ---------------------------------------------------------

// The radio panel's indicators: where each shows on the console and where
// its state pictures lie below row 400 (the rectangles the radio panel device
// copies from; state 0 of the lamps and the assist bar is the console's own
// picture).
struct ConsoleState {
  int rect[4];
};

void DrawLamp(Bmp8Image& picture, const int* r, uint8_t lamp) {
  FillRect(picture, r[0], r[1], r[2], r[3], kPanel);
  FillRect(picture, r[0] + 1, r[1] + 1, r[2] - 1, r[3] - 1, kBezel);
  // The lamp is as tall as it is wide, 4 less than the plate, and sits near the top: a plate 18
  // wide holds a lamp of 14.
  FillEllipse(picture, r[0] + 2, r[1] + 3, r[2] - 2, r[1] + 3 + (r[2] - r[0] - 4), 0, lamp);
}

void DrawFrequency(Bmp8Image& picture, const int* r, int k) {
  FillRect(picture, r[0], r[1], r[2], r[3], kFace);
  // The channel goes up by three with each state, from 118 for k = 0 to 139 for k = 7.
  Text(picture, r[0] + 6, r[1] + 5, "CH " + std::to_string(118 + 3 * k), 2, kTick);
}

void DrawFrequencyDisplay(Bmp8Image& picture, const int* r, int k) {
  FillRect(picture, r[0], r[1], r[2], r[3], kFace);
  Text(picture, r[0] + 15, r[1] + 5, std::to_string(k + 1), 2, kMark);
}

// lit counts from 0 while the printed numbers start at 1, so a lit of 4 lights the lamp marked 5.
void DrawModeLamps(Bmp8Image& picture, const int* r, int lit) {
  FillRect(picture, r[0], r[1], r[2], r[3], kPanelDark);
  for (int lamp = 0; lamp < 5; ++lamp) {
    const int x = r[0] + 3 + lamp * 14;
    FillEllipse(picture, x, r[1] + 20, x + 12, r[1] + 32, 0, lamp == lit ? kLampGreen : kLampOff);
    Text(picture, x + 4, r[1] + 38, std::to_string(lamp + 1), 1, kTick);
  }
}

void DrawStation(Bmp8Image& picture, const int* r, int k) {
  FillRect(picture, r[0], r[1], r[2], r[3], kPanelDark);
  FillEllipse(picture, r[0] + 12, r[1], r[2] - 12, r[3], 0, kBezel);
  FillEllipse(picture, r[0] + 12, r[1], r[2] - 12, r[3], 3, kFace);
  const double cx = (r[0] + r[2]) / 2.0, cy = (r[1] + r[3]) / 2.0;
  // Each station turns the pointer by 36 degrees clockwise from the top, so ten stations fill the
  // circle: k = 5 points straight down.
  const double a = k * 36 * std::numbers::pi / 180;
  Line(picture, cx, cy, cx + 30 * std::sin(a), cy - 30 * std::cos(a), 2, kMark);
  Text(picture, int(cx) - 3, r[3] - 16, std::to_string(k), 2, kTick);
}

void DrawAssistBar(Bmp8Image& picture, const int* r, int lit) {
  FillRect(picture, r[0], r[1], r[2], r[3], kPanelDark);
  for (int segment = 0; segment < 4; ++segment) {
    const int x = r[0] + 2 + segment * 20;
    // Segments light from the left, so lit is the number of them that are on.
    FillRect(picture, x, r[1] + 4, x + 18, r[3] - 4, segment < lit ? kLampAmber : kLampOff);
  }
}

void DrawRadioPanel(Bmp8Image& picture) {
  FillRect(picture, 440, 38, 634, 396, kPanelLight);
  FillRect(picture, 443, 41, 631, 393, kPanelDark);
  Text(picture, 452, 72, "RADIO", 2, kMark);
  Text(picture, 452, 160, "ADF", 2, kMark);
  Text(picture, 452, 270, "AP", 2, kMark);
  Text(picture, 552, 270, "FORM", 2, kMark);
  // State 0 on the console itself, then the state pictures below row 400.
  const int gciOff[4] = {572, 193, 590, 236};
  DrawLamp(picture, gciOff, kLampOff);
  const int apOff[4] = {459, 299, 476, 343};
  DrawLamp(picture, apOff, kLampOff);
  const int assistsFull[4] = {465, 365, 549, 387};
  DrawAssistBar(picture, assistsFull, 4);
  const int freqShown[4] = {447, 47, 619, 67};
  DrawFrequency(picture, freqShown, 0);
  const int displayShown[4] = {491, 93, 530, 113};
  DrawFrequencyDisplay(picture, displayShown, 0);
  // The last lamp is the one lit on the console's own picture, not the first as with the other
  // selectors.
  const int modeShown[4] = {552, 289, 628, 349};
  DrawModeLamps(picture, modeShown, 4);
  const int stationShown[4] = {450, 180, 551, 257};
  DrawStation(picture, stationShown, 0);

  // As on the main panel, the store must be cleared before the state pictures below are drawn into
  // it.
  FillRect(picture, 0, kScreenHeight, picture.width, picture.height, kPanelDark);
  for (int k = 0; k < 8; ++k) {
    // Each picture has the size of its place on the console, here 172 by 20, and a pitch of 22
    // leaves two rows between neighbours. The last one ends at row 575, above the second row of
    // stations at 578.
    const int freq[4] = {1, 401 + 22 * k, 173, 421 + 22 * k};
    DrawFrequency(picture, freq, k);
    const int display[4] = {1 + 41 * k, 657, 40 + 41 * k, 677};
    DrawFrequencyDisplay(picture, display, k);
  }
  const int gciOn[4] = {175, 401, 193, 444};
  DrawLamp(picture, gciOn, kLampGreen);
  const int apOn[4] = {175, 446, 192, 490};
  DrawLamp(picture, apOn, kLampGreen);
  const int apHold[4] = {175, 492, 192, 536};
  DrawLamp(picture, apHold, kLampAmber);
  for (int k = 0; k < 5; ++k) {
    const int mode[4] = {195 + 78 * k, 425, 271 + 78 * k, 485};
    DrawModeLamps(picture, mode, k);
  }
  for (int k = 0; k < 10; ++k) {
    // Stations 0 to 3 stand right of the frequencies at row 488, and 4 to 9 start again from the
    // left edge at row 578. Station 9 is in column 5, from 517 to 618.
    const int column = k < 4 ? k : k - 4;
    const int station[4] = {k < 4 ? 196 + 103 * column : 2 + 103 * column, k < 4 ? 488 : 578,
                            k < 4 ? 297 + 103 * column : 103 + 103 * column, k < 4 ? 565 : 655};
    DrawStation(picture, station, k);
  }
  for (int k = 1; k < 4; ++k) {
    const int assists[4] = {195 + 86 * (k - 1), 401, 280 + 86 * (k - 1), 423};
    // The stored states count down from the full bar on the console: k = 1 has three segments lit
    // and k = 3 has one.
    DrawAssistBar(picture, assists, 4 - k);
  }
}

// The console wall with the kneeboard's clip board (the kneeboard lies at
// 72, 116 and the moving map's window at 84, 0) and the radio panel.
void DrawRightSide(Bmp8Image& picture, CockpitFamily family, int timeOfDay) {
  FillRect(picture, 0, 0, kScreenWidth, kScreenHeight, kPanel);
  FillRect(picture, 0, 0, kScreenWidth, 4, kPanelLight);
  FillRect(picture, 400, 0, 404, kScreenHeight, kPanelLight);
  // The dark frame is drawn first and the paper inside it, 6 pixels smaller on each side, which
  // leaves an even rim.
  FillRect(picture, 64, 108, 288, 351, kFrame);
  FillRect(picture, 70, 114, 282, 345, kPaper);
  // Searching backwards from position 0 can only match at the very start, so this tests whether
  // the art name begins with "ussr".
  const bool soviet = ArtName(family, 10, timeOfDay).rfind("ussr", 0) == 0;
  Text(picture, 8, 372, soviet ? "USSR" : "USA", 2, kMark);
  DrawRadioPanel(picture);
}

}  // namespace

PanelArtSize PanelArtSizeOf(CockpitFamily family, int view) {
  // The view ranges here must match those in MakePanelArt, or a drawer would get a picture of the
  // wrong size and lose what falls outside.
  if (view <= 1) return {kScreenWidth, kMainArtHeight};
  if (view >= 10) return {kScreenWidth, kRightSideArtHeight};
  const ViewGeometry geometry = GeometryOf(family, view);
  PanelArtSize size{geometry.Width, geometry.Height};
  for (const ExtraArea& area : AreasOf(family, view)) {
    // The picture grows to hold areas stored beyond the visible view: a view of 320 by 200 with an
    // area ending at 640, 200 becomes 640 by 200.
    size.width = std::max(size.width, area.rect[2]);
    size.height = std::max(size.height, area.rect[3]);
  }
  return size;
}

// Views 0 and 1 are main panels, 10 and up the right-side console, and those between are side
// views. The size and the blank come first, because the drawers only paint into what is there.
Bmp8Image MakePanelArt(CockpitFamily family, int view, int timeOfDay) {
  const PanelArtSize size = PanelArtSizeOf(family, view);
  Bmp8Image picture = Blank(size.width, size.height, timeOfDay);
  if (view <= 1) {
    DrawMainPanel(picture, family, view);
  } else if (view >= 10) {
    DrawRightSide(picture, family, timeOfDay);
  } else {
    DrawSideView(picture, family, view);
  }
  return picture;
}

std::string PanelEntryName(CockpitFamily family, int view, int timeOfDay) {
  const std::string name = ArtName(family, view, timeOfDay);
  // Keeps what follows the last backslash. Without one, rfind returns npos and adding 1 wraps to
  // 0, so the whole name is kept.
  return name.substr(name.rfind('\\') + 1);
}

// Draws and encodes all eleven views at once, whereas AllPanelArtSources puts the drawing off.
std::vector<ArchiveEntry> PanelArtEntries(CockpitFamily family, int timeOfDay) {
  std::vector<ArchiveEntry> entries;
  for (int view = 0; view < 11; ++view) {
    entries.push_back({PanelEntryName(family, view, timeOfDay), EncodeBmp8(MakePanelArt(family, view, timeOfDay))});
  }
  return entries;
}

std::vector<ArchiveSource> AllPanelArtSources() {
  std::vector<ArchiveSource> sources;
  std::set<std::string> named;
  // Time 2 is not in the list; TintIndex gives it the same tint as 1.
  for (int timeOfDay : {0, 1, 3}) {
    for (CockpitFamily family : kCockpitFamilies) {
      for (int view = 0; view < kCockpitViews; ++view) {
        const std::string name = PanelEntryName(family, view, timeOfDay);
        // Views that share an art name give one source, and the first one met wins. The order of
        // the loops therefore decides whose family, view and time the picture is drawn for.
        if (!named.insert(name).second) continue;
        // The picture is drawn only when the function is called. It captures by value because the
        // loop variables are gone by then.
        sources.push_back({name, [=] { return EncodeBmp8(MakePanelArt(family, view, timeOfDay)); }});
      }
    }
  }
  return sources;
}

}  // namespace writers
