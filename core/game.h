#pragma once
// The one game object of the run: the list of all processes, the objects of
// the current display device, the display state exchanged with the Direct3D
// framework every frame, the settings, service, game mode and mission fields,
// the mission result, the pilot records, the menu page list, the real-time art
// archive, the force-feedback stick and the network state. Not a process.
// Every subsystem reads and writes its fields directly. CGameHandle carries
// the game into every process constructor.

#include <array>
#include <atomic>
#include <cstdint>
#include <thread>
#include <vector>

#include "core/game_mode.h"
#include "core/mission_slots.h"
#include "core/net_transport.h"
#include "core/page_ids.h"
#include "core/service_id.h"
#include "platform/input/joystick.h"

class CProcessObj;
class CPostOffice;
class CAFPlayerData;
class CNavyPlayerData;
class CRusPlayerData;
class CMenuPage;
class CForceFeedbackStick;
struct MovieState;
class TamrelFile;

namespace platform {
class SyncEvent;
class DisplayDevice;
class Surface;
}  // namespace platform

struct ProcessNode {
  CProcessObj* pProcess = nullptr;
  ProcessNode* pNext = nullptr;
  ProcessNode* pPrev = nullptr;
};

struct ScreenPoint {
  int32_t x = 0;
  int32_t y = 0;
};

// The mission result: written by the mission director, read by the career.
struct MsnResultBlock {
  int32_t NumAirKills = 0;
  int32_t NumGndKills = 0;
  int32_t NumLostSide0 = 0;
  int32_t NumLostSide1 = 0;
  int32_t NumFriendlyKills = 0;
  int32_t bMsnSuccess = 0;
  int32_t bMsnComplete = 0;
  int32_t bWounded = 0;
  int32_t bObjListA = 0;
  int32_t bObjListB = 0;
  int32_t bKIA = 0;
  int32_t bPOW = 0;
  int32_t bRescuedLand = 0;
  int32_t bRescuedWater = 0;
  int32_t bUndamagedPutDown = 0;
  // Outcome 0 was set by a required landing not made alone: no aircraft the
  // mission protects was lost.
  int32_t bLandingMissedOnly = 0;
  int32_t bResultPosted = 0;
  int32_t bCourtMartial = 0;
  int32_t bTourEnd = 0;
  std::array<int32_t, 7> MsnOutcome{};
  int32_t bCareerUpdated = 0;  // the debrief applied this result to the pilot's record

};

// The network game clock: clock, smoothed delay, rate, the clock source, the
// own slot count and a spare counter; then how far (s) the clock may be from
// the host's, as its last measurement allows (0 on the host).
struct NetClockState {
  float Clock = 0.0f;
  float SmoothedDelay = 0.1f;
  float Rate = 1.0f;
  int32_t Counters[3] = {0, 4, 0};
  float Uncertainty = 0.0f;
};

// Per mission slot: used, player id, last known position.
struct NetSlotTable {
  std::array<int32_t, kNumMissionSlots> bUsed{};
  std::array<int32_t, kNumMissionSlots> PlayerId{};
  std::array<std::array<float, 3>, kNumMissionSlots> Position{};
};

// The players the session announced after this machine joined it, the
// oldest forgotten once the table is full.
struct NetNewcomerTable {
  std::array<int32_t, 64> PlayerId{};
  size_t Count = 0;  // announced in all
};

// The receive thread of an open connection and the event that ends it.
struct ReceiveThreadState {
  platform::SyncEvent* hStopEvent = nullptr;
  std::thread* hThread = nullptr;
  uint32_t ThreadId = 0;
};

class CGame {
 public:
  static constexpr int kNumSettings = 19;
  static constexpr int kJoystickMapSize = 257;
  static constexpr int kNumLobbySettings = 36;
  static constexpr int kNumCCombatSettings = 32;
  static constexpr int kNetInQueueSlots = 30;

  // Reads the capabilities of joystick 0; without one bJoystickPresent is 0.
  CGame();
  // Closes the real-time art archive and frees stray list nodes. The menu
  // pages, the force-feedback stick and the network session belong to the
  // subsystems above the core and are released by the shell before.
  ~CGame();
  CGame(const CGame&) = delete;
  CGame& operator=(const CGame&) = delete;

  // The first process of that id in creation order, or null.
  CProcessObj* FindProcess(int32_t processId) const;
  // Appends every process of that id, in list order.
  void CollectProcesses(std::vector<CProcessObj*>& list, int32_t processId) const;
  // Shut-down: every process but the world (3), the screen layer (10), the
  // view (2) and the sound manager (7); then those, in that order; then the
  // real-time art archive.
  void DeleteAllProcesses();

  // Device loss and re-creation, to every process in list order; Init and
  // Restore stop at the first failure and return 0.
  void ReleaseDirectXObjects();
  int InitDirectXObjects();
  int RestoreDirectXObjects();

  // Closes and deletes the real-time art archive when there is one.
  void CloseRealTimeArt();

  // The process list, kept by the process base.
  ProcessNode* AppendProcess(CProcessObj* process);
  void RemoveProcess(ProcessNode* node);

  ProcessNode* pProcessHead = nullptr;
  ProcessNode* pProcessTail = nullptr;

  // The current display device and its objects (InitView).
  platform::DisplayDevice* pDirectDraw = nullptr;
  void* pDirect3D = nullptr;
  void* pDevice = nullptr;
  void* pViewport = nullptr;
  void* pDirtyRects = nullptr;  // the frame's dirty-rectangle record
  platform::Surface* pBackBuffer = nullptr;
  platform::Surface* pFrontBuffer = nullptr;
  char DataRoot[8] = {};  // prefix of data paths; empty, so paths are relative
  int32_t ClientWidth = 640;
  int32_t ClientHeight = 480;
  int32_t bHardware = 0;
  uint32_t FogColor = 0;
  float FogStart = 0;
  float FogEnd = 0;
  int32_t bMono = 0;
  int32_t RunCounter = 0;
  int32_t FlightModeIndex = 0;  // 640 x 400 x 16 in the framework's mode list
  int32_t MenuModeIndex = 0;    // 640 x 480 x 16
  int32_t bTexturesDisabled = 0;
  void* hWnd = nullptr;
  int32_t bFlight = 0;  // a flight is set up and drawn in 3D
  int32_t bFullscreen = 0;
  ScreenPoint* pClientOnPrimary = nullptr;

  // The set-up page's settings as stored, and the live values in use.
  std::array<int32_t, kNumSettings> Settings{};
  std::array<uint8_t, kJoystickMapSize> JoystickMap{};  // button word -> flight command 1..25
  int32_t bJoyMapReload = 0;  // the joystick page rebuilds its copy of JoystickMap at its next entry
  int32_t TextureDistance = 100;  // [11], feet
  int32_t SoundVolumes[3] = {100, 100, 100};  // [8], [9], [10]
  int32_t DetailDistance = 0;     // [7], feet
  int32_t bDetailedSky = 1;       // [2]
  int32_t Reserved0 = 0;
  int32_t bFogEnabled = 0;        // [3]
  int32_t bGouraudShading = 1;    // [4]
  int32_t bSoundOn = 1;           // [6]
  int32_t bVoicesOn = 1;          // [14]
  int32_t bMusicOn = 1;           // [13]
  int32_t ReservedSetting12 = 0;  // [12], kept and never read
  int32_t bSkyFog = 0;
  int32_t bRudderAxis = 0;        // [5]
  int32_t ReservedSetting0 = 0;   // [0], kept and never read
  int32_t ReservedSetting1 = 0;   // [1], kept and never read
  int32_t bIsProgrammer = 0;
  int32_t bCheatsUnlocked = 0;
  int32_t bUnlimitedFuel = 0;
  int32_t bUnlimitedAmmo = 0;
  int32_t bNoDamage = 0;
  int32_t bTraining = 0;
  int32_t bAircraftInfo = 0;
  int32_t bClearsOn = 0;
  int32_t Transparency = 0;       // [15]
  int32_t bZBufferOn = 0;         // [16]
  int32_t bAlphaTextures = 1;     // [17], prefer a 4-4-4-4 texture format
  int32_t bLinearFilter = 0;      // [18]
  int32_t bClouds = 0;
  float CloudBase = 10000.0f;
  float CloudTop = 15000.0f;
  int32_t SkyTime = 0;

  // Menus and career.
  PageId CurrentPage{};
  CMenuPage* pPageList = nullptr;
  int32_t DefaultPage = 0;
  CAFPlayerData* pAFPilot = nullptr;
  CNavyPlayerData* pNavyPilot = nullptr;
  CRusPlayerData* pRusPilot = nullptr;
  ServiceId Service = kSovietService;
  GameModeId GameMode = kCareerMode;

  // Network game.
  char PlayerNames[9][20] = {};  // the own name, then eight network players
  // Own aircraft type, own slot, own kills, a network value, players, and
  // bNetworkGame (a network game runs).
  int32_t NetValues[6] = {};
  std::array<int32_t, kNumLobbySettings> LobbySettings = {1, 1, 1, 1, 1, 1, 7, 7, 7, 7, 0, 0, 0, 0, 0, 0, 0, 0,
                                                          1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1};
  MsnResultBlock MsnResult{};
  // The human plane's load in the training ground-attack flights: gun
  // ammunition, rockets and the stores code (bombs + 100 x napalm tanks).
  static constexpr int kTrainAmmo = 0, kTrainRockets = 1, kTrainStores = 2;
  std::array<int32_t, 3> TrainingStores{};
  // The custom-combat block, entries by name (four allied and four enemy
  // aircraft choices, then -1; four limit flags per side; the external fuel
  // as the flight builder reads it); its time-of-day and cloud entries also
  // carry the training pages' choices (codes by game mode).
  static constexpr int kNumAllies = 0, kNumEnemies = 1, kAllyType = 2, kEnemyType = 7, kPlayerLimited = 12,
                       kSpareFlag = 16, kPlayerExtFuel = 17, kAllyLimited = 18, kAllySkill = 22, kEnemyLimited = 23,
                       kEnemySkill = 27, kPlayerPos = 28, kStartZ = 31;
  static constexpr int kMsnTimeOfDay = 29, kVisibility = 30;
  std::array<int32_t, kNumCCombatSettings> CCombatSettings{};
  platform::JoystickCaps JoystickCaps{};
  int32_t bJoystickPresent = 1;
  int32_t bJoystickEnabled = 0;  // joystick input wanted (a flight runs)
  std::array<NetInQueueSlot, kNetInQueueSlots> NetInQueue{};
  NetSystemQueue NetSystemNotices;
  std::atomic<uint32_t> NetArrivals = 0;  // sequence of the next received message
  NetClockState NetClock{};
  NetSlotTable NetSlots{};
  NetNewcomerTable NetNewcomers{};
  int32_t bLanGame = 0;
  // The other player of a two-player game has left (his line dropped, "301"),
  // in flight or in the lobby; no settings of another player came since. The
  // lobby shows no flight of his and refuses "ready" while it holds.
  int32_t bOpponentGone = 0;
  int32_t bFlightBuilt = 0;
  int32_t bDebugFlag = 0;
  int32_t NumLiveRounds = 0;
  TamrelFile* pRealTimeArt = nullptr;
  uint32_t OverlayMemoryCaps = 0x4000;  // video memory
  CForceFeedbackStick* pForceStick = nullptr;
  MovieState* pMovie = nullptr;  // the open movie of a movie page
  int32_t bMovieFinished = 0;    // the movie page's movie has played its last frame
  ReceiveThreadState ReceiveThread{};
  NetSession Session;
  NetSession* pSession = &Session;
  char SessionName[100] = {};
  char NetPlayerName[48] = {};  // the own player's session name
  CPostOffice* pPostOffice = nullptr;
  float PrevNetClock = 0;

  int32_t IsNetworkGame() const { return NetValues[5]; }

  // The network game's fields by the names the session code uses. NetValues
  // holds the own aircraft type, slot offset, kills and ready flag, the
  // number of ready players and bNetActive (a session object exists this
  // frame); NetClock the clock, delay and rate, then the player whose clock
  // was last adopted and the own slot count; NetSlots.Position the start
  // positions of the eight network places. PlayerNames[0] is the own name,
  // PlayerNames[1 + k] the name of the player at slot offset k.
  int32_t& OwnPlaneType() { return NetValues[0]; }
  int32_t& OwnSlotOffset() { return NetValues[1]; }
  int32_t& OwnKills() { return NetValues[2]; }
  int32_t& bOwnReady() { return NetValues[3]; }
  int32_t& NumReady() { return NetValues[4]; }
  int32_t& bNetActive() { return NetValues[5]; }
  int32_t& ClockSourceId() { return NetClock.Counters[0]; }
  int32_t& OwnSlotCount() { return NetClock.Counters[1]; }
  char* OwnName() { return PlayerNames[0]; }
  // Null for an offset outside 0..7.
  char* PlayerNameAt(int32_t offset) { return offset >= 0 && offset < 8 ? PlayerNames[1 + offset] : nullptr; }

 private:
  CProcessObj* FirstProcessDeletedEarly() const;
};

class CGameHandle {
 public:
  explicit CGameHandle(CGame* game) : pGame(game) {}
  CGame* pGame;
};
