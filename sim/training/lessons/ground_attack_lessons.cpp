// The ground-attack lessons: a briefing on the way to the range, then the
// runs with the lesson's stores until the trainee quits with "u".

#include "sim/plane/plane_object.h"
#include "sim/training/lessons/ground_attack_lessons.h"
#include "sim/training/training.h"

void CTraining::StepGroundAttack() {
  if (!pCurrent || bLessonOver) return;
  const GroundAttackLesson& lesson = GroundAttackLessonOf(TrainingType);
  const int32_t id = pCurrent->Id;
  auto quitTest = [&] {
    if (LastInput != 'u') return false;
    bLessonOver = 1;
    bCoachOff = 0;
    pPlane->bInputLocked = 0;
    PlayCue(QueuedCue{-1, -1, 0, 0, nullptr}, kInterrupt);
    PlayCue(lesson.Quit, kQueued);
    return true;
  };
  if (id == 0 && lesson.HeldAtFirstWaypoint) {
    bCoachOff = 1;
    pPlane->bInputLocked = 1;
    pPlane->fThrottle = 0;
  } else if (id == 0 || id == 1) {
    bCoachOff = 1;
    if (IsPlaying(lesson.Briefing)) HoldForBriefing();
    if (quitTest()) return;
    // "Your aircraft": the instructor gives the stick back with his words,
    // not only at the lesson's end, so that a trainee with a joystick can
    // fly to the range.
    if (HasFinished(lesson.ToTheRange)) {
      pPlane->bInputLocked = 0;
      JumpToWaypoint(lesson.Range[size_t(StoreKind & 3)]);
    }
  } else if (id <= lesson.LastWatched) {
    if (quitTest()) return;
    if (HasFinished(lesson.Quit)) {
      pPlane->bInputLocked = 0;
      bLessonOver = 1;
    }
  }
}
