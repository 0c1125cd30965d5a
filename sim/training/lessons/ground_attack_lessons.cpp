// The ground-attack lessons: a briefing on the way to the range, then the
// runs with the lesson's stores until the trainee quits with "u".

#include "core/sound_ids.h"
#include "sim/plane/plane_object.h"
#include "sim/training/training.h"

struct GroundAttackCues {
  int32_t briefing;   // spoken with the throttle closed
  int32_t toTheRange; // "Your aircraft": its end hands the stick back and sends the lesson to the range
  int32_t quit;       // the lesson's last cue
};

namespace {

constexpr GroundAttackCues kF51Cues{TrainingCue(14, 1), TrainingCue(14, 2), TrainingCue(14, 14)};
constexpr GroundAttackCues kYak9Cues{TrainingCue(16, 1), TrainingCue(16, 2), TrainingCue(16, 7)};
// The F-51's range waypoint for each store kind (bombs, rockets, napalm).
constexpr int32_t kF51Range[4] = {2, 2, 3, 4};
constexpr int32_t kYak9Range = 2;

}  // namespace

void CTraining::StepGroundAttack(const GroundAttackCues& cues) {
  if (!pCurrent || bLessonOver) return;
  const int32_t id = pCurrent->Id;
  auto quitTest = [&] {
    if (LastInput != 'u') return false;
    bLessonOver = 1;
    bCoachOff = 0;
    pPlane->bInputLocked = 0;
    PlayCue(QueuedCue{-1, -1, 0, 0, nullptr}, kInterrupt);
    PlayCue(cues.quit, kQueued);
    return true;
  };
  const bool yak9 = TrainingType == kGroundAttackYak9;
  if (id == 0 && yak9) {
    bCoachOff = 1;
    pPlane->bInputLocked = 1;
    pPlane->fThrottle = 0;
  } else if (id == 0 || id == 1) {
    bCoachOff = 1;
    if (IsPlaying(cues.briefing)) HoldForBriefing();
    if (quitTest()) return;
    // "Your aircraft": the instructor gives the stick back with his words,
    // not only at the lesson's end, so that a trainee with a joystick can
    // fly to the range.
    if (HasFinished(cues.toTheRange)) {
      pPlane->bInputLocked = 0;
      JumpToWaypoint(yak9 ? kYak9Range : kF51Range[StoreKind & 3]);
    }
  } else if (id <= (yak9 ? 2 : 4)) {
    if (quitTest()) return;
    if (HasFinished(cues.quit)) {
      pPlane->bInputLocked = 0;
      bLessonOver = 1;
    }
  }
}

void CTraining::StepGroundAttackF51() { StepGroundAttack(kF51Cues); }
void CTraining::StepGroundAttackYak9() { StepGroundAttack(kYak9Cues); }
