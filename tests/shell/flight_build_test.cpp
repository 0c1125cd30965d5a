// The flight builder on a started shell: the flight a mission builds, and
// every way a build can fail. A failed build reports why, undoes itself and
// goes back to the menus: no flight process or world object, no open
// archive, no flight flag is left, and the program runs on.

#include <gtest/gtest.h>
#include <strings.h>
#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "ai/pilot/ai_pilot.h"
#include "core/aircraft_type_table.h"
#include "core/model_files.h"
#include "core/setup_process.h"
#include "core/sound_ids.h"
#include "core/system_requests.h"
#include "platform/byte_order.h"
#include "render/world/world.h"
#include "sim/plane/plane_object.h"
#include "tests/shell/shell_fixture.h"
#include "tools/writers/flight_fixture.h"
#include "tools/writers/mission_writer.h"
#include "tools/writers/output_file.h"
#include "tools/writers/stand_in_targets.h"
#include "tools/writers/texture_maps.h"
#include "tools/writers/aircraft_shape.h"

namespace {

using kelvo_test::ShellProcess;
using kelvo_test::ShellTest;

// Each of these must count zero straight after a failed build, in the same pass that served the
// request. A process that only a flight creates belongs in this list, or a build that leaves it
// behind is caught only by the later comparison of the whole process list.
constexpr int32_t kFlightProcessIds[] = {WORLD_PROCESS_ID,   WORLD_OBJECT_PROCESS_ID, OVERLAY_PROCESS_ID,
                                         LAND_PAGER_PROCESS_ID, MISSION_DIR_PROCESS_ID,  ALPHA_PROCESS_ID,
                                         FLAK_SITES_PROCESS_ID, TRAINING_PROCESS_ID};

// Collects all processes with the id rather than finding one, so a second copy would show in the
// count as well.
size_t CountOf(int32_t processId) {
  std::vector<CProcessObj*> found;
  GetGame()->CollectProcesses(found, processId);
  return found.size();
}

// Sorted with duplicates kept, so two snapshots are equal when the same processes run, whatever
// their order in the game's list, and a process present twice still makes a difference.
std::vector<int32_t> ProcessIds() {
  std::vector<int32_t> ids;
  for (ProcessNode* node = GetGame()->pProcessHead; node; node = node->pNext) ids.push_back(node->pProcess->ProcessId);
  std::sort(ids.begin(), ids.end());
  return ids;
}

// A named pipe with the file's name, which an open for reading would wait on
// for a writer that never comes.
void PipeInPlaceOf(const std::filesystem::path& file) {
  // The match ignores case because the folder may hold the file under another spelling, such as
  // F86.mdl for f86.mdl. Every spelling has to go: one left over could be opened instead of the
  // pipe, and mkfifo fails if the exact name still exists.
  for (const auto& entry : std::filesystem::directory_iterator(file.parent_path()))
    if (strcasecmp(entry.path().filename().c_str(), file.filename().c_str()) == 0) std::filesystem::remove(entry.path());
  ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0);
}

// Replaces the mission that the build reads. An ASSERT here leaves only this helper, not the test
// that called it, though the test is still marked as failed.
void WriteTestMission(const CMissionFile& mission) {
  std::string error;
  ASSERT_TRUE(writers::WriteMission("Missions/Testin.ssv", mission, error)) << error;
}

// Keeps an untouched copy of the data set in "pristine" and builds flights from a working copy
// beside it, so a case may delete, cut or overwrite files and the next RestoreData brings them
// back. The data must be in place before the shell starts, and the shell must have run before
// BuildTestFlight, which looks up the menu page.
class FlightBuildTest : public ShellTest {
 protected:
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(writers::WriteFlightFixture("pristine", writers::SeaTestMission(), error)) << error;
    RestoreData();
    // A global that outlives a single test, so it is cleared before the shell starts; the failure
    // test expects it to be 0 after each failed build.
    bFlightExists = 0;
    ShellTest::SetUp();
    RunPasses(2);
  }

  // Puts back files that were removed or changed, but does not delete extra ones: a file that a
  // case adds under a new name would stay for the cases after it.
  static void RestoreData() {
    // A named pipe a case put in a model's place goes first: a copy does not
    // write over one.
    if (std::filesystem::is_directory("Models")) {
      // On the first call from SetUp there is no Models folder yet, and a directory_iterator on a
      // missing folder throws, hence the check around this loop.
      for (const auto& entry : std::filesystem::directory_iterator("Models"))
        if (entry.is_fifo()) std::filesystem::remove(entry.path());
    }
    std::filesystem::copy("pristine", ".",
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
  }

  // The menus' departure for a test flight: the build request and their
  // own deletion, served in the next pass.
  void BuildTestFlight() {
    // The mode is set before anything is posted, so it already holds when the next pass serves the
    // build request.
    GetGame()->GameMode = kTestFlightMode;
    PostGlobal(SYSTEM_MESSAGE_CLASS, kSystemBuildFlight);
    PostGlobal(SYSTEM_MESSAGE_CLASS, kSystemDeleteProcess, {}, {}, GetGame()->FindProcess(MENU_PAGE_PROCESS_ID));
    RunPasses(1);
  }
};

// The tag takes four bytes, its three letters and one more, so the int32 model count starts at
// offset 4.
constexpr size_t kModelCountAt = 4;  // after "TDB"

// Where the stand-in targets database holds its group count: after the
// model names.
size_t GroupCountAt() {
  size_t at = kModelCountAt + 4;
  for (const std::string& model : writers::StandInTargetsDatabase().models) at += model.size() + 1;
  return at;
}

// The stand-in targets database with the int32 at `offset` replaced.
void PatchTargetsDatabase(size_t offset, int32_t value) {
  // The value overwrites four bytes in place, so the file keeps its length and everything else in
  // it stays valid; the offset must leave room for four bytes before the end.
  std::vector<uint8_t> bytes = writers::WriteTargetsDatabase(writers::StandInTargetsDatabase());
  platform::StoreLE32(&bytes[offset], uint32_t(value));
  std::string error;
  ASSERT_TRUE(writers::WriteFileBytes("Models/KelvoRynTargets.tdb", bytes, error)) << error;
}

// The stand-in texture archive with the entry's bytes changed, written with
// the writer.
void WriteTexmapsWith(const char* name, const std::function<void(std::vector<uint8_t>&)>& damage) {
  // The entry is damaged before the archive is written, so the directory matches the changed data
  // and the build fails on the bitmap, not on the archive. A name that matches no entry damages
  // nothing, and the build would then succeed.
  std::vector<writers::ArchiveEntry> entries = writers::TexmapsEntries();
  for (writers::ArchiveEntry& entry : entries) {
    if (entry.name == name) damage(entry.data);
  }
  std::string error;
  ASSERT_TRUE(writers::WriteArchive("KelvoData/Texmaps.tmr", entries, error)) << error;
}

// The stand-in texture archive with its entry count changed.
void PatchTexmapsCount(int32_t change) {
  std::vector<uint8_t> image;
  std::string error;
  ASSERT_TRUE(writers::BuildArchive(writers::TexmapsEntries(), image, error)) << error;
  // The count is the first four bytes of the image. Only it changes, so it no longer agrees with
  // the directory behind it; the sum is made in signed numbers so that a negative change works.
  platform::StoreLE32(image.data(), uint32_t(int32_t(platform::LoadLE32(image.data())) + change));
  ASSERT_TRUE(writers::WriteFileBytes("KelvoData/Texmaps.tmr", image, error)) << error;
}

// One way to break a build: spoil runs on freshly restored data, and message need only occur
// somewhere in what the build writes to stderr, so a part of the text, such as "f86", is enough.
struct FailureCase {
  const char* name;
  std::function<void()> spoil;
  const char* message;
};

// Starts from a new copy of the sea test mission on each call, so a case differs from a mission
// that builds by its one change alone.
CMissionFile MissionWith(const std::function<void(CMissionFile&)>& change) {
  CMissionFile mission = writers::SeaTestMission();
  change(mission);
  return mission;
}

// All cases run in one shell, one after the other, so anything a failed build leaves behind can
// also upset the next case. Each case restores the data, spoils it, notes the running processes,
// builds, and then checks the message, the game's flags and the processes.
TEST_F(FlightBuildTest, EveryFailedBuildReportsUndoesItselfAndReturnsToTheMenus) {
  // NaN compares false with every bound, so a check that only asks whether a value is below the
  // minimum or above the maximum would let it pass; infinity does fail such a check. Both are
  // therefore tried.
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const float infinity = std::numeric_limits<float>::infinity();
  const FailureCase cases[] = {
      {"no texture archive", [] { std::filesystem::remove("KelvoData/Texmaps.tmr"); },
       "Could not find KelvoData\\Texmaps.tmr: the file is missing"},
      {"a texture archive whose entry count is one short", [] { PatchTexmapsCount(-1); },
       "Could not find KelvoData\\Texmaps.tmr: its directory is damaged"},
      {"a texture archive whose entry count is far too small", [] { PatchTexmapsCount(-3); },
       "Could not find KelvoData\\Texmaps.tmr: its directory is damaged"},
      {"a texture archive whose entry count is far too large", [] { PatchTexmapsCount(1000000); },
       "Could not find KelvoData\\Texmaps.tmr: its entry count is larger than the file"},
      {"a texture archive cut to two bytes", [] { std::filesystem::resize_file("KelvoData/Texmaps.tmr", 2); },
       "Could not find KelvoData\\Texmaps.tmr: it is too short to hold an entry count"},
      {"a texture whose pixels lie past its end",
       [] { WriteTexmapsWith(writers::kSkinTexture, [](auto& bmp) { platform::StoreLE32(&bmp[10], 0x7ffffff0u); }); },
       "Skin.bmp not a valid bitmap image!"},
      {"a texture that is no bitmap",
       [] { WriteTexmapsWith(writers::kSkinTexture, [](auto& bmp) { bmp[0] = 'X'; }); },
       "Skin.bmp not a valid bitmap image!"},
      {"a texture cut short", [] { WriteTexmapsWith(writers::kSkinTexture, [](auto& bmp) { bmp.resize(200); }); },
       "Skin.bmp not a valid bitmap image!"},
      {"no real-time art", [] { std::filesystem::remove("KelvoData/RealTimeArt.tmr"); },
       "Could not find KelvoData\\RealTimeArt.tmr"},
      {"no mission file", [] { std::filesystem::remove("Missions/Testin.ssv"); },
       "Cant find mission file: .\\Missions\\Testin.ssv, "},
      {"a mission cut short",
       [] {
         // Ten bytes short: the file is there and opens, so only its length can give it away.
         std::filesystem::resize_file("Missions/Testin.ssv", kMissionFileSize - 10);
       },
       "Mission file is cut short: .\\Missions\\Testin.ssv"},
      {"no terrain map", [] { std::filesystem::remove("Models/KoreaMap.mdl"); }, "KoreaMap"},
      {"no model of the player's aircraft", [] {
         // Both spellings are removed, since on a file system that tells case apart either one
         // could be found. Removing a name that does not exist is no error.
         std::filesystem::remove("Models/f86.mdl");
         std::filesystem::remove("Models/F86.mdl");
       },
       "f86"},
      {"a named pipe at the player's model", [] { PipeInPlaceOf("Models/f86.mdl"); },
       "Could not find model file Models\\f86.mdl"},
      {"a named pipe at the terrain map", [] { PipeInPlaceOf("Models/KoreaMap.mdl"); },
       "Could not find model file Models\\KoreaMap.mdl"},
      {"a named pipe at the sky", [] { PipeInPlaceOf("Models/NewSky.mdl"); },
       "Could not find model file Models\\NewSky.mdl"},
      {"no targets database", [] { std::filesystem::remove("Models/KelvoRynTargets.tdb"); },
       "Could not find KelvoRynTargets.tdb in the Models Directory."},
      {"a targets database without its tag",
       [] {
         // Eight bytes, longer than the tag, so the build has to refuse it for the wrong letters
         // and not for its length.
         std::ofstream("Models/KelvoRynTargets.tdb", std::ios::binary) << "MDL" << '\0' << "rest";
       },
       "Targets database Models\\KelvoRynTargets.tdb is damaged: it does not begin with \"TDB\"."},
      {"an empty targets database", [] { std::filesystem::resize_file("Models/KelvoRynTargets.tdb", 0); },
       "Targets database Models\\KelvoRynTargets.tdb is empty."},
      {"a targets database cut inside its tag",
       [] { std::filesystem::resize_file("Models/KelvoRynTargets.tdb", 2); },
       "Targets database Models\\KelvoRynTargets.tdb is damaged: it does not begin with \"TDB\"."},
      {"a targets database cut short", [] { std::filesystem::resize_file("Models/KelvoRynTargets.tdb", 40); },
       "Models\\KelvoRynTargets.tdb ends early."},
      {"a targets database with a bad model count", [] { PatchTargetsDatabase(kModelCountAt, -1); },
       "Models\\KelvoRynTargets.tdb has a bad target model count (-1)."},
      {"a targets database with a bad group count",
       [] { PatchTargetsDatabase(GroupCountAt(), std::numeric_limits<int32_t>::max()); },
       "Models\\KelvoRynTargets.tdb has a bad target group count (2147483647)."},
      {"an empty camera slot", [] { WriteTestMission(MissionWith([](CMissionFile& m) { m.Environment.CameraSlot = 2; })); },
       "Fatal Error - Camera object slot holds no aircraft: 2"},
      {"a camera slot out of range",
       [] { WriteTestMission(MissionWith([](CMissionFile& m) { m.Environment.CameraSlot = 16; })); },
       "Fatal Error - Camera object index out of range: -1"},
      {"a position that is not a number",
       [nan] { WriteTestMission(MissionWith([nan](CMissionFile& m) { m.Slots[1].X = nan; })); },
       "Fatal Error - Mission file .\\Missions\\Testin.ssv, slot 1: X is out of range (nan)"},
      {"a mission of random bytes",
       [] {
         // The fixed seed gives the same bytes on every run. The file has the full mission size,
         // so it passes the length check and is refused for a value in a slot; the expected
         // message stops before the slot number, which depends on the bytes.
         std::mt19937 random(3);
         std::string bytes(size_t(kMissionFileSize), '\0');
         for (char& byte : bytes) byte = char(random());
         std::filesystem::remove("Missions/Testin.ssv");
         std::ofstream("Missions/Testin.ssv", std::ios::binary) << bytes;
       },
       "Fatal Error - Mission file .\\Missions\\Testin.ssv, slot "},
      {"a heading of many turns",
       [] { WriteTestMission(MissionWith([](CMissionFile& m) { m.Slots[4].Heading = -1.5e13f; })); },
       "Fatal Error - Mission file .\\Missions\\Testin.ssv, slot 4: Heading is out of range (-1.5e+13)"},
      {"a MiG-15 starting faster than it flies",
       [] { WriteTestMission(MissionWith([](CMissionFile& m) { m.Slots[4].Speed = 700.0f; })); },
       "Fatal Error - Mission file .\\Missions\\Testin.ssv, slot 4: Speed is out of range (700)"},
      {"a nav point at infinity",
       [infinity] { WriteTestMission(MissionWith([infinity](CMissionFile& m) { m.Slots[4].NavPoint[3].Z = infinity; })); },
       "Fatal Error - Mission file .\\Missions\\Testin.ssv, slot 4: NavPoint[3].Z is out of range (inf)"},
  };
  CGame* game = GetGame();
  for (const FailureCase& failure : cases) {
    SCOPED_TRACE(failure.name);
    // Restoring comes before spoiling so that damage does not add up and hide which fault was
    // reported.
    RestoreData();
    failure.spoil();
    // Taken while the menus are up. BuildTestFlight deletes the menu page, so the lists can only
    // match again if the failed build brings it back.
    const std::vector<int32_t> before = ProcessIds();
    // The capture spans only the build's pass, so the message has to appear in that pass.
    testing::internal::CaptureStderr();
    BuildTestFlight();
    const std::string shown = testing::internal::GetCapturedStderr();
    EXPECT_NE(shown.find(failure.message), std::string::npos) << shown;
    EXPECT_EQ(GetExecuteList()->bStop, 0) << "the frame did not fail";
    EXPECT_EQ(game->bFlightBuilt, 0);
    EXPECT_EQ(game->bFlight, 0);
    EXPECT_EQ(game->bJoystickEnabled, 0);
    EXPECT_EQ(game->pRealTimeArt, nullptr);
    for (int32_t id : kFlightProcessIds) EXPECT_EQ(CountOf(id), 0u) << "process " << id;
    // The flight's processes must be gone already, but the whole list is compared only after one
    // more pass, which the set-up process and the menus' return are allowed.
    RunPasses(1);
    EXPECT_EQ(ProcessIds(), before) << "the menu side as it was, the set-up process gone";
    EXPECT_EQ(bFlightExists, 0);
  }
}

TEST_F(FlightBuildTest, TheMissionsAircraftAreInTheWorldWithTheCameraOnItsSlot) {
  BuildTestFlight();
  auto* world = static_cast<CWorld*>(GetGame()->FindProcess(WORLD_PROCESS_ID));
  ASSERT_NE(world, nullptr);
  // The list is made for the caller, who frees it with FreeObjectList. That frees the list and not
  // the planes, which is why player is still used below.
  ObjectListNode* aircraft = world->GetObjectsOfKind(1);
  std::vector<int32_t> slots;
  CPlaneObject* player = nullptr;
  for (ObjectListNode* node = aircraft; node; node = node->pNext) {
    auto* plane = static_cast<CPlaneObject*>(node->pObject);
    slots.push_back(plane->nPlaneId);
    if (plane->bHuman) player = plane;
  }
  CWorld::FreeObjectList(&aircraft);
  // Compares the order too: the planes must come in slot order, with nothing for the empty slots 2
  // and 3.
  EXPECT_EQ(slots, (std::vector<int32_t>{0, 1, 4}));
  ASSERT_NE(player, nullptr);
  EXPECT_EQ(player->nPlaneId, 0);
  EXPECT_EQ(world->pCameraObject, player);
  // The pilot's table is indexed by slot number, so slot 1 holds the wingman and the empty slot 2
  // a null pointer.
  EXPECT_EQ(player->pAIPilot->apSlotPlane[1]->nPlaneId, 1);
  EXPECT_EQ(player->pAIPilot->apSlotPlane[2], nullptr);
  EXPECT_EQ(player->bJet, 1) << "an F-86";
}

// The world holds the models of the types the used slots fly (the MiG-15's
// in its three liveries), none for an empty slot's type, the T-6's when a
// ship is placed, and the ships' and every flight's own models always.
TEST_F(FlightBuildTest, TheWorldHoldsTheModelsOfTheUsedSlotsTypesAndEveryFlightsOwn) {
  // The MiG-15's own table entry is expected to be absent even when a MiG flies, because the three
  // livery models are loaded in its place.
  const int32_t migModel = AircraftTypeEntry(kMig15TypeCode).ModelIndex;
  const int32_t t6Model = AircraftTypeEntry(kT6TypeCode).ModelIndex;
  const int32_t yakModel = AircraftTypeEntry(kYak9TypeCode).ModelIndex;
  struct Case {
    const char* what;
    int32_t slot;
    AircraftTypeCode typeCode;
    int32_t controller;
    // Models that must be found after the build, and models that must not be; FindModel returns
    // null for one that was not loaded.
    std::vector<int32_t> loaded, absent;
  };
  const Case cases[] = {
      {"a MiG-15", 4, kMig15TypeCode, 1, {kMig15BrownModel, kMig15GreenModel, kMig15GreyModel}, {migModel, t6Model}},
      {"a ship", 4, kValleyForgeTypeCode, 1, {t6Model}, {}},
      {"a Yak-9 in an empty slot", 5, kYak9TypeCode, -1, {}, {yakModel, t6Model}},
  };
  // The F-86 counts as always loaded here because the player flies it from slot 0, and the cases
  // change only slots 4 and 5.
  std::vector<int32_t> always = {AircraftTypeEntry(kF86TypeCode).ModelIndex};
  for (const AircraftType& type : kAircraftTypes) {
    if (type.Kind == kShipType) always.push_back(type.ModelIndex);
  }
  for (const FlightModelFile& model : FlightModelFiles()) always.push_back(model.ModelIndex);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RestoreData();
    WriteTestMission(MissionWith([&c](CMissionFile& m) {
      m.Slots[c.slot].TypeCode = c.typeCode;
      m.Slots[c.slot].Controller = c.controller;
    }));
    BuildTestFlight();
    auto* world = static_cast<CWorld*>(GetGame()->FindProcess(WORLD_PROCESS_ID));
    ASSERT_NE(world, nullptr);
    for (int32_t model : always) EXPECT_NE(world->FindModel(model), nullptr) << model;
    for (int32_t model : c.loaded) EXPECT_NE(world->FindModel(model), nullptr) << model;
    for (int32_t model : c.absent) EXPECT_EQ(world->FindModel(model), nullptr) << model;
    // The next case builds from the menus again, so this flight is ended first and two passes are
    // run to bring the menu page back.
    PostGlobal(SYSTEM_MESSAGE_CLASS, kSystemReturnToMenus);
    RunPasses(2);
  }
}

// The engine sound follows the player's aircraft even when the camera
// rides in an aircraft of another engine kind.
TEST_F(FlightBuildTest, TheEngineSoundAndKindComeFromThePlayersAircraftNotTheCameras) {
  std::vector<std::string> log;
  // Made before the build so that it also receives the sound cues posted while the flight is being
  // set up.
  auto* listener = new ShellProcess(40, SOUND_CUE_MESSAGE_CLASS, nullptr, "sounds");
  std::vector<SoundId> sounds;
  listener->onExecute = [listener, &sounds] {
    // Empties the queue on each pass; a message of class 0 means that nothing is left.
    for (ProcessMsg message = listener->GetMsg(); message.MsgClass; message = listener->GetMsg())
      sounds.push_back(SoundOfNumber(message.MsgId));
  };
  WriteTestMission(MissionWith([](CMissionFile& m) {
    m.Slots[0].TypeCode = kF51TypeCode;  // an F-51: propeller engine
    m.Environment.CameraSlot = 4;  // the MiG-15: a jet
  }));
  BuildTestFlight();
  // One more pass lets the listener read cues that were posted after its turn in the build's pass.
  RunPasses(1);
  EXPECT_NE(std::find(sounds.begin(), sounds.end(), kPropellerEngineSound), sounds.end()) << "the propeller set";
  EXPECT_EQ(std::find(sounds.begin(), sounds.end(), kJetEngineSound), sounds.end()) << "never the jet set";
  auto* world = static_cast<CWorld*>(GetGame()->FindProcess(WORLD_PROCESS_ID));
  ASSERT_NE(world, nullptr);
  auto* camera = static_cast<CPlaneObject*>(world->pCameraObject);
  // Confirms that the camera really rides in the jet; otherwise the sound checks above could not
  // tell the player's engine from the camera's.
  EXPECT_EQ(camera->nPlaneId, 4);
  ObjectListNode* aircraft = world->GetObjectsOfKind(1);
  for (ObjectListNode* node = aircraft; node; node = node->pNext) {
    auto* plane = static_cast<CPlaneObject*>(node->pObject);
    // The player is found by bHuman, not through the camera, which is in another aircraft here.
    if (plane->bHuman) { EXPECT_EQ(plane->bJet, 0) << "the player's F-51"; }
  }
  CWorld::FreeObjectList(&aircraft);
}

}  // namespace
