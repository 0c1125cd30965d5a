#pragma once
// The one game object of the run: the list of all processes, the display state
// exchanged with the Direct3D framework every frame, the settings, service,
// mode and network fields. Not a process. Every subsystem reads its fields
// directly. CGameHandle carries the game into every process constructor.

#include <cstdint>
#include <vector>

#include "core/net_transport.h"

class CPostOffice;
class CProcessObj;

struct ProcessNode {
  CProcessObj* pProcess = nullptr;
  ProcessNode* pNext = nullptr;
  ProcessNode* pPrev = nullptr;
};

struct ScreenPoint {
  int32_t x = 0;
  int32_t y = 0;
};

class CGame {
 public:
  CGame() = default;
  ~CGame();
  CGame(const CGame&) = delete;
  CGame& operator=(const CGame&) = delete;

  // The first process of that id in creation order, or null.
  CProcessObj* FindProcess(int32_t processId) const;
  // Appends every process of that id, in list order.
  void CollectProcesses(std::vector<CProcessObj*>& list, int32_t processId) const;
  // Shut-down: every process, the world (3), screen layer (10), view (2) and
  // sound manager (7) last, in that order.
  void DeleteAllProcesses();

  void ReleaseDirectXObjects();
  int InitDirectXObjects();     // 0 at the first failure
  int RestoreDirectXObjects();  // 0 at the first failure

  // The process list, kept by the process base.
  ProcessNode* AppendProcess(CProcessObj* process);
  void RemoveProcess(ProcessNode* node);

  ProcessNode* pProcessHead = nullptr;
  ProcessNode* pProcessTail = nullptr;

  // Display state, refreshed when the device is made and every frame.
  void* pDirtyRects = nullptr;
  char DataRoot[8] = {};
  int32_t ClientWidth = 640;
  int32_t ClientHeight = 480;
  int32_t bHardware = 0;
  uint32_t FogColor = 0;
  float FogStart = 0;
  float FogEnd = 0;
  int32_t FlightModeIndex = 0;
  int32_t MenuModeIndex = 0;
  int32_t bTexturesDisabled = 0;
  void* hWnd = nullptr;
  int32_t bFlight = 0;
  int32_t bFullscreen = 0;
  ScreenPoint* pClientOnPrimary = nullptr;

  // Settings in use.
  int32_t SoundVolumes[3] = {100, 100, 100};
  int32_t bFogEnabled = 0;
  int32_t bIsProgrammer = 0;
  int32_t bAircraftInfo = 0;
  int32_t bClearsOn = 0;
  int32_t bZBufferOn = 0;
  int32_t bLinearFilter = 0;

  int32_t Service = 3;
  int32_t GameMode = 0;
  // Own aircraft type, own slot, own kills, a network value, players, and
  // bNetworkGame.
  int32_t NetValues[6] = {};
  int32_t bFlightBuilt = 0;

  NetSession Session;
  NetSession* pSession = &Session;
  CPostOffice* pPostOffice = nullptr;
};

class CGameHandle {
 public:
  explicit CGameHandle(CGame* game) : pGame(game) {}
  CGame* pGame;
};
