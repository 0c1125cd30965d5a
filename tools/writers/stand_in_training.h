#pragma once
// The stand-in training courses and sound map of the data set. Each lesson's
// course starts at its mission's player aircraft: a start node behind the
// aircraft and a briefing node just behind it (passed on the first frame, so
// its cues are spoken at once), then the lesson's waypoints ahead along the
// aircraft's heading. The navigation lessons end after the instructor's
// demonstration legs and the trainee's own; the take-off lessons brief on
// the ground (the trainee answers with "k"), roll, climb out and fly a
// circuit back to the runway; the ground-attack lessons brief on the way to
// the range and end when the trainee quits ("u") or after 150 seconds on
// the range. The sound map gives every cue the lessons' scripts and courses
// speak, and as many of the coach's cues as its 150 entries hold, a text.

#include <cstdint>
#include <string>
#include <vector>

#include "core/game_mode.h"
#include "sim/training/train_waypoint.h"
#include "tools/writers/sound_map_writer.h"

namespace writers {

// The course of a training lesson's game mode; none for the other modes. The
// switch names every mode, so a new lesson without its course does not build.
std::vector<CTrainWaypoint> TrainingCourse(GameModeId gameMode);
// The waypoint file's name of game mode 3..10 ("NavT6.ssv").
std::string TrainingCourseFile(GameModeId gameMode);

// A cue's number and the lines of text shown while its voice speaks.
struct CueText {
  int32_t cue;
  std::vector<std::string> lines;
};
// Every cue the stand-in set gives a text, once, in the sound map's order
// (the map holds the first 150).
std::vector<CueText> StandInCueTexts();
std::vector<SoundMapBlock> StandInSoundMap();

}  // namespace writers
