#pragma once
// The rows of the coach's cue table. A row holds the cues of one remark,
// five to a row (-1 none), and has a check record that counts and times
// that remark. The course lessons fill every row before the score row; the
// ground-attack lessons fill the lesson end and score rows.

#include <array>
#include <cstdint>

enum CueRow : int32_t {
  kLeftRow,
  kRightRow,
  kFarLeftRow,
  kFarRightRow,
  kAboveRow,
  kBelowRow,
  kFarAboveRow,
  kFarBelowRow,
  kTooFastRow,
  kTooSlowRow,
  kViewRunningRow,  // the view cues while the lesson runs
  kViewOverRow,     // and after it is over
  kPraiseRow,
  kGroundRow,  // ground proximity; column 0: the aircraft is given back
  kLessonEndRow,
  kSpareRow,  // no coach speaks it: its cues stay -1
  kStickRow,  // let go of the stick
  kScoreRow,  // the ground-attack lessons' impact scores
  kCueRows,   // the number of rows
};

inline constexpr int32_t kCuesPerRow = 5;
using CueRowCues = std::array<int32_t, kCuesPerRow>;

// The rows the course lessons fill.
inline constexpr int32_t kCourseRows = kScoreRow;
