#include "tools/screen_player/runway_picture.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace screen_player {
namespace {

using frame_probe::Rgb;
using frame_probe::RgbPicture;

// The runway's even grey, told from the greens of the ground and from the
// panel's greenish rim.
bool IsRunwayGrey(Rgb p) {
  const int high = std::max({p.r, p.g, p.b});
  const int low = std::min({p.r, p.g, p.b});
  return high - low <= 4 && low >= 70 && high <= 130;
}
bool IsGround(Rgb p) { return p.g > p.r + 10 && p.g > p.b + 10; }
// The sight's ring and dot, drawn over the runway, do not cut it in two.
bool IsSightYellow(Rgb p) { return p.r >= 200 && p.g >= 170 && p.b <= 110; }

constexpr int kLargestGap = 4;

struct Run {
  int left = 0, right = 0;
  double Centre() const { return (left + right) / 2.0; }
  int Width() const { return right - left + 1; }
};

// The grey runs of a row, a run going on over the sight's yellow.
std::vector<Run> GreyRuns(const RgbPicture& picture, int y) {
  std::vector<Run> runs;
  int start = -1, lastGrey = -1;
  for (int x = 0; x < picture.Width(); ++x) {
    const Rgb p = picture.At(x, y);
    if (IsRunwayGrey(p)) {
      if (start < 0) start = x;
      lastGrey = x;
    } else if (start >= 0 && !IsSightYellow(p)) {
      runs.push_back({start, lastGrey});
      start = -1;
    }
  }
  if (start >= 0) runs.push_back({start, lastGrey});
  // A gap of a few pixels (the sight's ring drawn across the runway) does
  // not cut it in two.
  std::vector<Run> joined;
  for (const Run& run : runs) {
    if (!joined.empty() && run.left - joined.back().right <= kLargestGap) {
      joined.back().right = run.right;
    } else {
      joined.push_back(run);
    }
  }
  return joined;
}

// The run nearest the column `x`, within `reach` pixels of it.
std::optional<Run> NearestRun(const std::vector<Run>& runs, double x, double reach) {
  std::optional<Run> nearest;
  for (const Run& run : runs) {
    const double distance = std::max(0.0, std::max(run.left - x, x - run.right));
    if (distance > reach || run.Width() < 2) continue;
    if (!nearest || std::abs(run.Centre() - x) < std::abs(nearest->Centre() - x)) nearest = run;
  }
  return nearest;
}

double HorizonAt(const SightPicture& sight, double x) {
  return *sight.horizonY + std::tan(*sight.bankDegrees * M_PI / 180.0) * (x - sight.pipperX);
}

// Rows of the view through the windscreen: the upper three fifths of the
// frame, above every type's panel.
int ViewBottom(const RgbPicture& picture) { return picture.Height() * 3 / 5; }

constexpr int kFewestRows = 3;
// How far the runway's first row may lie from the column the pilot looks
// along, and how far a row's middle may stray from the row above.
constexpr double kFirstRowReach = 80.0;
constexpr double kRowReach = 12.0;

}  // namespace

std::optional<RunwayPicture> ReadRunway(const RgbPicture& picture, const SightPicture& sight, double nearX,
                                        double runwayWidthFeet) {
  if (!sight.horizonY || !sight.bankDegrees) return std::nullopt;
  std::vector<std::pair<int, Run>> rows;
  for (int y = 0; y < ViewBottom(picture); ++y) {
    if (y <= HorizonAt(sight, nearX)) continue;
    const std::vector<Run> runs = GreyRuns(picture, y);
    const std::optional<Run> run = rows.empty() ? NearestRun(runs, nearX, kFirstRowReach)
                                                : NearestRun(runs, rows.back().second.Centre(), kRowReach);
    if (!run) {
      if (!rows.empty() && y - rows.back().first > 2) break;
      continue;
    }
    rows.push_back({y, *run});
  }
  // A last row much narrower than the one above is the runway's edge cut by
  // the panel or the sight.
  while (rows.size() >= 2 && rows.back().second.Width() < rows[rows.size() - 2].second.Width() * 7 / 10) {
    rows.pop_back();
  }
  if (rows.size() < kFewestRows) return std::nullopt;
  // The width against the row, fitted by least squares.
  double n = 0, sumY = 0, sumW = 0, sumYY = 0, sumYW = 0;
  for (const auto& [y, run] : rows) {
    n += 1, sumY += y, sumW += run.Width(), sumYY += double(y) * y, sumYW += double(y) * run.Width();
  }
  const double spread = n * sumYY - sumY * sumY;
  if (spread <= 0) return std::nullopt;
  const double widthPerRow = (n * sumYW - sumY * sumW) / spread;
  if (widthPerRow <= 0) return std::nullopt;
  const double widthAtRowZero = (sumW - widthPerRow * sumY) / n;
  RunwayPicture runway;
  runway.farEnd = {rows.front().second.Centre(), static_cast<double>(rows.front().first)};
  runway.nearEnd = {rows.back().second.Centre(), static_cast<double>(rows.back().first)};
  runway.nearWidth = rows.back().second.Width();
  runway.rows = static_cast<int>(rows.size());
  const int below = rows.back().first + 2;
  runway.nearEndInView = below < picture.Height() && IsGround(picture.At(static_cast<int>(runway.nearEnd.x), below));
  runway.horizonRow = -widthAtRowZero / widthPerRow;
  runway.heightFeet = runwayWidthFeet / widthPerRow;
  return runway;
}

}  // namespace screen_player
