/*
 * Paints the loading page's pictures by setting palette indices, with no drawing library. Every
 * picture starts from Blank, which gives them one shared palette; shapes are then laid over it in
 * order, later ones covering earlier ones, and reach the pixels through Put. The archive list
 * pairs each name with a function that paints and encodes its picture when called, and
 * WaitPageEntries turns that list into finished entries.
 */
#include "tools/writers/wait_page_art.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <iterator>
#include <numbers>

#include "core/data_set_files.h"

namespace writers {
namespace {

constexpr int kWaitWidth = 640;
constexpr int kWaitHeight = 400;
constexpr int kHorizon = 300;

// Palette layout shared by the pictures.
constexpr uint8_t kBlack = 0;
constexpr uint8_t kSkyFirst = 1;  // 64 shades, top to horizon
constexpr uint8_t kGroundFirst = 65;  // 32 shades
constexpr uint8_t kWhite = 200;
constexpr uint8_t kRed = 201;
constexpr uint8_t kDarkGrey = 202;
constexpr uint8_t kSilver = 203;
constexpr uint8_t kDarkBlue = 204;

BmpColor Rgb(int r, int g, int b) {
  auto clamp = [](int v) { return static_cast<uint8_t>(std::clamp(v, 0, 255)); };
  return {clamp(r), clamp(g), clamp(b)};
}

Bmp8Image Blank(int width, int height, uint8_t fill) {
  Bmp8Image picture;
  picture.width = width;
  picture.height = height;
  picture.pixels.assign(static_cast<size_t>(width) * height, fill);
  picture.palette.resize(256);
  // Both ramps stay within a byte: the last sky shade is (103, 206, 223) and the last ground shade
  // (91, 152, 71). Indices 1..64 and 65..96 leave the fixed colours from 200 up untouched.
  for (int i = 0; i < 64; ++i) picture.palette[kSkyFirst + i] = Rgb(40 + i, 80 + i * 2, 160 + i);
  for (int i = 0; i < 32; ++i) picture.palette[kGroundFirst + i] = Rgb(60 + i, 90 + i * 2, 40 + i);
  picture.palette[kBlack] = Rgb(0, 0, 0);
  picture.palette[kWhite] = Rgb(255, 255, 255);
  picture.palette[kRed] = Rgb(255, 0, 0);
  picture.palette[kDarkGrey] = Rgb(64, 64, 64);
  picture.palette[kSilver] = Rgb(192, 192, 200);
  picture.palette[kDarkBlue] = Rgb(16, 24, 64);
  return picture;
}

void Put(Bmp8Image& picture, int x, int y, uint8_t colour) {
  // Pixels outside the picture are dropped here, so shapes may reach over its border without a
  // check of their own.
  if (x < 0 || y < 0 || x >= picture.width || y >= picture.height) return;
  picture.pixels[static_cast<size_t>(y) * picture.width + x] = colour;
}

// Fills the triangle with corners a, b, c (pixel centres inside all three edges).
void FillTriangle(Bmp8Image& picture, const double (&a)[2], const double (&b)[2], const double (&c)[2],
                  uint8_t colour) {
  auto edge = [](const double (&p)[2], const double (&q)[2], double x, double y) {
    // The sign tells on which side of the line from p to q the point lies, and zero means on it.
    return (q[0] - p[0]) * (y - p[1]) - (q[1] - p[1]) * (x - p[0]);
  };
  int left = static_cast<int>(std::floor(std::min({a[0], b[0], c[0]})));
  int right = static_cast<int>(std::ceil(std::max({a[0], b[0], c[0]})));
  int top = static_cast<int>(std::floor(std::min({a[1], b[1], c[1]})));
  int bottom = static_cast<int>(std::ceil(std::max({a[1], b[1], c[1]})));
  for (int y = top; y <= bottom; ++y) {
    for (int x = left; x <= right; ++x) {
      double px = x + 0.5, py = y + 0.5;
      double e0 = edge(a, b, px, py), e1 = edge(b, c, px, py), e2 = edge(c, a, px, py);
      // Accepting all signs positive or all negative lets the corners come in either turning
      // order. Points on an edge count as inside, so triangles sharing an edge leave no gap
      // between them.
      bool inside = (e0 >= 0 && e1 >= 0 && e2 >= 0) || (e0 <= 0 && e1 <= 0 && e2 <= 0);
      if (inside) Put(picture, x, y, colour);
    }
  }
}

// A jet seen from the side, nose to the right: fuselage, wing, fin, canopy.
void DrawAircraft(Bmp8Image& picture, double x, double y, double scale) {
  // Maps the aircraft's own units, with v growing downwards, to picture pixels: at scale 2 the
  // nose at u = 72 lies 144 pixels right of x.
  auto at = [&](double u, double v, double (&out)[2]) {
    out[0] = x + u * scale;
    out[1] = y + v * scale;
  };
  double p[8][2];
  at(-60, -4, p[0]);
  at(60, -6, p[1]);
  at(72, 0, p[2]);
  at(60, 6, p[3]);
  at(-60, 4, p[4]);
  FillTriangle(picture, p[0], p[1], p[3], kSilver);
  FillTriangle(picture, p[0], p[3], p[4], kSilver);
  FillTriangle(picture, p[1], p[2], p[3], kSilver);
  // The last three corners are used again for the wing, fin and canopy, so each triangle must be
  // filled before the next one's corners are set.
  at(-10, 2, p[5]);
  at(20, 2, p[6]);
  at(-20, 14, p[7]);
  FillTriangle(picture, p[5], p[6], p[7], kDarkGrey);
  at(-60, -4, p[5]);
  at(-40, -4, p[6]);
  at(-66, -30, p[7]);
  FillTriangle(picture, p[5], p[6], p[7], kDarkGrey);
  at(30, -6, p[5]);
  at(48, -6, p[6]);
  at(36, -13, p[7]);
  FillTriangle(picture, p[5], p[6], p[7], kDarkBlue);
}

// A clock face filled clockwise from twelve o'clock up to the given share.
void DrawWatchFace(Bmp8Image& picture, const WatchRect& rect, double share) {
  double cx = (rect.left + rect.right) / 2.0, cy = (rect.top + rect.bottom) / 2.0;
  // The smaller side sets the radius, less a margin of 2: the first face is 96 x 95, which gives
  // 45.5.
  double radius = std::min(rect.right - rect.left, rect.bottom - rect.top) / 2.0 - 2.0;
  for (int y = rect.top; y < rect.bottom; ++y) {
    for (int x = rect.left; x < rect.right; ++x) {
      double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
      double distance = std::sqrt(dx * dx + dy * dy);
      if (distance > radius) continue;
      if (distance > radius - 4) {
        Put(picture, x, y, kSilver);
        continue;
      }
      // Passing dx first and -dy second puts zero at twelve o'clock and makes the angle grow
      // clockwise; three o'clock gives a quarter turn.
      double angle = std::atan2(dx, -dy);
      // The left half comes out negative: nine o'clock is minus a quarter turn and becomes three
      // quarters, so the angle can be compared with the share.
      if (angle < 0) angle += 2 * std::numbers::pi;
      Put(picture, x, y, angle < share * 2 * std::numbers::pi ? kRed : kWhite);
    }
  }
}

}  // namespace

const char* const kWatchPictureName = data_set::kWatchPicture;

const std::array<WatchRect, 5> kWatchRects = {{
    {151, 2, 247, 97},
    {284, 2, 380, 97},
    {18, 102, 114, 197},
    {151, 102, 247, 197},
    {284, 102, 380, 197},
}};

std::vector<std::string> WaitPictureNames() {
  return {std::begin(data_set::kWaitPictures), std::end(data_set::kWaitPictures)};
}

Bmp8Image MakeWaitPicture(int variant) {
  Bmp8Image picture = Blank(kWaitWidth, kWaitHeight, kBlack);
  for (int y = 0; y < kWaitHeight; ++y) {
    // Integer division spreads the shades over the rows without leaving their ramps: row 299 gives
    // 299 * 64 / 300 = 63, the last sky shade, and row 399 gives 99 * 32 / 100 = 31, the last
    // ground shade.
    uint8_t colour = y < kHorizon ? static_cast<uint8_t>(kSkyFirst + y * 64 / kHorizon)
                                  : static_cast<uint8_t>(kGroundFirst + (y - kHorizon) * 32 / (kWaitHeight - kHorizon));
    std::fill_n(picture.pixels.begin() + static_cast<std::ptrdiff_t>(y) * kWaitWidth, kWaitWidth, colour);
  }
  // The pictures repeat after 14 variants. Within them the first aircraft's nose stays inside the
  // picture: step 11 puts it furthest right, at 422 + 72 * 3 = 638 of 640.
  const int step = variant % 14;
  DrawAircraft(picture, 180 + step * 22, 90 + (step * 37) % 150, 1.5 + (step % 4) * 0.5);
  if (step % 2) DrawAircraft(picture, 120 + step * 15, 200 - (step * 13) % 60, 1.0);
  return picture;
}

Bmp8Image MakeWatchGauge() {
  Bmp8Image picture = Blank(400, 200, kBlack);
  for (size_t stage = 0; stage < kWatchRects.size(); ++stage) {
    // The shares run from 0.2 for the first face to 1.0 for the last, which is wholly red inside
    // its ring.
    DrawWatchFace(picture, kWatchRects[stage], (stage + 1) / 5.0);
  }
  return picture;
}

std::vector<ArchiveSource> WaitPageSources() {
  std::vector<ArchiveSource> sources;
  const std::vector<std::string> names = WaitPictureNames();
  for (size_t i = 0; i < names.size(); ++i) {
    // The index is captured by value because the function runs after the loop has ended. It is
    // also the picture's variant, so the order of the names decides which drawing each one gets.
    sources.push_back({names[i], [i] { return EncodeBmp8(MakeWaitPicture(static_cast<int>(i))); }});
  }
  std::string watchName(kWatchPictureName);
  // Taking the smaller size only ever shortens the name; a plain resize to 30 would pad a shorter
  // one with zero characters.
  watchName.resize(std::min(watchName.size(), size_t{30}));
  sources.push_back({watchName, [] { return EncodeBmp8(MakeWatchGauge()); }});
  return sources;
}

std::vector<ArchiveEntry> WaitPageEntries() { return MadeEntries(WaitPageSources()); }

}  // namespace writers
