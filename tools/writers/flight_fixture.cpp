/*
 * Fills a root folder with the data files a test flight loads, in two parts. WriteUnchangingFiles
 * makes what is the same for each flight, and WriteFlightFixture passes it to WriteFilesMadeOnce,
 * which runs it when no kept set exists and then copies the kept files into the root. The test
 * mission differs between callers, so it is written straight into the root after that copy.
 * SeaTestMission supplies one such mission by shifting the usual test mission out to sea.
 */
#include "tools/writers/flight_fixture.h"

#include "cockpit/views/cockpit_family.h"
#include "core/model_files.h"
#include "core/units.h"
#include "sim/builder/mission_path.h"
#include "tools/writers/archive_writer.h"
#include "tools/writers/console_art.h"
#include "tools/writers/files_made_once.h"
#include "tools/writers/flight_models.h"
#include "tools/writers/mission_writer.h"
#include "tools/writers/output_file.h"
#include "tools/writers/overlay_map_writer.h"
#include "tools/writers/panel_art.h"
#include "tools/writers/sky_writer.h"
#include "tools/writers/stand_in_korea.h"
#include "tools/writers/stand_in_missions.h"
#include "tools/writers/stand_in_sky.h"
#include "tools/writers/stand_in_sounds.h"
#include "tools/writers/stand_in_targets.h"
#include "tools/writers/terrain_writer.h"
#include "tools/writers/texture_maps.h"
#include "tools/writers/wait_page_art.h"

namespace writers {
namespace {

constexpr double kSeaNorth = 0.0, kSeaEast = -130.0 * kFeetPerMile;
constexpr int kNumTimesOfDay = 4;

// Gathers the wait page, the panels of each cockpit family at each time of day and the console art
// in one list, because they all go into a single archive written by one call.
bool WriteRealTimeArt(const std::filesystem::path& root, std::string& error) {
  std::vector<ArchiveEntry> entries = WaitPageEntries();
  // Every cockpit, the trainers' too, so that each type a player flies can
  // be flown.
  for (CockpitFamily family : kCockpitFamilies) {
    for (int time = 0; time < kNumTimesOfDay; ++time) {
      std::vector<ArchiveEntry> panels = PanelArtEntries(family, time);
      entries.insert(entries.end(), std::make_move_iterator(panels.begin()), std::make_move_iterator(panels.end()));
    }
  }
  std::vector<ArchiveEntry> console = TestFlightConsoleArtEntries();
  entries.insert(entries.end(), std::make_move_iterator(console.begin()), std::make_move_iterator(console.end()));
  return WriteArchive(root / "KelvoData" / "RealTimeArt.tmr", std::move(entries), error);
}

bool WriteOverlayMapFile(const std::filesystem::path& root, std::string& error) {
  const std::string text = WriteOverlayMap(StandInOverlayMessages());
  return WriteFileBytes(root / "KelvoData" / "overlay_map.dat", std::vector<uint8_t>(text.begin(), text.end()), error);
}

// Every file of the fixture but the test mission: the same for every
// flight.
bool WriteUnchangingFiles(const std::filesystem::path& root, std::string& error) {
  // The root here is the scratch folder of WriteFilesMadeOnce, not the flight's own. The chain
  // stops at the first writer that fails, whose message stays in `error`, and the scratch folder
  // is then removed, so a partial set is not kept.
  return WriteTexmaps(root / "KelvoData" / "Texmaps.tmr", error) && WriteRealTimeArt(root, error) &&
         WriteSounds(root, StandInEngineSounds(), error) && WriteAircraftModels(root, error) &&
         WriteEffectModels(root, error) &&
         WriteFileBytes(ModelFilePath(root, FlightModelFileName(kSkyModel)), WriteSkyModel(BuildNewSky()), error) &&
         WriteFileBytes(ModelFilePath(root, FlightModelFileName(kKoreaMapModel)), WriteMapModel(BuildKoreaMap()), error) &&
         WriteMission(root / "Missions" / kCustomCombatMissionFile, CustomCombatMission(), error) &&
         WriteMission(root / "Missions" / kModemMissionFile, ModemMission(), error) && WriteStandInTargets(root, error) &&
         WriteOverlayMapFile(root, error);
}

}  // namespace

CMissionFile SeaTestMission() {
  CMissionFile mission = TestMission();
  // Taken from slot 0 before the loop moves it, and shared by the three slots so that they keep
  // their spacing. With slot 0 at X 1000 and slot 1 at X 1200, north is -1000 and they end at 0
  // and 200.
  const double north = kSeaNorth - mission.Slots[0].X, east = kSeaEast - mission.Slots[0].Y;
  for (int32_t slot : {0, 1, 4}) {
    MsnSlot& s = mission.Slots[slot];
    s.X += north;
    s.Y += east;
    // Gives each aircraft its own height: -3000, -3100 and -3400 for slots 0, 1 and 4.
    s.Z = -3000.0 - 100.0 * slot;
    // Puts all the nav points at the aircraft's new start, since the old ones would still lie
    // where the unshifted mission flew.
    for (MsnNavPoint& nav : s.NavPoint) nav = {float(s.X), float(s.Y), float(s.Z), 90.0f};
  }
  return mission;
}

bool WriteFlightFixture(const std::filesystem::path& root, const CMissionFile& testMission, std::string& error) {
  // The key is fixed, so nothing that varies between calls may enter WriteUnchangingFiles. The
  // mission must come second, as the copy overwrites files already in the root.
  return WriteFilesMadeOnce("flight fixture", root, WriteUnchangingFiles, error) &&
         WriteMission(root / "Missions" / kTestMissionFile, testMission, error);
}

}  // namespace writers
