// The take-off and landing lessons: a briefing on the ground, the take-off
// run beside the instructor's aircraft, the climb-out with the gear, the
// circuit, and the landing judged in the runway's landing box. The T-6 and
// Yak-18 lessons share one script and the T-33 and MiG-15UTI lessons
// another, each with its own cues.

#include "core/ai_commands.h"
#include "core/game.h"
#include "core/pilots/af_player_data.h"
#include "platform/random.h"
#include "sim/plane/ai_pilot.h"
#include "sim/plane/plane_object.h"
#include "sim/training/lessons/takeoff_cues.h"
#include "sim/training/training.h"

namespace {

constexpr float kGoodSinkRate = 15.0f;  // ft/s, body vertical velocity at touchdown
constexpr float kStopped = 5.0f;        // ft/s
constexpr int32_t kSkipTarget = 5;

// The landing box of the lessons' runway, world feet.
constexpr double kBoxX[2] = {774691, 776822};
constexpr double kBoxY[2] = {1303177, 1303297};

bool InsideBox(const CPlaneObject& plane) {
  const double x = plane.vPosition.x, y = plane.vPosition.y;
  return x > kBoxX[0] && x < kBoxX[1] && y > kBoxY[0] && y < kBoxY[1];
}
bool InsideBoxIncluded(const CPlaneObject& plane) {
  const double x = plane.vPosition.x, y = plane.vPosition.y;
  return x >= kBoxX[0] && x <= kBoxX[1] && y >= kBoxY[0] && y <= kBoxY[1];
}

bool SlotZeroBrakesOn(const CPlaneObject& plane) {
  const CPlaneObject* first = plane.pAIPilot ? plane.pAIPilot->apSlotPlane[0] : nullptr;
  return first && first->fBrakes > 0;
}

}  // namespace

namespace {

// The shared pieces of both scripts, on the director's state. Every
// waypoint clears the lesson's counters, five flags and five times (whole
// seconds); each waypoint's step below names those it uses for what they
// hold there.
struct Script {
  CTraining& t;
  CPlaneObject& plane;
  const int32_t now;  // the frame's whole seconds

  explicit Script(CTraining& training) : t(training), plane(*training.pPlane), now(training.Seconds()) {}

  int32_t& Flag(size_t k) const { return t.Lesson.F[k]; }
  int32_t& Time(size_t k) const { return t.Lesson.T[k]; }

  void Queue(int32_t cue) const { t.PlayCue(cue, CTraining::kQueued); }
  void PostAiCommand() const { t.Post(AI_COMMAND_MESSAGE_CLASS, kStartAttack); }
  void Over() const { t.bLessonOver = 1; }
  void GiveUp() const {
    t.PlayCue(t.Cue(kLessonEndRow, 2), CTraining::kInterrupt);
    Over();
  }
  // Marks the frame a cue's end was first heard at this waypoint.
  void NoteEnd(int32_t cue, int32_t& heard, int32_t& heardAt) const {
    if (!t.HasFinished(cue) || heard) return;
    heard = 1;
    heardAt = now;
  }
  bool Airborne() const { return !plane.bOnGround; }
  bool GearUp() const { return plane.fGear == 0; }
  void SetTrained() const {
    if (t.pGame->pAFPilot) t.pGame->pAFPilot->SetTrained();
  }
  // Waypoint 70: on final with the gear up, one call of the cue.
  void FinalGearCall(int32_t cue) const {
    int32_t& called = Flag(0);
    if (GearUp() && !called) {
      Queue(cue);
      called = 1;
    }
  }
  // Waypoint 75: a good touchdown inside the box sets B; standing inside
  // the box after one is a good landing, anything else on the ground a
  // failed one.
  template <class Good, class Failed>
  void Touchdown(Good good, Failed failed) const {
    int32_t& touchedDown = Flag(0);
    int32_t& standingJudged = Flag(2);
    int32_t& failedJudged = Flag(3);
    if (plane.bOnGround && !touchedDown) {
      touchedDown = 1;
      if (InsideBox(plane) && plane.vBodyVelocity.z < kGoodSinkRate) t.bGoodTouchdown = 1;
    }
    if (plane.fSpeed < kStopped && t.bGoodTouchdown && !standingJudged) {
      standingJudged = 1;
      if (InsideBox(plane)) good();
    }
    if (plane.bOnGround && !failedJudged && !(InsideBoxIncluded(plane) && t.bGoodTouchdown)) {
      Over();
      failedJudged = 1;
      failed();
    }
  }
  // Waypoint 80: taking off again ends the lesson; standing, the landing is
  // judged as at waypoint 75.
  template <class Good, class Failed>
  void RollOut(int32_t overshoot, int32_t end, bool stopped, Good good, Failed failed) const {
    int32_t& tookOffAgain = Flag(0);
    int32_t& judged = Flag(1);
    if (Airborne() && !tookOffAgain) {
      tookOffAgain = 1;
      Queue(overshoot);
      Over();
      Queue(end);
    } else if (plane.bOnGround && stopped) {
      if (InsideBox(plane) && t.bGoodTouchdown && !judged) {
        judged = 1;
        good();
      } else if (!(InsideBoxIncluded(plane) && t.bGoodTouchdown) && !judged) {
        Over();
        judged = 1;
        failed();
      }
    }
  }
};

// The propeller trainers' script, a step for each waypoint it watches.
struct PropScript : Script {
  const PropTakeoffCues& cues;

  PropScript(CTraining& training, const PropTakeoffCues& lessonCues) : Script(training), cues(lessonCues) {}

  // "u" skips the ground work: the lesson goes on at the take-off run with
  // the instructor's aircraft rolling.
  bool Skipped() const {
    if (t.LastInput != 'u') return false;
    t.JumpToWaypoint(kSkipTarget);
    t.bCoachOff = 0;
    plane.bInputLocked = 0;
    PostAiCommand();
    t.PlayCue(CTraining::QueuedCue{-1, -1, 0, 0, nullptr}, CTraining::kInterrupt);
    Queue(cues.skip);
    return true;
  }
  void FailedLanding() const {
    for (int32_t cue : cues.failed) {
      if (cue != -1) Queue(cue);
    }
  }
  void GoodLanding() const {
    Over();
    Queue(cues.landed);
    SetTrained();
    Queue(cues.end);
  }

  // Waypoint 1: the briefing; 15 s after it without an answer the
  // instructor asks whether the trainee is there, 45 s later he gives up.
  void Briefing() const {
    int32_t& briefed = Flag(0);
    int32_t& briefedAt = Time(0);
    int32_t& asked = Flag(1);
    int32_t& askedAt = Time(1);
    t.bCoachOff = 1;
    if (t.IsPlaying(cues.briefing)) t.HoldForBriefing();
    if (Skipped()) return;
    // Answered, even during the briefing: the instructor asks no more
    // ("Press K when ready.", "Are you there?") and waits for his own reply.
    if (t.Answered()) {
      t.DropQueued(cues.briefed);
      t.DropQueued(cues.areYouThere);
    }
    NoteEnd(cues.briefed, briefed, briefedAt);
    if (briefed && !t.Answered()) {
      if (!asked && now > briefedAt + 15) {
        Queue(cues.areYouThere);
        asked = 1;
        askedAt = now;
      } else if (asked && now > askedAt + 45) {
        asked = 0;
        GiveUp();
        plane.bInputLocked = 0;
        return;
      }
    }
    if (t.IsPlaying(cues.goAhead)) briefed = asked = 0;
    if (t.HasFinished(cues.goAhead)) t.JumpToWaypoint(2);
  }

  // Waypoint 2: the engine start; the instructor calls for it 10 s after
  // his go-ahead and again 20 s after that call, and gives up 45 s later.
  void EngineStart() const {
    int32_t& waiting = Flag(0);
    int32_t& waitingSince = Time(0);
    int32_t& called = Flag(1);
    int32_t& callHeard = Flag(2);
    int32_t& callHeardAt = Time(2);
    int32_t& calledAgain = Flag(3);
    int32_t& calledAgainAt = Time(3);
    if (Skipped()) return;
    // The engine started (K, even before he asked): no call to start it
    // comes after "Engine running".
    if (t.Answered()) t.DropQueued(cues.engine);
    NoteEnd(cues.goAhead, waiting, waitingSince);
    if (waiting && !called && !t.Answered() && now > waitingSince + 10) {
      Queue(cues.engine);
      called = 1;
    }
    if (t.HasFinished(cues.engineDone)) {
      t.AdvanceToNext();
      return;
    }
    NoteEnd(cues.engine, callHeard, callHeardAt);
    if (callHeard && !calledAgain && !t.Answered() && now > callHeardAt + 20) {
      Queue(cues.engine);
      calledAgain = 1;
      calledAgainAt = now;
    }
    if (calledAgain && !t.Answered() && now > calledAgainAt + 45) {
      Over();
      waiting = called = 0;
      Queue(cues.gaveUp);
      plane.bInputLocked = 0;
    }
  }

  // Waypoint 3: lined up beside the instructor, whose aircraft starts its
  // run once the line-up call has ended with the first slot's brakes on; a
  // trainee still standing 25 s after the rolling call is told to take off,
  // and 45 s later the instructor gives up.
  void TakeoffRun() const {
    int32_t& leadRolling = Flag(0);
    int32_t& leadRollingAt = Time(0);
    int32_t& told = Flag(1);
    int32_t& toldAt = Time(1);
    if (Skipped()) return;
    if (t.HasFinished(cues.lineUp)) {
      plane.bInputLocked = 0;
      if (SlotZeroBrakesOn(plane)) {
        PostAiCommand();
        leadRolling = 1;
        leadRollingAt = now;
      }
    }
    // The waits count while the trainee stands: one who rolls is taking
    // off, however slowly he opens the throttle.
    if (plane.fSpeed >= kStopped) {
      if (leadRolling) leadRollingAt = now;
      if (told) toldAt = now;
    }
    if (t.HasFinished(cues.rolling) && leadRolling && now > leadRollingAt + 25) {
      Queue(cues.noTakeoff);
      leadRolling = 0;
      told = 1;
      toldAt = now;
    }
    if (told && now > toldAt + 45) {
      GiveUp();
      told = 0;
      plane.bInputLocked = 0;
    }
  }

  // Waypoint 10: airborne with the gear down, the instructor calls for it
  // to come up, and reminds the trainee 25 s later.
  void ClimbOut() const {
    int32_t& called = Flag(0);
    int32_t& calledAt = Time(0);
    int32_t& reminded = Flag(1);
    if (Airborne() && plane.fGear > cues.firstGear && !called) {
      called = 1;
      Queue(cues.gearUp1);
      Queue(cues.gearUp2);
      calledAt = now;
    }
    if (called && !reminded && plane.fGear > 0 && now > calledAt + 25) {
      reminded = 1;
      Queue(cues.gearReminder);
    }
    if (GearUp()) {
      called = 0;
      reminded = 1;
    }
  }

  // Waypoint 55: downwind with the gear up, a reminder 10 s after the
  // downwind call and the call for the gear 15 s after that.
  void Downwind() const {
    int32_t& downwindHeard = Flag(0);
    int32_t& downwindHeardAt = Time(0);
    int32_t& reminded = Flag(1);
    int32_t& remindedAt = Time(1);
    NoteEnd(cues.downwind, downwindHeard, downwindHeardAt);
    if (GearUp() && downwindHeard && now > downwindHeardAt + 10) {
      downwindHeard = 0;
      reminded = 1;
      remindedAt = now;
      Queue(cues.gearReminder);
    }
    if (GearUp() && reminded && now > remindedAt + 15) {
      reminded = 0;
      Queue(cues.gearDown);
    }
  }

};

// The jet trainers' script, a step for each waypoint it watches.
struct JetScript : Script {
  const JetTakeoffCues& cues;

  JetScript(CTraining& training, const JetTakeoffCues& lessonCues) : Script(training), cues(lessonCues) {}

  void Landed() const {
    Over();
    Queue(cues.landed);
    Queue(cues.end);
  }

  // Waypoint 1: the greeting and briefing, the instructor holding the
  // aircraft with the throttle closed; their end hands it over.
  void Briefing() const {
    int32_t& briefingQueued = Flag(0);
    int32_t& handedOver = Flag(1);
    t.bCoachOff = 1;
    if (!briefingQueued) {
      plane.bInputLocked = 1;
      plane.fThrottle = 0;
      const int32_t sky = t.pGame->SkyTime;
      Queue(sky == 0 || sky == 2 ? cues.greetDay : cues.greetOther);
      Queue(cues.briefing1);
      Queue(cues.briefing2);
      briefingQueued = 1;
    }
    if (t.HasFinished(cues.briefing2) && !handedOver) {
      handedOver = 1;
      plane.bInputLocked = 0;
      t.JumpToWaypoint(2);
    }
  }

  // Waypoint 2: the line-up call after the lesson's first wait, the
  // instructor's aircraft starting its run as the call ends, the rolling
  // call 5 s later, another to a trainee still on his brakes 20 s after
  // that, and the instructor giving up after the lesson's last wait.
  void TakeoffRun() const {
    int32_t& waiting = Flag(0);
    int32_t& waitingSince = Time(0);
    int32_t& lineUpCalled = Flag(1);
    int32_t& lineUpHeard = Flag(2);
    int32_t& lineUpHeardAt = Time(2);
    int32_t& rollingCalled = Flag(3);
    int32_t& rollingCalledAt = Time(3);
    int32_t& holdingCalled = Flag(4);
    int32_t& holdingCalledAt = Time(4);
    plane.bInputLocked = 0;
    if (!waiting) {
      waiting = 1;
      waitingSince = now;
    }
    if (!lineUpCalled && now > waitingSince + cues.firstWait) {
      Queue(cues.lineUp);
      lineUpCalled = 1;
    }
    if (t.HasFinished(cues.lineUp) && !lineUpHeard) {
      lineUpHeard = 1;
      PostAiCommand();
      lineUpHeardAt = now;
    }
    if (lineUpHeard && !rollingCalled && now > lineUpHeardAt + 5) {
      rollingCalled = 1;
      Queue(cues.rolling);
      rollingCalledAt = now;
    }
    if (rollingCalled && !holdingCalled && plane.fBrakes > 0 && now > rollingCalledAt + 20) {
      holdingCalled = 1;
      Queue(cues.holding);
      holdingCalledAt = now;
    }
    if (holdingCalled && now > holdingCalledAt + cues.lastWait) GiveUp();
  }

  // Waypoint 10: airborne with the gear down, a call for it to come up and
  // another 15 s later.
  void ClimbOut() const {
    int32_t& called = Flag(0);
    int32_t& calledAt = Time(0);
    int32_t& calledAgain = Flag(1);
    if (Airborne() && plane.fGear > 0 && !called) {
      called = 1;
      Queue(cues.gearUp1);
      calledAt = now;
    }
    if (called && !calledAgain && plane.fGear > 0 && now > calledAt + 15) {
      calledAgain = 1;
      Queue(cues.gearUp2);
    }
    if (GearUp()) called = calledAgain = 0;
  }

  // Waypoint 22: one word on the autopilot once it is on.
  void Cruise() const {
    int32_t& autopilotNoted = Flag(0);
    if (plane.fAutopilot != 0 && !autopilotNoted) {
      autopilotNoted = 1;
      Queue(cues.autopilot);
    }
  }

  // Waypoint 55: downwind with the gear up, a reminder 10 s after the
  // downwind call.
  void Downwind() const {
    int32_t& downwindHeard = Flag(0);
    int32_t& downwindHeardAt = Time(0);
    int32_t& reminded = Flag(1);
    NoteEnd(cues.downwind, downwindHeard, downwindHeardAt);
    if (GearUp() && downwindHeard && !reminded && now > downwindHeardAt + 10) {
      reminded = 1;
      Queue(cues.gearReminder);
    }
  }

};

}  // namespace

void CTraining::StepPropTakeoff(const PropTakeoffCues& cues) {
  if (!pCurrent || bLessonOver) return;
  const PropScript script(*this, cues);
  switch (pCurrent->Id) {
    case 1: script.Briefing(); break;
    case 2: script.EngineStart(); break;
    case 3: script.TakeoffRun(); break;
    case 6: bCoachOff = 0; break;
    case 10: script.ClimbOut(); break;
    case 55: script.Downwind(); break;
    case 70: script.FinalGearCall(cues.gearDown); break;
    case 75: script.Touchdown([&] { script.GoodLanding(); }, [&] { script.FailedLanding(); }); break;
    case 80:
      script.RollOut(cues.overshoot, cues.end, pPlane->fSpeed < kStopped, [&] { script.GoodLanding(); },
                     [&] { script.FailedLanding(); });
      break;
    default: break;
  }
}

void CTraining::StepJetTakeoff(const JetTakeoffCues& cues) {
  if (!pCurrent || bLessonOver) return;
  const JetScript script(*this, cues);
  switch (pCurrent->Id) {
    case 1: script.Briefing(); break;
    case 2: script.TakeoffRun(); break;
    case 6: bCoachOff = 0; break;
    case 10: script.ClimbOut(); break;
    case 22: script.Cruise(); break;
    case 55: script.Downwind(); break;
    case 70: script.FinalGearCall(cues.gearReminder); break;
    case 75:
      script.Touchdown([&] { script.Landed(); }, [&] {
        script.Queue(cues.failed);
        script.Queue(cues.failedRemarks[size_t(platform::Rand() % 3)]);
      });
      break;
    case 80:
      script.RollOut(cues.overshoot, cues.end, pPlane->fSpeed <= kStopped, [&] { script.Landed(); }, [&] {
        script.Queue(cues.failed);
        script.Queue(cues.failedRemarks[0]);
      });
      break;
    default: break;
  }
}

void CTraining::StepTakeoffT6() { StepPropTakeoff(kT6Cues); }
void CTraining::StepTakeoffYak18() { StepPropTakeoff(kYak18Cues); }
void CTraining::StepTakeoffT33() { StepJetTakeoff(kT33Cues); }
void CTraining::StepTakeoffMig15() { StepJetTakeoff(kMig15Cues); }
