#pragma once
// The part of a career pilot's record that the three services share: name,
// mission counters, victories, discipline, the mail queue, per-mission flags,
// training and retirement state, and the aircraft codes the menus hand to the
// flight builder. The game holds one record per service (pAFPilot,
// pNavyPilot, pRusPilot); the service records add their own part.
// Every player-file record starts with this part (core/pilots/record_fields.h).

#include <array>
#include <cstddef>
#include <cstdint>

#include "core/pilots/career_aircraft.h"
#include "core/pilots/mail_ids.h"
#include "core/pilots/medals.h"

inline constexpr int kMailQueSize = 25;
inline constexpr int kNumMailIds = kHighestMailId;
inline constexpr int kNameSize = 20;
inline constexpr int kMissionFlags = kMaxTourMissions;
inline constexpr int kNumObjDestroyed = 500;
inline constexpr int32_t kMaxVictories = 999;
inline constexpr int32_t kMaxMissionCount = 99;
inline constexpr int32_t kMaxDisciplineActs = 3;
// Values of RetirementStatus besides 0: how the career ended.
inline constexpr int32_t kRetiredAfterLastTour = 1;
inline constexpr int32_t kKilledInAction = 2;

class CPlayerData {
 public:
  CPlayerData();

  // Mail ids 1..43, oldest first; a 26th mail drops the oldest.
  void AddMail(MailId mail);
  void PopMail();
  int HasMail() const { return NumMail != 0; }
  int GetNumMail() const { return NumMail; }
  int GetFirstMail() const { return NumMail != 0 ? MailQue[0] : 0; }
  int GetMail(int i) const { return i >= 0 && i < NumMail && i < kMailQueSize ? MailQue[i] : 0; }

  void AddVictory();
  int AddSuccessMsn();
  int AddCompleteMsn(int alsoSuccess);
  int AddDisciplineAct();

  int IsReconAvl() const;
  int IsMsnFilmAvl(int n) const { return n >= 1 && n <= kMissionFlags && MsnFilmAvl[n - 1] != 0; }
  int GetObjDestroyed(int i) const { return i >= 0 && i < kNumObjDestroyed ? ObjDestroyed[i] : 0; }

  // Restarts the common part of a career; name, aircraft codes, roster index
  // and retirement stay.
  void Reset();

  const char* GetName() const { return Name; }
  // Takes at most 19 characters; the rest of the field is zeros.
  void SetName(const char* text);

  void SetTrained() {
    if (TrainingStatus == 0) TrainingStatus = 1;
  }
  void SetNextAircraft(CareerAircraftCode code);
  // The aircraft of the next flight: a career aircraft or a trainer; any
  // other code, kNoAircraft among them, is refused.
  void SetCurAircraft(CareerAircraftCode code);
  void AdvanceAircraft();
  void RestorePrevAircraft() { CurAircraft = PrevAircraft; }
  // The recon flags of the tour's missions: set for its recon missions alone.
  void SetReconFlags(const CareerAircraft& tour);

  // Codes of core/pilots/career_aircraft.h: a career aircraft or a trainer.
  CareerAircraftCode CurAircraft = kNoAircraft;
  CareerAircraftCode PrevAircraft = kNoAircraft;
  CareerAircraftCode NextAircraft = kNoAircraft;
  int32_t TrainingStatus = 0;
  int32_t PlayerIndex = -1;  // roster row 0..7; -1 for a record of no row
  int32_t num_vics = 0;
  int32_t num_SucessMsns = 0;
  int32_t num_CompleteMsns = 0;
  int32_t NumMail = 0;
  int32_t CurMsnNum = 1;
  int32_t NumDisciplineAct = 0;
  std::array<int32_t, kMissionFlags> MsnFilmAvl{};
  std::array<int32_t, kMailQueSize> MailQue{};
  char Name[kNameSize] = {};
  std::array<int32_t, kNumObjDestroyed> ObjDestroyed{};
  std::array<int32_t, kMissionFlags + 1> bReconAvl{};  // by mission number 1..10
  // 0 while the career goes on; kRetiredAfterLastTour when the last tour is flown,
  // kKilledInAction when the pilot fell: either way the career is over.
  int32_t RetirementStatus = 0;

 protected:
  // Values read from a file brought into their ranges before any page indexes
  // with them; the service records add the mission number's range.
  void ClampCommonPart(int32_t missionsOfTour);
};
