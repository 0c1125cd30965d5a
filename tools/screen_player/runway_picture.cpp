#include "core/units.h"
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
  return sight.horizonPoint->y + std::tan(*sight.bankDegrees * kDegreesToRadiansDouble) * (x - sight.horizonPoint->x);
}

// Rows of the view through the windscreen: the upper three fifths of the
// frame, above every type's panel.
int ViewBottom(const RgbPicture& picture) { return picture.Height() * 3 / 5; }

constexpr int kFewestRows = 3;
// How far the runway's first row may lie from the column the pilot looks
// along, and how far a row's middle may stray from the row above.
constexpr double kFirstRowReach = 80.0;
constexpr double kRowReach = 12.0;

// A row is whole where ground shows on both sides of its grey and neither
// edge has moved in from the row above: a row cut by the canopy's frame, the
// sight, a shadow or the view's edge is narrower than the runway there, and
// so is the slanting near end.
bool GroundBeside(const RgbPicture& picture, int y, const Run& run) {
  return run.left > 0 && run.right + 1 < picture.Width() && IsGround(picture.At(run.left - 1, y)) &&
         IsGround(picture.At(run.right + 1, y));
}

constexpr int kEdgeStep = 2;  // pixels an edge may move in from one row to the next

bool EdgeMovedIn(const Run& above, const Run& run) {
  return run.left > above.left + kEdgeStep || run.right < above.right - kEdgeStep;
}

struct RunwayRow {
  int y = 0;
  Run run;
  bool whole = false;
};

// The runway's rows from its far end down to its near end or the bottom of
// the view.
std::vector<RunwayRow> RunwayRows(const RgbPicture& picture, const SightPicture& sight, double nearX) {
  std::vector<RunwayRow> rows;
  for (int y = 0; y < ViewBottom(picture); ++y) {
    if (y <= HorizonAt(sight, nearX)) continue;
    const std::vector<Run> runs = GreyRuns(picture, y);
    const std::optional<Run> run = rows.empty() ? NearestRun(runs, nearX, kFirstRowReach)
                                                : NearestRun(runs, rows.back().run.Centre(), kRowReach);
    if (!run) {
      if (!rows.empty() && y - rows.back().y > 2) break;
      continue;
    }
    const bool whole = GroundBeside(picture, y, *run) && (rows.empty() || !EdgeMovedIn(rows.back().run, *run));
    rows.push_back({y, *run, whole});
  }
  return rows;
}

// The width against the row, a straight line through the whole rows.
struct WidthLine {
  double perRow = 0, atRowZero = 0;
  double At(double y) const { return atRowZero + perRow * y; }
};

std::optional<WidthLine> FitWidths(const std::vector<RunwayRow>& rows) {
  double n = 0, sumY = 0, sumW = 0, sumYY = 0, sumYW = 0;
  for (const RunwayRow& row : rows) {
    if (!row.whole) continue;
    const double y = row.y, w = row.run.Width();
    n += 1, sumY += y, sumW += w, sumYY += y * y, sumYW += y * w;
  }
  const double spread = n * sumYY - sumY * sumY;
  if (n < kFewestRows || spread <= 0) return std::nullopt;
  WidthLine line;
  line.perRow = (n * sumYW - sumY * sumW) / spread;
  line.atRowZero = (sumW - line.perRow * sumY) / n;
  return line;
}

// A row further off the line than this is not whole after all: something
// drawn across it, or the runway joined by a taxiway.
bool OffTheLine(const RunwayRow& row, const WidthLine& line) {
  const double fitted = line.At(row.y);
  return std::abs(row.run.Width() - fitted) > std::max(2.0, 0.08 * fitted);
}

}  // namespace

std::optional<RunwayPicture> ReadRunway(const RgbPicture& picture, const SightPicture& sight, double nearX,
                                        double runwayWidthFeet) {
  if (!sight.horizonPoint || !sight.bankDegrees) return std::nullopt;
  std::vector<RunwayRow> rows = RunwayRows(picture, sight, nearX);
  std::optional<WidthLine> line = FitWidths(rows);
  if (!line) return std::nullopt;
  for (RunwayRow& row : rows) row.whole = row.whole && !OffTheLine(row, *line);
  line = FitWidths(rows);
  if (!line || line->perRow <= 0) return std::nullopt;
  const auto lowestWhole = std::find_if(rows.rbegin(), rows.rend(), [](const RunwayRow& row) { return row.whole; });
  RunwayPicture runway;
  runway.farEnd = {rows.front().run.Centre(), static_cast<double>(rows.front().y)};
  // The near end's row is the lowest, its middle as the lowest whole row
  // shows it.
  runway.nearEnd = {lowestWhole->run.Centre(), static_cast<double>(rows.back().y)};
  runway.rows = static_cast<int>(rows.size());
  runway.horizonRow = -line->atRowZero / line->perRow;
  runway.nearWidth = line->At(runway.nearEnd.y);
  const int below = rows.back().y + 2;
  runway.nearEndInView = below < ViewBottom(picture) &&
                         IsGround(picture.At(static_cast<int>(rows.back().run.Centre()), below));
  runway.heightFeet = runwayWidthFeet / line->perRow;
  return runway;
}

}  // namespace screen_player
