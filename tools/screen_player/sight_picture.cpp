#include "core/units.h"
#include "tools/screen_player/sight_picture.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace screen_player {
namespace {

using frame_probe::Rgb;
using frame_probe::RgbPicture;

bool IsSky(Rgb p) { return p.b >= 200 && p.b - p.r >= 20; }
// Aircraft show nearly black, darker than any haze or ground in the view:
// one below the horizon is still told from what lies behind it.
bool IsDarkShape(Rgb p) { return std::max({p.r, p.g, p.b}) <= 60; }
bool IsSightYellow(Rgb p) { return p.r >= 200 && p.g >= 170 && p.b <= 110; }
// The marker blinks between an orange and a dark red, each shaded a little
// by the haze between the pilot and the square 2,000 ft ahead of him: a red
// well above the blue, with a green from about a quarter to four fifths of
// the red (the sight's yellow has more).
bool IsMarkerColour(Rgb p) {
  const int r = p.r, g = p.g, b = p.b;
  return r >= 150 && b <= 110 && r - b >= 100 && g * 100 >= r * 28 && g * 100 <= r * 83;
}

struct Blob {
  int minX = 1 << 30, minY = 1 << 30, maxX = -1, maxY = -1, count = 0;
  int Width() const { return maxX - minX + 1; }
  int Height() const { return maxY - minY + 1; }
  ScreenPoint Centre() const { return {(minX + maxX) / 2.0, (minY + maxY) / 2.0}; }
};

// The connected shapes of pixels that `match` picks, above `bottom`.
template <typename Match>
std::vector<Blob> FindBlobs(const RgbPicture& picture, int bottom, Match match) {
  auto matches = [&](int x, int y) { return match(picture.At(x, y), x, y); };
  const int width = picture.Width();
  std::vector<uint8_t> seen(static_cast<size_t>(width) * bottom, 0);
  std::vector<Blob> blobs;
  std::vector<std::pair<int, int>> stack;
  for (int y = 0; y < bottom; ++y) {
    for (int x = 0; x < width; ++x) {
      if (seen[static_cast<size_t>(y) * width + x] || !matches(x, y)) continue;
      Blob blob;
      stack.push_back({x, y});
      seen[static_cast<size_t>(y) * width + x] = 1;
      while (!stack.empty()) {
        auto [px, py] = stack.back();
        stack.pop_back();
        blob.minX = std::min(blob.minX, px), blob.maxX = std::max(blob.maxX, px);
        blob.minY = std::min(blob.minY, py), blob.maxY = std::max(blob.maxY, py);
        ++blob.count;
        for (int dy = -1; dy <= 1; ++dy) {
          for (int dx = -1; dx <= 1; ++dx) {
            const int nx = px + dx, ny = py + dy;
            if (nx < 0 || ny < 0 || nx >= width || ny >= bottom) continue;
            uint8_t& mark = seen[static_cast<size_t>(ny) * width + nx];
            if (mark || !matches(nx, ny)) continue;
            mark = 1;
            stack.push_back({nx, ny});
          }
        }
      }
      blobs.push_back(blob);
    }
  }
  return blobs;
}

// A distant aircraft's wings are a line a pixel thick that a lighter
// pixel of the fuselage or the ground behind it breaks: pieces whose
// outlines come within a pixel of each other are one shape.
std::vector<Blob> JoinNearPieces(std::vector<Blob> pieces) {
  constexpr int kGap = 2;
  for (size_t i = 0; i < pieces.size(); ++i) {
    for (size_t j = i + 1; j < pieces.size(); ++j) {
      const Blob& a = pieces[i];
      const Blob& b = pieces[j];
      if (b.minX - a.maxX > kGap || a.minX - b.maxX > kGap || b.minY - a.maxY > kGap || a.minY - b.maxY > kGap) continue;
      Blob joined = a;
      joined.minX = std::min(a.minX, b.minX), joined.maxX = std::max(a.maxX, b.maxX);
      joined.minY = std::min(a.minY, b.minY), joined.maxY = std::max(a.maxY, b.maxY);
      joined.count = a.count + b.count;
      pieces[i] = joined;
      pieces.erase(pieces.begin() + static_cast<long>(j));
      j = i;  // the grown piece may now reach ones already passed
    }
  }
  return pieces;
}

// The view through the windscreen: the upper three fifths of the frame, above
// every type's panel.
int ViewBottom(const RgbPicture& picture) { return picture.Height() * 3 / 5; }

std::optional<ScreenPoint> FindPipper(const RgbPicture& picture) {
  // The sight's ring: a yellow shape about as wide as it is tall, hollow.
  // The marker's orange passes for yellow too: where the square crosses the
  // ring it would join it and shift its middle.
  const auto ringColour = [](Rgb p, int, int) { return IsSightYellow(p) && !IsMarkerColour(p); };
  for (const Blob& blob : FindBlobs(picture, ViewBottom(picture), ringColour)) {
    if (blob.Width() < 12 || blob.Width() > 80 || std::abs(blob.Width() - blob.Height()) > 6) continue;
    const ScreenPoint centre = blob.Centre();
    const int ringSide = static_cast<int>(centre.x) + blob.Width() / 4;
    if (IsSightYellow(picture.At(ringSide, static_cast<int>(centre.y)))) continue;
    return centre;
  }
  return std::nullopt;
}

// The marker's square, whole: the sight's ring or an aircraft in front of
// it cuts its outline into pieces, which are joined again so that its
// middle is not taken for that of its largest piece.
std::optional<ScreenPoint> FindMarker(const RgbPicture& picture) {
  constexpr int kSquareSide = 32;  // a little more than the square's width on screen
  const std::vector<Blob> blobs =
      FindBlobs(picture, ViewBottom(picture), [](Rgb p, int, int) { return IsMarkerColour(p); });
  std::optional<Blob> best;
  for (const Blob& blob : blobs) {
    if (blob.Width() < 6 && blob.Height() < 6) continue;
    if (!best || blob.count > best->count) best = blob;
  }
  if (!best) return std::nullopt;
  Blob whole = *best;
  for (const Blob& piece : blobs) {
    const int minX = std::min(whole.minX, piece.minX), maxX = std::max(whole.maxX, piece.maxX);
    const int minY = std::min(whole.minY, piece.minY), maxY = std::max(whole.maxY, piece.maxY);
    if (maxX - minX >= kSquareSide || maxY - minY >= kSquareSide) continue;
    whole.minX = minX, whole.maxX = maxX, whole.minY = minY, whole.maxY = maxY;
  }
  if (whole.Width() < 6 || whole.Height() < 6) return std::nullopt;
  return whole.Centre();
}

// Whether what lies below the horizon starts at (x, y), looking on in steps
// of (stepX, stepY): a few pixels with no sky, and hardly any sky for some
// way beyond, so that a canopy bar, with sky again past it, is not taken
// for the horizon.
bool GroundFollows(const RgbPicture& picture, int x, int y, int stepX, int stepY) {
  constexpr int kSolid = 6, kRun = 48, kMostSky = 4;
  int sky = 0;
  for (int k = 0; k <= kRun; ++k) {
    const int px = x + k * stepX, py = y + k * stepY;
    if (px < 0 || py < 0 || px >= picture.Width() || py >= picture.Height()) return k > kSolid;
    if (!IsSky(picture.At(px, py))) continue;
    if (k <= kSolid || ++sky > kMostSky) return false;
  }
  return true;
}

// The rows read across the whole width: above the boxes that some types'
// panels raise into the lower corners of the view.
int RowsBottom(const RgbPicture& picture) { return picture.Height() * 2 / 5; }

// Columns across the view: where the sky at the top gives way, for at
// least a few rows, to what lies below the horizon.
std::vector<ScreenPoint> HorizonPoints(const RgbPicture& picture) {
  std::vector<ScreenPoint> points;
  const int bottom = ViewBottom(picture);
  for (int x = 8; x < picture.Width(); x += 16) {
    if (!IsSky(picture.At(x, 2))) continue;
    for (int y = 3; y + 6 < bottom; ++y) {
      if (IsSky(picture.At(x, y)) || !GroundFollows(picture, x, y, 0, 1)) continue;
      points.push_back({static_cast<double>(x), static_cast<double>(y)});
      break;
    }
  }
  return points;
}

// Rows down the view, for a horizon steeper than the columns can read: where
// the sky at one edge of the row gives way, for at least a few pixels, to
// what lies below the horizon, with the points read from each edge apart.
struct RowPoints {
  std::vector<ScreenPoint> skyLeft, skyRight;
};

RowPoints HorizonRowPoints(const RgbPicture& picture) {
  RowPoints rows;
  const int width = picture.Width();
  for (int y = 8; y < RowsBottom(picture); y += 16) {
    const bool left = IsSky(picture.At(2, y)), right = IsSky(picture.At(width - 3, y));
    if (left == right) continue;
    const int step = left ? 1 : -1;
    for (int x = left ? 3 : width - 4; x + 6 * step >= 0 && x + 6 * step < width; x += step) {
      if (IsSky(picture.At(x, y)) || !GroundFollows(picture, x, y, step, 0)) continue;
      (left ? rows.skyLeft : rows.skyRight).push_back({static_cast<double>(x), static_cast<double>(y)});
      break;
    }
  }
  return rows;
}

std::vector<ScreenPoint> Transposed(std::vector<ScreenPoint> points) {
  for (ScreenPoint& p : points) std::swap(p.x, p.y);
  return points;
}

// The horizon's slope as the median of the slopes between its points far
// enough apart, so that a canopy bar or the target read as horizon in one
// column does not tilt it.
std::optional<double> MedianSlope(const std::vector<ScreenPoint>& points) {
  std::vector<double> slopes;
  for (size_t i = 0; i < points.size(); ++i) {
    for (size_t j = i + 1; j < points.size(); ++j) {
      if (points[j].x - points[i].x >= 96) slopes.push_back((points[j].y - points[i].y) / (points[j].x - points[i].x));
    }
  }
  if (slopes.size() < 3) return std::nullopt;
  std::nth_element(slopes.begin(), slopes.begin() + static_cast<long>(slopes.size() / 2), slopes.end());
  return slopes[slopes.size() / 2];
}

double Median(std::vector<double> values) {
  std::nth_element(values.begin(), values.begin() + static_cast<long>(values.size() / 2), values.end());
  return values[values.size() / 2];
}

// The bank and a point of the horizon from the columns: a horizon within
// about 75 degrees of level, the sky above it.
void ReadShallowHorizon(SightPicture& sight, const std::vector<ScreenPoint>& horizon, double slope, double atX) {
  sight.bankDegrees = std::atan(slope) * kRadiansToDegreesDouble;
  std::vector<double> offsets;
  for (const ScreenPoint& p : horizon) offsets.push_back(p.y - slope * p.x);
  sight.horizonY = Median(offsets) + slope * atX;
  sight.horizonPoint = {atX, *sight.horizonY};
}

// The bank and a point of the horizon from the rows: a horizon near the
// vertical, the sky on the side the rows began at. With the sky on the
// right the left wing is down: the bank runs from 0 to 180 degrees as the
// horizon turns from level through the vertical; with it on the left, from
// 0 to -180.
void ReadSteepHorizon(SightPicture& sight, const std::vector<ScreenPoint>& horizon, double inverseSlope, bool skyRight,
                      double atX) {
  const double angle = std::atan2(1.0, inverseSlope) * kRadiansToDegreesDouble;  // 0..180 from the screen's x axis
  sight.bankDegrees = skyRight ? angle : angle - 180.0;
  std::vector<double> offsets;
  for (const ScreenPoint& p : horizon) offsets.push_back(p.x - inverseSlope * p.y);
  const double offset = Median(offsets);
  sight.horizonPoint = {offset + inverseSlope * horizon.front().y, horizon.front().y};
  if (std::abs(inverseSlope) > 1e-3) sight.horizonY = (atX - offset) / inverseSlope;
}

}  // namespace

SightPicture ReadSightPicture(const RgbPicture& picture) {
  SightPicture sight;
  sight.pipper = FindPipper(picture);
  sight.marker = FindMarker(picture);
  const double atX = sight.pipper ? sight.pipper->x : picture.Width() / 2.0;
  const std::vector<ScreenPoint> columns = HorizonPoints(picture);
  const RowPoints rows = HorizonRowPoints(picture);
  const bool skyRight = rows.skyRight.size() > rows.skyLeft.size();
  const std::vector<ScreenPoint>& steep = skyRight ? rows.skyRight : rows.skyLeft;
  // The rows read a horizon steeper than 45 degrees, where the columns
  // cross it only over a short stretch and the canopy's bars spoil them;
  // the columns read the shallower ones.
  if (std::optional<double> inverseSlope = MedianSlope(Transposed(steep)); inverseSlope && std::abs(*inverseSlope) < 1) {
    ReadSteepHorizon(sight, steep, *inverseSlope, skyRight, atX);
    return sight;
  }
  if (std::optional<double> slope = MedianSlope(columns)) ReadShallowHorizon(sight, columns, *slope, atX);
  return sight;
}

bool SightPicture::AboveHorizon(int x, int y, double margin) const {
  const std::optional<double> height = HeightAboveHorizon({static_cast<double>(x), static_cast<double>(y)});
  return !height || *height > margin;
}

std::optional<double> SightPicture::HeightAboveHorizon(ScreenPoint point) const {
  if (!horizonPoint || !bankDegrees) return std::nullopt;
  const double bank = *bankDegrees * kDegreesToRadiansDouble;
  // The sky lies from the horizon toward (sin bank, -cos bank) on screen.
  return (point.x - horizonPoint->x) * std::sin(bank) - (point.y - horizonPoint->y) * std::cos(bank);
}

std::optional<SeenAircraft> FindAircraftNear(const RgbPicture& picture, const SightPicture& sight, ScreenPoint near,
                                             double radius) {
  const int left = std::max(0, static_cast<int>(near.x - radius));
  const int right = std::min(picture.Width(), static_cast<int>(near.x + radius));
  const int top = std::max(0, static_cast<int>(near.y - radius));
  const int bottom = std::min(ViewBottom(picture), static_cast<int>(near.y + radius));
  auto inWindow = [&](int x, int y) { return x >= left && x < right && y >= top && y < bottom; };
  std::vector<Blob> pieces;
  for (const Blob& blob : FindBlobs(picture, bottom, [&](Rgb p, int x, int y) {
         const bool againstSky = !IsSky(p) && !IsSightYellow(p) && !IsMarkerColour(p) && sight.AboveHorizon(x, y, 2);
         return againstSky || IsDarkShape(p);
       })) {
    if (inWindow(blob.minX, blob.minY) && inWindow(blob.maxX, blob.maxY)) pieces.push_back(blob);
  }
  std::optional<SeenAircraft> nearest;
  double nearestDistance = 0;
  for (const Blob& blob : JoinNearPieces(std::move(pieces))) {
    if (blob.count < 2 || blob.Width() > 2 * radius - 4 || blob.Height() > radius) continue;
    const ScreenPoint centre = blob.Centre();
    const double distance = std::hypot(centre.x - near.x, centre.y - near.y);
    if (nearest && distance >= nearestDistance) continue;
    nearest = SeenAircraft{centre, blob.Width()};
    nearestDistance = distance;
  }
  return nearest;
}

}  // namespace screen_player
