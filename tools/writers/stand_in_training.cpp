#include "tools/writers/stand_in_training.h"

#include <cmath>
#include <set>

#include "core/sound_ids.h"
#include "core/training_lessons.h"
#include "core/units.h"
#include "sim/training/range_targets.h"
#include "tools/writers/stand_in_missions.h"
#include "tools/writers/train_waypoint_writer.h"

namespace writers {
namespace {

constexpr int32_t kAcknowledge = 'k';
constexpr uint8_t kNothingTyped = 255;  // awaited so that only the delay speaks
constexpr int32_t kRangeSeconds = 150;

// Places nodes along the player's start heading: a feet ahead (negative
// behind), side feet to the right, height feet above the start.
class CourseFrame {
 public:
  explicit CourseFrame(GameModeId gameMode) {
    const MsnSlot& slot = TrainingMission(gameMode).Slots[0];
    x_ = float(slot.X);
    y_ = float(slot.Y);
    z_ = float(slot.Z);
    const float heading = slot.Heading * kDegreesToRadians;
    ahead_[0] = std::cos(heading);
    ahead_[1] = std::sin(heading);
  }
  CTrainWaypoint Node(int32_t id, float a, float side, float height, const char* name,
                      std::initializer_list<int32_t> cues = {}) const {
    const float x = x_ + a * ahead_[0] - side * ahead_[1];
    const float y = y_ + a * ahead_[1] + side * ahead_[0];
    return TrainWaypoint(id, x, y, z_ - height, name, cues);
  }
  // A node over the world point at the start's height.
  CTrainWaypoint Over(int32_t id, double x, double y, const char* name) const {
    return TrainWaypoint(id, float(x), float(y), z_, name);
  }

 private:
  float x_, y_, z_;
  float ahead_[2];
};

void SetSpeed(std::vector<CTrainWaypoint>& course, float knots, float excess, float shortfall) {
  for (CTrainWaypoint& node : course) {
    node.Tol[0] = knots;
    node.Tol[1] = excess;
    node.Tol[2] = shortfall;
  }
}

void Await(CTrainWaypoint& node, int32_t character, int32_t cue, int32_t delay = -1) {
  node.AwaitChar = uint8_t(character);
  node.AwaitSound = cue;
  node.AwaitDelay = delay;
}

// Briefing, instructor's legs, the trainee's legs, the end.
struct NavCues {
  std::initializer_list<int32_t> briefing;
  int32_t legs[7];
  int32_t end;
};

std::vector<CTrainWaypoint> NavCourse(GameModeId gameMode, const std::vector<int32_t>& ids, const NavCues& cues) {
  const CourseFrame f(gameMode);
  std::vector<CTrainWaypoint> course{f.Node(0, -2000, 0, 0, "Start"), f.Node(1, -500, 0, 0, "Briefing", cues.briefing)};
  for (size_t i = 0; i < ids.size(); ++i) {
    const bool last = i + 1 == ids.size();
    const float a = 1500.0f + 2500.0f * float(i);
    course.push_back(last ? f.Node(ids[i], a, 0, 0, "Course complete", {cues.legs[i], cues.end})
                          : f.Node(ids[i], a, 0, 0, i < 4 ? "Instructor's leg" : "Your leg", {cues.legs[i]}));
  }
  course.push_back(CourseEnd());
  SetSpeed(course, 180, 50, 60);
  return course;
}

struct TakeoffCues {
  std::initializer_list<int32_t> briefing;
  int32_t goAhead, engineDone;
  std::initializer_list<int32_t> lineUp;
  int32_t rolling;  // -1: the script speaks it
  int32_t liftOff, climb, gear, autopilot, downwind, final, touchdown, rollOut;
};

// The circuit of a take-off lesson, to the right of the runway, sized by
// the type's circuit speed: every turn is a right turn of 90 degrees that a
// trainee flies at a moderate bank without leaving the corridor for long,
// and the final is a straight glide of about 3 degrees onto the start of
// the landing box. Distances in feet along the runway from the start
// (negative behind it), to its right, and heights above the runway.
struct Circuit {
  float knots, approachKnots;
  float liftOff, climbOut, gearUp, crosswind, width, finalLength, finalHeight;
};
constexpr Circuit kPropCircuit{130, 95, 1200, 6000, 9000, 12000, 6000, 8000, 450};
constexpr Circuit kJetCircuit{220, 130, 4000, 8000, 12000, 16000, 10000, 15000, 800};
constexpr float kCircuitHeight = 1000;
// The landing box begins 163 ft behind the start; the touchdown point lies
// just inside it, so that a trainee who touches down there has the whole
// box, 2,131 ft, to stop in (a jet trainer needs nearly all of it).
constexpr float kTouchdown = -150, kRollOut = 1400;
constexpr int32_t kBaseTurn = 60;  // a waypoint no lesson script keys on

std::vector<CTrainWaypoint> TakeoffCourse(GameModeId gameMode, const TakeoffCues& c, const Circuit& k) {
  const CourseFrame f(gameMode);
  std::vector<CTrainWaypoint> course{f.Node(0, -300, 0, 0, "Start"),
                                     f.Node(1, -100, 0, 0, "Ground briefing", c.briefing),
                                     f.Node(2, 40, 0, 0, "Engine start"),
                                     f.Node(3, 80, 0, 0, "Line up", c.lineUp),
                                     f.Node(5, k.liftOff, 0, 0, "Lift off", {c.liftOff}),
                                     f.Node(6, k.climbOut, 0, 500, "Climb out", {c.climb}),
                                     f.Node(10, k.gearUp, 0, 800, "Gear up", {c.gear}),
                                     f.Node(22, k.crosswind, 0, kCircuitHeight, "Crosswind", {c.autopilot}),
                                     f.Node(55, k.crosswind, k.width, kCircuitHeight, "Downwind", {c.downwind}),
                                     f.Node(kBaseTurn, -k.finalLength, k.width, kCircuitHeight, "Base"),
                                     f.Node(70, -k.finalLength, 0, k.finalHeight, "Final", {c.final}),
                                     f.Node(75, kTouchdown, 0, 0, "Touchdown", {c.touchdown}),
                                     f.Node(80, kRollOut, 0, 0, "Roll out", {c.rollOut}),
                                     CourseEnd()};
  if (c.goAhead != -1) {  // the lessons that brief on the ground wait for the trainee's K
    Await(course[1], kAcknowledge, c.goAhead);
    Await(course[2], kAcknowledge, c.engineDone);
    Await(course[3], kNothingTyped, c.rolling, 8);
  }
  SetSpeed(course, k.knots, 60, 40);
  // Standing and rolling on the runway is never too slow; on the base leg
  // and the final the trainee flies at his approach speed.
  for (size_t i : {0, 1, 2, 3, 11, 12}) course[i].Tol[0] = 0;
  for (size_t i : {9, 10}) course[i].Tol[0] = k.approachKnots;
  return course;
}

// The briefing, then one node for each store's range and a last one, all
// over the range's first target: a leg between two of them has no length and
// is never passed, so a trainee stays at the range of his stores, which the
// lesson jumps to, until he quits or its time runs out.
std::vector<CTrainWaypoint> GroundAttackCourse(GameModeId gameMode, const std::vector<int32_t>& ranges,
                                               std::initializer_list<int32_t> briefing, int32_t quit,
                                               const std::vector<std::vector<int32_t>>& rangeCues) {
  const CourseFrame f(gameMode);
  const double x = kRangeTargets[0][0], y = kRangeTargets[0][1];
  std::vector<CTrainWaypoint> course{f.Node(0, -2000, 0, 0, "Start"), f.Node(1, -500, 0, 0, "Briefing", briefing)};
  for (size_t i = 0; i < ranges.size(); ++i) {
    CTrainWaypoint node = f.Over(ranges[i], x, y, "Range");
    for (size_t k = 0; k < rangeCues[i].size(); ++k) node.Cue[k] = rangeCues[i][k];
    Await(node, kNothingTyped, quit, kRangeSeconds);
    course.push_back(node);
  }
  course.push_back(f.Over(9, x, y, "Range closed"));
  course.push_back(CourseEnd());
  SetSpeed(course, 250, 80, 80);
  return course;
}

// Texts of the cues: the coach's rows by their meaning, the scripts' and
// courses' cues by what they say, each in two lines at most, which the
// flight picture shows clear of the panel and the gunsight.
std::vector<CueText> ScriptTexts() {
  return {
      // Navigation, T-6 and Yak-18.
      {6107, {"Navigation lesson.", "Follow the waypoints."}}, {6108, {"Watch me fly", "the first legs."}},
      {6109, {"I have the aircraft."}}, {6110, {"Hold the heading."}}, {6111, {"Keep the height."}},
      {6112, {"Watch the airspeed."}}, {6113, {"You have the aircraft."}}, {6114, {"Hold this course."}},
      {6115, {"Last waypoint: land at a field", "or leave with Shift+Q."}}, {6216, {"That ends the lesson."}},
      {6366, {"Navigation lesson.", "Follow the waypoints."}}, {6367, {"Watch me fly", "the first legs."}},
      {6368, {"I have the aircraft."}}, {6369, {"Hold the heading."}}, {6370, {"Keep the height."}},
      {6371, {"Watch the airspeed."}}, {6372, {"You have the aircraft."}}, {6373, {"Hold this course."}},
      {6374, {"Last waypoint: land at a field", "or leave with Shift+Q."}}, {6505, {"That ends the lesson."}},
      // Take-off, T-6.
      {6135, {"Take-off lesson.", "Hands off for now."}}, {6136, {"This is the runway."}},
      {6137, {"Check the brakes."}}, {6138, {"Check the flaps."}}, {6139, {"Check the gear lever."}},
      {6140, {"Check the fuel."}}, {6141, {"Press K when ready."}}, {6142, {"Good. Let's begin."}},
      {6143, {"Start the engine:", "press K."}}, {6144, {"Engine running."}}, {6145, {"Line up", "on the centre line."}},
      {6146, {"Full power", "on my call."}}, {6147, {"Release the brakes."}}, {6148, {"Ready to roll."}},
      {6150, {"Roll now."}}, {6153, {"Lift off."}}, {6154, {"Climb out."}}, {6155, {"Gear up now."}},
      {6151, {"You are airborne."}}, {6152, {"Raise the gear."}}, {6156, {"Turn crosswind."}},
      {6161, {"Downwind leg."}}, {6162, {"Gear down."}}, {6163, {"Check: gear down!"}},
      {6164, {"On final."}}, {6165, {"Touch down", "in the box."}}, {6166, {"Roll out."}},
      {6167, {"You did not", "take off."}}, {6168, {"Are you there?", "Press K."}}, {6169, {"Skipping ahead."}},
      {6170, {"We will try", "another time."}}, {6171, {"Good landing."}}, {6172, {"That landing", "was no good."}},
      {6173, {"You took off again."}},
      // Take-off, Yak-18.
      {6404, {"Take-off lesson.", "Hands off for now."}}, {6405, {"This is the runway."}},
      {6406, {"Check the brakes."}}, {6407, {"Check the flaps."}}, {6408, {"Check the gear lever."}},
      {6409, {"Check the fuel."}}, {6410, {"Press K when ready."}}, {6411, {"Good. Let's begin."}},
      {6440, {"Start the engine:", "press K."}}, {6441, {"Engine running."}}, {6412, {"Line up", "on the centre line."}},
      {6413, {"Full power", "on my call."}}, {6414, {"Release the brakes."}}, {6415, {"Ready to roll."}},
      {6417, {"Roll now."}}, {6418, {"You are airborne."}}, {6419, {"Raise the gear."}}, {6420, {"Lift off."}},
      {6421, {"Climb out."}}, {6422, {"Gear up now."}}, {6423, {"Turn crosswind."}}, {6428, {"Downwind leg."}},
      {6429, {"Gear down."}}, {6430, {"Check: gear down!"}}, {6431, {"On final."}},
      {6432, {"Touch down", "in the box."}}, {6433, {"Roll out."}}, {6434, {"You did not", "take off."}},
      {6435, {"Are you there?", "Press K."}}, {6436, {"Skipping ahead."}}, {6437, {"We will try", "another time."}},
      {6438, {"Good landing."}}, {6439, {"That landing", "was no good."}}, {6442, {"You took off again."}},
      // Take-off, T-33.
      {6539, {"Good day. Jet", "take-off lesson."}}, {6540, {"Good evening. Jet", "take-off lesson."}},
      {6541, {"Hands off for now."}}, {6542, {"Let's begin."}}, {6543, {"Line up", "on the centre line."}},
      {6544, {"Release the brakes!"}}, {6567, {"Follow the leader."}}, {6545, {"You are airborne."}},
      {6546, {"Raise the gear."}}, {6547, {"Full power."}}, {6548, {"Lift off."}}, {6549, {"Autopilot is on."}},
      {6550, {"Climb out."}}, {6551, {"Gear up now."}}, {6552, {"Turn crosswind."}}, {6556, {"Downwind leg."}},
      {6557, {"Gear down."}}, {6558, {"On final."}}, {6559, {"Touch down", "in the box."}}, {6560, {"Roll out."}},
      {6561, {"That landing", "was no good."}}, {6562, {"Too long."}}, {6563, {"Too hard."}},
      {6564, {"Off the runway."}}, {6565, {"Good landing."}},
      // Take-off, MiG-15UTI.
      {6704, {"Good day. Jet", "take-off lesson."}}, {6705, {"Good evening. Jet", "take-off lesson."}},
      {6706, {"Hands off for now."}}, {6707, {"Let's begin."}}, {6708, {"Line up", "on the centre line."}},
      {6709, {"Release the brakes!"}}, {6732, {"Follow the leader."}}, {6710, {"You are airborne."}},
      {6711, {"Raise the gear."}}, {6712, {"Full power."}}, {6713, {"Lift off."}}, {6714, {"Autopilot is on."}},
      {6715, {"Climb out."}}, {6716, {"Gear up now."}}, {6717, {"Turn crosswind."}}, {6721, {"Downwind leg."}},
      {6722, {"Gear down."}}, {6723, {"On final."}}, {6724, {"Touch down", "in the box."}}, {6725, {"Roll out."}},
      {6726, {"That landing", "was no good."}}, {6727, {"Too long."}}, {6728, {"Too hard."}},
      {6729, {"Off the runway."}}, {6730, {"Good landing."}},
      // Ground attack, F-51 and Yak-9.
      {6881, {"Ground attack lesson.", "Throttle back."}}, {6882, {"Your aircraft: full power.", "The range: 3 miles ahead."}},
      {6883, {"Bombs: dive at", "45 degrees."}}, {6884, {"Release low."}}, {6885, {"Rockets: aim", "at the target."}},
      {6886, {"Fire in pairs."}}, {6887, {"Napalm: go in low."}}, {6888, {"Release over", "the target."}},
      {6894, {"End of the lesson."}}, {6933, {"Way off target."}},
      {6934, {"Close."}}, {6935, {"Very close."}}, {6936, {"A hit!"}},
      {6983, {"Ground attack lesson.", "Throttle back."}}, {6984, {"Your aircraft: full power.", "The range: 3 miles ahead."}},
      {6985, {"Bombs: dive at", "45 degrees."}}, {6986, {"Release low."}}, {6989, {"End of the lesson."}},
      {7045, {"Way off target."}}, {7046, {"Close."}}, {7047, {"Very close."}},
      {7048, {"A hit!"}},
  };
}

// The coach's rows by their meaning.
const char* const kRowTexts[17][5] = {
    {"", "Left of course.", "Still drifting left.", "Good, coming back.", "Left. Next point."},
    {"", "Right of course.", "Still drifting right.", "Good, coming back.", "Right. Next point."},
    {"", "Far left of course.", "Too far off: the lesson ends.", "", ""},
    {"", "Far right of course.", "Too far off: the lesson ends.", "", ""},
    {"", "You are high.", "Still high.", "Come down.", ""},
    {"", "You are low.", "Still low.", "Climb.", ""},
    {"", "Far too high.", "Too far off: the lesson ends.", "", ""},
    {"", "Far too low.", "Too far off: the lesson ends.", "", ""},
    {"", "Too fast.", "Throttle back.", "Still too fast.", "Slow down."},
    {"", "Too slow.", "More power.", "Still too slow.", "Speed up."},
    {"", "Look around.", "Check your six.", "Watch the horizon.", "Eyes outside."},
    {"", "Lesson over.", "Look around.", "Fly home.", "Eyes outside."},
    {"", "Good flying.", "Well done.", "Nice and steady.", "Keep it up."},
    {"Yours, on altitude hold.", "Pull up! I have it.", "Pull up now! I have it.", "Too low again! I have it.", ""},
    {"", "", "", "", ""},
    {"", "", "", "", ""},
    {"", "Hands off the stick.", "Let me fly.", "", ""},
};
// Cue numbers of the coach rows of the four course tables (types 1, 2, 3/4, 5/6).
const int32_t kCoachCues[4][17][5] = {
    {{-1, 6074, 6075, 6076, 6091}, {-1, 6070, 6071, 6072, 6091}, {-1, 6077, 6093, 6093, 6093},
     {-1, 6073, 6093, 6093, 6093}, {-1, 6081, 6082, 6081, -1},   {-1, 6078, 6079, 6078, -1},
     {-1, 6083, 6093, -1, -1},     {-1, 6080, 6093, -1, -1},     {-1, 6084, 6086, 6085, 6086},
     {-1, 6084, 6086, 6084, 6085}, {-1, 6087, 6088, 6089, 6090}, {-1, 6101, 6102, 6103, 6101},
     {-1, 6094, 6095, 6096, 6097}, {6105, 6098, 6099, 6100, -1}, {-1, -1, -1, -1, -1},
     {-1, -1, -1, -1, -1},         {-1, 6104, 6106, -1, -1}},
    {{-1, 6333, 6334, 6335, 6350}, {-1, 6329, 6330, 6331, 6350}, {-1, 6336, 6352, 6352, 6352},
     {-1, 6332, 6352, 6352, 6352}, {-1, 6340, 6341, 6340, -1},   {-1, 6337, 6338, 6337, -1},
     {-1, 6342, 6352, -1, -1},     {-1, 6339, 6352, -1, -1},     {-1, 6343, 6345, 6344, 6345},
     {-1, 6343, 6345, 6343, 6344}, {-1, 6346, 6347, 6348, 6349}, {-1, 6360, 6361, 6362, 6360},
     {-1, 6353, 6354, 6355, 6356}, {6364, 6357, 6358, 6359, -1}, {-1, -1, -1, -1, -1},
     {-1, -1, -1, -1, -1},         {-1, 6363, 6365, -1, -1}},
    {{-1, -1, -1, -1, -1},         {-1, -1, -1, -1, -1},         {-1, 6073, 6217, 6217, 6217},
     {-1, 6073, 6217, 6217, 6217}, {-1, 6203, 6204, 6205, -1},   {-1, 6200, 6201, 6202, -1},
     {-1, 6205, 6093, -1, -1},     {-1, 6202, 6093, -1, -1},     {-1, 6206, 6207, 6208, 6208},
     {-1, 6206, 6209, 6210, 6210}, {-1, 6211, 6212, 6213, 6214}, {-1, 6222, 6223, 6224, 6101},
     {-1, 6218, 6219, 6220, 6221}, {6226, 6098, 6099, 6100, -1}, {-1, -1, -1, -1, -1},
     {-1, -1, -1, -1, -1},         {-1, 6225, 6106, -1, -1}},
    {{-1, 6484, 6485, 6486, 6504}, {-1, 6480, 6481, 6482, 6504}, {-1, 6487, 6506, 6506, 6506},
     {-1, 6483, 6506, 6506, 6506}, {-1, 6491, 6492, 6491, -1},   {-1, 6488, 6489, 6488, -1},
     {-1, 6493, 6506, -1, -1},     {-1, 6490, 6506, -1, -1},     {-1, 6494, 6496, 6495, 6494},
     {-1, 6494, 6498, 6499, 6498}, {-1, 6500, 6501, 6502, 6503}, {-1, 6514, 6516, 6514, 6515},
     {-1, 6507, 6510, 6509, 6508}, {6518, 6511, 6512, 6513, -1}, {-1, -1, -1, -1, -1},
     {-1, -1, -1, -1, -1},         {-1, 6517, 6517, -1, -1}},
};

// The map's name of a cue number ("TR3_7" for 6141); empty for the cues
// that have no name (6567 and 6732).
std::string CueName(int32_t cue) {
  for (int32_t t = kTrainings; t >= 1; --t) {
    const TrainingVoiceSet& set = VoiceSetOf(t);
    if (cue >= set.FirstSound && cue < set.FirstSound + set.Named)
      return "TR" + std::to_string(t) + "_" + std::to_string(cue - set.FirstSound + 1);
  }
  return {};
}

}  // namespace

std::string TrainingCourseFile(GameModeId gameMode) { return LessonOfMode(gameMode).WaypointFile; }

std::vector<CTrainWaypoint> TrainingCourse(GameModeId gameMode) {
  switch (gameMode) {
    case kNavigationYak18:
      return NavCourse(gameMode, {2, 4, 6, 8, 10, 11, 12},
                       {{6366, 6367}, {6368, 6369, 6370, 6371, 6372, 6373, 6374}, 6505});
    case kNavigationT6:
      return NavCourse(gameMode, {5, 6, 7, 8, 10, 11, 12},
                       {{6107, 6108}, {6109, 6110, 6111, 6112, 6113, 6114, 6115}, 6216});
    case kTakeoffYak18:
      return TakeoffCourse(gameMode, {{6404, 6405, 6406, 6407, 6408, 6409, 6410}, 6411, 6441, {6412, 6413, 6414, 6415},
                                      6417, 6420, 6421, 6422, 6423, 6428, 6431, 6432, 6433}, kPropCircuit);
    case kTakeoffMig15Uti:
      return TakeoffCourse(gameMode, {{}, -1, -1, {}, -1, 6713, 6715, 6716, 6717, 6721, 6723, 6724, 6725}, kJetCircuit);
    case kTakeoffT6:
      return TakeoffCourse(gameMode, {{6135, 6136, 6137, 6138, 6139, 6140, 6141}, 6142, 6144, {6145, 6146, 6147, 6148},
                                      6150, 6153, 6154, 6155, 6156, 6161, 6164, 6165, 6166}, kPropCircuit);
    case kTakeoffT33:
      return TakeoffCourse(gameMode, {{}, -1, -1, {6547}, -1, 6548, 6550, 6551, 6552, 6556, 6558, 6559, 6560}, kJetCircuit);
    case kGroundAttackYak9: return GroundAttackCourse(gameMode, {2}, {6983, 6984}, 6989, {{6985, 6986}});
    case kGroundAttackF51:
      return GroundAttackCourse(gameMode, {2, 3, 4}, {6881, 6882}, 6894,
                                {{6883, 6884}, {6885, 6886}, {6887, 6888}});
    case kCareerMode:
    case kCustomCombatMode:
    case kTestFlightMode:
    case kQuickCustomCombatMode:
    case kModemMode:
    case kNetworkMode: break;
  }
  return {};
}

// Each cue's text once: the scripts' and courses' cues first, then the
// coach's; a cue given several texts keeps the first.
std::vector<CueText> StandInCueTexts() {
  std::vector<CueText> texts;
  std::set<int32_t> given;
  auto add = [&](int32_t cue, const std::vector<std::string>& lines) {
    if (CueName(cue).empty() || lines.empty() || lines[0].empty() || !given.insert(cue).second) return;
    texts.push_back({cue, lines});
  };
  for (const CueText& text : ScriptTexts()) add(text.cue, text.lines);
  for (int32_t row = 0; row < 17; ++row) {
    for (int32_t column = 0; column < 5; ++column) {
      for (const auto& table : kCoachCues) add(table[row][column], {kRowTexts[row][column]});
    }
  }
  return texts;
}

// One block a cue text: every cue a lesson speaks shows its words.
std::vector<SoundMapBlock> StandInSoundMap() {
  std::vector<SoundMapBlock> blocks;
  for (const CueText& text : StandInCueTexts()) blocks.push_back({{CueName(text.cue)}, text.lines});
  return blocks;
}

}  // namespace writers
