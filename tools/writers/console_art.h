#pragma once
// Stand-in art of the right-side console and the wounded pilot, as 8-bit
// pictures for the real-time art archive:
//   kneeboards (208x227): a clipboard of mission notes, one for every career
//     mission of the data set, each training lesson and time of day, and the
//     custom-combat sides by time of day;
//   moving maps (331x399): the stand-in terrain through the map's
//     projection, with the airfields, a grid and a title, for the same
//     flights; a career mission's or a lesson's map also shows the player's
//     route from his start through his numbered nav points, a custom
//     combat's map the home field of its side, marked HOME;
//   "MoveMapAC.bmp" (160x40): the sixteen aircraft symbols, 19x18 on white,
//     picture k heading (k - 4) x 22.5 degrees, the second row right to left;
//   "Bloodrop_sm/_med/_lg.bmp" (32x32): a blood drop on white;
//   "BlackOutOverlay0-5.bmp" (640x400): white (clear) darkening from the
//     edges, more with each level, all black at level 5.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tools/writers/archive_writer.h"
#include "tools/writers/bmp_writer.h"

namespace writers {

inline constexpr int kKneeboardWidth = 208, kKneeboardHeight = 227;
inline constexpr int kMovingMapWidth = 331, kMovingMapHeight = 399;
inline constexpr int kBlackOutLevels = 6;

Bmp8Image MakeKneeboard(const std::string& title, const std::string& subtitle, int tint);
// World points, north and east in feet.
using MapRoute = std::vector<std::pair<double, double>>;
// Kind 0 world map, 1 airfield map, 2 area map; tint 0 day, 1 dusk, 2 night.
// A home field given is marked HOME (custom combat's maps mark their side's).
Bmp8Image MakeMovingMap(int kind, int tint, const std::string& title, const MapRoute& route,
                        const std::optional<std::pair<double, double>>& home = std::nullopt);
Bmp8Image MakeMapSymbols();
// Size 1 small, 2 medium, 3 large.
Bmp8Image MakeBloodDrop(int size);
Bmp8Image MakeBlackOutOverlay(int level);

// Every kneeboard, map, symbol sheet, blood drop and black-out picture, each
// named by the file part of the name the game asks for.
std::vector<ArchiveSource> ConsoleArtSources();
std::vector<ArchiveEntry> ConsoleArtEntries();
// The same with only the kneeboards and maps of the programmer's test flight
// and the first ones, the Yak-9's first mission.
std::vector<ArchiveEntry> TestFlightConsoleArtEntries();

}  // namespace writers
