#pragma once
// The training director of the eight training lessons (game modes 3..10):
// process 23, classes 0x14002 (control input, finished streamed sounds,
// weapon impacts). It is the flying instructor: it follows the player's
// aircraft along the lesson's chain of waypoints, speaks the voice cues with
// their text on the screen, warns when the aircraft leaves the leg's
// corridor or flies too fast or too slow, takes the controls when the
// aircraft is about to hit the ground, restarts a leg ("y") or the lesson
// ("Y"), scores bomb, rocket and napalm impacts and rearms ("r") in the
// ground-attack lessons. Each lesson's cue table, tolerances and per-frame
// script are in lessons/.
//
// A waypoint file or sound map that is missing or malformed is reported
// once and the flight goes back to the menus.

#include <array>
#include <cstdint>
#include <deque>
#include <set>
#include <string>
#include <vector>

#include "core/mission_slots.h"
#include "core/process.h"
#include "core/training_lessons.h"
#include "core/vec3.h"
#include "sim/training/cue_rows.h"
#include "sim/training/sound_map.h"
#include "sim/training/train_waypoint.h"

class CPlaneObject;
class CScreenObj;
class CWorld;
struct TextMessage;
struct PropTakeoffCues;
struct JetTakeoffCues;

class CTraining : public CProcessObj {
 public:
  static constexpr uint32_t kClassMask = CONTROL_MESSAGE_CLASS | STREAM_DONE_MESSAGE_CLASS | WEAPON_IMPACT_MESSAGE_CLASS;
  static constexpr int32_t kNumSlots = kNumMissionSlots;
  static constexpr int32_t kQueueSize = 15;
  static constexpr int32_t kMaxImpacts = 8;

  // Voice modes of PlayCue.
  enum CueMode : int32_t { kQueued = 0, kAtOnce = 1, kInterrupt = 2 };

  // The lesson's counters: five flags F1..F5 and five times T1..T5 (whole
  // seconds), and whether the landing end's last look found the aircraft in
  // a landing zone; every waypoint clears them.
  struct LessonCounters {
    std::array<int32_t, 5> F{};
    std::array<int32_t, 5> T{};
    int32_t bOnField = 0;
  };

  // One row's coach state: its counter, its interval (seconds, -1 never
  // due by time) and the time of its last cue.
  struct CheckRecord {
    int32_t Count = 0;
    int32_t Interval = -1;
    float LastTime = 0;
  };

  struct QueuedCue {
    int32_t MsgClass = 0, Id = -1, Value1 = 0, Value2 = 0;
    void* pData = nullptr;
  };

  // The start state of an aircraft, for the lesson's reset.
  struct StartState {
    bool bPresent = false;
    Vec3 vPosition{0, 0, 0};
    Vec3 vVelocity{0, 0, 0};
    Vec3 vBodyVelocity{0, 0, 0};
    float fFuel = 0;
    float mOrient[3][3] = {};
    float fGear = 0, fFlaps = 0, fBrakes = 0;
    int32_t bGearRequest = 0;
    int32_t Waypoint = -1;  // the AI pilot's current waypoint
  };

  struct Impact {
    Vec3 Position{0, 0, 0};
    float Time = -1;  // -1: a free place
  };

  // One shown line of a cue's text and the screen layer's handle of it.
  struct CueLine {
    std::string Text;
    TextMessage* hShown = nullptr;
  };

  // The leg values of the frame.
  struct Leg {
    float Side = 0;      // feet right of the leg
    float Vertical = 0;  // feet above the leg line
    float Distance = 0;  // to the next node
    float ToGo = 0;      // along the leg to the next node
    bool bPassed = false;
  };

  CTraining(CGame* game, CExecuteList* executeList, CPostOffice* postOffice, CGameHandle* gameHandle);
  ~CTraining() override;

  int Execute() override;

  // Files.
  int LoadWaypoints();
  int InitSoundToCue();
  int32_t MapSound(const std::string& name, int32_t count, int32_t& hint);

  // Voice.
  void PlayCue(const QueuedCue& cue, int32_t mode);
  void PlayCue(int32_t cue, int32_t mode) { PlayCue(QueuedCue{SOUND_CUE_MESSAGE_CLASS, cue, 0, 0, nullptr}, mode); }
  // Shows the cue's text lines; false when it has none.
  bool ShowCueText(int32_t cue);
  void RemoveCueText(int32_t cue);
  void CueFinished();
  // A voice has reported its end: the cue is finished and the words of the
  // next voice go up.
  void VoiceEnded(int32_t cue);
  bool HasFinished(int32_t cue) const { return LastFinishedCue == cue; }
  bool IsPlaying(int32_t cue) const { return PlayingCue == cue; }
  // Takes every queued cue of that number out of the queue.
  void DropQueued(int32_t cue);

  // The ground-attack lessons score impacts and rearm; the take-off lessons
  // start at rest.
  bool IsGroundAttackLesson() const { return LessonOfMode(TrainingType).Kind == kGroundAttack; }
  bool IsTakeoffLesson() const { return LessonOfMode(TrainingType).Kind == kTakeoff; }

  // The course and the coach.
  void ReadMsgs();
  void TrackWaypoints();
  static Leg LegGeometry(const CTrainWaypoint& a, const CTrainWaypoint& b, const Vec3& position);
  void EnterWaypoint();
  void JumpToWaypoint(int32_t id);
  void AdvanceToNext();
  void CheckDeviation();
  void HandOver();

  // Restarts, scoring and rearming.
  void RestartLeg();
  void ResetAll();
  static void SnapGearParts(CPlaneObject* plane);
  void ScoreImpact();
  void Rearm();

  // The lessons' set-up routines and per-frame scripts.
  void InitLesson();
  void StepLesson();
  void InitNavT6();
  void InitNavYak18();
  void InitTakeoffT6();
  void InitTakeoffT33();
  void InitTakeoffYak18();
  void InitTakeoffMig15();
  void InitGroundAttack();
  void StepNavT6();
  void StepNavYak18();
  void StepTakeoffT6();
  void StepTakeoffT33();
  void StepTakeoffYak18();
  void StepTakeoffMig15();
  void StepPropTakeoff(const PropTakeoffCues& cues);
  void StepJetTakeoff(const JetTakeoffCues& cues);
  void StepGroundAttack();

  // Cue r.c of the table, and setting a row.
  int32_t Cue(CueRow row, int32_t column) const { return CueTable[size_t(row * kCuesPerRow + column)]; }
  void SetCueRow(CueRow row, const CueRowCues& cues);
  // The lessons' plane terms.
  void EngageAltitudeHold();
  // The instructor takes the stick while he briefs and closes the throttle
  // as he begins; a throttle the trainee sets meanwhile is his.
  void HoldForBriefing();
  void RegulateThrottle();
  // Whole seconds of the frame time.
  int32_t Seconds() const { return int32_t(fNow); }

  CWorld* pWorld = nullptr;
  CPlaneObject* pPlane = nullptr;
  CScreenObj* pScreen = nullptr;

  CTrainWaypoint* pFirst = nullptr;
  CTrainWaypoint* pCurrent = nullptr;
  CTrainWaypoint* pLastPassed = nullptr;
  int32_t bArrived = 0;
  float fArrivalTime = 0;

  GameModeId TrainingType = kNavigationYak18;  // the training game mode of the lesson
  std::string WaypointFile;
  int32_t bLessonOver = 0;
  int32_t bVoice = 1;
  int32_t bEndAfterTakeOver = 1;

  float fNow = 0;    // the frame time t
  float fKnots = 0;  // S, the plane's speed in knots
  Leg CurrentLeg;
  float fSideSum = 0;
  float fSideMean = 0;
  int32_t SideFrames = 0;
  int32_t bDeviation = 0;

  StartState PlayerStart;
  std::array<StartState, kNumSlots> Starts;  // the other aircraft, by slot

  std::array<int32_t, kCueRows * kCuesPerRow> CueTable{};
  std::array<CheckRecord, kCueRows> Checks;
  LessonCounters Lesson;
  int32_t bGoodTouchdown = 0;  // B: a good touchdown inside the landing box

  std::vector<QueuedCue> Queue;
  // The voices speak one at a time, each in its turn after the voices
  // posted before it; the words on the screen are those of the voice
  // speaking, and only those.
  std::deque<int32_t> Speaking;  // cues posted whose voices have not ended, in speaking order
  int32_t CaptionCue = -1;       // the cue whose turn it is to show its words, -1 none
  float fCaptionTime = 0;        // when its turn began
  int32_t PlayingCue = -1;
  int32_t LastFinishedCue = -1;
  int32_t bWaiting = 0;
  float fWaitStart = 0;

  int32_t AwaitedChar = -1;  // the current node's awaited character, or -1
  int32_t AwaitedKey = -1;   // or its awaited key
  int32_t bAwaitDone = 1;
  // The key or character the current node waits for has come.
  bool Answered() const { return (AwaitedChar != -1 || AwaitedKey != -1) && bAwaitDone; }
  // The last character received, or the last key marked by kKeyInput.
  static constexpr int32_t kKeyInput = 0x10000;
  int32_t LastInput = 0;

  int32_t bRecovering = 0;
  int32_t bTakenOver = 0;
  float fTakenOverTime = 0;
  int32_t bCoachOff = 0;
  float fPrevTimeToGround = 100.0f;
  int16_t PrevViewCode = 0;
  float fLastStickCue = -1000.0f;

  std::array<Impact, kMaxImpacts> Impacts;
  int32_t NumImpacts = 0;
  std::array<float, 4> Thresholds{};  // t0 > t1 > t2 > t3, feet
  int32_t StoreKind = 1;              // kBombs, kRockets or kNapalm (ground_attack_lessons.h)

  CSoundMap SoundMap;
  std::vector<std::vector<CueLine>> CueLines;
  std::set<int32_t> UnstreamedReported;  // cues without a stream, reported once each

 private:
  void RecordStartStates();
  void FailToMenus(const std::string& report);
  void ReadControl(const ProcessMsg& m);
  void ReadCharacter(int32_t character);
  void ReadStick(int32_t value);
  void ReadImpact(const ProcessMsg& m);
  void StartCue(const QueuedCue& cue);
  void SilenceVoices();
  void EndTurnOf(int32_t cue);
  void ShowCaption();
  void LandingEnd();
  void ReactLeftRight(CueRow row);
  void ReactFarOff(CueRow row);
  void ReactFarAbove();
  void ReactStepping(CueRow row);
  void ReactTooFast();
  bool Due(CueRow row) const;
  bool WaypointCallsPending() const;
  void ClearChecks();
  void ViewCue();
  void GroundProximity();
  void DelayedCue();
  void ResetPlayer();
  void ResetSlotPlane(CPlaneObject* plane, const StartState& start);

  bool bReportedFailure = false;
};
