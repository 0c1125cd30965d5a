/*
 * Gives each of the four take-off lessons a constexpr table of cue numbers, filled by position
 * into one of two structs: one for the propeller T-6 and Yak-18, one for the jet T-33 and
 * MiG-15UTI. Most cues come from the lesson's own training, but each end cue comes from the US or
 * Soviet take-off coach, and the jets borrow their overshoot cue from the propeller lesson of
 * their side. The end cues also stand in the course tables, so both places must change together.
 */
#pragma once
// The cues of the take-off lessons' scripts, a table for each lesson: the
// scripts speak them and wait for their ends, and the data set's courses
// put the ones spoken at waypoints on their nodes.

#include <array>
#include <cstdint>

#include "sim/training/lessons/lesson_voices.h"

// The values are matched to the fields by order alone, so a field added or moved here means the
// same change in kT6Cues and kYak18Cues. The braced pair for failed guards the count: one cue too
// many or too few before it does not compile. Two cues swapped do compile, and each is then spoken
// in the other's place.
struct PropTakeoffCues {
  int32_t briefing, briefed, goAhead, engine, engineDone, lineUp, rolling, gearUp1, gearUp2;
  int32_t downwind, gearReminder, gearDown, noTakeoff, areYouThere, skip, gaveUp, landed, overshoot, end;
  std::array<int32_t, 2> failed;  // -1 for none
  float firstGear;                // the gear above this asks for it to come up
};

// The order differs from PropTakeoffCues: rolling comes after end, and failed is a single cue with
// its three remarks in an array of their own. The two waits are plain seconds, not cues, though
// they share the cues' type.
struct JetTakeoffCues {
  int32_t greetDay, greetOther, briefing1, briefing2, lineUp, holding, gearUp1, gearUp2;
  int32_t autopilot, downwind, gearReminder, failed, landed, overshoot, end, rolling;
  std::array<int32_t, 3> failedRemarks;
  int32_t firstWait, lastWait;  // seconds
};

// The -1 leaves this lesson without a second failed cue. With firstGear at 0, any gear position
// above zero asks for the gear to come up. Cue 36, gaveUp, also stands beside the end cue in
// kTakeoffUs.
inline constexpr PropTakeoffCues kT6Cues{kT6TakeoffVoices(1),  kT6TakeoffVoices(7),        kT6TakeoffVoices(8),
                                         kT6TakeoffVoices(9),  kT6TakeoffVoices(10),       kT6TakeoffVoices(14),
                                         kT6TakeoffVoices(16), kT6TakeoffVoices(17),       kT6TakeoffVoices(18),
                                         kT6TakeoffVoices(27), kT6TakeoffVoices(28),       kT6TakeoffVoices(29),
                                         kT6TakeoffVoices(33), kT6TakeoffVoices(34),       kT6TakeoffVoices(35),
                                         kT6TakeoffVoices(36), kT6TakeoffVoices(37),       kT6TakeoffVoices(39),
                                         kUsTakeoffVoices(17), {kT6TakeoffVoices(38), -1}, 0.0f};
// The numbers do not follow the field order: engine and engineDone are 37 and 38, between goAhead
// at 8 and lineUp at 12. The second failed cue is the end cue itself. With firstGear at 0.5, a
// gear position of 0.4 does not ask for the gear, while in kT6Cues it would.
inline constexpr PropTakeoffCues kYak18Cues{kYak18TakeoffVoices(1),
                                            kYak18TakeoffVoices(7),
                                            kYak18TakeoffVoices(8),
                                            kYak18TakeoffVoices(37),
                                            kYak18TakeoffVoices(38),
                                            kYak18TakeoffVoices(12),
                                            kYak18TakeoffVoices(14),
                                            kYak18TakeoffVoices(15),
                                            kYak18TakeoffVoices(16),
                                            kYak18TakeoffVoices(25),
                                            kYak18TakeoffVoices(26),
                                            kYak18TakeoffVoices(27),
                                            kYak18TakeoffVoices(31),
                                            kYak18TakeoffVoices(32),
                                            kYak18TakeoffVoices(33),
                                            kYak18TakeoffVoices(34),
                                            kYak18TakeoffVoices(35),
                                            kYak18TakeoffVoices(39),
                                            kSovietTakeoffVoices(26),
                                            {kYak18TakeoffVoices(36), kSovietTakeoffVoices(26)},
                                            0.5f};
// The overshoot cue is the T-6 script's cue 39, so a new recording of it changes both lessons.
inline constexpr JetTakeoffCues kT33Cues{kT33TakeoffVoices(1),
                                         kT33TakeoffVoices(2),
                                         kT33TakeoffVoices(3),
                                         kT33TakeoffVoices(4),
                                         kT33TakeoffVoices(5),
                                         kT33TakeoffVoices(6),
                                         kT33TakeoffVoices(7),
                                         kT33TakeoffVoices(8),
                                         kT33TakeoffVoices(11),
                                         kT33TakeoffVoices(18),
                                         kT33TakeoffVoices(19),
                                         kT33TakeoffVoices(23),
                                         kT33TakeoffVoices(27),
                                         kT6TakeoffVoices(39),
                                         kUsTakeoffVoices(17),
                                         kT33TakeoffVoices(29),
                                         {kT33TakeoffVoices(24), kT33TakeoffVoices(25), kT33TakeoffVoices(26)},
                                         7,
                                         40};
// The lesson's own cues have the same numbers as in kT33Cues, in training 11 instead of 9. Only
// the borrowed overshoot and end cues and the waits, 10 and 35 against 7 and 40, are set apart.
inline constexpr JetTakeoffCues kMig15Cues{kMig15TakeoffVoices(1),
                                           kMig15TakeoffVoices(2),
                                           kMig15TakeoffVoices(3),
                                           kMig15TakeoffVoices(4),
                                           kMig15TakeoffVoices(5),
                                           kMig15TakeoffVoices(6),
                                           kMig15TakeoffVoices(7),
                                           kMig15TakeoffVoices(8),
                                           kMig15TakeoffVoices(11),
                                           kMig15TakeoffVoices(18),
                                           kMig15TakeoffVoices(19),
                                           kMig15TakeoffVoices(23),
                                           kMig15TakeoffVoices(27),
                                           kYak18TakeoffVoices(39),
                                           kSovietTakeoffVoices(26),
                                           kMig15TakeoffVoices(29),
                                           {kMig15TakeoffVoices(24), kMig15TakeoffVoices(25), kMig15TakeoffVoices(26)},
                                           10,
                                           35};
