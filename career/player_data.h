#pragma once
// The pilot record of a service: the current pilot of each service is held by
// the game (pAFPilot, pNavyPilot, pRusPilot). The flight builder reads the
// current aircraft and mission number; the training lessons mark a pilot
// trained. The career pages and the player files fill the rest.

#include <cstdint>

class CPlayerData {
 public:
  virtual ~CPlayerData() = default;

  // Marks the pilot as having passed the take-off lesson.
  void SetTrained() {
    if (TrainingStatus == 0) TrainingStatus = 1;
  }

  int32_t CurAircraft = 0;   // 0 F-51, 1 F-80, 2 F-86, 6 Yak-9, 7 MiG-15
  int32_t CurMsnNum = 1;     // 1-based mission number
  int32_t TrainingStatus = 0;
};

class CAFPlayerData : public CPlayerData {};
class CNavyPlayerData : public CPlayerData {};
class CRusPlayerData : public CPlayerData {};
