// The lessons' set-up routines: the cue table, the check intervals and, in
// the ground-attack lessons, the scoring thresholds and store kind.

#include <iterator>

#include "core/game.h"
#include "core/sound_ids.h"
#include "sim/training/training.h"

namespace {

using Row = std::array<int32_t, CTraining::kCueRowSize>;
using CourseTable = std::array<Row, 17>;

// Rows 0..16 of the course lessons: left, right, far left, far right,
// above, below, far above, far below, too fast, too slow, the view cues
// while the lesson runs and after it, praise, ground proximity (column 0:
// recovered), lesson end, (unused), let go of the stick.
constexpr CourseTable kNavT6 = {{
    {-1, TrainingCue(2, 5), TrainingCue(2, 6), TrainingCue(2, 7), TrainingCue(2, 22)},
    {-1, TrainingCue(2, 1), TrainingCue(2, 2), TrainingCue(2, 3), TrainingCue(2, 22)},
    {-1, TrainingCue(2, 8), TrainingCue(2, 24), TrainingCue(2, 24), TrainingCue(2, 24)},
    {-1, TrainingCue(2, 4), TrainingCue(2, 24), TrainingCue(2, 24), TrainingCue(2, 24)},
    {-1, TrainingCue(2, 12), TrainingCue(2, 13), TrainingCue(2, 12), -1},
    {-1, TrainingCue(2, 9), TrainingCue(2, 10), TrainingCue(2, 9), -1},
    {-1, TrainingCue(2, 14), TrainingCue(2, 24), -1, -1},
    {-1, TrainingCue(2, 11), TrainingCue(2, 24), -1, -1},
    {-1, TrainingCue(2, 15), TrainingCue(2, 17), TrainingCue(2, 16), TrainingCue(2, 17)},
    {-1, TrainingCue(2, 15), TrainingCue(2, 17), TrainingCue(2, 15), TrainingCue(2, 16)},
    {-1, TrainingCue(2, 18), TrainingCue(2, 19), TrainingCue(2, 20), TrainingCue(2, 21)},
    {-1, TrainingCue(2, 32), TrainingCue(2, 33), TrainingCue(2, 34), TrainingCue(2, 32)},
    {-1, TrainingCue(2, 25), TrainingCue(2, 26), TrainingCue(2, 27), TrainingCue(2, 28)},
    {TrainingCue(2, 36), TrainingCue(2, 29), TrainingCue(2, 30), TrainingCue(2, 31), -1},
    {-1, TrainingCue(4, 17), -1, -1, -1},
    {-1, -1, -1, -1, -1},
    {-1, TrainingCue(2, 35), TrainingCue(2, 37), -1, -1},
}};
constexpr CourseTable kNavYak18 = {{
    {-1, TrainingCue(6, 5), TrainingCue(6, 6), TrainingCue(6, 7), TrainingCue(6, 22)},
    {-1, TrainingCue(6, 1), TrainingCue(6, 2), TrainingCue(6, 3), TrainingCue(6, 22)},
    {-1, TrainingCue(6, 8), TrainingCue(6, 24), TrainingCue(6, 24), TrainingCue(6, 24)},
    {-1, TrainingCue(6, 4), TrainingCue(6, 24), TrainingCue(6, 24), TrainingCue(6, 24)},
    {-1, TrainingCue(6, 12), TrainingCue(6, 13), TrainingCue(6, 12), -1},
    {-1, TrainingCue(6, 9), TrainingCue(6, 10), TrainingCue(6, 9), -1},
    {-1, TrainingCue(6, 14), TrainingCue(6, 24), -1, -1},
    {-1, TrainingCue(6, 11), TrainingCue(6, 24), -1, -1},
    {-1, TrainingCue(6, 15), TrainingCue(6, 17), TrainingCue(6, 16), TrainingCue(6, 17)},
    {-1, TrainingCue(6, 15), TrainingCue(6, 17), TrainingCue(6, 15), TrainingCue(6, 16)},
    {-1, TrainingCue(6, 18), TrainingCue(6, 19), TrainingCue(6, 20), TrainingCue(6, 21)},
    {-1, TrainingCue(6, 32), TrainingCue(6, 33), TrainingCue(6, 34), TrainingCue(6, 32)},
    {-1, TrainingCue(6, 25), TrainingCue(6, 26), TrainingCue(6, 27), TrainingCue(6, 28)},
    {TrainingCue(6, 36), TrainingCue(6, 29), TrainingCue(6, 30), TrainingCue(6, 31), -1},
    {-1, TrainingCue(8, 26), -1, -1, -1},
    {-1, -1, -1, -1, -1},
    {-1, TrainingCue(6, 35), TrainingCue(6, 37), -1, -1},
}};
// Types 3 and 4.
constexpr CourseTable kTakeoffUs = {{
    {-1, TrainingCue(2, 5), TrainingCue(2, 6), TrainingCue(2, 7), TrainingCue(2, 22)},
    {-1, TrainingCue(2, 1), TrainingCue(2, 2), TrainingCue(2, 3), TrainingCue(2, 22)},
    {-1, TrainingCue(2, 4), TrainingCue(4, 18), TrainingCue(4, 18), TrainingCue(4, 18)},
    {-1, TrainingCue(2, 4), TrainingCue(4, 18), TrainingCue(4, 18), TrainingCue(4, 18)},
    {-1, TrainingCue(4, 4), TrainingCue(4, 5), TrainingCue(4, 6), -1},
    {-1, TrainingCue(4, 1), TrainingCue(4, 2), TrainingCue(4, 3), -1},
    {-1, TrainingCue(4, 6), TrainingCue(2, 24), -1, -1},
    {-1, TrainingCue(4, 3), TrainingCue(2, 24), -1, -1},
    {-1, TrainingCue(4, 7), TrainingCue(4, 8), TrainingCue(4, 9), TrainingCue(4, 9)},
    {-1, TrainingCue(4, 7), TrainingCue(4, 10), TrainingCue(4, 11), TrainingCue(4, 11)},
    {-1, TrainingCue(4, 12), TrainingCue(4, 13), TrainingCue(4, 14), TrainingCue(4, 15)},
    {-1, TrainingCue(4, 23), TrainingCue(4, 24), TrainingCue(4, 25), TrainingCue(2, 32)},
    {-1, TrainingCue(4, 19), TrainingCue(4, 20), TrainingCue(4, 21), TrainingCue(4, 22)},
    {TrainingCue(4, 27), TrainingCue(2, 29), TrainingCue(2, 30), TrainingCue(2, 31), -1},
    {-1, TrainingCue(4, 17), TrainingCue(3, 36), -1, -1},
    {-1, -1, -1, -1, -1},
    {-1, TrainingCue(4, 26), TrainingCue(2, 37), -1, -1},
}};
// Types 5 and 6.
constexpr CourseTable kTakeoffSoviet = {{
    {-1, TrainingCue(8, 5), TrainingCue(8, 6), TrainingCue(8, 7), TrainingCue(8, 25)},
    {-1, TrainingCue(8, 1), TrainingCue(8, 2), TrainingCue(8, 3), TrainingCue(8, 25)},
    {-1, TrainingCue(8, 8), TrainingCue(8, 27), TrainingCue(8, 27), TrainingCue(8, 27)},
    {-1, TrainingCue(8, 4), TrainingCue(8, 27), TrainingCue(8, 27), TrainingCue(8, 27)},
    {-1, TrainingCue(8, 12), TrainingCue(8, 13), TrainingCue(8, 12), -1},
    {-1, TrainingCue(8, 9), TrainingCue(8, 10), TrainingCue(8, 9), -1},
    {-1, TrainingCue(8, 14), TrainingCue(8, 27), -1, -1},
    {-1, TrainingCue(8, 11), TrainingCue(8, 27), -1, -1},
    {-1, TrainingCue(8, 15), TrainingCue(8, 17), TrainingCue(8, 16), TrainingCue(8, 15)},
    {-1, TrainingCue(8, 15), TrainingCue(8, 19), TrainingCue(8, 20), TrainingCue(8, 19)},
    {-1, TrainingCue(8, 21), TrainingCue(8, 22), TrainingCue(8, 23), TrainingCue(8, 24)},
    {-1, TrainingCue(8, 35), TrainingCue(8, 37), TrainingCue(8, 35), TrainingCue(8, 36)},
    {-1, TrainingCue(8, 28), TrainingCue(8, 31), TrainingCue(8, 30), TrainingCue(8, 29)},
    {TrainingCue(8, 39), TrainingCue(8, 32), TrainingCue(8, 33), TrainingCue(8, 34), -1},
    {-1, TrainingCue(8, 26), TrainingCue(7, 34), -1, -1},
    {-1, -1, -1, -1, -1},
    {-1, TrainingCue(8, 38), TrainingCue(8, 38), -1, -1},
}};

// Seconds between two cues of each row; -1 rows are not timed.
constexpr std::array<int32_t, 17> kCourseIntervals = {15, 15, 35, 25, 20, 20, 40, 40, 30,
                                                       30, -1, -1, 480, -1, -1, 50, 50};
constexpr int32_t kTakeoffUsPraise = 540;

struct Scoring {
  int32_t storeKind;
  std::array<float, 4> thresholds;
};
constexpr Scoring kBombScoring{1, {2000, 500, 250, 50}};
constexpr Scoring kRocketScoring{2, {500, 250, 100, 10}};
constexpr Scoring kNapalmScoring{3, {4000, 1000, 500, 125}};

}  // namespace

void CTraining::SetCueRow(int32_t row, std::array<int32_t, kCueRowSize> cues) {
  for (int32_t c = 0; c < kCueRowSize; ++c) CueTable[size_t(row * kCueRowSize + c)] = cues[size_t(c)];
}

namespace {

void SetCourse(CTraining& training, const CourseTable& table, int32_t praiseInterval) {
  for (int32_t row = 0; row < 17; ++row) {
    training.SetCueRow(row, table[size_t(row)]);
    training.Checks[size_t(row)].Interval = kCourseIntervals[size_t(row)];
  }
  training.Checks[12].Interval = praiseInterval;
}

void SetGroundAttack(CTraining& training, int32_t endCue, const Row& scores, const Scoring& scoring) {
  training.SetCueRow(14, {-1, endCue, -1, -1, -1});
  training.SetCueRow(17, scores);
  for (int32_t row : {14, 15, 17}) training.Checks[size_t(row)].Interval = -1;
  training.Checks[16].Interval = 50;
  training.StoreKind = scoring.storeKind;
  training.Thresholds = scoring.thresholds;
}

}  // namespace

void CTraining::InitNavT6() { SetCourse(*this, kNavT6, kCourseIntervals[12]); }
void CTraining::InitNavYak18() { SetCourse(*this, kNavYak18, kCourseIntervals[12]); }
void CTraining::InitTakeoffT6() { SetCourse(*this, kTakeoffUs, kTakeoffUsPraise); }
void CTraining::InitTakeoffT33() { SetCourse(*this, kTakeoffUs, kTakeoffUsPraise); }
void CTraining::InitTakeoffYak18() { SetCourse(*this, kTakeoffSoviet, kCourseIntervals[12]); }
void CTraining::InitTakeoffMig15() { SetCourse(*this, kTakeoffSoviet, kCourseIntervals[12]); }

// The F-51 carries what the training page loaded: rockets, else napalm when
// it has no bombs, else bombs.
void CTraining::InitGroundAttackF51() {
  const std::array<int32_t, 3>& stores = pGame->TrainingStores;
  const Scoring& scoring =
      stores[1] > 0 ? kRocketScoring : (stores[2] % 100 <= 0 ? kNapalmScoring : kBombScoring);
  SetGroundAttack(*this, TrainingCue(14, 14),
                  {TrainingCue(15, 1), TrainingCue(15, 2), TrainingCue(15, 3), TrainingCue(15, 4), -1}, scoring);
}

void CTraining::InitGroundAttackYak9() {
  SetGroundAttack(*this, TrainingCue(16, 7),
                  {TrainingCue(17, 1), TrainingCue(17, 2), TrainingCue(17, 3), TrainingCue(17, 4), -1}, kBombScoring);
}

namespace {

// The coach of each lesson: how it starts and what it checks each step, a
// row per lesson in the order of the lessons' table.
struct LessonCoach {
  GameModeId Mode;
  void (CTraining::*Init)();
  void (CTraining::*Step)();
};
constexpr LessonCoach kLessonCoaches[] = {
    {kNavigationYak18, &CTraining::InitNavYak18, &CTraining::StepNavYak18},
    {kNavigationT6, &CTraining::InitNavT6, &CTraining::StepNavT6},
    {kTakeoffYak18, &CTraining::InitTakeoffYak18, &CTraining::StepTakeoffYak18},
    {kTakeoffMig15Uti, &CTraining::InitTakeoffMig15, &CTraining::StepTakeoffMig15},
    {kTakeoffT6, &CTraining::InitTakeoffT6, &CTraining::StepTakeoffT6},
    {kTakeoffT33, &CTraining::InitTakeoffT33, &CTraining::StepTakeoffT33},
    {kGroundAttackYak9, &CTraining::InitGroundAttackYak9, &CTraining::StepGroundAttackYak9},
    {kGroundAttackF51, &CTraining::InitGroundAttackF51, &CTraining::StepGroundAttackF51},
};
static_assert([] {
  if (std::size(kLessonCoaches) != std::size(kTrainingLessons)) return false;
  for (size_t i = 0; i < std::size(kLessonCoaches); ++i) {
    if (kLessonCoaches[i].Mode != kTrainingLessons[i].Mode) return false;
  }
  return true;
}(), "a coach for every lesson, in the lessons' order");

const LessonCoach& CoachOf(GameModeId mode) { return kLessonCoaches[TrainingModeIndex(LessonOfMode(mode).Mode)]; }

}  // namespace

void CTraining::InitLesson() { (this->*CoachOf(TrainingType).Init)(); }

void CTraining::StepLesson() { (this->*CoachOf(TrainingType).Step)(); }
