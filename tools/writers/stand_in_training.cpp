#include "tools/writers/stand_in_training.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <set>

#include "core/sound_ids.h"
#include "core/training_lessons.h"
#include "core/units.h"
#include "sim/training/lessons/course_tables.h"
#include "sim/training/lessons/takeoff_cues.h"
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
  int32_t liftOff, climb;
  std::array<int32_t, 4> turns;  // the calls to turn crosswind, downwind, base and final
  int32_t downwind, final, touchdown, rollOut;
};

// The circuit of a take-off lesson, to the right of the runway: the
// climb-out, four right turns of 90 degrees at the corners, and a final
// that glides at about 3 degrees onto the start of the landing box. The
// trainee turns crosswind and downwind at the circuit speed and slows to
// his approach speed on the downwind leg, before the base turn. Distances in
// feet along the runway from the start (negative behind it), to its right,
// and heights above the runway.
struct Circuit {
  float knots, approachKnots;
  float liftOff, climbOut, gearUp, gearUpHeight, crosswind, width, finalLength, finalHeight;
};
// The gear-up waypoint, where a trainee who has not raised the gear is
// asked for it, lies past where the gear of one who raised it just after
// lift-off has come up (it takes about 5 s).
constexpr Circuit kPropCircuit{130, 95, 1200, 2500, 4500, 300, 12000, 7000, 8000, 450};
constexpr Circuit kJetCircuit{180, 130, 4000, 5000, 7000, 300, 16000, 12000, 15000, 800};
constexpr float kCircuitHeight = 1000;
// The landing box begins 163 ft behind the start; the touchdown point lies
// just inside it, so that a trainee who touches down there has the whole
// box, 2,131 ft, to stop in (a jet trainer needs nearly all of it).
constexpr float kTouchdown = -150, kRollOut = 1400;

// Each turn is called a turn's lead before its corner, and its corridor
// follows the arc from where the turn begins on the leg before, through its
// middle, to where it ends on the leg after: a trainee who hears the call
// and then rolls into the turn at a pilot's bank of 30 to 45 degrees comes
// out on the next leg. The arc's radius is the turn's at 37.5 degrees, and
// the lead adds the way flown in the seconds the call takes and he takes to
// answer it.
constexpr float kTurnBank = 37.5f, kShallowestBank = 30;
constexpr float kAnswerSeconds = 3, kLateAnswer = 2;
float TurnRadius(float speed, float bankDegrees) {
  return speed * speed / (kGravity * std::tan(bankDegrees * kDegreesToRadians));
}
// The circuit's corridor: the first sideways warning no nearer than where
// a trainee comes out of a turn at the circuit speed begun two seconds late at
// 30 degrees of bank, and never within the default 1,000 ft; far off at
// twice that.
float CircuitWarning(const Circuit& k) {
  const float speed = k.knots * kFeetPerSecondPerKnot;
  return std::max(1000.0f, TurnRadius(speed, kShallowestBank) - TurnRadius(speed, kTurnBank) + kLateAnswer * speed);
}

struct CircuitTurn {
  int32_t call, start, middle, end;  // the waypoints' numbers
  const char* name;
};
constexpr CircuitTurn kCircuitTurns[4] = {{19, 20, 21, 22, "Crosswind"},
                                          {50, 51, 52, 55, "Downwind"},
                                          {56, 57, 58, 60, "Base"},
                                          {64, 65, 67, 70, "Final"}};

// The waypoints from which the corridor follows a turn's arc, twice as
// wide as the legs': in the turn the trainee's path is a pilot's, and a
// first warning there would skip the waypoint that ends the turn, and its
// call, as one near the end of any leg does.
bool InTurn(int32_t id) {
  return std::any_of(std::begin(kCircuitTurns), std::end(kCircuitTurns),
                     [id](const CircuitTurn& turn) { return id == turn.start || id == turn.middle; });
}

// A point of the circuit: feet ahead, to the right and above the start.
struct CircuitPoint {
  float a, side, height;
};
CircuitPoint Toward(const CircuitPoint& from, const CircuitPoint& to, float feet) {
  const float length = std::hypot(to.a - from.a, to.side - from.side);
  const float f = feet / length;
  return {from.a + (to.a - from.a) * f, from.side + (to.side - from.side) * f,
          from.height + (to.height - from.height) * f};
}
// The middle of a right angle's arc of that radius: radius x (sqrt 2 - 1)
// from the corner on the line from the corner through the middle of the
// arc's chord to the arc's centre.
CircuitPoint ArcMiddle(const CircuitPoint& corner, const CircuitPoint& in, const CircuitPoint& out, float radius) {
  const CircuitPoint a = Toward(corner, in, radius), b = Toward(corner, out, radius);
  const CircuitPoint chordMiddle{(a.a + b.a) / 2, (a.side + b.side) / 2, (a.height + b.height) / 2};
  return Toward(corner, chordMiddle, radius * (std::sqrt(2.0f) - 1.0f));
}

std::vector<CTrainWaypoint> CircuitTurns(const CourseFrame& f, const TakeoffCues& c, const Circuit& k) {
  const CircuitPoint path[] = {{k.gearUp, 0, k.gearUpHeight},
                               {k.crosswind, 0, kCircuitHeight},
                               {k.crosswind, k.width, kCircuitHeight},
                               {-k.finalLength, k.width, kCircuitHeight},
                               {-k.finalLength, 0, k.finalHeight},
                               {kTouchdown, 0, 0}};
  std::vector<CTrainWaypoint> nodes;
  for (size_t i = 0; i < 4; ++i) {
    const CircuitPoint &before = path[i], &corner = path[i + 1], &after = path[i + 2];
    const float speed = (i < 2 ? k.knots : k.approachKnots) * kFeetPerSecondPerKnot;
    const float radius = TurnRadius(speed, kTurnBank);
    const float lead = radius + kAnswerSeconds * speed;
    const CircuitTurn& turn = kCircuitTurns[i];
    const std::string name(turn.name);
    auto node = [&](int32_t id, const CircuitPoint& p, const std::string& what, int32_t cue) {
      nodes.push_back(f.Node(id, p.a, p.side, p.height, what.c_str()));
      if (cue != -1) nodes.back().Cue[0] = cue;
    };
    node(turn.call, Toward(corner, before, lead), name + " call", c.turns[i]);
    node(turn.start, Toward(corner, before, radius), name + " turn", -1);
    node(turn.middle, ArcMiddle(corner, before, after, radius), name + " turn", -1);
    node(turn.end, Toward(corner, after, radius), name, i == 1 ? c.downwind : i == 3 ? c.final : -1);
  }
  return nodes;
}

std::vector<CTrainWaypoint> TakeoffCourse(GameModeId gameMode, const TakeoffCues& c, const Circuit& k) {
  const CourseFrame f(gameMode);
  std::vector<CTrainWaypoint> course{f.Node(0, -300, 0, 0, "Start"),
                                     f.Node(1, -100, 0, 0, "Ground briefing", c.briefing),
                                     f.Node(2, 40, 0, 0, "Engine start"),
                                     f.Node(3, 80, 0, 0, "Line up", c.lineUp),
                                     f.Node(5, k.liftOff, 0, 0, "Lift off", {c.liftOff}),
                                     f.Node(6, k.climbOut, 0, k.gearUpHeight / 2, "Climb out", {c.climb}),
                                     f.Node(10, k.gearUp, 0, k.gearUpHeight, "Gear up")};
  for (const CTrainWaypoint& node : CircuitTurns(f, c, k)) course.push_back(node);
  course.push_back(f.Node(75, kTouchdown, 0, 0, "Touchdown", {c.touchdown}));
  course.push_back(f.Node(80, kRollOut, 0, 0, "Roll out", {c.rollOut}));
  course.push_back(CourseEnd());
  if (c.goAhead != -1) {  // the lessons that brief on the ground wait for the trainee's K
    Await(course[1], kAcknowledge, c.goAhead);
    Await(course[2], kAcknowledge, c.engineDone);
    Await(course[3], kNothingTyped, c.rolling, 8);
  }
  SetSpeed(course, k.knots, 60, 40);
  // Standing and rolling on the runway is never too slow; from the
  // downwind leg on the trainee flies at his approach speed.
  for (CTrainWaypoint& node : course) {
    if (node.Id <= 3 || node.Id >= 75) node.Tol[0] = 0;
    else if (node.Id >= kCircuitTurns[1].end) node.Tol[0] = k.approachKnots;
    if (node.Id >= 10 && node.Id < 75) {
      node.Tol[10] = CircuitWarning(k) * (InTurn(node.Id) ? 2 : 1);
      node.Tol[11] = 2 * node.Tol[10];
    }
  }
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
      {6150, {"Roll now."}}, {6153, {"Lift off."}}, {6154, {"Climb out."}},
      {6151, {"You are airborne."}}, {6152, {"Raise the gear."}}, {6156, {"Turn right: crosswind."}},
      {6157, {"Turn right: downwind."}}, {6158, {"Turn right: base leg."}}, {6159, {"Turn right: final."}},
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
      {6421, {"Climb out."}}, {6423, {"Turn right: crosswind."}}, {6424, {"Turn right: downwind."}},
      {6425, {"Turn right: base leg."}}, {6426, {"Turn right: final."}}, {6428, {"Downwind leg."}},
      {6429, {"Gear down."}}, {6430, {"Check: gear down!"}}, {6431, {"On final."}},
      {6432, {"Touch down", "in the box."}}, {6433, {"Roll out."}}, {6434, {"You did not", "take off."}},
      {6435, {"Are you there?", "Press K."}}, {6436, {"Skipping ahead."}}, {6437, {"We will try", "another time."}},
      {6438, {"Good landing."}}, {6439, {"That landing", "was no good."}}, {6442, {"You took off again."}},
      // Take-off, T-33.
      {6539, {"Good day. Jet", "take-off lesson."}}, {6540, {"Good evening. Jet", "take-off lesson."}},
      {6541, {"Hands off for now."}}, {6542, {"Let's begin."}}, {6543, {"Line up", "on the centre line."}},
      {6544, {"Release the brakes!"}}, {6567, {"Follow the leader."}}, {6545, {"You are airborne."}},
      {6546, {"Raise the gear."}}, {6547, {"Full power."}}, {6548, {"Lift off."}}, {6549, {"Autopilot is on."}},
      {6550, {"Climb out."}}, {6552, {"Turn right: crosswind."}}, {6553, {"Turn right: downwind."}},
      {6554, {"Turn right: base leg."}}, {6555, {"Turn right: final."}}, {6556, {"Downwind leg."}},
      {6557, {"Gear down."}}, {6558, {"On final."}}, {6559, {"Touch down", "in the box."}}, {6560, {"Roll out."}},
      {6561, {"That landing", "was no good."}}, {6562, {"Too long."}}, {6563, {"Too hard."}},
      {6564, {"Off the runway."}}, {6565, {"Good landing."}},
      // Take-off, MiG-15UTI.
      {6704, {"Good day. Jet", "take-off lesson."}}, {6705, {"Good evening. Jet", "take-off lesson."}},
      {6706, {"Hands off for now."}}, {6707, {"Let's begin."}}, {6708, {"Line up", "on the centre line."}},
      {6709, {"Release the brakes!"}}, {6732, {"Follow the leader."}}, {6710, {"You are airborne."}},
      {6711, {"Raise the gear."}}, {6712, {"Full power."}}, {6713, {"Lift off."}}, {6714, {"Autopilot is on."}},
      {6715, {"Climb out."}}, {6717, {"Turn right: crosswind."}}, {6718, {"Turn right: downwind."}},
      {6719, {"Turn right: base leg."}}, {6720, {"Turn right: final."}}, {6721, {"Downwind leg."}},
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

// The words of a cue that a coach speaks for left and right alike: rows 0
// and 1 (left, right), then rows 2 and 3 (far left, far right).
const char* const kEitherSideTexts[2][5] = {
    {"", "Off course.", "Still drifting off.", "Good, coming back.", "Off course. Next point."},
    {"", "Far off course.", "Too far off. Lesson ends soon.", "", ""},
};
// The coach's rows by their meaning.
const char* const kRowTexts[17][5] = {
    {"", "Left of course.", "Still drifting left.", "Good, coming back.", "Left. Next point."},
    {"", "Right of course.", "Still drifting right.", "Good, coming back.", "Right. Next point."},
    {"", "Far left of course.", "Too far off. Lesson ends soon.", "", ""},
    {"", "Far right of course.", "Too far off. Lesson ends soon.", "", ""},
    {"", "You are high.", "Still high.", "Come down.", ""},
    {"", "You are low.", "Still low.", "Climb.", ""},
    {"", "Far too high.", "Too far off. Lesson ends soon.", "", ""},
    {"", "Far too low.", "Too far off. Lesson ends soon.", "", ""},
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
    case kTakeoffYak18: {
      constexpr TrainingVoices v = kYak18TakeoffVoices;
      const PropTakeoffCues& s = kYak18Cues;
      return TakeoffCourse(gameMode, {{s.briefing, v(2), v(3), v(4), v(5), v(6), s.briefed}, s.goAhead, s.engineDone,
                                      {v(9), v(10), v(11), s.lineUp}, s.rolling, v(17), v(18),
                                      {v(20), v(21), v(22), v(23)}, s.downwind, v(28), v(29), v(30)},
                           kPropCircuit);
    }
    case kTakeoffMig15Uti: {
      constexpr TrainingVoices v = kMig15TakeoffVoices;
      return TakeoffCourse(gameMode, {{}, -1, -1, {}, -1, v(10), v(12), {v(14), v(15), v(16), v(17)},
                                      kMig15Cues.downwind, v(20), v(21), v(22)},
                           kJetCircuit);
    }
    case kTakeoffT6: {
      constexpr TrainingVoices v = kT6TakeoffVoices;
      const PropTakeoffCues& s = kT6Cues;
      return TakeoffCourse(gameMode, {{s.briefing, v(2), v(3), v(4), v(5), v(6), s.briefed}, s.goAhead, s.engineDone,
                                      {v(11), v(12), v(13), s.lineUp}, s.rolling, v(19), v(20),
                                      {v(22), v(23), v(24), v(25)}, s.downwind, v(30), v(31), v(32)},
                           kPropCircuit);
    }
    case kTakeoffT33: {
      constexpr TrainingVoices v = kT33TakeoffVoices;
      return TakeoffCourse(gameMode, {{}, -1, -1, {v(9)}, -1, v(10), v(12), {v(14), v(15), v(16), v(17)},
                                      kT33Cues.downwind, v(20), v(21), v(22)},
                           kJetCircuit);
    }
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
  // A cue a coach speaks for left and right alike names neither side.
  for (const CourseTable* table : kCourseTables) {
    for (size_t pair = 0; pair < 2; ++pair) {
      const auto &left = (*table)[2 * pair], &right = (*table)[2 * pair + 1];
      for (size_t column = 0; column < 5; ++column) {
        if (left[column] == right[column]) add(left[column], {kEitherSideTexts[pair][column]});
      }
    }
  }
  for (int32_t row = 0; row < 17; ++row) {
    for (int32_t column = 0; column < 5; ++column) {
      for (const CourseTable* table : kCourseTables) {
        add((*table)[size_t(row)][size_t(column)], {kRowTexts[row][column]});
      }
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
