#pragma once
// The training lessons, one row each, the only place a lesson's facts are
// written: its game mode, its kind, the side that flies it, the aircraft it
// is flown in, the training menu's picture of that aircraft, its mission
// file, its waypoint file, the name its kneeboards and maps carry, and the
// name and frame of the request that opens its text page. The
// rows stand in the order of the training game modes, one per mode, which
// the static_assert holds; the sim, the training menus, the menus' return to
// them and the data set's writers read their lesson from here.

#include <array>
#include <cstdint>
#include <iterator>

#include "core/game_mode.h"
#include "core/pilots/career_aircraft.h"
#include "core/service_id.h"

enum class LessonKind : int32_t { kNavigation, kTakeoff, kGroundAttack };
using enum LessonKind;

// What a kind is to the menus and the flight: the request that opens the
// training menu on it, its place on the training selection page, its frame
// of the training menu's title, and whether its flights carry weapons the
// player may fire and may jump ahead along the route as a combat flight does.
struct LessonKindFacts {
  LessonKind Kind;
  const char* Request;
  int32_t Choice;
  int32_t Title;
  bool Armed;
  bool MayJump;
};
inline constexpr LessonKindFacts kLessonKinds[] = {
    {kNavigation, "navigation", 2, 1, false, false},
    {kTakeoff, "takeoff", 3, 0, false, false},
    {kGroundAttack, "ground attack", 1, 2, true, true},
};

// The training menu's pictures of the trainers, a frame each of its "AC
// view" and "AC text" items: an advanced and a primary trainer for each
// service, then the ground-attack aircraft. The Navy's have no lesson. Each
// frame has its picture file, and the stand-in art's labels of the picture
// and of its caption.
struct TrainerPicture {
  const char* Surface;
  const char* View;
  const char* Text;
};
inline constexpr std::array<TrainerPicture, 8> kTrainerPictures = {{
    {"train_ad_usaf.bmp", "T-33", "USAF advanced trainer"},
    {"train_ad_navy.bmp", "SNJ advanced", "Navy advanced trainer"},
    {"train_ad_ussr.bmp", "MiG-15UTI", "VVS advanced trainer"},
    {"train_pr_usaf.bmp", "T-6", "USAF primary trainer"},
    {"train_pr_navy.bmp", "SNJ", "Navy primary trainer"},
    {"train_pr_ussr.bmp", "Yak-18", "VVS primary trainer"},
    {"train_GRD_F51.bmp", "F-51", "USAF ground attack"},
    {"train_GRD_YAK.bmp", "Yak-9", "VVS ground attack"},
}};
inline constexpr int32_t kNumTrainerPictures = int32_t(std::size(kTrainerPictures));

struct TrainingLesson {
  GameModeId Mode;
  LessonKind Kind;
  ServiceId Side;
  CareerAircraftCode Trainer;
  int32_t TrainerFrame;   // the trainer's frame of kTrainerPictures
  const char* MissionFile;  // under the missions folder
  const char* WaypointFile;
  const char* ArtName;      // in its kneeboards' and moving maps' file names
  const char* TextRequest;  // the request that opens the lesson's text page
  int32_t TextFrame;        // the text page's "training text" frame
};

// A side's takeoff lessons stand primary trainer first.
inline constexpr TrainingLesson kTrainingLessons[] = {
    {kNavigationYak18, kNavigation, kSovietService, kTrainerYak18, 5,
     "Training\\NavTrainYak18.ssv", "NavYak18.ssv", "NavYak18", "NAV Yak18", 5},
    {kNavigationT6, kNavigation, kAirForceService, kTrainerT6, 3,
     "Training\\NavTrainT6.ssv", "NavT6.ssv", "NavT6", "NAV T6", 5},
    {kTakeoffYak18, kTakeoff, kSovietService, kTrainerYak18, 5,
     "Training\\TOTrainYak18.ssv", "TOYak18.ssv", "TOYak18", "Yak18", 4},
    {kTakeoffMig15Uti, kTakeoff, kSovietService, kTrainerMig15Uti, 2,
     "Training\\TOTrainMIG15.ssv", "TOMig15UT.ssv", "TOMig15", "Mig15", 0},
    {kTakeoffT6, kTakeoff, kAirForceService, kTrainerT6, 3,
     "Training\\TOTrainT6.ssv", "TOT6.ssv", "TOT6", "T6", 3},
    {kTakeoffT33, kTakeoff, kAirForceService, kTrainerT33, 0,
     "Training\\TOTrainT33.ssv", "TOT33.ssv", "TOT33", "T33", 2},
    {kGroundAttackYak9, kGroundAttack, kSovietService, kCareerYak9, 7,
     "Training\\GATrainYak9.ssv", "GAYak9.ssv", "GAYak9", "Yak9", 7},
    {kGroundAttackF51, kGroundAttack, kAirForceService, kCareerF51, 6,
     "Training\\GATrainF51.ssv", "GAF51.ssv", "GAF51", "F51", 6},
};

static_assert([] {
  if (std::size(kTrainingLessons) != size_t(kTrainingModeCount)) return false;
  for (int32_t index = 0; index < kTrainingModeCount; ++index) {
    if (kTrainingLessons[index].Mode != TrainingModeAt(index)) return false;
  }
  return true;
}(), "one lesson per training game mode, in the modes' order");

static_assert([] {
  for (const TrainingLesson& lesson : kTrainingLessons) {
    if (lesson.TrainerFrame < 0 || lesson.TrainerFrame >= kNumTrainerPictures) return false;
    for (const TrainingLesson& other : kTrainingLessons) {
      if ((other.Trainer == lesson.Trainer) != (other.TrainerFrame == lesson.TrainerFrame)) return false;
    }
  }
  return true;
}(), "each trainer has a picture of its own, the same in each of its lessons");

static_assert([] {
  for (const TrainingLesson& lesson : kTrainingLessons) {
    int32_t rows = 0;
    for (const LessonKindFacts& facts : kLessonKinds) rows += facts.Kind == lesson.Kind ? 1 : 0;
    if (rows != 1) return false;
  }
  return true;
}(), "each lesson's kind has one row of facts");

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

// The side's first lesson of the kind: the one flown in its primary trainer.
constexpr const TrainingLesson& FirstLessonFor(ServiceId side, LessonKind kind) {
  for (const TrainingLesson& lesson : kTrainingLessons) {
    if (lesson.Side == side && lesson.Kind == kind) return lesson;
  }
  return kTrainingLessons[0];
}

constexpr const LessonKindFacts& KindFacts(LessonKind kind) {
  for (const LessonKindFacts& facts : kLessonKinds) {
    if (facts.Kind == kind) return facts;
  }
  return kLessonKinds[0];
}

// The kind's facts of a training game mode's lesson; none for another mode.
constexpr const LessonKindFacts* LessonKindOfMode(GameModeId mode) {
  return IsTrainingMode(mode) ? &KindFacts(LessonOfMode(mode).Kind) : nullptr;
}
