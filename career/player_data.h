#pragma once
// The pilot record of a service: the current pilot of each service is held by
// the game (pAFPilot, pNavyPilot, pRusPilot). The flight builder reads the
// current aircraft and mission number; the training lessons mark a pilot
// trained; the menus choose the aircraft of non-career flights. The career
// pages and the player files fill the rest.

#include <cstdint>

class CPlayerData {
 public:
  virtual ~CPlayerData() = default;

  // Marks the pilot as having passed the take-off lesson.
  void SetTrained() {
    if (TrainingStatus == 0) TrainingStatus = 1;
  }
  // NextAircraft = code for a code of 0..11.
  void SetNextAircraft(int32_t code) {
    if (code >= 0 && code <= kLastAircraftCode) NextAircraft = code;
  }
  // The next aircraft becomes current, the current one previous.
  void AdvanceAircraft() {
    PrevAircraft = CurAircraft;
    CurAircraft = NextAircraft;
  }
  // The previous aircraft becomes current again (after a training flight or
  // a quick flight).
  void RestorePrevAircraft() { CurAircraft = PrevAircraft; }

  static constexpr int32_t kLastAircraftCode = 11;
  static constexpr int32_t kNoAircraft = 8;

  int32_t CurAircraft = 0;   // 0 F-51, 1 F-80, 2 F-86, 6 Yak-9, 7 MiG-15; 8-11 trainers
  int32_t PrevAircraft = kNoAircraft;
  int32_t NextAircraft = kNoAircraft;
  int32_t TrainingStatus = 0;
  int32_t CurMsnNum = 1;     // 1-based mission number
};

class CAFPlayerData : public CPlayerData {};
class CNavyPlayerData : public CPlayerData {};
class CRusPlayerData : public CPlayerData {};
