// The lessons' set-up routines: the cue table, the check intervals and, in
// the ground-attack lessons, the scoring thresholds and store kind.

#include <iterator>

#include "core/game.h"
#include "sim/training/lessons/ground_attack_lessons.h"
#include "sim/training/lessons/lesson_voices.h"
#include "sim/training/training.h"

namespace {

using Row = std::array<int32_t, CTraining::kCueRowSize>;
using CourseTable = std::array<Row, 17>;

// Rows 0..16 of the course lessons: left, right, far left, far right,
// above, below, far above, far below, too fast, too slow, the view cues
// while the lesson runs and after it, praise, ground proximity (column 0:
// recovered), lesson end, (unused), let go of the stick.
constexpr CourseTable kNavT6 = {{
    {-1, kUsCourseVoices(5), kUsCourseVoices(6), kUsCourseVoices(7), kUsCourseVoices(22)},
    {-1, kUsCourseVoices(1), kUsCourseVoices(2), kUsCourseVoices(3), kUsCourseVoices(22)},
    {-1, kUsCourseVoices(8), kUsCourseVoices(24), kUsCourseVoices(24), kUsCourseVoices(24)},
    {-1, kUsCourseVoices(4), kUsCourseVoices(24), kUsCourseVoices(24), kUsCourseVoices(24)},
    {-1, kUsCourseVoices(12), kUsCourseVoices(13), kUsCourseVoices(12), -1},
    {-1, kUsCourseVoices(9), kUsCourseVoices(10), kUsCourseVoices(9), -1},
    {-1, kUsCourseVoices(14), kUsCourseVoices(24), -1, -1},
    {-1, kUsCourseVoices(11), kUsCourseVoices(24), -1, -1},
    {-1, kUsCourseVoices(15), kUsCourseVoices(17), kUsCourseVoices(16), kUsCourseVoices(17)},
    {-1, kUsCourseVoices(15), kUsCourseVoices(17), kUsCourseVoices(15), kUsCourseVoices(16)},
    {-1, kUsCourseVoices(18), kUsCourseVoices(19), kUsCourseVoices(20), kUsCourseVoices(21)},
    {-1, kUsCourseVoices(32), kUsCourseVoices(33), kUsCourseVoices(34), kUsCourseVoices(32)},
    {-1, kUsCourseVoices(25), kUsCourseVoices(26), kUsCourseVoices(27), kUsCourseVoices(28)},
    {kUsCourseVoices(36), kUsCourseVoices(29), kUsCourseVoices(30), kUsCourseVoices(31), -1},
    {-1, kUsTakeoffVoices(17), -1, -1, -1},
    {-1, -1, -1, -1, -1},
    {-1, kUsCourseVoices(35), kUsCourseVoices(37), -1, -1},
}};
constexpr CourseTable kNavYak18 = {{
    {-1, kSovietCourseVoices(5), kSovietCourseVoices(6), kSovietCourseVoices(7), kSovietCourseVoices(22)},
    {-1, kSovietCourseVoices(1), kSovietCourseVoices(2), kSovietCourseVoices(3), kSovietCourseVoices(22)},
    {-1, kSovietCourseVoices(8), kSovietCourseVoices(24), kSovietCourseVoices(24), kSovietCourseVoices(24)},
    {-1, kSovietCourseVoices(4), kSovietCourseVoices(24), kSovietCourseVoices(24), kSovietCourseVoices(24)},
    {-1, kSovietCourseVoices(12), kSovietCourseVoices(13), kSovietCourseVoices(12), -1},
    {-1, kSovietCourseVoices(9), kSovietCourseVoices(10), kSovietCourseVoices(9), -1},
    {-1, kSovietCourseVoices(14), kSovietCourseVoices(24), -1, -1},
    {-1, kSovietCourseVoices(11), kSovietCourseVoices(24), -1, -1},
    {-1, kSovietCourseVoices(15), kSovietCourseVoices(17), kSovietCourseVoices(16), kSovietCourseVoices(17)},
    {-1, kSovietCourseVoices(15), kSovietCourseVoices(17), kSovietCourseVoices(15), kSovietCourseVoices(16)},
    {-1, kSovietCourseVoices(18), kSovietCourseVoices(19), kSovietCourseVoices(20), kSovietCourseVoices(21)},
    {-1, kSovietCourseVoices(32), kSovietCourseVoices(33), kSovietCourseVoices(34), kSovietCourseVoices(32)},
    {-1, kSovietCourseVoices(25), kSovietCourseVoices(26), kSovietCourseVoices(27), kSovietCourseVoices(28)},
    {kSovietCourseVoices(36), kSovietCourseVoices(29), kSovietCourseVoices(30), kSovietCourseVoices(31), -1},
    {-1, kSovietTakeoffVoices(26), -1, -1, -1},
    {-1, -1, -1, -1, -1},
    {-1, kSovietCourseVoices(35), kSovietCourseVoices(37), -1, -1},
}};
// Types 3 and 4.
constexpr CourseTable kTakeoffUs = {{
    {-1, kUsCourseVoices(5), kUsCourseVoices(6), kUsCourseVoices(7), kUsCourseVoices(22)},
    {-1, kUsCourseVoices(1), kUsCourseVoices(2), kUsCourseVoices(3), kUsCourseVoices(22)},
    {-1, kUsCourseVoices(4), kUsTakeoffVoices(18), kUsTakeoffVoices(18), kUsTakeoffVoices(18)},
    {-1, kUsCourseVoices(4), kUsTakeoffVoices(18), kUsTakeoffVoices(18), kUsTakeoffVoices(18)},
    {-1, kUsTakeoffVoices(4), kUsTakeoffVoices(5), kUsTakeoffVoices(6), -1},
    {-1, kUsTakeoffVoices(1), kUsTakeoffVoices(2), kUsTakeoffVoices(3), -1},
    {-1, kUsTakeoffVoices(6), kUsCourseVoices(24), -1, -1},
    {-1, kUsTakeoffVoices(3), kUsCourseVoices(24), -1, -1},
    {-1, kUsTakeoffVoices(7), kUsTakeoffVoices(8), kUsTakeoffVoices(9), kUsTakeoffVoices(9)},
    {-1, kUsTakeoffVoices(7), kUsTakeoffVoices(10), kUsTakeoffVoices(11), kUsTakeoffVoices(11)},
    {-1, kUsTakeoffVoices(12), kUsTakeoffVoices(13), kUsTakeoffVoices(14), kUsTakeoffVoices(15)},
    {-1, kUsTakeoffVoices(23), kUsTakeoffVoices(24), kUsTakeoffVoices(25), kUsCourseVoices(32)},
    {-1, kUsTakeoffVoices(19), kUsTakeoffVoices(20), kUsTakeoffVoices(21), kUsTakeoffVoices(22)},
    {kUsTakeoffVoices(27), kUsCourseVoices(29), kUsCourseVoices(30), kUsCourseVoices(31), -1},
    {-1, kUsTakeoffVoices(17), kT6TakeoffVoices(36), -1, -1},
    {-1, -1, -1, -1, -1},
    {-1, kUsTakeoffVoices(26), kUsCourseVoices(37), -1, -1},
}};
// Types 5 and 6.
constexpr CourseTable kTakeoffSoviet = {{
    {-1, kSovietTakeoffVoices(5), kSovietTakeoffVoices(6), kSovietTakeoffVoices(7), kSovietTakeoffVoices(25)},
    {-1, kSovietTakeoffVoices(1), kSovietTakeoffVoices(2), kSovietTakeoffVoices(3), kSovietTakeoffVoices(25)},
    {-1, kSovietTakeoffVoices(8), kSovietTakeoffVoices(27), kSovietTakeoffVoices(27), kSovietTakeoffVoices(27)},
    {-1, kSovietTakeoffVoices(4), kSovietTakeoffVoices(27), kSovietTakeoffVoices(27), kSovietTakeoffVoices(27)},
    {-1, kSovietTakeoffVoices(12), kSovietTakeoffVoices(13), kSovietTakeoffVoices(12), -1},
    {-1, kSovietTakeoffVoices(9), kSovietTakeoffVoices(10), kSovietTakeoffVoices(9), -1},
    {-1, kSovietTakeoffVoices(14), kSovietTakeoffVoices(27), -1, -1},
    {-1, kSovietTakeoffVoices(11), kSovietTakeoffVoices(27), -1, -1},
    {-1, kSovietTakeoffVoices(15), kSovietTakeoffVoices(17), kSovietTakeoffVoices(16), kSovietTakeoffVoices(15)},
    {-1, kSovietTakeoffVoices(15), kSovietTakeoffVoices(19), kSovietTakeoffVoices(20), kSovietTakeoffVoices(19)},
    {-1, kSovietTakeoffVoices(21), kSovietTakeoffVoices(22), kSovietTakeoffVoices(23), kSovietTakeoffVoices(24)},
    {-1, kSovietTakeoffVoices(35), kSovietTakeoffVoices(37), kSovietTakeoffVoices(35), kSovietTakeoffVoices(36)},
    {-1, kSovietTakeoffVoices(28), kSovietTakeoffVoices(31), kSovietTakeoffVoices(30), kSovietTakeoffVoices(29)},
    {kSovietTakeoffVoices(39), kSovietTakeoffVoices(32), kSovietTakeoffVoices(33), kSovietTakeoffVoices(34), -1},
    {-1, kSovietTakeoffVoices(26), kYak18TakeoffVoices(34), -1, -1},
    {-1, -1, -1, -1, -1},
    {-1, kSovietTakeoffVoices(38), kSovietTakeoffVoices(38), -1, -1},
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

// A lesson that carries what the training page loaded scores rockets, else
// napalm when it has no bombs, else bombs; another scores bombs.
void CTraining::InitGroundAttack() {
  const GroundAttackLesson& lesson = GroundAttackLessonOf(TrainingType);
  const std::array<int32_t, 3>& stores = pGame->TrainingStores;
  const Scoring& scoring = !lesson.CarriesLoadedStores ? kBombScoring
                           : stores[1] > 0             ? kRocketScoring
                           : stores[2] % 100 <= 0      ? kNapalmScoring
                                                       : kBombScoring;
  const TrainingVoices scores = lesson.Scores;
  SetGroundAttack(*this, lesson.Quit, {scores(1), scores(2), scores(3), scores(4), -1}, scoring);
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
    {kGroundAttackYak9, &CTraining::InitGroundAttack, &CTraining::StepGroundAttack},
    {kGroundAttackF51, &CTraining::InitGroundAttack, &CTraining::StepGroundAttack},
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
