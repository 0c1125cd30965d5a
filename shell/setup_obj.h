#pragma once
// The set-up process (id 5, class 0x20) switches the program between its two
// halves: request 1 starts the menu side (StartMenus), 2 builds a flight
// through the flight builder, showing the wait page between its stages (a
// build that fails has undone itself and goes back to the menus), and 3
// deletes the flight and makes a new menu process (ReturnToMenus). It asks
// the system process for its own deletion once its job is done.

#include <array>
#include <cstdint>

#include "core/setup_process.h"

class CSetupObj : public CSetupProcess {
 public:
  static constexpr int kNumWaitPictures = 20;

  struct WatchRect {
    int32_t left, top, right, bottom;
  };

  CSetupObj(CGame* game, CExecuteList* executeList, CPostOffice* postOffice, CGameHandle* gameHandle);

  int Execute() override;
  int StartMenus();
  void StartForceFeedback();
  int ReturnToMenus();
  int ShowWaitPage(int stage, platform::Surface* first, platform::Surface* second) override;

  // The wait pictures in the real-time art archive and the watch gauge with
  // the face of each build stage.
  char WaitPictures[kNumWaitPictures][50] = {};
  char WatchPicture[50] = {};
  int32_t Reserved = 0;
  std::array<WatchRect, 5> WatchRects;

 private:
  int SetMenuMode();
  void PostDeletion(CProcessObj* process);
  void DeleteFlightProcesses();
  int DrawWaitPage(int stage, platform::Surface* picture, platform::Surface* watch);
};
