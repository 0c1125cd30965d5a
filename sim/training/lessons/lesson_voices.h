#pragma once
// The trainings the lessons speak, by who speaks them: the courses' coaches,
// the take-off scripts and the ground-attack instructors and ranges. The
// lessons' cue tables and scripts name their cues through these, so that a
// training's number is written once; a cue past its training's count stops
// the build (TrainingCue).

#include <cstdint>

#include "core/sound_ids.h"

// One training's cues by their number in it: kUsCourseVoices(5) is cue 5 of
// training 2.
struct TrainingVoices {
  int32_t Training;
  constexpr int32_t operator()(int32_t cue) const { return TrainingCue(Training, cue); }
};

inline constexpr TrainingVoices kUsCourseVoices{2};       // the US courses' coach
inline constexpr TrainingVoices kT6TakeoffVoices{3};      // the T-6 take-off script
inline constexpr TrainingVoices kUsTakeoffVoices{4};      // the US take-off coach and the US lessons' ends
inline constexpr TrainingVoices kSovietCourseVoices{6};   // the Soviet courses' coach
inline constexpr TrainingVoices kYak18TakeoffVoices{7};   // the Yak-18 take-off script
inline constexpr TrainingVoices kSovietTakeoffVoices{8};  // the Soviet take-off coach and the Soviet lessons' ends
inline constexpr TrainingVoices kT33TakeoffVoices{9};     // the T-33 take-off script
inline constexpr TrainingVoices kMig15TakeoffVoices{11};  // the MiG-15UTI take-off script
inline constexpr TrainingVoices kF51AttackVoices{14};     // the F-51 ground-attack instructor
inline constexpr TrainingVoices kF51ScoreVoices{15};      // the F-51 range's scores
inline constexpr TrainingVoices kYak9AttackVoices{16};    // the Yak-9 ground-attack instructor
inline constexpr TrainingVoices kYak9ScoreVoices{17};     // the Yak-9 range's scores
