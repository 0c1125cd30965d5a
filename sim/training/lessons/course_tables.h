/*
 * Maps each course row and cue slot to a cue number, in four constexpr tables worked out at build
 * time through the TrainingVoices objects. SetCourse copies a table into the director's CueTable
 * row by row and sets each row's check interval beside it, so a row is known only by its position.
 * The T-6 and Yak-18 navigation lessons have a table each, the T-6 and T-33 take-offs share
 * kTakeoffUs, and the Yak-18 and MiG-15 take-offs share kTakeoffSoviet. kCourseTables gathers the
 * four, and the static_assert at the end walks that list.
 */
#pragma once
// The coach's cue tables of the course lessons, one for each lesson or pair
// of lessons: the lessons' set-up fills the director's cue table from them,
// and the data set's sound map gives their cues their words.

#include <array>
#include <cstdint>

#include "core/sound_ids.h"
#include "sim/training/cue_rows.h"
#include "sim/training/lessons/lesson_voices.h"

// A course lesson's table: a row for each row name before the score row
// (cue_rows.h), in their order.
using CourseTable = std::array<CueRowCues, kCourseRows>;

// SetCueRow puts slot c of row r at CueTable[r * kCuesPerRow + c]: with five slots, cue 36, the
// first slot of the row at index 13, lands at 65. That row alone fills its first slot; the others
// keep -1 there, so their cues start at the second. A cue may serve several rows, as cue 24 does,
// so changing its recording alters all of them. The row at index 14 borrows its cue from
// kUsTakeoffVoices, the same one kT6Cues and kT33Cues hold as their end. The row of five -1 must
// stay, since it keeps the last row at index 16.
inline constexpr CourseTable kNavT6 = {{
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
// Slot for slot this holds the same cue numbers as kNavT6, taken from training 6 instead of
// training 2: cue 5 of one stands where cue 5 of the other does. The one exception is the row at
// index 14, with cue 26 of kSovietTakeoffVoices where kNavT6 has cue 17 of kUsTakeoffVoices. A
// change to the layout of one table therefore usually belongs in the other too.
inline constexpr CourseTable kNavYak18 = {{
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
inline constexpr CourseTable kTakeoffUs = {{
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
inline constexpr CourseTable kTakeoffSoviet = {{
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

// Every course table, for the cues' words.
inline constexpr const CourseTable* kCourseTables[] = {&kNavT6, &kNavYak18, &kTakeoffUs, &kTakeoffSoviet};

// A row left out of a table, or a cue left out of a row, is a zero, which
// no cue is: the build stops until every row is written out.
static_assert([] {
  // The lambda runs while compiling, which works because the tables it reaches through these
  // pointers are constexpr themselves. It sees only what kCourseTables lists, so a new table must
  // be added there to be checked.
  for (const CourseTable* table : kCourseTables) {
    for (const CueRowCues& row : *table) {
      for (int32_t cue : row) {
        // -1 marks an empty slot and needs its own test, as it is no training cue. A row cut short
        // to {-1, kUsCourseVoices(14)} would have zeros in its last three slots, and the first of
        // them returns false here. The test covers the range only: two rows swapped, or a Soviet
        // cue in a US table, still pass, so order and speaker have to be checked by eye.
        if (cue != -1 && (cue < kFirstTrainingCue || cue > kLastTrainingCue)) return false;
      }
    }
  }
  // Reached once all 340 values have passed: 4 tables of 17 rows with 5 slots each.
  return true;
}(), "every cue of a course table is a training cue or -1");
