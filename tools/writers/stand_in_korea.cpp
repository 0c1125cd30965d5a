#include "tools/writers/stand_in_korea.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdio>

#include "core/model_files.h"
#include "core/units.h"
#include "sim/plane/plane_tables.h"
#include "tools/writers/flight_models.h"
#include "tools/writers/output_file.h"
#include "tools/writers/quick_sine.h"
#include "tools/writers/recent_values.h"
#include "tools/writers/sum_sine.h"

namespace writers {
namespace {

constexpr int32_t kBlockMiles = 40;
constexpr int32_t kSquaresPerBlock = 8;
constexpr double kAirfieldMargin = 5000.0;
// Sea within this of an airfield is dry ground.
constexpr double kDryAroundAirfield = 3.0 * kFeetPerMile;

// The airfields are the landing zones of the game's own table (world feet:
// x north, y east, z down), all but the carrier's deck.
constexpr size_t kNumAirfields = kCarrierDeckZone;
static_assert(kNumAirfields <= 32, "a row's airfields in reach are the bits of a 32-bit mask");

// Piecewise-linear coast lines: east coordinate (miles) of the west and east
// coast at a north coordinate (miles), from south to north.
struct CoastPoint {
  double north, west, east;
};
constexpr CoastPoint kCoast[] = {
    {-400, 125, 205}, {-320, 110, 205}, {-180, 55, 215}, {-35, -11, 230},
    {10, -11, 240},   {100, -60, 255},  {220, -130, 262}, {400, -140, 265},
};

void CoastAt(double north, double& west, double& east) {
  for (size_t i = 1; i < std::size(kCoast); ++i) {
    if (north <= kCoast[i].north || i + 1 == std::size(kCoast)) {
      const CoastPoint& a = kCoast[i - 1];
      const CoastPoint& b = kCoast[i];
      const double t = std::clamp((north - a.north) / (b.north - a.north), 0.0, 1.0);
      west = a.west + t * (b.west - a.west);
      east = a.east + t * (b.east - a.east);
      return;
    }
  }
}

// The widest margin around an airfield that is asked about: the blend into
// its level ground.
constexpr double kZoneReach = 4.0 * kAirfieldMargin;
static_assert(kDryAroundAirfield <= kZoneReach);

double EastHillsAt(double e) { return std::sin(0.27 * e + 1.3); }

// The relief's sines that mix north and east (miles), each of a sum of a
// north part and an east part, as written here and worked out by the
// library's sine: the heights written are these sines' own. And the hills'
// terms of the north and of the east coordinate.
struct LibrarySines {
  double n, e, ridgeBend, northHills;
  double Wobble() const { return std::sin(e / 5.0 + n / 11.0); }
  double Ridge() const { return std::sin(0.09 * e - 0.03 * n + ridgeBend); }
  double Valley() const { return std::sin(0.05 * n + 0.03 * e); }
  double Cross() const { return std::sin(0.04 * e - 0.02 * n + 2.0); }
  double NorthHills() const { return northHills; }
  double EastHills() const { return EastHillsAt(e); }
};

// The parts of the cross sines that lie on one row or on one column.
struct CrossParts {
  SineParts wobble, ridge, valley, cross;
};

CrossParts NorthParts(double n, double ridgeBend) {
  return {PartsOf(n / 11.0), PartsOf(ridgeBend - 0.03 * n), PartsOf(0.05 * n), PartsOf(2.0 - 0.02 * n)};
}

CrossParts EastParts(double e) { return {PartsOf(e / 5.0), PartsOf(0.09 * e), PartsOf(0.03 * e), PartsOf(0.04 * e)}; }

// Within this many miles of the origin every part, sum and step of the cross
// sines' arguments lies within kSumSineRange (the largest, e / 5 + n / 11,
// below 233), so their sines from parts lie within kSumSineError of the
// library's.
constexpr double kCrossPartsReach = 800.0;

// The terms of the relief that depend on the north coordinate alone.
struct NorthTerms {
  double n;  // miles
  double coastWest, coastEast;
  double coastWobble;
  double ridgeBend;
  double hills;
  CrossParts parts;
  uint32_t zonesInReach;  // bit i: airfield i within kZoneReach north or south
};

NorthTerms MakeNorthTerms(double north) {
  const double n = north / kFeetPerMile;
  NorthTerms terms{};
  terms.n = n;
  terms.coastWobble = 4.0 * std::sin(n / 9.0) * std::sin(n / 23.0 + 1.0);
  terms.ridgeBend = 0.8 * std::sin(0.02 * n);
  terms.hills = std::sin(0.31 * n);
  terms.parts = NorthParts(n, terms.ridgeBend);
  CoastAt(n, terms.coastWest, terms.coastEast);
  for (size_t i = 0; i < kNumAirfields; ++i) {
    const LandingZone& zone = kLandingZones[i];
    if (std::fabs(north - zone.centre.x) < zone.half.x + kZoneReach) terms.zonesInReach |= 1u << i;
  }
  return terms;
}

// The north terms of the rows asked lately on this thread: textures and
// pictures are sampled row by row, a shaded picture asks for the heights of
// each row and of the row beside it, and the squares of a row of squares
// sample the same rows. A reference holds until another north is asked.
const NorthTerms& NorthTermsAt(double north) {
  thread_local RecentValues<8, 1, NorthTerms> rows;
  return rows.Get({north}, [](const auto& row) { return MakeNorthTerms(row[0]); });
}

// The terms of the relief that depend on the east coordinate (miles) alone.
struct EastTerms {
  double hills;
  CrossParts parts;
};

// The east terms of the columns asked lately on this thread: a row of
// samples asks for the same east coordinates as the row before.
const EastTerms& EastTermsAt(double e) {
  thread_local RecentValues<12, 1, EastTerms> columns;
  return columns.Get({e}, [](const auto& east) { return EastTerms{EastHillsAt(east[0]), EastParts(east[0])}; });
}

// The cross sines from their parts, kept per row and per column: within
// kSumSineError of the library's.
struct PartsSines {
  const NorthTerms& row;
  const EastTerms& column;
  double Wobble() const { return SineOfSum(column.parts.wobble, row.parts.wobble); }
  double Ridge() const { return SineOfSum(column.parts.ridge, row.parts.ridge); }
  double Valley() const { return SineOfSum(row.parts.valley, column.parts.valley); }
  double Cross() const { return SineOfSum(column.parts.cross, row.parts.cross); }
  double EastHills() const { return column.hills; }
};

LibrarySines LibrarySinesAt(double north, double east) {
  const NorthTerms& row = NorthTermsAt(north);
  return {row.n, east / kFeetPerMile, row.ridgeBend, row.hills};
}

// Miles inland from the nearer coast of a row (negative at sea), at east
// coordinate e (miles), given the sine of its wobble.
double InlandFrom(const NorthTerms& row, double e, double wobbleSine) {
  const double wobble = row.coastWobble + 2.0 * wobbleSine;
  return std::min(e - row.coastWest, row.coastEast - e) + wobble;
}

// The same worked out with the given sines.
template <class Sines>
double InlandAt(double north, double east, const Sines& sines) {
  return InlandFrom(NorthTermsAt(north), east / kFeetPerMile, sines.Wobble());
}

// What the water test and the height of a point need, worked out with the
// sines from parts (or with the library's, where the point lies beyond the
// parts' reach): its row's airfields in reach, its sines and its distance
// from the coast.
struct QuickPoint {
  double north, east;
  uint32_t zonesInReach;
  double northHills, eastHills;
  double ridge, valley, cross;
  double inland;
  double NorthHills() const { return northHills; }
  double EastHills() const { return eastHills; }
  double Ridge() const { return ridge; }
  double Valley() const { return valley; }
  double Cross() const { return cross; }
};

// The quick terms are written into the thread's point in place: returned
// whole, a point was copied through the stack and read back in wider pieces
// than it was stored in, which stalled every copy.
template <class Sines>
void WorkOut(QuickPoint& point, double north, double east, const NorthTerms& row, double e, const Sines& sines) {
  point.north = north;
  point.east = east;
  point.zonesInReach = row.zonesInReach;
  point.northHills = row.hills;
  point.eastHills = sines.EastHills();
  point.ridge = sines.Ridge();
  point.valley = sines.Valley();
  point.cross = sines.Cross();
  point.inland = InlandFrom(row, e, sines.Wobble());
}

void WorkOut(QuickPoint& point, double north, double east) {
  const NorthTerms& row = NorthTermsAt(north);
  const double e = east / kFeetPerMile;
  if (!(std::fabs(row.n) <= kCrossPartsReach && std::fabs(e) <= kCrossPartsReach)) {
    WorkOut(point, north, east, row, e, LibrarySines{row.n, e, row.ridgeBend, row.hills});
  } else {
    WorkOut(point, north, east, row, e, PartsSines{row, EastTermsAt(e)});
  }
}

// The quick terms of the point asked last on this thread, again: the water
// test and the height of a point both need them, and asking both is the
// usual pair.
const QuickPoint& QuickPointAt(double north, double east) {
  thread_local QuickPoint last{std::nan(""), 0};
  if (north != last.north || east != last.east) WorkOut(last, north, east);
  return last;
}

// The quick sines move the coast distance by at most 2 kSumSineError, and
// the sums round apart by well under 1e-12 miles: the library sine's
// distance lies within this of the quick one.
constexpr double kInlandDoubt = 1e-9;

// The first airfield within `margin` (at most kZoneReach) of a point, of
// those its row has within reach.
const LandingZone* ZoneAt(uint32_t zonesInReach, double north, double east, double margin) {
  for (uint32_t inReach = zonesInReach; inReach != 0; inReach &= inReach - 1) {
    const LandingZone& zone = kLandingZones[std::countr_zero(inReach)];
    if (std::fabs(north - zone.centre.x) < zone.half.x + margin && std::fabs(east - zone.centre.y) < zone.half.y + margin) {
      return &zone;
    }
  }
  return nullptr;
}

bool KoreaWater(double north, double east) {
  const QuickPoint& point = QuickPointAt(north, east);
  const bool offshore = Settled(
      point.inland, kInlandDoubt, [](double inland) { return inland < 0.0; },
      [&] { return InlandAt(north, east, LibrarySinesAt(north, east)); });
  return offshore && !ZoneAt(point.zonesInReach, north, east, kDryAroundAirfield);
}

// The height (feet, at least 0) off the airfields' level ground, from the
// coast distance (miles) worked out with the same sines, blended into the
// level ground of the airfield nearby (or none).
template <class Sines>
double HeightWith(double north, double east, double inland, const LandingZone* nearby, const Sines& sines) {
  const double rise = std::clamp(inland, 0.0, 40.0) / 40.0;
  // Ridges run roughly north-north-east; valleys cut across them.
  const double ridge = 1.0 - std::fabs(sines.Ridge());
  const double valley = 0.55 + 0.45 * sines.Valley() * sines.Cross();
  const double hills = 250.0 * (sines.NorthHills() + sines.EastHills());
  double height = 60.0 + rise * (1800.0 + 4200.0 * ridge * ridge * valley + hills);
  // Blend into the level ground of a nearby airfield.
  if (nearby) {
    const double dn = std::max(0.0, std::fabs(north - nearby->centre.x) - nearby->half.x - kAirfieldMargin);
    const double de = std::max(0.0, std::fabs(east - nearby->centre.y) - nearby->half.y - kAirfieldMargin);
    const double t = std::min(1.0, std::max(dn, de) / (3.0 * kAirfieldMargin));
    const double level = -double(nearby->centre.z);
    height = level + t * (height - level);
  }
  return std::max(height, 0.0);
}

// Each quick sine moves the height by at most about 2e4 kSumSineError
// (ridges and valleys 4,200 ft deep, a rise of 6,500 ft over the 40 miles
// from the coast), and the sums round apart by well under 1e-10 ft: the
// library sine's height lies within this of the quick one.
constexpr double kHeightDoubt = 1e-8;

// The height as a float, bit for bit the one worked out with the library's
// sine. Only a point within four margins of an airfield lies on its level
// ground or blends into it, so a point further from every airfield (most
// points) looks for one once.
float HeightAt(double north, double east) {
  const QuickPoint& point = QuickPointAt(north, east);
  const LandingZone* nearby = ZoneAt(point.zonesInReach, north, east, 4.0 * kAirfieldMargin);
  if (nearby) {
    if (const LandingZone* zone = ZoneAt(point.zonesInReach, north, east, kAirfieldMargin)) return -zone->centre.z;
  }
  const double quick = HeightWith(north, east, point.inland, nearby, point);
  return Settled(quick, kHeightDoubt, [](double height) { return float(height); }, [&] {
    const LibrarySines sines = LibrarySinesAt(north, east);
    return HeightWith(north, east, InlandAt(north, east, sines), nearby, sines);
  });
}

bool BlockHoldsLand(int32_t blockEast, int32_t blockNorth) {
  const double south = (kKoreaOriginNorth + blockNorth * kBlockMiles) * kFeetPerMile;
  const double west = (kKoreaOriginEast + blockEast * kBlockMiles) * kFeetPerMile;
  for (int j = 0; j <= 20; ++j) {
    for (int i = 0; i <= 20; ++i) {
      if (!KoreaWater(south + j * 2.0 * kFeetPerMile, west + i * 2.0 * kFeetPerMile)) return true;
    }
  }
  return false;
}

}  // namespace

const Relief& KoreaRelief() {
  static const Relief relief{HeightAt, KoreaWater};
  return relief;
}

const std::vector<Airfield>& KoreaAirfields() {
  static const std::vector<Airfield> airfields = [] {
    std::vector<Airfield> fields;
    for (size_t i = 0; i < kNumAirfields; ++i) {
      const LandingZone& zone = kLandingZones[i];
      fields.push_back({zone.centre.x, zone.centre.y, zone.half.x, zone.half.y});
    }
    return fields;
  }();
  return airfields;
}

std::string KoreaCellName(int32_t blockEast, int32_t blockNorth) {
  if (!BlockHoldsLand(blockEast, blockNorth)) return {};
  char name[16];
  std::snprintf(name, sizeof name, "K%02d%02d", int(blockEast), int(blockNorth));
  return name;
}

MapModelFile BuildKoreaMap() {
  MapModelFile map;
  map.materials.push_back({"Sea", "", {20, 40, 120}, {20, 40, 120}, {0, 0, 0}, 0.0f, 0.0f});
  map.materials.push_back({"Sea_Flat", "", {20, 40, 120}, {20, 40, 120}, {0, 0, 0}, 0.0f, 0.0f});
  map.cells.push_back({0, 1, "sea", "Sea"});
  map.originEast = kKoreaOriginEast;
  map.originNorth = kKoreaOriginNorth;
  map.width = kKoreaBlocksEast * kSquaresPerBlock;
  map.height = kKoreaBlocksNorth * kSquaresPerBlock;
  map.grid.assign(size_t(map.width * map.height), 0);
  for (int32_t bn = 0; bn < kKoreaBlocksNorth; ++bn) {
    for (int32_t be = 0; be < kKoreaBlocksEast; ++be) {
      const std::string name = KoreaCellName(be, bn);
      if (name.empty()) continue;
      const auto number = int32_t(map.cells.size());
      map.cells.push_back({number, 0, "land", name + ".mdl"});
      for (int32_t r = 0; r < kSquaresPerBlock; ++r) {
        const int32_t rowFromNorth = map.height - 1 - (bn * kSquaresPerBlock + r);
        for (int32_t c = 0; c < kSquaresPerBlock; ++c) {
          map.grid[size_t(rowFromNorth * map.width + be * kSquaresPerBlock + c)] = int8_t(number);
        }
      }
    }
  }
  return map;
}

bool WriteStandInKoreaMap(const std::filesystem::path& root, std::string& error) {
  const MapModelFile map = BuildKoreaMap();
  if (map.cells.size() > 128) {
    error = "too many land cells for the map's cell numbers";
    return false;
  }
  return WriteFileBytes(ModelFilePath(root, FlightModelFileName(kKoreaMapModel)), WriteMapModel(map), error);
}

bool WriteStandInKoreaCells(const std::filesystem::path& root, int32_t blockNorth, std::string& error) {
  for (int32_t be = 0; be < kKoreaBlocksEast; ++be) {
    const std::string name = KoreaCellName(be, blockNorth);
    if (name.empty()) continue;
    const int32_t east = kKoreaOriginEast + be * kBlockMiles + kBlockMiles / 2;
    const int32_t north = kKoreaOriginNorth + blockNorth * kBlockMiles + kBlockMiles / 2;
    LandCellFiles cell = BuildLandCell(name, east, north, KoreaRelief(), KoreaAirfields());
    if (!WriteFileBytes(root / "Models" / (name + ".mdl"), WriteTerrainModel(cell.model), error) ||
        !WriteArchive(root / "KelvoData" / (name + ".tmr"), std::move(cell.textures), error)) {
      return false;
    }
  }
  return true;
}

}  // namespace writers
