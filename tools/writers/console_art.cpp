#include "tools/writers/console_art.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <numbers>
#include <optional>
#include <string_view>
#include <utility>

#include "cockpit/console/sortie_art.h"
#include "core/aircraft_type_table.h"
#include "core/game_mode.h"
#include "core/pilots/career_aircraft.h"
#include "core/training_lessons.h"
#include "cockpit/map/map_projection.h"
#include "tools/writers/land_cell_writer.h"
#include "tools/writers/menu_paint.h"
#include "tools/writers/stand_in_korea.h"
#include "tools/writers/stand_in_missions.h"

namespace writers {
namespace {

const char* const kTintNames[3] = {"DAY", "DUSK", "NIGHT"};

BmpColor Tinted(BmpColor c, int tint) {
  static const double kFactors[3][3] = {{1.0, 1.0, 1.0}, {0.85, 0.68, 0.55}, {0.5, 0.32, 0.34}};
  const double* f = kFactors[std::clamp(tint, 0, 2)];
  return {uint8_t(c.red * f[0]), uint8_t(c.green * f[1]), uint8_t(c.blue * f[2])};
}

// Palette indices shared by the pictures drawn with fixed colours.
enum Ink : uint8_t { kWhite, kBlack, kPaper, kLine, kClip, kRed, kDarkRed, kYellow, kBoard, kInkCount };

Bmp8Image Blank(int width, int height, int tint) {
  Bmp8Image picture;
  picture.width = width;
  picture.height = height;
  picture.pixels.assign(size_t(width) * size_t(height), kWhite);
  picture.palette = {{255, 255, 255}, {0, 0, 0},    Tinted({236, 228, 200}, tint), Tinted({70, 80, 120}, tint),
                     {150, 150, 156}, {170, 0, 0},  {100, 0, 0},                   {255, 220, 40},
                     Tinted({120, 84, 50}, tint)};
  return picture;
}

void Fill(Bmp8Image& picture, int left, int top, int right, int bottom, uint8_t colour) {
  for (int y = std::max(top, 0); y < std::min(bottom, picture.height); ++y) {
    for (int x = std::max(left, 0); x < std::min(right, picture.width); ++x) picture.At(x, y) = colour;
  }
}

// ---- Kneeboards ------------------------------------------------------------

struct Kneeboard {
  std::string name;  // the archive entry
  std::string title, subtitle;
  int tint;
};

// ---- Maps --------------------------------------------------------------------

// The ground colours of a map kind through its projection, pixel by pixel
// from the top row: made once per kind, for each of its tints.
const std::vector<BmpColor>& MapGroundColours(int kind) {
  static std::map<int, std::vector<BmpColor>> kinds;
  auto [place, added] = kinds.try_emplace(kind);
  if (added) {
    const Relief& relief = KoreaRelief();
    for (int y = 0; y < kMovingMapHeight; ++y) {
      for (int x = 0; x < kMovingMapWidth; ++x) {
        const MapGround ground = GroundAtMapPoint(kind, x + kMapPictureToOverlayX + 0.5, y + 0.5);
        place->second.push_back(GroundColour(relief, ground.north, ground.east));
      }
    }
  }
  return place->second;
}

// The terrain of a map kind through its projection, before the title: one
// picture per kind and tint, shared by every map of that kind.
Bmp8Image MapTerrain(int kind, int tint) {
  Bmp8Image picture = Blank(kMovingMapWidth, kMovingMapHeight, tint);
  std::map<uint32_t, uint8_t> indices;
  const std::vector<BmpColor>& ground = MapGroundColours(kind);
  for (int y = 0; y < kMovingMapHeight; ++y) {
    for (int x = 0; x < kMovingMapWidth; ++x) {
      const BmpColor colour = Tinted(ground[size_t(y) * kMovingMapWidth + x], tint);
      const uint32_t key = uint32_t(colour.red) << 16 | uint32_t(colour.green) << 8 | colour.blue;
      auto found = indices.find(key);
      if (found == indices.end() && picture.palette.size() < 256) {
        found = indices.emplace(key, uint8_t(picture.palette.size())).first;
        picture.palette.push_back(colour);
      }
      picture.At(x, y) = found != indices.end() ? found->second : uint8_t(kBoard);
    }
  }
  return picture;
}

// The map pixel of a world point.
std::pair<double, double> MapPixel(int kind, double north, double east) {
  const MapGround origin = GroundAtMapPoint(kind, 0, 0);
  const MapGround step = GroundAtMapPoint(kind, 1, 1);
  return {(east - origin.east) / (step.east - origin.east) - kMapPictureToOverlayX,
          (north - origin.north) / (step.north - origin.north)};
}

void DrawGrid(Bmp8Image& picture) {
  for (int x = 0; x < picture.width; x += 40) Fill(picture, x, 0, x + 1, picture.height, kLine);
  for (int y = 0; y < picture.height; y += 40) Fill(picture, 0, y, picture.width, y + 1, kLine);
}

struct MovingMapEntry {
  std::string name;
  int kind, tint;
  std::string title;
  MapRoute route;
  std::optional<std::pair<double, double>> home;
};

// The player's way in a mission: where he starts, then his nav points in
// their order.
MapRoute PlayerRoute(const CMissionFile& mission) {
  const MsnSlot& player = mission.Slots[0];
  MapRoute route{{player.X, player.Y}};
  for (const MsnNavPoint& nav : player.NavPoint) {
    if (nav.X != 0 || nav.Y != 0) route.push_back({nav.X, nav.Y});
  }
  return route;
}

// The route as a dotted red line from the start, each nav point a black
// ringed square with its number beside it; drawn where the aircraft
// symbol's middle lies when the aircraft is there (the map puts the
// symbol's top left corner at the aircraft's place).
std::pair<double, double> RoutePixel(int kind, const std::pair<double, double>& point) {
  constexpr double kSymbolMiddleX = 9.5, kSymbolMiddleY = 9;
  const auto [x, y] = MapPixel(kind, point.first, point.second);
  return {x + kSymbolMiddleX, y + kSymbolMiddleY};
}

// Each airfield drawn where the aircraft symbol's middle lies when the
// aircraft is over it.
void DrawAirfields(Bmp8Image& picture, int kind) {
  for (const Airfield& field : KoreaAirfields()) {
    const auto [x, y] = RoutePixel(kind, {field.north, field.east});
    const auto [x1, y1] = RoutePixel(kind, {field.north - field.halfNorth, field.east + field.halfEast});
    const int half = std::max(2, int(std::fabs(x1 - x)));
    const int halfY = std::max(2, int(std::fabs(y1 - y)));
    Fill(picture, int(x) - half - 1, int(y) - halfY - 1, int(x) + half + 2, int(y) + halfY + 2, kBlack);
    Fill(picture, int(x) - half, int(y) - halfY, int(x) + half + 1, int(y) + halfY + 1, kDarkRed);
  }
}

void DrawRoute(Bmp8Image& picture, int kind, const MapRoute& route) {
  for (size_t i = 1; i < route.size(); ++i) {
    const auto [x0, y0] = RoutePixel(kind, route[i - 1]);
    const auto [x1, y1] = RoutePixel(kind, route[i]);
    const int steps = std::max(1, int(std::hypot(x1 - x0, y1 - y0)));
    for (int k = 0; k <= steps; ++k) {
      if (k % 4 == 3) continue;
      const int x = int(x0 + (x1 - x0) * k / steps), y = int(y0 + (y1 - y0) * k / steps);
      Fill(picture, x, y, x + 2, y + 2, kRed);
    }
  }
  for (size_t i = 1; i < route.size(); ++i) {
    const auto [x, y] = RoutePixel(kind, route[i]);
    Fill(picture, int(x) - 3, int(y) - 3, int(x) + 4, int(y) + 4, kBlack);
    Fill(picture, int(x) - 2, int(y) - 2, int(x) + 3, int(y) + 3, kYellow);
    const char number[2] = {char('0' + int(i) - 1), 0};
    WriteCentred(picture, int(x) + 5, int(x) + 15, int(y) - 7, 14, number, kBlack);
  }
}

// The field to land at, where the aircraft symbol's middle lies over it: a
// white square ringed in black with a red middle (no yellow, which is the
// aircraft symbol's) and the word HOME beside it.
void DrawHome(Bmp8Image& picture, int kind, const std::pair<double, double>& field) {
  const auto [x, y] = RoutePixel(kind, field);
  Fill(picture, int(x) - 5, int(y) - 5, int(x) + 6, int(y) + 6, kBlack);
  Fill(picture, int(x) - 3, int(y) - 3, int(x) + 4, int(y) + 4, kWhite);
  Fill(picture, int(x) - 1, int(y) - 1, int(x) + 2, int(y) + 2, kRed);
  Fill(picture, int(x) + 7, int(y) - 8, int(x) + 49, int(y) + 8, kPaper);
  WriteCentred(picture, int(x) + 7, int(x) + 49, int(y) - 7, 14, "HOME", kBlack);
}

// ---- Symbols ---------------------------------------------------------------

void DrawSymbol(Bmp8Image& picture, int left, int top, double headingDegrees) {
  const double a = headingDegrees * std::numbers::pi / 180;
  const double cx = left + 9.5, cy = top + 9.0;
  // Body axes: forward (sin a, -cos a) on the picture, right (cos a, sin a).
  auto plot = [&](double forward, double right, uint8_t colour) {
    const int x = int(std::floor(cx + forward * std::sin(a) + right * std::cos(a)));
    const int y = int(std::floor(cy - forward * std::cos(a) + right * std::sin(a)));
    if (x >= left && x < left + 19 && y >= top && y < top + 18) picture.At(x, y) = colour;
  };
  for (double f = -7; f <= 8; f += 0.25) {
    for (double r = -1; r <= 1; r += 0.25) plot(f, r, kBlack);
  }
  for (double r = -7; r <= 7; r += 0.25) {
    for (double f = 0; f <= 2; f += 0.25) plot(f, r, kBlack);
  }
  for (double r = -3; r <= 3; r += 0.25) plot(-6, r, kBlack);
  for (double f = -5; f <= 7; f += 0.25) plot(f, 0, kYellow);
  for (double r = -6; r <= 6; r += 0.25) plot(1, r, kYellow);
}

// ---- Names -------------------------------------------------------------------

std::string EntryName(const std::string& path) { return path.substr(path.rfind('\\') + 1); }

// Training time codes and flight times of the three tints: day, dusk, night.
constexpr int kTrainingTimes[3] = {0, 1, 2};
constexpr int kFlightTimes[3] = {0, 1, 3};

// A type's name as the kneeboards and maps print it: in capitals.
std::string PrintedTypeName(AircraftTypeCode typeCode) {
  std::string name = AircraftTypeEntry(typeCode).Name;
  for (char& c : name) c = char(std::toupper(static_cast<unsigned char>(c)));
  return name;
}

std::string CareerAircraftName(CareerAircraftCode aircraft) {
  return PrintedTypeName(CareerAircraftEntry(aircraft).Type);
}

// What a kind of lesson teaches, as a lesson's title names it.
const char* LessonKindTitle(LessonKind kind) {
  switch (kind) {
    case kNavigation: return "NAV";
    case kTakeoff: return "TAKEOFF";
    case kGroundAttack: return "GUNNERY";
  }
  return "";
}

// A lesson's title: what it teaches and the aircraft it is flown in, a
// two-seat trainer named by the fighter it trains for ("TAKEOFF MIG-15" for
// the MiG-15UTI).
std::string LessonTitle(GameModeId mode) {
  const TrainingLesson& lesson = LessonOfMode(mode);
  std::string aircraft = PrintedTypeName(FlownType(lesson.Trainer));
  constexpr std::string_view kTrainerSuffix = "UTI";
  if (aircraft.ends_with(kTrainerSuffix)) aircraft.resize(aircraft.size() - kTrainerSuffix.size());
  return std::string(LessonKindTitle(lesson.Kind)) + " " + aircraft;
}

std::vector<Kneeboard> Kneeboards() {
  std::vector<Kneeboard> boards;
  for (const StandInCareer& career : StandInCareers()) {
    for (int mission = 1; mission <= career.missions; ++mission) {
      boards.push_back({EntryName(CareerKneeboardName(career.aircraft, mission)), CareerAircraftName(career.aircraft),
                        "MISSION " + std::to_string(mission), 0});
    }
  }
  for (int32_t i = 0; i < kTrainingModeCount; ++i) {
    const GameModeId mode = TrainingModeAt(i);
    for (int tint = 0; tint < 3; ++tint) {
      boards.push_back({EntryName(TrainingKneeboardName(mode, kTrainingTimes[tint])), LessonTitle(mode),
                        std::string("TRAINING ") + kTintNames[tint], tint});
    }
  }
  for (bool soviet : {false, true}) {
    for (int tint = 0; tint < 3; ++tint) {
      boards.push_back({EntryName(CustomCombatKneeboardName(soviet, kFlightTimes[tint])),
                        soviet ? "COMBAT USSR" : "COMBAT USA", kTintNames[tint], tint});
    }
  }
  return boards;
}

std::vector<MovingMapEntry> Maps() {
  std::vector<MovingMapEntry> maps;
  for (const StandInCareer& career : StandInCareers()) {
    for (int mission = 1; mission <= career.missions; ++mission) {
      maps.push_back({EntryName(CareerMapName(career.aircraft, mission)), kWorldMap, 0,
                      CareerAircraftName(career.aircraft) + " MISSION " + std::to_string(mission),
                      PlayerRoute(CareerMission(career.service, career.aircraft, mission))});
    }
  }
  for (int32_t i = 0; i < kTrainingModeCount; ++i) {
    const GameModeId mode = TrainingModeAt(i);
    for (int tint = 0; tint < 3; ++tint) {
      const MovingMapArt art = TrainingMapArt(mode, kTrainingTimes[tint]);
      maps.push_back({EntryName(art.FileName), art.Kind, tint, LessonTitle(mode),
                      PlayerRoute(TrainingMission(mode))});
    }
  }
  for (bool soviet : {false, true}) {
    for (int tint = 0; tint < 3; ++tint) {
      maps.push_back({EntryName(CustomCombatMapName(soviet, kFlightTimes[tint])), kWorldMap, tint,
                      soviet ? "COMBAT USSR" : "COMBAT USA", {}, HomeFieldOfSide(soviet ? 1 : 0)});
    }
  }
  return maps;
}

// The kneeboards and maps the filter wants, then the symbols, drops and
// black-out pictures.
template <class Wanted>
std::vector<ArchiveSource> ConsoleSources(Wanted wanted) {
  std::vector<ArchiveSource> sources;
  for (const Kneeboard& board : Kneeboards()) {
    if (wanted(board.name)) {
      sources.push_back({board.name, [=] { return EncodeBmp8(MakeKneeboard(board.title, board.subtitle, board.tint)); }});
    }
  }
  for (const MovingMapEntry& map : Maps()) {
    if (wanted(map.name)) {
      sources.push_back(
          {map.name, [=] { return EncodeBmp8(MakeMovingMap(map.kind, map.tint, map.title, map.route, map.home)); }});
    }
  }
  sources.push_back({"MoveMapAC.bmp", [] { return EncodeBmp8(MakeMapSymbols()); }});
  const char* const drops[3] = {"Bloodrop_sm.bmp", "Bloodrop_med.bmp", "Bloodrop_lg.bmp"};
  for (int size = 1; size <= 3; ++size) {
    sources.push_back({drops[size - 1], [size] { return EncodeBmp8(MakeBloodDrop(size)); }});
  }
  for (int level = 0; level < kBlackOutLevels; ++level) {
    sources.push_back(
        {"BlackOutOverlay" + std::to_string(level) + ".bmp", [level] { return EncodeBmp8(MakeBlackOutOverlay(level)); }});
  }
  return sources;
}

}  // namespace

Bmp8Image MakeKneeboard(const std::string& title, const std::string& subtitle, int tint) {
  Bmp8Image board = Blank(kKneeboardWidth, kKneeboardHeight, tint);
  Fill(board, 0, 0, kKneeboardWidth, kKneeboardHeight, kBoard);
  Fill(board, 8, 14, kKneeboardWidth - 8, kKneeboardHeight - 6, kPaper);
  Fill(board, 70, 2, 138, 22, kClip);
  WriteCentred(board, 8, kKneeboardWidth - 8, 26, 18, title.c_str(), kBlack);
  WriteCentred(board, 8, kKneeboardWidth - 8, 48, 14, subtitle.c_str(), kDarkRed);
  for (int line = 0; line < 9; ++line) {
    const int y = 76 + line * 16;
    const int length = 60 + (line * 37 + int(title.size()) * 11) % 110;
    Fill(board, 18, y, std::min(18 + length, kKneeboardWidth - 18), y + 3, kLine);
  }
  return board;
}

Bmp8Image MakeMovingMap(int kind, int tint, const std::string& title, const MapRoute& route,
                        const std::optional<std::pair<double, double>>& home) {
  static std::map<std::pair<int, int>, Bmp8Image> terrains;
  auto found = terrains.find({kind, tint});
  if (found == terrains.end()) found = terrains.emplace(std::pair{kind, tint}, MapTerrain(kind, tint)).first;
  Bmp8Image map = found->second;
  DrawGrid(map);
  DrawAirfields(map, kind);
  DrawRoute(map, kind, route);
  if (home) DrawHome(map, kind, *home);
  Fill(map, 40, 4, kMovingMapWidth - 8, 24, kPaper);
  WriteCentred(map, 40, kMovingMapWidth - 8, 6, 14, title.c_str(), kBlack);
  return map;
}

Bmp8Image MakeMapSymbols() {
  Bmp8Image sheet = Blank(160, 40, 0);
  for (int k = 0; k < kMapSymbols; ++k) {
    const int left = k < 8 ? 20 * k : 140 - 20 * (k - 8);
    const int top = k < 8 ? 0 : 20;
    DrawSymbol(sheet, left, top, (k - 4) * 22.5);
  }
  return sheet;
}

Bmp8Image MakeBloodDrop(int size) {
  Bmp8Image drop = Blank(32, 32, 0);
  const double radius = 4.0 + 3.5 * size;
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 32; ++x) {
      const double dx = x + 0.5 - 16, dy = y + 0.5 - 16;
      const double angle = std::atan2(dy, dx);
      const double edge = radius * (1.0 + 0.18 * std::sin(5 * angle + size) + 0.1 * std::cos(3 * angle));
      const double distance = std::hypot(dx, dy);
      if (distance < edge) drop.At(x, y) = distance < edge * 0.6 ? kDarkRed : kRed;
    }
  }
  return drop;
}

// Dark beyond an ellipse that shrinks with the level, a dithered band at its
// edge; level 0 is clear and level 5 black.
Bmp8Image MakeBlackOutOverlay(int level) {
  Bmp8Image overlay = Blank(640, 400, 0);
  if (level <= 0) return overlay;
  const double reach = 1.45 - 0.29 * level;
  for (int y = 0; y < 400; ++y) {
    for (int x = 0; x < 640; ++x) {
      const double dx = (x + 0.5 - 320) / 320, dy = (y + 0.5 - 200) / 200;
      const double distance = std::hypot(dx, dy);
      const bool band = distance > reach - 0.12 && distance <= reach;
      if (distance > reach || (band && (x + y) % 2 == 0)) overlay.At(x, y) = kBlack;
    }
  }
  return overlay;
}

std::vector<ArchiveSource> ConsoleArtSources() {
  return ConsoleSources([](const std::string&) { return true; });
}

std::vector<ArchiveEntry> ConsoleArtEntries() { return MadeEntries(ConsoleArtSources()); }

std::vector<ArchiveEntry> TestFlightConsoleArtEntries() {
  return MadeEntries(ConsoleSources([](const std::string& name) {
    return name == EntryName(CustomCombatKneeboardName(false, 1)) || name == EntryName(CustomCombatMapName(false, 0)) ||
           name == EntryName(kFirstKneeboardName) || name == EntryName(kFirstMapName);
  }));
}

}  // namespace writers
