// The lessons' set-up routines: the cue table, the check intervals and, in
// the ground-attack lessons, the scoring thresholds and store kind.

#include <iterator>

#include "core/game.h"
#include "sim/training/lessons/course_tables.h"
#include "sim/training/lessons/ground_attack_lessons.h"
#include "sim/training/training.h"

namespace {

// Seconds between two cues of each course row; -1 rows are not timed.
constexpr int32_t kCourseIntervals[] = {15, 15, 35, 25, 20, 20, 40, 40, 30, 30, -1, -1, 480, -1, -1, 50, 50};
static_assert(std::size(kCourseIntervals) == kCourseRows, "an interval for every course row");
constexpr int32_t kTakeoffUsPraise = 540;

struct Scoring {
  int32_t storeKind;
  std::array<float, 4> thresholds;
};
constexpr Scoring kBombScoring{kBombs, {2000, 500, 250, 50}};
constexpr Scoring kRocketScoring{kRockets, {500, 250, 100, 10}};
constexpr Scoring kNapalmScoring{kNapalm, {4000, 1000, 500, 125}};

}  // namespace

void CTraining::SetCueRow(CueRow row, const CueRowCues& cues) {
  for (int32_t c = 0; c < kCuesPerRow; ++c) CueTable[size_t(row * kCuesPerRow + c)] = cues[size_t(c)];
}

namespace {

void SetCourse(CTraining& training, const CourseTable& table, int32_t praiseInterval) {
  for (int32_t row = 0; row < kCourseRows; ++row) {
    training.SetCueRow(CueRow(row), table[size_t(row)]);
    training.Checks[size_t(row)].Interval = kCourseIntervals[row];
  }
  training.Checks[kPraiseRow].Interval = praiseInterval;
}

void SetGroundAttack(CTraining& training, int32_t endCue, const CueRowCues& scores, const Scoring& scoring) {
  training.SetCueRow(kLessonEndRow, {-1, endCue, -1, -1, -1});
  training.SetCueRow(kScoreRow, scores);
  for (CueRow row : {kLessonEndRow, kSpareRow, kScoreRow}) training.Checks[size_t(row)].Interval = -1;
  training.Checks[kStickRow].Interval = kCourseIntervals[kStickRow];
  training.StoreKind = scoring.storeKind;
  training.Thresholds = scoring.thresholds;
}

}  // namespace

void CTraining::InitNavT6() { SetCourse(*this, kNavT6, kCourseIntervals[kPraiseRow]); }
void CTraining::InitNavYak18() { SetCourse(*this, kNavYak18, kCourseIntervals[kPraiseRow]); }
void CTraining::InitTakeoffT6() { SetCourse(*this, kTakeoffUs, kTakeoffUsPraise); }
void CTraining::InitTakeoffT33() { SetCourse(*this, kTakeoffUs, kTakeoffUsPraise); }
void CTraining::InitTakeoffYak18() { SetCourse(*this, kTakeoffSoviet, kCourseIntervals[kPraiseRow]); }
void CTraining::InitTakeoffMig15() { SetCourse(*this, kTakeoffSoviet, kCourseIntervals[kPraiseRow]); }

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
