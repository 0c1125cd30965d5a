/*
 * Keeps the career state that the service records share: capped counters, a fixed-size mail queue,
 * mission flags and aircraft codes. Letters fill the first NumMail places of MailQue, oldest
 * first; adding and popping keep them packed there, and ClampCommonPart restores that layout along
 * with the counters' ranges.
 */
#include "core/pilots/player_data.h"

#include <algorithm>
#include <cstring>


CPlayerData::CPlayerData() { SetName("GENERIC player"); }

void CPlayerData::AddMail(MailId mail) {
  const int32_t id = MailNumber(mail);
  if (id < 1 || id > kNumMailIds) return;
  if (NumMail < kMailQueSize) {
    MailQue[NumMail++] = id;
    return;
  }
  // In a full queue places 1 to 24 move down over the oldest letter and the new id takes place 24,
  // so NumMail stays 25.
  std::move(MailQue.begin() + 1, MailQue.end(), MailQue.begin());
  MailQue[kMailQueSize - 1] = id;
}

void CPlayerData::PopMail() {
  if (MailQue[0] == 0) return;
  int count = std::clamp(NumMail, 0, kMailQueSize);
  if (count == 0) return;
  // With 3 letters, places 1 and 2 move to 0 and 1, place 2 is zeroed and NumMail becomes 2.
  std::move(MailQue.begin() + 1, MailQue.begin() + count, MailQue.begin());
  MailQue[count - 1] = 0;
  NumMail = count - 1;
}

void CPlayerData::AddVictory() {
  if (num_vics < kMaxVictories) ++num_vics;
}

int CPlayerData::AddSuccessMsn() {
  if (num_SucessMsns < kMaxMissionCount) ++num_SucessMsns;
  return num_SucessMsns;
}

int CPlayerData::AddCompleteMsn(int alsoSuccess) {
  // At the cap of 99 this returns before AddSuccessMsn, so a success is not counted either.
  if (num_CompleteMsns >= kMaxMissionCount) return num_CompleteMsns;
  ++num_CompleteMsns;
  return alsoSuccess ? AddSuccessMsn() : num_CompleteMsns;
}

int CPlayerData::AddDisciplineAct() {
  if (NumDisciplineAct < kMaxDisciplineActs) ++NumDisciplineAct;
  return NumDisciplineAct;
}

int CPlayerData::IsReconAvl() const {
  return CurMsnNum >= 1 && CurMsnNum <= kMissionFlags ? bReconAvl[CurMsnNum] : 0;
}

void CPlayerData::Reset() {
  num_SucessMsns = num_vics = num_CompleteMsns = NumMail = NumDisciplineAct = TrainingStatus = 0;
  CurMsnNum = 1;
  MailQue.fill(0);
  MsnFilmAvl.fill(0);
  ObjDestroyed.fill(0);
  bReconAvl.fill(0);
}

void CPlayerData::SetName(const char* text) {
  std::memset(Name, 0, sizeof Name);
  std::strncpy(Name, text, sizeof Name - 1);
}

void CPlayerData::SetNextAircraft(CareerAircraftCode code) {
  if (code > kNoAircraft && code <= kMaxChosenAircraft) NextAircraft = code;
}

void CPlayerData::SetCurAircraft(CareerAircraftCode code) {
  if (code > kNoAircraft && code <= kMaxChosenAircraft) CurAircraft = code;
}

void CPlayerData::SetReconFlags(const CareerAircraft& tour) {
  for (int32_t mission = 1; mission <= kMissionFlags; ++mission)
    bReconAvl[size_t(mission)] = tour.ReconMissions.Has(mission);
}

void CPlayerData::AdvanceAircraft() {
  // Saved before the switch, so that RestorePrevAircraft can go back to it.
  PrevAircraft = CurAircraft;
  CurAircraft = NextAircraft;
}

namespace {

// The queue keeps its valid mail ids in order; every place after them is 0.
void ClampMailQueue(std::array<int32_t, kMailQueSize>& queue, int32_t& count) {
  // Packs in place: a count of 3 over 5, 0, 9 leaves 5, 9 and a count of 2.
  int kept = 0;
  for (int i = 0; i < std::clamp(count, 0, kMailQueSize); ++i)
    if (queue[i] >= 1 && queue[i] <= kNumMailIds) queue[kept++] = queue[i];
  std::fill(queue.begin() + kept, queue.end(), 0);
  count = kept;
}

}  // namespace

void CPlayerData::ClampCommonPart(int32_t missionsOfTour) {
  size_t length = strnlen(Name, kNameSize - 1);
  // length is at most 19, so at least the last byte is zeroed and Name stays terminated.
  std::memset(Name + length, 0, kNameSize - length);
  CurMsnNum = std::clamp(CurMsnNum, 1, missionsOfTour);
  ClampMailQueue(MailQue, NumMail);
  NumDisciplineAct = std::clamp(NumDisciplineAct, 0, kMaxDisciplineActs);
  num_SucessMsns = std::clamp(num_SucessMsns, 0, kMaxMissionCount);
  num_CompleteMsns = std::clamp(num_CompleteMsns, 0, kMaxMissionCount);
  num_vics = std::clamp(num_vics, 0, kMaxVictories);
}
