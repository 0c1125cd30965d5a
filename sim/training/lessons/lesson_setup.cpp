// The lessons' set-up routines: the cue table, the check intervals and, in
// the ground-attack lessons, the scoring thresholds and store kind.

#include <iterator>
#include <type_traits>

#include "core/game.h"
#include "sim/training/lessons/course_tables.h"
#include "sim/training/lessons/ground_attack_lessons.h"
#include "sim/training/training.h"

namespace {

using Row = std::array<int32_t, CTraining::kCueRowSize>;
static_assert(std::is_same_v<CourseTable::value_type, Row>, "a course table's rows are the cue table's");

// Seconds between two cues of each row; -1 rows are not timed.
constexpr std::array<int32_t, 17> kCourseIntervals = {15, 15, 35, 25,  20, 20, 40, 40, 30,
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
