// The lessons' set-up routines: the cue table, the check intervals and, in
// the ground-attack lessons, the scoring thresholds and store kind.

#include "core/game.h"
#include "sim/training/training.h"

namespace {

using Row = std::array<int32_t, CTraining::kCueRowSize>;
using CourseTable = std::array<Row, 17>;

// Rows 0..16 of the course lessons: left, right, far left, far right,
// above, below, far above, far below, too fast, too slow, the view cues
// while the lesson runs and after it, praise, ground proximity (column 0:
// recovered), lesson end, (unused), let go of the stick.
constexpr CourseTable kNavT6 = {{
    {-1, 6074, 6075, 6076, 6091}, {-1, 6070, 6071, 6072, 6091}, {-1, 6077, 6093, 6093, 6093},
    {-1, 6073, 6093, 6093, 6093}, {-1, 6081, 6082, 6081, -1},   {-1, 6078, 6079, 6078, -1},
    {-1, 6083, 6093, -1, -1},     {-1, 6080, 6093, -1, -1},     {-1, 6084, 6086, 6085, 6086},
    {-1, 6084, 6086, 6084, 6085}, {-1, 6087, 6088, 6089, 6090}, {-1, 6101, 6102, 6103, 6101},
    {-1, 6094, 6095, 6096, 6097}, {6105, 6098, 6099, 6100, -1}, {-1, 6216, -1, -1, -1},
    {-1, -1, -1, -1, -1},         {-1, 6104, 6106, -1, -1},
}};
constexpr CourseTable kNavYak18 = {{
    {-1, 6333, 6334, 6335, 6350}, {-1, 6329, 6330, 6331, 6350}, {-1, 6336, 6352, 6352, 6352},
    {-1, 6332, 6352, 6352, 6352}, {-1, 6340, 6341, 6340, -1},   {-1, 6337, 6338, 6337, -1},
    {-1, 6342, 6352, -1, -1},     {-1, 6339, 6352, -1, -1},     {-1, 6343, 6345, 6344, 6345},
    {-1, 6343, 6345, 6343, 6344}, {-1, 6346, 6347, 6348, 6349}, {-1, 6360, 6361, 6362, 6360},
    {-1, 6353, 6354, 6355, 6356}, {6364, 6357, 6358, 6359, -1}, {-1, 6505, -1, -1, -1},
    {-1, -1, -1, -1, -1},         {-1, 6363, 6365, -1, -1},
}};
// Types 3 and 4.
constexpr CourseTable kTakeoffUs = {{
    {-1, 6074, 6075, 6076, 6091}, {-1, 6070, 6071, 6072, 6091}, {-1, 6073, 6217, 6217, 6217},
    {-1, 6073, 6217, 6217, 6217}, {-1, 6203, 6204, 6205, -1},   {-1, 6200, 6201, 6202, -1},
    {-1, 6205, 6093, -1, -1},     {-1, 6202, 6093, -1, -1},     {-1, 6206, 6207, 6208, 6208},
    {-1, 6206, 6209, 6210, 6210}, {-1, 6211, 6212, 6213, 6214}, {-1, 6222, 6223, 6224, 6101},
    {-1, 6218, 6219, 6220, 6221}, {6226, 6098, 6099, 6100, -1}, {-1, 6216, 6170, -1, -1},
    {-1, -1, -1, -1, -1},         {-1, 6225, 6106, -1, -1},
}};
// Types 5 and 6.
constexpr CourseTable kTakeoffSoviet = {{
    {-1, 6484, 6485, 6486, 6504}, {-1, 6480, 6481, 6482, 6504}, {-1, 6487, 6506, 6506, 6506},
    {-1, 6483, 6506, 6506, 6506}, {-1, 6491, 6492, 6491, -1},   {-1, 6488, 6489, 6488, -1},
    {-1, 6493, 6506, -1, -1},     {-1, 6490, 6506, -1, -1},     {-1, 6494, 6496, 6495, 6494},
    {-1, 6494, 6498, 6499, 6498}, {-1, 6500, 6501, 6502, 6503}, {-1, 6514, 6516, 6514, 6515},
    {-1, 6507, 6510, 6509, 6508}, {6518, 6511, 6512, 6513, -1}, {-1, 6505, 6437, -1, -1},
    {-1, -1, -1, -1, -1},         {-1, 6517, 6517, -1, -1},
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
  SetGroundAttack(*this, 6894, {6933, 6934, 6935, 6936, -1}, scoring);
}

void CTraining::InitGroundAttackYak9() { SetGroundAttack(*this, 6989, {7045, 7046, 7047, 7048, -1}, kBombScoring); }

void CTraining::InitLesson() {
  switch (TrainingType) {
    case 1: InitNavT6(); break;
    case 2: InitNavYak18(); break;
    case 3: InitTakeoffT6(); break;
    case 4: InitTakeoffT33(); break;
    case 5: InitTakeoffYak18(); break;
    case 6: InitTakeoffMig15(); break;
    case 7: InitGroundAttackF51(); break;
    case 8: InitGroundAttackYak9(); break;
    default: break;
  }
}

void CTraining::StepLesson() {
  switch (TrainingType) {
    case 1: StepNavT6(); break;
    case 2: StepNavYak18(); break;
    case 3: StepTakeoffT6(); break;
    case 4: StepTakeoffT33(); break;
    case 5: StepTakeoffYak18(); break;
    case 6: StepTakeoffMig15(); break;
    case 7: StepGroundAttackF51(); break;
    case 8: StepGroundAttackYak9(); break;
    default: break;
  }
}
