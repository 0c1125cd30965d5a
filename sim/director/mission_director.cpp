/*
 * Follows a flight through its events and gives the verdict at its end. MissionDir sends a timed
 * message that is due, drains the event queue, which marks goals and raises counters, and once the
 * flight is over has WriteResult evaluate the goals and fill the game's result block; then it asks
 * for the menus and its own deletion. Events name aircraft by slot, and the constructor takes the
 * human's slot from the world, so the aircraft must exist first. SetTimedMsgs and FillGoalLists
 * belong between construction and the first MissionDir call.
 */
#include "sim/director/mission_director.h"

#include <cmath>
#include <cstdio>

#include "core/error_report.h"
#include "core/execute_list.h"
#include "core/game.h"
#include "core/page_ids.h"
#include "core/sound_control_messages.h"
#include "core/system_requests.h"
#include "platform/debug_trace.h"
#include "render/world/world.h"
#include "core/mission_events.h"
#include "sim/mission_messages.h"
#include "sim/plane/plane_object.h"

int32_t CMissionDirObj::NumMissionDirObj = 0;

namespace {

constexpr float kClockJump = 3600.0f;      // s: a larger jump restarts mission time
constexpr float kSoundMsgSpacing = 5.0f;   // s between a timed sound cue and the message before it
constexpr float kDeathDelay = 10.0f;       // s from the human pilot's last kill to the end
constexpr int32_t kAircraftKind = 1;
constexpr int32_t kFirstGroundObject = 16;

// Goal kinds.
constexpr int32_t kGoalDestroy = 1, kGoalScripted = 2, kGoalZone = 3, kGoalListAValue = 4, kGoalListBValue = 5;
constexpr int32_t kGoalLanding = 15, kGoalAircraftCount = 16, kGoalLandingSound = 17, kGoalKillSound = 18;
constexpr int32_t kGoalGroundCount = 21;

// The list columns that feed the four lists, and their meaning.
constexpr int32_t kListColumns[kNumGoalLists] = {0, 1, 4, 5};
constexpr int32_t kColumnLeftOut = 1, kColumnMustNot = 0, kColumnMust = 2;

// Value 2 of an event, a float truncated toward zero; one that names no
// whole number in range is -1, no object.
int32_t ReadEventValue2(int32_t bits) {
  // The range is tested before the cast because casting a float that does not fit an int32_t is
  // undefined in C++. 7.9 becomes 7; NaN and 3e9 become -1. The upper bound is 2147483648 because
  // a float cannot hold 2147483647.
  const float value = ValueToFloat(bits);
  if (!std::isfinite(value) || value <= -2147483648.0f || value >= 2147483648.0f) return -1;
  return static_cast<int32_t>(value);
}

// A goal's agent of -1 accepts whoever did the deed.
bool AgentMatches(const MsnGoal& goal, int32_t agent) { return goal.Agent == agent || goal.Agent == -1; }

}  // namespace

CMissionDirObj::CMissionDirObj(CGame* game, CExecuteList* executeList, CPostOffice* postOffice,
                               CGameHandle* gameHandle)
    : CProcessObj(game, executeList, postOffice, gameHandle, MISSION_DIR_PROCESS_ID, 0, MISSION_EVENT_MESSAGE_CLASS) {
  // A negative class ends the timed sequence, so a director that is never given messages posts
  // none.
  for (int32_t& messageClass : MsgClass) messageClass = -1;
  AttachHumanPlane();
  MsnResultBlock& result = pGame->MsnResult;
  const std::array<int32_t, kNumOutcomes> outcome = result.MsnOutcome;
  const int32_t resultPosted = result.bResultPosted;
  // Clears the last flight's result but carries two fields across: the outcome flags stay until
  // WriteResult replaces them, and bResultPosted until the next MissionDir call clears it.
  result = MsnResultBlock{};
  result.MsnOutcome = outcome;
  result.bResultPosted = resultPosted;
  if (++NumMissionDirObj > 1) ReportError("CMissionDirObj: More than 1 mission director object was created!");
}

CMissionDirObj::~CMissionDirObj() {
  if (--NumMissionDirObj < 0) ReportError("~CMissionDirObj Error: NumMissionDirObj < 0");
}

// The first aircraft of the world flown by the human pilot.
void CMissionDirObj::AttachHumanPlane() {
  auto* world = static_cast<CWorld*>(pGame->FindProcess(WORLD_PROCESS_ID));
  // Without a world, or without a human aircraft in it, HumanSlot is left at its initial value.
  // That is why the event tests ask for HumanSlot >= 0 before they compare it with a slot.
  if (!world) return;
  ObjectListNode* aircraft = world->GetObjectsOfKind(kAircraftKind);
  for (ObjectListNode* node = aircraft; node; node = node->pNext) {
    if (!node->pObject->bHuman) continue;
    pHumanPlane = static_cast<CPlaneObject*>(node->pObject);
    HumanSlot = pHumanPlane->nPlaneId;
    break;
  }
  CWorld::FreeObjectList(&aircraft);
}

void CMissionDirObj::SetTimedMsgs(const MsnTimedMsgs& messages) {
  for (int32_t i = 0; i < kNumTimedMsgs; ++i) {
    MsgTime[i] = messages.fTime[i];
    MsgClass[i] = messages.MsgClass[i];
    MsgId[i] = messages.MsgId[i];
    MsgValue1[i] = messages.Value1[i];
    // Messages carry their values as int32_t, so the float is packed into one here;
    // ReadEventValue2 unpacks the same field of incoming events.
    MsgValue2[i] = FloatToValue(messages.Value2[i]);
  }
}

void CMissionDirObj::AppendGoal(int32_t list, int32_t kind, int32_t target, int32_t agent, int32_t required) {
  // A full list takes no more goals, and the extra one is dropped without a report.
  if (NumGoals[list] >= kMaxGoals) return;
  Goals[list][NumGoals[list]++] = {kind, target, agent, required, 0};
}

// Copies each objective into the lists that want it, with a separate Required and bAchieved in
// each. With columns 0, 1, 4 and 5 holding 2, 1, 0 and 1, it goes into list 0 as required (1) and
// list 2 as forbidden (0), and is left out of the other two.
void CMissionDirObj::FillGoalLists(const MsnObjectives& objectives) {
  for (int32_t i = 0; i < kNumObjectives; ++i) {
    const int32_t kind = objectives.ObjKind[i];
    if (kind == -1) continue;
    for (int32_t list = 0; list < kNumGoalLists; ++list) {
      const int32_t column = objectives.ListCol[kListColumns[list]][i];
      // A column value other than 0, 1 or 2 is kept as it is. bAchieved is only ever 0 or 1, so
      // such a goal never compares as met.
      int32_t required = column;
      if (column == kColumnLeftOut) {
        const bool soundCue = kind == kGoalLandingSound || kind == kGoalKillSound;
        if (list != kCompletionList || !soundCue) continue;
        // Sound cues stay in the completion list even when left out of the judging, because
        // OnLanded and OnDestroyed look for them there. Evaluate reads only zone goals from that
        // list, so they do not touch the verdict.
        required = -1;
      } else if (column == kColumnMustNot) {
        required = 0;
      } else if (column == kColumnMust) {
        required = 1;
      }
      AppendGoal(list, kind, objectives.ObjTarget[i], objectives.ObjAgent[i], required);
    }
  }
}

// Runs one step of the director. The events are read before the end is tested, so goals reached by
// events queued with the one that ends the flight still count.
int CMissionDirObj::MissionDir() {
  pGame->MsnResult.bResultPosted = 0;
  fNow = static_cast<float>(pExecuteList->FrameTime);
  const float missionTime = fNow - fClockBase;
  // With fClockBase at 100 and fNow at 3800 the mission time is 3700, over the limit, so the base
  // moves to 3800 and the next frame counts from near 0. No timed message goes out in the frame
  // that moves the base.
  if (missionTime > kClockJump || missionTime < -kClockJump) {
    fClockBase = fNow;
  } else if (!bTimedMsgsOff) {
    PostDueTimedMsg(missionTime);
  }
  if (!ReadEvents()) {
    ReportError("MissionDir: received invalid Msg which caused failure");
    return 0;
  }
  // fEndTime is set when the human is killed. A death at 200 s ends the flight in the first frame
  // after 210 s, unless another event ends it sooner.
  if (fEndTime > 0 && fEndTime + kDeathDelay < fNow) bDone = 1;
  if (!bDone) return 1;
  bDone = 0;
  // Comes before the messages below because it also chooses the page that the menus will show.
  WriteResult();
  Post(SYSTEM_MESSAGE_CLASS, kSystemReturnToMenus);
  Post(SYSTEM_MESSAGE_CLASS, kSystemDeleteProcess, {}, {}, this);
  Post(SOUND_CONTROL_MESSAGE_CLASS, kStopAllSounds);
  return 1;
}

// At most one message a frame; a sound cue keeps more than 5 s from the
// message before it; a negative class ends the sequence. A class that
// mission data may not post is passed over unsent.
void CMissionDirObj::PostDueTimedMsg(float missionTime) {
  const int32_t i = nNextMsg;
  // Messages go in index order, not time order: with times 30 and 10 the second waits for the
  // first. The time test is negated so that a NaN time holds the sequence instead of being sent.
  if (i >= kNumTimedMsgs || !(MsgTime[i] < missionTime) || MsgClass[i] < 0) return;
  // After a message at mission time 60, a cue due at 62 waits until the time passes 65. The
  // message before it need not be a sound.
  if (MsgClass[i] == static_cast<int32_t>(SOUND_CUE_MESSAGE_CLASS) && missionTime - fLastMsgTime <= kSoundMsgSpacing)
    return;
  if (MissionMayPost(MsgClass[i])) Post(ProcessMsg{MsgClass[i], MsgId[i], MsgValue1[i], MsgValue2[i]});
  // The index moves on for a class that may not be posted too, so one such entry cannot block
  // those behind it; it also counts as the last message for the sound spacing.
  nNextMsg = i + 1;
  fLastMsgTime = missionTime;
}

int CMissionDirObj::ReadEvents() {
  // A message class of 0 means that the queue is empty.
  for (ProcessMsg message = GetMsg(); message.MsgClass != 0; message = GetMsg()) {
    if (message.MsgClass != static_cast<int32_t>(MISSION_EVENT_MESSAGE_CLASS)) continue;
    const int32_t value1 = message.Value1;
    const int32_t value2 = ReadEventValue2(message.Value2);
    // Value 1 names who acted and value 2 what was acted on, so fromHuman looks at the first and
    // aboutHuman at the second.
    const bool fromHuman = HumanSlot >= 0 && value1 == HumanSlot;
    const bool aboutHuman = HumanSlot >= 0 && value2 == HumanSlot;
    switch (message.MsgId) {
      case kEventDestroyed: OnDestroyed(value1, value2); break;
      case kEventScripted:
        for (int32_t g = 0; g < NumGoals[kSuccessList]; ++g) {
          MsnGoal& goal = Goals[kSuccessList][g];
          // A target of 1 accepts whichever value the event carries.
          if (goal.Kind == kGoalScripted && fromHuman && (goal.Target == value2 || goal.Target == 1)) goal.bAchieved = 1;
        }
        break;
      case kEventZoneEntered:
        for (int32_t list : {kSuccessList, kCompletionList}) {
          for (int32_t g = 0; g < NumGoals[list]; ++g) {
            MsnGoal& goal = Goals[list][g];
            if (goal.Kind == kGoalZone && fromHuman && goal.Target == value2) goal.bAchieved = 1;
          }
        }
        break;
      case kEventWounded:
        if (aboutHuman) bWounded = 1;
        break;
      case kEventScriptedLists:
        for (auto [list, kind] : {std::pair{kListA, kGoalListAValue}, std::pair{kListB, kGoalListBValue}}) {
          for (int32_t g = 0; g < NumGoals[list]; ++g) {
            MsnGoal& goal = Goals[list][g];
            // Here the agent has to match exactly; -1 is not taken as anyone, unlike in
            // AgentMatches.
            if (goal.Kind == kind && goal.Target == value2 && goal.Agent == value1) goal.bAchieved = 1;
          }
        }
        break;
      case kEventFlightOver:
        if (fromHuman) bDone = 1;
        break;
      case kEventRescuedLand:
        if (fromHuman) OnHumanEnd(kEndRescuedLand);
        break;
      case kEventRescuedWater:
        if (fromHuman) OnHumanEnd(kEndRescuedWater);
        break;
      case kEventCaptured:
        if (fromHuman) OnHumanEnd(kEndCaptured);
        break;
      case kEventBorderCrossed:
        // Only a human on side 0 can break the border rule.
        if (fromHuman && HumanSide() == 0) bBorderCrossed = 1;
        break;
      case kEventLanded: OnLanded(value1, value2); break;
      case kEventHeavyDamage:
        if (aboutHuman) bDamaged = 1;
        break;
      case kEventTimedMsgsOff:
        if (aboutHuman) bTimedMsgsOff = 1;
        break;
      case kEventPutDown:
        if (fromHuman) bPutDown = 1;
        break;
      default: break;
    }
  }
  return 1;
}

// A rescue or capture ends the flight at once and costs the human's side one aircraft.
void CMissionDirObj::OnHumanEnd(int32_t endKind) {
  bDone = 1;
  EndKind = endKind;
  if (HumanSide() == 0) {
    ++NumLostSide0;
  } else {
    ++NumLostSide1;
  }
}

void CMissionDirObj::OnLanded(int32_t lander, int32_t zone) {
  for (int32_t g = 0; g < NumGoals[kSuccessList]; ++g) {
    MsnGoal& goal = Goals[kSuccessList][g];
    if (goal.Kind == kGoalLanding && goal.Target == zone && AgentMatches(goal, lander)) goal.bAchieved = 1;
  }
  for (int32_t g = 0; g < NumGoals[kCompletionList]; ++g) {
    MsnGoal& goal = Goals[kCompletionList][g];
    if (goal.Kind != kGoalLandingSound || goal.Agent != lander) continue;
    Post(SOUND_CUE_MESSAGE_CLASS, SoundOfNumber(goal.Target));  // the goal's target is the sound
    // Retires the cue, so it plays only at the first landing of that agent. No goal test looks for
    // kind -1.
    goal.Kind = -1;
  }
  if (HumanSlot >= 0 && lander == HumanSlot) {
    EndKind = kEndLanded;
    bDone = 1;
  }
}

// The list's aircraft (kind 16) or ground (kind 21) counter for a kill.
void CMissionDirObj::CountGoalKill(int32_t list, int32_t counterIndex, int32_t killer, int32_t victim) {
  for (int32_t g = 0; g < NumGoals[list]; ++g) {
    MsnGoal& goal = Goals[list][g];
    if (!AgentMatches(goal, killer)) continue;
    if (goal.Kind == kGoalAircraftCount && victim >= 0 && victim < kNumMissionSlots && !bSlotKilled[victim]) {
      if (++NumAcGoalKills[counterIndex] >= goal.Target) goal.bAchieved = 1;
    } else if (goal.Kind == kGoalGroundCount && victim > kFirstGroundObject) {
      if (++NumGndGoalKills[counterIndex] >= goal.Target) goal.bAchieved = 1;
    }
  }
}

// Applies one destruction to goals, sounds, the human's fate and the tallies. TallyDestroyed comes
// last because the steps before it need bSlotKilled as it was before this event.
void CMissionDirObj::OnDestroyed(int32_t killer, int32_t victim) {
  const bool byHuman = HumanSlot >= 0 && killer == HumanSlot;
  for (int32_t g = 0; g < NumGoals[kSuccessList]; ++g) {
    MsnGoal& goal = Goals[kSuccessList][g];
    if (goal.Kind == kGoalDestroy && goal.Target == victim && AgentMatches(goal, killer)) goal.bAchieved = 1;
  }
  CountGoalKill(kSuccessList, 0, killer, victim);
  const bool aircraftVictim = victim >= 0 && victim < kNumMissionSlots;
  for (int32_t g = 0; g < NumGoals[kCompletionList]; ++g) {
    const MsnGoal& goal = Goals[kCompletionList][g];
    if (goal.Kind != kGoalKillSound || goal.Target != victim || !aircraftVictim) continue;
    // The cue is for an aircraft shot down by another: not for its own crash, not for a killer
    // numbered as a ground object, and not for a slot already counted as lost.
    if (killer < kNumMissionSlots && killer != victim && !bSlotKilled[victim])
      Post(SOUND_CUE_MESSAGE_CLASS, SoundOfNumber(goal.Agent));  // the goal's agent is the sound
  }
  if (HumanSlot >= 0 && victim == HumanSlot) {
    EndKind = kEndKilled;
    // The reserved killer number ends the flight at once; after other deaths the flight runs on
    // for kDeathDelay.
    if (killer == kReservedKiller) {
      bDone = 1;
    } else {
      fEndTime = fNow;
    }
  }
  if (byHuman) {
    for (int32_t list : {kListA, kListB}) {
      for (int32_t g = 0; g < NumGoals[list]; ++g) {
        MsnGoal& goal = Goals[list][g];
        // In lists A and B a destroy goal needs the human's own kill, and the goal's agent is not
        // looked at.
        if (goal.Kind == kGoalDestroy && goal.Target == victim) goal.bAchieved = 1;
      }
    }
  }
  CountGoalKill(kListA, 1, killer, victim);
  TallyDestroyed(killer, victim);
  char trace[120];
  std::snprintf(trace, sizeof trace, "MissionDir: destroyed victim %d by killer %d, air kills %d\n", victim, killer,
                NumAirKills);
  platform::OutputDebugTrace(trace);
}

int32_t CMissionDirObj::HumanSide() const { return pHumanPlane ? pHumanPlane->nSide : -1; }

// The side of the world's aircraft in that slot; found is false without one.
int32_t CMissionDirObj::SideOfSlot(int32_t slot, bool& found) const {
  found = false;
  auto* world = static_cast<CWorld*>(pGame->FindProcess(WORLD_PROCESS_ID));
  if (!world) return -1;
  int32_t side = -1;
  ObjectListNode* aircraft = world->GetObjectsOfKind(kAircraftKind);
  for (ObjectListNode* node = aircraft; node; node = node->pNext) {
    const auto* plane = static_cast<const CPlaneObject*>(node->pObject);
    if (plane->nPlaneId != slot) continue;
    side = plane->nSide;
    found = true;
    break;
  }
  CWorld::FreeObjectList(&aircraft);
  return side;
}

// Losses by side, and the human pilot's air, ground and friendly kills.
void CMissionDirObj::TallyDestroyed(int32_t killer, int32_t victim) {
  const bool byHuman = HumanSlot >= 0 && killer == HumanSlot;
  if (victim >= 0 && victim < kNumMissionSlots) {
    bool found = false;
    // A slot already marked killed leaves found false, so a repeated event returns below without
    // counting the loss again.
    const int32_t side = bSlotKilled[victim] ? -1 : SideOfSlot(victim, found);
    if (!found) return;
    bSlotKilled[victim] = 1;
    if (side != 0) {
      ++NumLostSide1;
    } else {
      ++NumLostSide0;
    }
    if (!byHuman) return;
    // When the human destroys their own aircraft, the loss is counted above but it is neither an
    // air kill nor a friendly one.
    if (side != HumanSide()) {
      ++NumAirKills;
    } else if (victim != HumanSlot) {
      ++NumFriendlyKills;
    }
    return;
  }
  if (victim < kFirstGroundObject || !byHuman) return;
  // The thousands of an object's number give its group. Object 450012 is in group 450, a ground
  // kill for either side; 200005 is in group 200, a friendly kill for side 0 and a ground kill for
  // side 1.
  const int32_t group = victim / 1000;
  const int32_t side = HumanSide();
  if (side == 0) {
    ++(group >= 400 ? NumGndKills : NumFriendlyKills);
  } else if (side == 1) {
    ++(group < 600 ? NumGndKills : NumFriendlyKills);
  }
}

int32_t CMissionDirObj::AllMet(int32_t list) const {
  // An empty list counts as not met, unlike the success list in Evaluate, which starts from
  // success.
  if (NumGoals[list] == 0) return 0;
  for (int32_t g = 0; g < NumGoals[list]; ++g) {
    // A forbidden goal has Required 0 and is met as long as it has not been achieved.
    if (Goals[list][g].Required != Goals[list][g].bAchieved) return 0;
  }
  return 1;
}

// Success starts as 1 and is taken away by an unmet goal or a penalty, and each reason also sets a
// flag in MsnOutcome. Dead pilots return early with all four results 0 and no flags set here.
void CMissionDirObj::Evaluate(int32_t& success, int32_t& complete, int32_t& listA, int32_t& listB) {
  success = complete = listA = listB = 0;
  if (EndKind == kEndKilled) return;
  success = 1;
  bool protectedLost = false, landingMissed = false;
  for (int32_t g = 0; g < NumGoals[kSuccessList]; ++g) {
    const MsnGoal& goal = Goals[kSuccessList][g];
    if (goal.Required == goal.bAchieved) continue;
    success = 0;
    const bool mustNot = goal.Required == 0;
    switch (goal.Kind) {
      case kGoalDestroy:
        // An aircraft that had to survive but was lost sets flag 0, and one that should have gone
        // down but did not sets flag 2; for ground targets the flags are 5 and 1.
        if (goal.Target < kFirstGroundObject) MsnOutcome[mustNot ? 0 : 2] = 1;
        else MsnOutcome[mustNot ? 5 : 1] = 1;
        protectedLost |= mustNot && goal.Target < kFirstGroundObject;
        break;
      case kGoalLanding:
        landingMissed |= goal.Required == 1 && goal.Target != HumanSlot;
        MsnOutcome[goal.Required == 1 && goal.Target != HumanSlot ? 0 : 4] = 1;
        break;
      case kGoalAircraftCount: MsnOutcome[2] = 1; break;
      case kGoalGroundCount: MsnOutcome[1] = 1; break;
      default: break;
    }
  }
  // Friendly kills and a border crossing fail the mission even when each goal is met.
  if (NumFriendlyKills > 0) {
    MsnOutcome[3] = 1;
    success = 0;
  }
  if (bBorderCrossed) {
    MsnOutcome[6] = 1;
    success = 0;
  }
  // Being rescued after leaving an aircraft without heavy damage fails the mission; putting it
  // down is recorded separately.
  if ((EndKind == kEndRescuedLand || EndKind == kEndRescuedWater) && !bDamaged) {
    if (bPutDown) pGame->MsnResult.bUndamagedPutDown = 1;
    MsnOutcome[4] = 1;
    success = 0;
  }
  if (EndKind == kEndCaptured) success = 0;
  // The debrief names the landing rather than a lost escort when nothing it
  // was to protect went down.
  pGame->MsnResult.bLandingMissedOnly = landingMissed && !protectedLost;
  // Success implies completion. A failed mission still counts as complete when a zone goal of the
  // completion list was reached, unless the pilot was captured.
  complete = success;
  if (!complete && EndKind != kEndKilled && EndKind != kEndCaptured) {
    for (int32_t g = 0; g < NumGoals[kCompletionList]; ++g) {
      const MsnGoal& goal = Goals[kCompletionList][g];
      if (goal.Kind == kGoalZone && goal.bAchieved) complete = 1;
    }
  }
  listA = AllMet(kListA);
  listB = AllMet(kListB);
}

void CMissionDirObj::WriteResult() {
  MsnResultBlock& result = pGame->MsnResult;
  switch (EndKind) {
    case kEndLanded:
      pGame->CurrentPage = DEBRIEF_PAGE_ID;
      break;
    case kEndKilled:
      result.bKIA = 1;
      pGame->CurrentPage = MSN_OVER_PAGE_ID;
      break;
    case kEndCaptured:
      result.bPOW = 1;
      pGame->CurrentPage = MSN_OVER_PAGE_ID;
      break;
    case kEndRescuedLand:
      result.bRescuedLand = 1;
      pGame->CurrentPage = MSN_OVER_PAGE_ID;
      break;
    case kEndRescuedWater:
      result.bRescuedWater = 1;
      pGame->CurrentPage = MSN_OVER_PAGE_ID;
      break;
    // An end kind not listed above, as may happen when only kEventFlightOver ended the flight,
    // leaves the current page as it was.
    default: break;
  }
  int32_t success = 0, complete = 0, listA = 0, listB = 0;
  // Must run before the copying below, because it fills the MsnOutcome that is copied into the
  // result.
  Evaluate(success, complete, listA, listB);
  result.bMsnSuccess = success;
  result.bMsnComplete = complete;
  result.NumLostSide1 = NumLostSide1;
  result.NumLostSide0 = NumLostSide0;
  result.NumFriendlyKills = NumFriendlyKills;
  result.NumAirKills = NumAirKills;
  result.NumGndKills = NumGndKills;
  result.MsnOutcome = MsnOutcome;
  result.bObjListA = listA;
  result.bObjListB = listB;
  result.bWounded = bWounded;
  // Set after the other result fields are filled, so a reader that sees it set finds the whole
  // result. MissionDir clears it at the start of each call.
  result.bResultPosted = 1;
  char trace[160];
  std::snprintf(trace, sizeof trace, "MissionDir: flight over, end kind %d, next page %d, air kills %d, ground kills %d\n",
                EndKind, PageNumber(pGame->CurrentPage), NumAirKills, NumGndKills);
  platform::OutputDebugTrace(trace);
}
