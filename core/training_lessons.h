#pragma once
// The training lessons, one row each, the only place a lesson's facts are
// written: its game mode, its kind, the side that flies it, the aircraft it
// is flown in, its waypoint file, and the name and frame of the request that
// opens its text page. The rows stand in the order of the training game
// modes, one per mode, which the static_assert holds; the sim, the training
// menus and the menus' return to them read their lesson from here.

#include <cstdint>
#include <iterator>

#include "core/game_mode.h"
#include "core/pilots/career_aircraft.h"
#include "core/service_id.h"

enum class LessonKind : int32_t { kNavigation, kTakeoff, kGroundAttack };
using enum LessonKind;

// What the training menus know of a kind: the request that opens the
// training menu on it and its place on the training selection page.
struct LessonKindFacts {
  LessonKind Kind;
  const char* Request;
  int32_t Choice;
};
inline constexpr LessonKindFacts kLessonKinds[] = {
    {kNavigation, "navigation", 2},
    {kTakeoff, "takeoff", 3},
    {kGroundAttack, "ground attack", 1},
};

struct TrainingLesson {
  GameModeId Mode;
  LessonKind Kind;
  ServiceId Side;
  CareerAircraftCode Trainer;
  const char* WaypointFile;
  const char* TextRequest;  // the request that opens the lesson's text page
  int32_t TextFrame;        // the text page's "training text" frame
};

// A side's takeoff lessons stand primary trainer first.
inline constexpr TrainingLesson kTrainingLessons[] = {
    {kNavigationYak18, kNavigation, kSovietService, kTrainerYak18, "NavYak18.ssv", "NAV Yak18", 5},
    {kNavigationT6, kNavigation, kAirForceService, kTrainerT6, "NavT6.ssv", "NAV T6", 5},
    {kTakeoffYak18, kTakeoff, kSovietService, kTrainerYak18, "TOYak18.ssv", "Yak18", 4},
    {kTakeoffMig15Uti, kTakeoff, kSovietService, kTrainerMig15Uti, "TOMig15UT.ssv", "Mig15", 0},
    {kTakeoffT6, kTakeoff, kAirForceService, kTrainerT6, "TOT6.ssv", "T6", 3},
    {kTakeoffT33, kTakeoff, kAirForceService, kTrainerT33, "TOT33.ssv", "T33", 2},
    {kGroundAttackYak9, kGroundAttack, kSovietService, kCareerYak9, "GAYak9.ssv", "Yak9", 7},
    {kGroundAttackF51, kGroundAttack, kAirForceService, kCareerF51, "GAF51.ssv", "F51", 6},
};

static_assert([] {
  if (std::size(kTrainingLessons) != size_t(kTrainingModeCount)) return false;
  for (int32_t index = 0; index < kTrainingModeCount; ++index) {
    if (kTrainingLessons[index].Mode != TrainingModeAt(index)) return false;
  }
  return true;
}(), "one lesson per training game mode, in the modes' order");

// The lesson of a training game mode; the first lesson's for any other mode.
constexpr const TrainingLesson& LessonOfMode(GameModeId mode) {
  return kTrainingLessons[IsTrainingMode(mode) ? TrainingModeIndex(mode) : 0];
}

// The side's lesson of the kind flown in the trainer; the side's last lesson
// of the kind when none is flown in it (the advanced trainer's takeoff).
constexpr const TrainingLesson& LessonFor(ServiceId side, LessonKind kind, CareerAircraftCode trainer) {
  const TrainingLesson* found = &kTrainingLessons[0];
  for (const TrainingLesson& lesson : kTrainingLessons) {
    if (lesson.Side != side || lesson.Kind != kind) continue;
    found = &lesson;
    if (lesson.Trainer == trainer) break;
  }
  return *found;
}

constexpr const LessonKindFacts& KindFacts(LessonKind kind) {
  for (const LessonKindFacts& facts : kLessonKinds) {
    if (facts.Kind == kind) return facts;
  }
  return kLessonKinds[0];
}
