#pragma once
// The mission director (process 16, class 0x200): it posts the mission's
// timed messages when due, reads the mission events that aircraft, ships,
// target groups, the bail-out pilot and mission data post, counts kills and
// losses, marks goals, and once the flight is over for the human pilot
// writes the mission result into the game, chooses the page after the flight
// (69 debrief after a landing, 80 mission over after death, capture or
// rescue), asks for the return to the menus and for its own deletion.
//
// The flight builder makes one per flight, after the aircraft, and fills
// its timed messages and goal lists.

#include <array>
#include <cstdint>

#include "core/process.h"
#include "sim/mission_file.h"

class CPlaneObject;

// One goal: kind (-1 empty or spent), the object, zone, count or sound it
// names, who must do it (-1 anybody), whether it must (1) or must not (0)
// be achieved (-1 for sound cues), and whether it was.
struct MsnGoal {
  int32_t Kind = -1;
  int32_t Target = -1;
  int32_t Agent = -1;
  int32_t Required = -1;
  int32_t bAchieved = 0;
};

// The goal lists, in the order of their list columns 0, 1, 4 and 5.
enum GoalListIndex : int32_t { kSuccessList, kCompletionList, kListA, kListB, kNumGoalLists };

// How the flight ended for the human pilot.
enum EndKindValue : int32_t {
  kNoEnd = -1,
  kEndLanded = 1,
  kEndKilled = 3,
  kEndCaptured = 4,
  kEndRescuedLand = 6,
  kEndRescuedWater = 7,
};

class CMissionDirObj : public CProcessObj {
 public:
  static constexpr int32_t kMaxGoals = kNumObjectives;
  static constexpr int32_t kNumOutcomes = 7;

  // Takes the world's human plane and its slot; clears the result block
  // from NumAirKills to bRescuedWater and bUndamagedPutDown.
  CMissionDirObj(CGame* game, CExecuteList* executeList, CPostOffice* postOffice, CGameHandle* gameHandle);
  ~CMissionDirObj() override;

  int Execute() override { return MissionDir(); }
  int MissionDir();
  int ReadEvents();
  void AttachHumanPlane();

  // The builder's copy of the mission: the ten timed messages and the goal
  // lists from the objectives' list columns 0, 1, 4 and 5.
  void SetTimedMsgs(const MsnTimedMsgs& messages);
  void FillGoalLists(const MsnObjectives& objectives);

  static int32_t NumMissionDirObj;

  float fClockBase = -9999999.0f;
  int32_t nNextMsg = 0;
  float fLastMsgTime = 0;
  int32_t NumFriendlyKills = 0;
  int32_t NumAirKills = 0;
  int32_t NumLostSide1 = 0;
  int32_t NumLostSide0 = 0;
  int32_t NumGndKills = 0;
  int32_t NumAcGoalKills[2] = {};   // success list, list A
  int32_t NumGndGoalKills[2] = {};  // success list, list A
  int32_t bWounded = 0;
  int32_t bBorderCrossed = 0;
  int32_t bDamaged = 0;
  int32_t bPutDown = 0;
  int32_t HumanSlot = -1;
  int32_t bDone = 0;
  int32_t EndKind = kNoEnd;
  std::array<int32_t, kNumOutcomes> MsnOutcome{};
  CPlaneObject* pHumanPlane = nullptr;
  float fNow = 0;
  float fEndTime = -1.0f;
  float MsgTime[kNumTimedMsgs] = {};
  int32_t MsgClass[kNumTimedMsgs] = {};
  int32_t MsgId[kNumTimedMsgs] = {};
  int32_t MsgValue1[kNumTimedMsgs] = {};
  int32_t MsgValue2[kNumTimedMsgs] = {};
  int32_t bSlotKilled[kNumMissionSlots] = {};
  int32_t bTimedMsgsOff = 0;
  int32_t NumGoals[kNumGoalLists] = {};
  MsnGoal Goals[kNumGoalLists][kMaxGoals];

 private:
  void PostDueTimedMsg(float missionTime);
  void OnDestroyed(int32_t killer, int32_t victim);
  void CountGoalKill(int32_t list, int32_t counterIndex, int32_t killer, int32_t victim);
  void TallyDestroyed(int32_t killer, int32_t victim);
  void OnLanded(int32_t lander, int32_t zone);
  void OnHumanEnd(int32_t endKind);
  void Evaluate(int32_t& success, int32_t& complete, int32_t& listA, int32_t& listB);
  int32_t AllMet(int32_t list) const;
  void AppendGoal(int32_t list, int32_t kind, int32_t target, int32_t agent, int32_t required);
  void WriteResult();
  int32_t HumanSide() const;
  int32_t SideOfSlot(int32_t slot, bool& found) const;
};
