// The take-off and landing lessons: a briefing on the ground, the take-off
// run beside the instructor's aircraft, the climb-out with the gear, the
// circuit, and the landing judged in the runway's landing box. The T-6 and
// Yak-18 lessons share one script and the T-33 and MiG-15UTI lessons
// another, each with its own cues.

#include "core/ai_commands.h"
#include "core/game.h"
#include "core/pilots/af_player_data.h"
#include "core/sound_ids.h"
#include "platform/random.h"
#include "sim/plane/ai_pilot.h"
#include "sim/plane/plane_object.h"
#include "sim/training/training.h"

struct PropTakeoffCues {
  int32_t briefing, briefed, goAhead, engine, engineDone, lineUp, rolling, gearUp1, gearUp2;
  int32_t downwind, gearReminder, gearDown, noTakeoff, areYouThere, skip, gaveUp, landed, overshoot, end;
  std::array<int32_t, 2> failed;  // -1 for none
  float firstGear;                 // the gear above this asks for it to come up
};

struct JetTakeoffCues {
  int32_t greetDay, greetOther, briefing1, briefing2, lineUp, holding, gearUp1, gearUp2;
  int32_t autopilot, downwind, gearReminder, failed, landed, overshoot, end, rolling;
  std::array<int32_t, 3> failedRemarks;
  int32_t firstWait, lastWait;  // seconds
};

namespace {

constexpr PropTakeoffCues kT6Cues{TrainingCue(3, 1),  TrainingCue(3, 7),        TrainingCue(3, 8),
                                  TrainingCue(3, 9),  TrainingCue(3, 10),       TrainingCue(3, 14),
                                  TrainingCue(3, 16), TrainingCue(3, 17),       TrainingCue(3, 18),
                                  TrainingCue(3, 27), TrainingCue(3, 28),       TrainingCue(3, 29),
                                  TrainingCue(3, 33), TrainingCue(3, 34),       TrainingCue(3, 35),
                                  TrainingCue(3, 36), TrainingCue(3, 37),       TrainingCue(3, 39),
                                  TrainingCue(4, 17), {TrainingCue(3, 38), -1}, 0.0f};
constexpr PropTakeoffCues kYak18Cues{TrainingCue(7, 1),
                                     TrainingCue(7, 7),
                                     TrainingCue(7, 8),
                                     TrainingCue(7, 37),
                                     TrainingCue(7, 38),
                                     TrainingCue(7, 12),
                                     TrainingCue(7, 14),
                                     TrainingCue(7, 15),
                                     TrainingCue(7, 16),
                                     TrainingCue(7, 25),
                                     TrainingCue(7, 26),
                                     TrainingCue(7, 27),
                                     TrainingCue(7, 31),
                                     TrainingCue(7, 32),
                                     TrainingCue(7, 33),
                                     TrainingCue(7, 34),
                                     TrainingCue(7, 35),
                                     TrainingCue(7, 39),
                                     TrainingCue(8, 26),
                                     {TrainingCue(7, 36), TrainingCue(8, 26)},
                                     0.5f};
constexpr JetTakeoffCues kT33Cues{TrainingCue(9, 1),
                                  TrainingCue(9, 2),
                                  TrainingCue(9, 3),
                                  TrainingCue(9, 4),
                                  TrainingCue(9, 5),
                                  TrainingCue(9, 6),
                                  TrainingCue(9, 7),
                                  TrainingCue(9, 8),
                                  TrainingCue(9, 11),
                                  TrainingCue(9, 18),
                                  TrainingCue(9, 19),
                                  TrainingCue(9, 23),
                                  TrainingCue(9, 27),
                                  TrainingCue(3, 39),
                                  TrainingCue(4, 17),
                                  TrainingCue(9, 29),
                                  {TrainingCue(9, 24), TrainingCue(9, 25), TrainingCue(9, 26)},
                                  7,
                                  40};
constexpr JetTakeoffCues kMig15Cues{TrainingCue(11, 1),
                                    TrainingCue(11, 2),
                                    TrainingCue(11, 3),
                                    TrainingCue(11, 4),
                                    TrainingCue(11, 5),
                                    TrainingCue(11, 6),
                                    TrainingCue(11, 7),
                                    TrainingCue(11, 8),
                                    TrainingCue(11, 11),
                                    TrainingCue(11, 18),
                                    TrainingCue(11, 19),
                                    TrainingCue(11, 23),
                                    TrainingCue(11, 27),
                                    TrainingCue(7, 39),
                                    TrainingCue(8, 26),
                                    TrainingCue(11, 29),
                                    {TrainingCue(11, 24), TrainingCue(11, 25), TrainingCue(11, 26)},
                                    10,
                                    35};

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

// The shared pieces of both scripts, on the director's state.
struct Script {
  CTraining& t;
  CPlaneObject& plane;
  std::array<int32_t, 5>& F;
  std::array<int32_t, 5>& T;
  int32_t s;  // whole seconds

  explicit Script(CTraining& training)
      : t(training), plane(*training.pPlane), F(training.Lesson.F), T(training.Lesson.T), s(training.Seconds()) {}

  void Queue(int32_t cue) const { t.PlayCue(cue, CTraining::kQueued); }
  void PostAiCommand() const { t.Post(AI_COMMAND_MESSAGE_CLASS, kStartAttack); }
  void Over() const { t.bLessonOver = 1; }
  void GiveUp() const {
    t.PlayCue(t.Cue(14, 2), CTraining::kInterrupt);
    Over();
  }
  bool Airborne() const { return !plane.bOnGround; }
  bool GearUp() const { return plane.fGear == 0; }
  void SetTrained() const {
    if (t.pGame->pAFPilot) t.pGame->pAFPilot->SetTrained();
  }
  // Waypoint 75: a good touchdown inside the box sets B; standing inside
  // the box after one is a good landing, anything else on the ground a
  // failed one.
  template <class Good, class Failed>
  void Touchdown(Good good, Failed failed) const {
    if (plane.bOnGround && !F[0]) {
      F[0] = 1;
      if (InsideBox(plane) && plane.vBodyVelocity.z < kGoodSinkRate) {
        F[1] = 1;
        t.bGoodTouchdown = 1;
      }
    }
    if (plane.fSpeed < kStopped && t.bGoodTouchdown && !F[2]) {
      F[2] = 1;
      if (InsideBox(plane)) good();
    }
    if (plane.bOnGround && !F[3] && !(InsideBoxIncluded(plane) && t.bGoodTouchdown)) {
      Over();
      F[3] = 1;
      failed();
    }
  }
  // Waypoint 80: taking off again ends the lesson; standing, the landing is
  // judged as at waypoint 75.
  template <class Good, class Failed>
  void RollOut(int32_t overshoot, int32_t end, bool stopped, Good good, Failed failed) const {
    if (Airborne() && !F[0]) {
      F[0] = 1;
      Queue(overshoot);
      Over();
      Queue(end);
    } else if (plane.bOnGround && stopped) {
      if (InsideBox(plane) && t.bGoodTouchdown && !F[1]) {
        F[1] = 1;
        good();
      } else if (!(InsideBoxIncluded(plane) && t.bGoodTouchdown) && !F[1]) {
        Over();
        F[1] = 1;
        failed();
      }
    }
  }
};

}  // namespace

void CTraining::StepPropTakeoff(const PropTakeoffCues& cues) {
  if (!pCurrent || bLessonOver) return;
  Script x(*this);
  auto& F = x.F;
  auto& T = x.T;
  const int32_t s = x.s;
  auto skipTest = [&] {
    if (LastInput != 'u') return false;
    JumpToWaypoint(kSkipTarget);
    bCoachOff = 0;
    pPlane->bInputLocked = 0;
    x.PostAiCommand();
    PlayCue(QueuedCue{-1, -1, 0, 0, nullptr}, kInterrupt);
    x.Queue(cues.skip);
    return true;
  };
  auto failedLanding = [&] {
    for (int32_t cue : cues.failed) {
      if (cue != -1) x.Queue(cue);
    }
  };
  auto goodLanding = [&] {
    x.Over();
    x.Queue(cues.landed);
    x.SetTrained();
    x.Queue(cues.end);
  };
  switch (pCurrent->Id) {
    case 1:
      bCoachOff = 1;
      if (IsPlaying(cues.briefing)) HoldForBriefing();
      if (skipTest()) return;
      // Answered, even during the briefing: the instructor asks no more
      // ("Press K when ready.", "Are you there?") and waits for his own reply.
      if (Answered()) {
        DropQueued(cues.briefed);
        DropQueued(cues.areYouThere);
      }
      if (HasFinished(cues.briefed) && !F[0]) {
        F[0] = 1;
        T[0] = s;
      }
      if (F[0] && !Answered()) {
        if (!F[1] && s > T[0] + 15) {
          x.Queue(cues.areYouThere);
          F[1] = 1;
          T[1] = s;
        } else if (F[1] && s > T[1] + 45) {
          F[1] = 0;
          x.GiveUp();
          pPlane->bInputLocked = 0;
          return;
        }
      }
      if (IsPlaying(cues.goAhead)) F[0] = F[1] = 0;
      if (HasFinished(cues.goAhead)) JumpToWaypoint(2);
      break;
    case 2:
      if (skipTest()) return;
      // The engine started (K, even before he asked): no call to start it
      // comes after "Engine running".
      if (Answered()) DropQueued(cues.engine);
      if (HasFinished(cues.goAhead) && !F[0]) {
        F[0] = 1;
        T[0] = s;
      }
      if (F[0] && !F[1] && !Answered() && s > T[0] + 10) {
        x.Queue(cues.engine);
        F[1] = 1;
      }
      if (HasFinished(cues.engineDone)) {
        AdvanceToNext();
        return;
      }
      if (HasFinished(cues.engine) && !F[2]) {
        F[2] = 1;
        T[2] = s;
      }
      if (F[2] && !F[3] && !Answered() && s > T[2] + 20) {
        x.Queue(cues.engine);
        F[3] = 1;
        T[3] = s;
      }
      if (F[3] && !Answered() && s > T[3] + 45) {
        x.Over();
        F[0] = F[1] = 0;
        x.Queue(cues.gaveUp);
        pPlane->bInputLocked = 0;
      }
      break;
    case 3:
      if (skipTest()) return;
      if (HasFinished(cues.lineUp)) {
        pPlane->bInputLocked = 0;
        if (SlotZeroBrakesOn(*pPlane)) {
          x.PostAiCommand();
          F[0] = 1;
          T[0] = s;
        }
      }
      // The waits count while the trainee stands: one who rolls is taking
      // off, however slowly he opens the throttle.
      if (pPlane->fSpeed >= kStopped) {
        if (F[0]) T[0] = s;
        if (F[1]) T[1] = s;
      }
      if (HasFinished(cues.rolling) && F[0] && s > T[0] + 25) {
        x.Queue(cues.noTakeoff);
        F[0] = 0;
        F[1] = 1;
        T[1] = s;
      }
      if (F[1] && s > T[1] + 45) {
        x.GiveUp();
        F[1] = 0;
        pPlane->bInputLocked = 0;
      }
      break;
    case 6: bCoachOff = 0; break;
    case 10:
      if (x.Airborne() && pPlane->fGear > cues.firstGear && !F[0]) {
        F[0] = 1;
        x.Queue(cues.gearUp1);
        x.Queue(cues.gearUp2);
        T[0] = s;
      }
      if (F[0] && !F[1] && pPlane->fGear > 0 && s > T[0] + 25) {
        F[1] = 1;
        x.Queue(cues.gearReminder);
      }
      if (x.GearUp()) {
        F[0] = 0;
        F[1] = 1;
      }
      break;
    case 55:
      if (HasFinished(cues.downwind) && !F[0]) {
        F[0] = 1;
        T[0] = s;
      }
      if (x.GearUp() && F[0] && s > T[0] + 10) {
        F[0] = 0;
        F[1] = 1;
        T[1] = s;
        x.Queue(cues.gearReminder);
      }
      if (x.GearUp() && F[1] && s > T[1] + 15) {
        F[1] = 0;
        x.Queue(cues.gearDown);
      }
      break;
    case 70:
      if (x.GearUp() && !F[0]) {
        x.Queue(cues.gearDown);
        F[0] = 1;
      }
      break;
    case 75: x.Touchdown(goodLanding, failedLanding); break;
    case 80: x.RollOut(cues.overshoot, cues.end, pPlane->fSpeed < kStopped, goodLanding, failedLanding); break;
    default: break;
  }
}

void CTraining::StepJetTakeoff(const JetTakeoffCues& cues) {
  if (!pCurrent || bLessonOver) return;
  Script x(*this);
  auto& F = x.F;
  auto& T = x.T;
  const int32_t s = x.s;
  auto landed = [&] {
    x.Over();
    x.Queue(cues.landed);
    x.Queue(cues.end);
  };
  switch (pCurrent->Id) {
    case 1:
      bCoachOff = 1;
      if (!F[0]) {
        pPlane->bInputLocked = 1;
        pPlane->fThrottle = 0;
        const int32_t sky = pGame->SkyTime;
        x.Queue(sky == 0 || sky == 2 ? cues.greetDay : cues.greetOther);
        x.Queue(cues.briefing1);
        x.Queue(cues.briefing2);
        F[0] = 1;
      }
      if (HasFinished(cues.briefing2) && !F[1]) {
        F[1] = 1;
        pPlane->bInputLocked = 0;
        JumpToWaypoint(2);
      }
      break;
    case 2:
      pPlane->bInputLocked = 0;
      if (!F[0]) {
        F[0] = 1;
        T[0] = s;
      }
      if (!F[1] && s > T[0] + cues.firstWait) {
        x.Queue(cues.lineUp);
        F[1] = 1;
      }
      if (HasFinished(cues.lineUp) && !F[2]) {
        F[2] = 1;
        x.PostAiCommand();
        T[2] = s;
      }
      if (F[2] && !F[3] && s > T[2] + 5) {
        F[3] = 1;
        x.Queue(cues.rolling);
        T[3] = s;
      }
      if (F[3] && !F[4] && pPlane->fBrakes > 0 && s > T[3] + 20) {
        F[4] = 1;
        x.Queue(cues.holding);
        T[4] = s;
      }
      if (F[4] && s > T[4] + cues.lastWait) x.GiveUp();
      break;
    case 6: bCoachOff = 0; break;
    case 10:
      if (x.Airborne() && pPlane->fGear > 0 && !F[0]) {
        F[0] = 1;
        x.Queue(cues.gearUp1);
        T[0] = s;
      }
      if (F[0] && !F[1] && pPlane->fGear > 0 && s > T[0] + 15) {
        F[1] = 1;
        x.Queue(cues.gearUp2);
      }
      if (x.GearUp()) F[0] = F[1] = 0;
      break;
    case 22:
      if (pPlane->fAutopilot != 0 && !F[0]) {
        F[0] = 1;
        x.Queue(cues.autopilot);
      }
      break;
    case 55:
      if (HasFinished(cues.downwind) && !F[0]) {
        F[0] = 1;
        T[0] = s;
      }
      if (x.GearUp() && F[0] && !F[1] && s > T[0] + 10) {
        F[1] = 1;
        x.Queue(cues.gearReminder);
      }
      break;
    case 70:
      if (x.GearUp() && !F[0]) {
        x.Queue(cues.gearReminder);
        F[0] = 1;
      }
      break;
    case 75:
      x.Touchdown(landed, [&] {
        x.Queue(cues.failed);
        x.Queue(cues.failedRemarks[size_t(platform::Rand() % 3)]);
      });
      break;
    case 80:
      x.RollOut(cues.overshoot, cues.end, pPlane->fSpeed <= kStopped, landed, [&] {
        x.Queue(cues.failed);
        x.Queue(cues.failedRemarks[0]);
      });
      break;
    default: break;
  }
}

void CTraining::StepTakeoffT6() { StepPropTakeoff(kT6Cues); }
void CTraining::StepTakeoffYak18() { StepPropTakeoff(kYak18Cues); }
void CTraining::StepTakeoffT33() { StepJetTakeoff(kT33Cues); }
void CTraining::StepTakeoffMig15() { StepJetTakeoff(kMig15Cues); }
