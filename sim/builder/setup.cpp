/*
 * Builds a whole flight in one call, or takes it all down again. CSetup makes a FlightBuild on the
 * stack and calls Run, which goes through the stages in a fixed order and stops at the first that
 * returns 0; CSetup then calls Undo, which copes with a build stopped at any stage. The stages
 * share the world, the mission read from file and the table of planes by slot. Processes are
 * remembered in made_, while ships, planes, sky and targets are reached through the world's object
 * list, so a new stage must put what it makes in one of the two.
 */
#include "sim/builder/setup.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/camera_plane_messages.h"
#include "core/error_report.h"
#include "core/game.h"
#include "core/game_mode.h"
#include "core/model_files.h"
#include "core/pilots/current_pilot.h"
#include "core/process_ids.h"
#include "core/setup_process.h"
#include "core/sound_ids.h"
#include "core/system_requests.h"
#include "core/tamrel_file.h"
#include "platform/debug_trace.h"
#include "platform/file_paths.h"
#include "render/framework/d3d_app.h"
#include "render/framework/d3d_app_state.h"
#include "render/framework/render_context.h"
#include "render/land/land_pager.h"
#include "render/model/texture.h"
#include "render/screen/screen_obj.h"
#include "render/sky/sky_object.h"
#include "render/world/world.h"
#include "sim/aircraft_types.h"
#include "sim/builder/flight_aircraft.h"
#include "sim/builder/flight_environment.h"
#include "sim/builder/flight_process_makers.h"
#include "sim/builder/mission_path.h"
#include "sim/builder/mission_trace.h"
#include "sim/builder/targets_database.h"
#include "sim/director/mission_director.h"
#include "sim/flak/flak_sites_obj.h"
#include "sim/mission_file.h"
#include "sim/ships/ship_obj.h"
#include "sim/plane/plane_object.h"
#include "sim/slot_overrides.h"
#include "sim/training/training.h"

FlightProcessMakers FlightMakers;

namespace {

constexpr int32_t kAircraftKind = 1;
constexpr int32_t kWaitStageSlot = 2;  // the first pass shows stage 1 on reaching this slot
// A flight with a ship in it loads the T-6's model too.
constexpr int32_t kT6Model = AircraftTypeEntry(kT6TypeCode).ModelIndex;

// The aircraft models the used slots of a mission draw, and whether it
// places a ship.
struct SlotModels {
  bool Needed[kNumModelIndices] = {};
  bool Ship = false;
};

// Gathers the models by index, so an aircraft type flown in several slots is loaded once. Ships
// are only flagged here, because LoadModels loads the ship models whatever the slots hold.
SlotModels ModelsOfSlots(const CMissionFile& mission) {
  SlotModels models;
  for (const MsnSlot& slot : mission.Slots) {
    if (slot.Controller < 0) continue;
    const AircraftType& type = AircraftTypeEntry(slot.TypeCode);
    if (type.Kind == kShipType) {
      models.Ship = true;
    } else {
      models.Needed[type.ModelIndex] = true;
    }
  }
  return models;
}

// std::isfinite is false for infinities as well as for NaN, so either one refuses the slot.
bool IsFinite(double x, double y, double z) { return std::isfinite(x) && std::isfinite(y) && std::isfinite(z); }

// A used slot whose start, speed, waypoints, route or nav points are not
// numbers cannot be placed in the world.
bool SlotIsFinite(const MsnSlot& slot) {
  if (!IsFinite(slot.X, slot.Y, slot.Z) || !std::isfinite(slot.Speed)) return false;
  for (const MsnWaypoint& waypoint : slot.Waypoint) {
    if (!IsFinite(waypoint.X, waypoint.Y, waypoint.Z)) return false;
  }
  // Only the NumPoints entries in use are tested, while the waypoints and nav points are tested as
  // whole arrays.
  for (int32_t i = 0; i < slot.Route.NumPoints; ++i) {
    const MsnRoutePoint& point = slot.Route.Points[i];
    if (!IsFinite(point.X, point.Y, point.Z)) return false;
  }
  for (const MsnNavPoint& nav : slot.NavPoint) {
    if (!IsFinite(nav.X, nav.Y, nav.Z)) return false;
  }
  return true;
}

// Holds the state of one build. The raw pointers do not own what they point to: after a successful
// Run the object goes out of scope and the flight lives on. Only mission_ is freed with it, so
// processes that need mission data later have to copy it, as the mission director does.
class FlightBuild {
 public:
  explicit FlightBuild(CSetupProcess* setup) : setup_(*setup), game_(*setup->pGame) {}

  int Run();
  void Undo();

 private:
  // Makes a process with the four arguments they share, followed by its own, and records it for
  // Undo. World objects are made with plain new instead, since Undo deletes them through the world
  // and would otherwise delete them twice.
  template <class Process, class... Args>
  Process* Make(Args&&... args) {
    auto* process = new Process(&game_, setup_.pExecuteList, setup_.pPostOffice, setup_.pGameHandle,
                                std::forward<Args>(args)...);
    made_.push_back(process);
    return process;
  }
  void MakeWith(const FlightProcessMaker& maker);
  void Begin();
  int OpenArchives();
  int SetDithering();
  void MakeWorld();
  int ReadMission(const std::string& path);
  int AdaptMission();
  int LoadModels();
  void MakeShips();
  int MakeAircraft();
  void MakeFlakSites();
  int PlaceCamera();
  void TellWhoseFlight();
  void MakeDirector();
  void StartEngineSound();
  int CheckTextures();

  CSetupProcess& setup_;
  CGame& game_;
  TamrelFile* textures_ = nullptr;  // the world's once it has one
  CWorld* world_ = nullptr;
  std::vector<CProcessObj*> made_;  // processes other than world objects and the world
  std::unique_ptr<CMissionFile> mission_;
  SlotPlanes planes_{};
  bool training_ = false;
};

void FlightBuild::MakeWith(const FlightProcessMaker& maker) {
  if (!maker) return;
  // A maker may return null; that is no failure, and nothing is recorded.
  if (CProcessObj* process = maker(&game_, setup_.pExecuteList, setup_.pPostOffice, setup_.pGameHandle))
    made_.push_back(process);
}

void FlightBuild::Begin() {
  bFlightExists = 1;
  game_.bJoystickEnabled = 1;
  if (auto* screen = static_cast<CScreenObj*>(game_.FindProcess(SCREEN_PROCESS_ID))) screen->SkipRepeatBlits();
  if (pRenderContext) {
    pRenderContext->Detail[0] = game_.TextureDistance;
    pRenderContext->Detail[1] = game_.DetailDistance;
  }
}

int FlightBuild::OpenArchives() {
  textures_ = new TamrelFile;
  if (!textures_->Open("KelvoData\\Texmaps.tmr", 1)) {
    ReportError("Could not find KelvoData\\Texmaps.tmr: %s", textures_->OpenFault);
    return 0;
  }
  // Closes the real-time art that may still be open before the pointer is overwritten. If the new
  // archive fails to open, Undo closes it through the same call.
  game_.CloseRealTimeArt();
  game_.pRealTimeArt = new TamrelFile;
  const std::string path = std::string(game_.DataRoot) + "KelvoData\\RealTimeArt.tmr";
  if (!game_.pRealTimeArt->Open(path.c_str(), 1)) {
    ReportError("Could not find KelvoData\\RealTimeArt.tmr: %s", game_.pRealTimeArt->OpenFault);
    return 0;
  }
  return 1;
}

int FlightBuild::SetDithering() {
  // Dithering is set only for hardware drawing with linear filtering; in other cases there is
  // nothing to do and the stage succeeds.
  if (!game_.bHardware || !game_.bLinearFilter) return 1;
  D3DApp.RenderState.bDithering = 1;
  if (D3DAppSetRenderState(nullptr)) return 1;
  ReportError("Could not set the renderstate after changing resolution to 640x480");
  return 0;
}

void FlightBuild::MakeWorld() {
  auto* view = static_cast<CViewObj*>(game_.FindProcess(VIEW_PROCESS_ID));
  world_ = new CWorld(&game_, setup_.pExecuteList, setup_.pPostOffice, setup_.pGameHandle, view);
  world_->SetTextureArchive(textures_);
  // The world has the archive now. Clearing the pointer keeps Undo from deleting it a second time;
  // before this point Undo closes and deletes it itself.
  textures_ = nullptr;
  Make<CLandPagerObj>();
}

int FlightBuild::ReadMission(const std::string& path) {
  std::ifstream in = platform::OpenInputFile(path, std::ios::binary);
  if (!in) {
    ReportError("Cant find mission file: %s, ", path.c_str());
    return 0;
  }
  mission_ = std::make_unique<CMissionFile>();
  if (!mission_->Read(in)) {
    ReportError("Mission file is cut short: %s", path.c_str());
    return 0;
  }
  const MissionFault& fault = mission_->Fault;
  // Read can succeed and still leave a fault: a file of full length with a value out of range. An
  // empty Field means that no fault was found.
  if (!fault.Field.empty()) {
    // A code as the whole number it is, anything else in six figures.
    const bool code = fault.Value == std::trunc(fault.Value) && std::fabs(fault.Value) < 1e10;
    char value[32];
    // Code 42 prints as "42" and 0.25 as "0.25". 1e12 is whole but past the 1e10 limit, so it
    // prints as "1e+12"; the limit keeps long whole numbers from being cut off by the 32-byte
    // buffer.
    std::snprintf(value, sizeof value, code ? "%.0f" : "%g", fault.Value);
    ReportError("Fatal Error - Mission file %s, slot %d: %s is out of range (%s)", path.c_str(), fault.Slot,
                fault.Field.c_str(), value);
    return 0;
  }
  return 1;
}

// The game-mode overrides, then the checks that the rest of the build
// relies on.
int FlightBuild::AdaptMission() {
  // The overrides come before the finite check below, so the check sees the slots as they will be
  // flown, including values that the overrides put in. Of the three overrides only the network one
  // can refuse the build.
  switch (game_.GameMode) {
    case kCustomCombatMode: case kQuickCustomCombatMode: SetupCCombatSlots(game_, *mission_); break;
    case kModemMode: SetupModemSlots(game_, *mission_); break;
    case kNetworkMode:
      if (!SetupNetworkSlots(game_, *mission_)) {
        ReportError("Fatal Error - Own network slot out of range: %d", game_.NetValues[kNetOwnSlot]);
        return 0;
      }
      break;
    default: break;
  }
  for (int32_t i = 0; i < kNumMissionSlots; ++i) {
    const MsnSlot& slot = mission_->Slots[i];
    if (slot.Controller >= 0 && !SlotIsFinite(slot)) {
      ReportError("Fatal Error - Mission slot %d has a position or speed that is not a number", i);
      return 0;
    }
  }
  return 1;
}

int FlightBuild::LoadModels() {
  const SlotModels models = ModelsOfSlots(*mission_);
  for (int32_t index = 0; index < kNumModelIndices; ++index) {
    if (!models.Needed[index]) continue;
    // This aircraft has three liveries, each a model under its own index, so all three are loaded
    // in place of the single index.
    if (index == kMig15ModelIndex) {
      for (int32_t livery : {kMig15BrownModel, kMig15GreenModel, kMig15GreyModel}) {
        if (!world_->LoadModel(ModelFileName(livery), livery)) return 0;
      }
    } else if (!world_->LoadModel(ModelFileName(index), index)) {
      return 0;
    }
  }
  if (models.Ship && !world_->LoadModel(ModelFileName(kT6Model), kT6Model)) return 0;
  // Ship models are loaded for each flight, even when no slot holds a ship, because MakeShips runs
  // without looking at the slots.
  for (const AircraftType& type : kAircraftTypes) {
    if (type.Kind == kShipType && !world_->LoadModel(ModelFileName(type.ModelIndex), type.ModelIndex)) return 0;
  }
  for (const FlightModelFile& model : FlightModelFiles()) {
    if (!world_->LoadModel(model.File, model.ModelIndex)) return 0;
  }
  return 1;
}

// The pointers are dropped on purpose: Undo finds the ships in the world's object list. The models
// must be loaded by then, so this follows LoadModels.
void FlightBuild::MakeShips() {
  for (int32_t kind : {CShipObj::kEverston, CShipObj::kValleyForge, CShipObj::kHeloScow})
    new CShipObj(&game_, setup_.pExecuteList, setup_.pPostOffice, setup_.pGameHandle, world_, 0, kind);
}

// The anti-aircraft sites spare the side the mission gives them.
void FlightBuild::MakeFlakSites() {
  auto* flak = Make<CFlakSitesObj>(world_);
  for (const MsnGroundObject& object : mission_->GroundObjects) {
    // An ObjIndex of -1 marks an unused entry.
    if (object.ObjIndex != -1) flak->SetSiteSide(object.ObjIndex, object.Side);
  }
}

int FlightBuild::MakeAircraft() {
  for (int32_t i = 0; i < kNumMissionSlots; ++i) {
    // Tested before the unused-slot check, so stage 1 shows after slots 0 and 1 are done even when
    // slot 2 is empty.
    if (i == kWaitStageSlot && !setup_.ShowWaitPage(1, nullptr, nullptr)) return 0;
    if (mission_->Slots[i].Controller < 0) continue;
    CPlaneObject* plane = MakeSlotPlane(setup_, world_, *mission_, i);
    if (!plane) return 0;
    planes_[static_cast<size_t>(i)] = plane;
  }
  // Linking waits until the loop is over, when planes_ holds the plane of each used slot. Unused
  // slots stay null in the table.
  LinkSlotPlanes(*mission_, planes_);
  return 1;
}

// The camera follows the aircraft of the environment's camera slot, which
// must hold one.
int FlightBuild::PlaceCamera() {
  const int32_t slot = mission_->Environment.CameraSlot;
  if (slot < 0 || slot >= kNumMissionSlots) {
    ReportError("Fatal Error - Camera object index out of range: %d", slot);
    return 0;
  }
  // The range check above comes first because the slot number from the mission file indexes
  // planes_ here. A slot in range may still be unused and so hold null.
  CPlaneObject* camera = planes_[static_cast<size_t>(slot)];
  if (!camera) {
    ReportError("Fatal Error - Camera object slot holds no aircraft: %d", slot);
    return 0;
  }
  // The choice goes out twice: as a message to those who follow the camera plane, and directly
  // into the world.
  setup_.Post(CAMERA_PLANE_MESSAGE_CLASS, kCameraPlaneChosen, {}, {}, camera);
  world_->pCameraObject = camera;
  return 1;
}

// A career flight flown with no pilot logged on (the default record of a
// fresh start) is kept in no pilot's record: the screen says so as the
// flight starts.
void FlightBuild::TellWhoseFlight() {
  constexpr int32_t kNoticeY = 70;  // below the cockpit message lines, clear of the gunsight
  constexpr float kNoticeSeconds = 12.0f;
  if (game_.GameMode != kCareerMode || LoggedOnPilot(game_)) return;
  platform::OutputDebugTrace("Flight: no pilot logged on, the flight goes in no record\n");
  auto* screen = static_cast<CScreenObj*>(game_.FindProcess(SCREEN_PROCESS_ID));
  if (screen) screen->AddTextMessage("No pilot logged on: this flight goes in no record", kNoticeY, kNoticeSeconds);
}

// Every texture the flight's models name is read once before the flight
// starts, so a damaged or missing picture in the texture archive refuses the
// flight here, naming the picture, instead of failing each frame's drawing
// until the program gives up.
int FlightBuild::CheckTextures() { return CheckArchiveTextures(world_->pTextureArchive); }

// The director copies the timed messages and goals into its own arrays, so mission_ may be freed
// when the build ends. Its constructor looks for the human's plane in the world, so the aircraft
// must have been made before this.
void FlightBuild::MakeDirector() {
  auto* director = Make<CMissionDirObj>();
  director->SetTimedMsgs(mission_->TimedMsgs);
  director->FillGoalLists(mission_->Objectives);
}

// The engine set of the player's aircraft; the player's plane keeps the
// engine kind.
void FlightBuild::StartEngineSound() {
  CPlaneObject* player = nullptr;
  ObjectListNode* aircraft = world_->GetObjectsOfKind(kAircraftKind);
  for (ObjectListNode* node = aircraft; node && !player; node = node->pNext) {
    if (node->pObject->bHuman) player = static_cast<CPlaneObject*>(node->pObject);
  }
  // Frees the list that GetObjectsOfKind returned, not the aircraft in it, so player stays usable
  // below.
  CWorld::FreeObjectList(&aircraft);
  if (!player) {
    // Reported but not fatal: the flight goes on without an engine sound.
    ReportError("CSetup: could not find human controlled A/C");
    return;
  }
  const SoundId sound = EngineSound(player->nAircraftType);
  setup_.Post(SOUND_CUE_MESSAGE_CLASS, sound);
  player->bJet = sound == kJetEngineSound ? 1 : 0;
}

// The order matters. The world comes before models and objects, the models before the ships and
// aircraft that draw them, and the aircraft before the camera, the director and the engine sound,
// which look for a plane. Each wait page can also end the build by returning 0.
int FlightBuild::Run() {
  Begin();
  if (!OpenArchives() || !setup_.ShowWaitPage(0, nullptr, nullptr)) return 0;
  training_ = IsTrainingMode(game_.GameMode);
  if (game_.GameMode == kTestFlightMode) game_.bIsProgrammer = 1;
  const std::string path = MissionPath(game_);
  if (!SetDithering()) return 0;
  MakeWorld();
  if (!ReadMission(path) || !AdaptMission()) return 0;
  // Runs before the trace, so the traced sky is the one flown, with the training page's choices in
  // it.
  ApplyEnvironment(game_, *mission_, training_);
  TraceBuiltMission(*mission_);
  if (!LoadModels()) return 0;
  MakeShips();
  if (!MakeAircraft() || !PlaceCamera()) return 0;
  MakeWith(FlightMakers.MakeCockpit);
  if (!setup_.ShowWaitPage(2, nullptr, nullptr)) return 0;
  new CSkyObject(&game_, setup_.pExecuteList, setup_.pPostOffice, setup_.pGameHandle, world_, 0u);
  MakeFlakSites();
  // Textures are checked once the models and targets are in, while the build can still be refused.
  if (!ReadTargets(setup_, world_) || !CheckTextures() || !setup_.ShowWaitPage(3, nullptr, nullptr)) return 0;
  game_.bFlight = 1;
  MakeDirector();
  TellWhoseFlight();
  StartEngineSound();
  MakeWith(FlightMakers.MakeBlackOut);
  if (training_) Make<CTraining>();
  if (!setup_.ShowWaitPage(4, nullptr, nullptr)) return 0;
  // Posted last, when nothing can fail any more. After a failed build the set-up process is not
  // asked to go, and its caller can return to the menus.
  setup_.Post(SYSTEM_MESSAGE_CLASS, kSystemDeleteProcess, {}, {}, &setup_);
  return 1;
}

// Everything made so far goes at once, newest first: the flight's
// processes, the world's objects, the world with its models and textures,
// and the archives.
void FlightBuild::Undo() {
  // Newest first, so a process goes before those made earlier that it may use, and all of them go
  // before the world that some were given.
  for (auto made = made_.rbegin(); made != made_.rend(); ++made) delete *made;
  made_.clear();
  // The objects go before their world. The loop deletes the object at the list's head and counts
  // on its destructor to unlink it; otherwise it would not end.
  if (world_) {
    while (world_->Objects.pHead) delete world_->Objects.pHead->pItem;
    delete world_;
    world_ = nullptr;
  }
  // Still set only when the build stopped before MakeWorld handed the archive over.
  if (textures_) {
    textures_->Close();
    delete textures_;
    textures_ = nullptr;
  }
  game_.CloseRealTimeArt();
  game_.bFlight = 0;
  game_.bTraining = 0;
  game_.bJoystickEnabled = 0;
}

}  // namespace

int CSetup(CSetupProcess* setupProcess) {
  FlightBuild build(setupProcess);
  if (build.Run()) return 1;
  build.Undo();
  return 0;
}
