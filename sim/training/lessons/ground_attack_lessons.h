#pragma once
// The ground-attack lessons, a row each in the order of the lessons' table,
// the only place where one differs from another: the instructor's cues, the
// range's scores, how the lesson starts, the range's waypoint for each store
// kind, the last waypoint its script watches, where the aircraft carries its
// bombs and what it carries. The static_assert holds a row for each
// ground-attack lesson; the lesson's set-up, its script and the rearming
// read the row of the flight's lesson.

#include <array>
#include <cstdint>

#include "core/game_mode.h"
#include "core/training_lessons.h"
#include "sim/training/lessons/lesson_voices.h"

// Bomb hard points 2k and 2k + 1 (k = 0..2) sit X feet ahead, FirstSide + 2k
// feet to either side and FirstZ - 0.1k feet below.
struct BombHardPoints {
  float FirstSide;
  float X;
  float FirstZ;
};

// The store kinds a lesson scores, as the training holds its StoreKind; a
// row's ranges are indexed by them.
inline constexpr int32_t kBombs = 1, kRockets = 2, kNapalm = 3;

struct GroundAttackLesson {
  GameModeId Mode;
  int32_t Briefing;              // spoken with the throttle closed
  int32_t ToTheRange;            // "Your aircraft": its end hands the stick back and sends the lesson to the range
  int32_t Quit;                  // the lesson's last cue
  TrainingVoices Scores;         // its cues 1 to 4 score an impact, the farthest first
  bool HeldAtFirstWaypoint;      // the instructor holds the aircraft, the throttle closed, at waypoint 0
  std::array<int32_t, 4> Range;  // the range's waypoint for each store kind
  int32_t LastWatched;           // the last waypoint the script watches
  BombHardPoints Bombs;
  bool CarriesLoadedStores;  // the store kind the training page loaded; else bombs
};

inline constexpr GroundAttackLesson kGroundAttackLessons[] = {
    {kGroundAttackYak9, kYak9AttackVoices(1), kYak9AttackVoices(2), kYak9AttackVoices(7), kYak9ScoreVoices, true,
     {2, 2, 2, 2}, 2, {6.5f, 1.0f, 2.4f}, false},
    {kGroundAttackF51, kF51AttackVoices(1), kF51AttackVoices(2), kF51AttackVoices(14), kF51ScoreVoices, false,
     {2, 2, 3, 4}, 4, {8.0f, 0.0f, 2.8f}, true},
};

static_assert([] {
  size_t row = 0;
  for (const TrainingLesson& lesson : kTrainingLessons) {
    if (lesson.Kind != kGroundAttack) continue;
    if (row == std::size(kGroundAttackLessons) || kGroundAttackLessons[row].Mode != lesson.Mode) return false;
    ++row;
  }
  return row == std::size(kGroundAttackLessons);
}(), "a row for each ground-attack lesson, in the lessons' order");

// The row of a ground-attack lesson's mode; the first row for another mode.
constexpr const GroundAttackLesson& GroundAttackLessonOf(GameModeId mode) {
  for (const GroundAttackLesson& lesson : kGroundAttackLessons) {
    if (lesson.Mode == mode) return lesson;
  }
  return kGroundAttackLessons[0];
}
