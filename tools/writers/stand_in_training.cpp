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
#include "sim/training/lessons/ground_attack_lessons.h"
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
// The final's line comes down lower over the ground than the first
// warning below a line (300 ft): on it the instructor calls a trainee low
// 100 ft under it, so one sinking into the ground short of the runway hears it.
constexpr float kFinalLowWarning = 100;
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
  // Standing on the runway is never too slow; from the downwind leg on the
  // trainee flies at his approach speed, and from the touchdown point he
  // rolls out from it to a stop: never too slow there, and too fast only
  // as on the final.
  for (CTrainWaypoint& node : course) {
    if (node.Id <= 3) node.Tol[0] = 0;
    else if (node.Id >= kCircuitTurns[1].end) node.Tol[0] = k.approachKnots;
    if (node.Id >= 75) node.Tol[2] = node.Tol[0];
    if (node.Id == kCircuitTurns[3].end) node.Tol[5] = kFinalLowWarning;
    if (node.Id >= 10 && node.Id < 75) {
      node.Tol[10] = CircuitWarning(k) * (InTurn(node.Id) ? 2 : 1);
      node.Tol[11] = 2 * node.Tol[10];
    }
  }
  return course;
}

// A store kind's range and what the instructor says there.
struct RangeCues {
  int32_t stores;
  std::array<int32_t, 2> cues;
};

// The briefing, then one node for each store's range (the lesson's row
// gives its waypoint) and a last one, all over the range's first target: a
// leg between two of them has no length and is never passed, so a trainee
// stays at the range of his stores, which the lesson jumps to, until he
// quits or its time runs out.
std::vector<CTrainWaypoint> GroundAttackCourse(GameModeId gameMode, const std::vector<RangeCues>& ranges) {
  const GroundAttackLesson& lesson = GroundAttackLessonOf(gameMode);
  const CourseFrame f(gameMode);
  const double x = kRangeTargets[0][0], y = kRangeTargets[0][1];
  std::vector<CTrainWaypoint> course{f.Node(0, -2000, 0, 0, "Start"),
                                     f.Node(1, -500, 0, 0, "Briefing", {lesson.Briefing, lesson.ToTheRange})};
  for (const RangeCues& range : ranges) {
    CTrainWaypoint node = f.Over(lesson.Range[size_t(range.stores)], x, y, "Range");
    for (size_t k = 0; k < range.cues.size(); ++k) node.Cue[k] = range.cues[k];
    Await(node, kNothingTyped, lesson.Quit, kRangeSeconds);
    course.push_back(node);
  }
  course.push_back(f.Over(9, x, y, "Range closed"));
  course.push_back(CourseEnd());
  SetSpeed(course, 250, 80, 80);
  return course;
}

// A script's cue by its number in its training, for the scripts that two
// lessons speak alike, each in its own training.
struct ScriptLine {
  int32_t cue;
  std::vector<std::string> lines;
};

void AddScript(std::vector<CueText>& texts, TrainingVoices voices, const std::vector<ScriptLine>& script) {
  for (const ScriptLine& line : script) texts.push_back({voices(line.cue), line.lines});
}

// The navigation lessons' instructor, T-6 and Yak-18.
const std::vector<ScriptLine> kNavScript = {
    {38, {"Navigation lesson.", "Follow the waypoints."}},
    {39, {"Watch me fly", "the first legs."}},
    {40, {"I have the aircraft."}},
    {41, {"Hold the heading."}},
    {42, {"Keep the height."}},
    {43, {"Watch the airspeed."}},
    {44, {"You have the aircraft."}},
    {45, {"Hold this course."}},
    {46, {"Last waypoint: land at a field", "or leave with Shift+Q."}}};
// The jet take-off scripts, T-33 and MiG-15UTI.
const std::vector<ScriptLine> kJetTakeoffScript = {
    {1, {"Good day. Jet", "take-off lesson."}},
    {2, {"Good evening. Jet", "take-off lesson."}},
    {3, {"Hands off for now."}},
    {4, {"Let's begin."}},
    {5, {"Line up", "on the centre line."}},
    {6, {"Release the brakes!"}},
    {29, {"Follow the leader."}},
    {7, {"You are airborne."}},
    {8, {"Raise the gear."}},
    {9, {"Full power."}},
    {10, {"Lift off."}},
    {11, {"Autopilot is on."}},
    {12, {"Climb out."}},
    {14, {"Turn right: crosswind."}},
    {15, {"Turn right: downwind."}},
    {16, {"Turn right: base leg."}},
    {17, {"Turn right: final."}},
    {18, {"Downwind leg."}},
    {19, {"Gear down."}},
    {20, {"On final."}},
    {21, {"Touch down", "in the box."}},
    {22, {"Roll out."}},
    {23, {"That landing", "was no good."}},
    {24, {"Too long."}},
    {25, {"Too hard."}},
    {26, {"Off the runway."}},
    {27, {"Good landing."}}};
// The ground-attack instructors: the Yak-9's speaks the briefing and the
// bombs' lines, the F-51's the rockets' and the napalm's as well.
const std::vector<ScriptLine> kAttackBriefingAndBombsScript = {
    {1, {"Ground attack lesson.", "Throttle back."}},
    {2, {"Your aircraft: full power.", "The range: 3 miles ahead."}},
    {3, {"Bombs: dive at", "45 degrees."}},
    {4, {"Release low."}}};
const std::vector<ScriptLine> kAttackRocketsAndNapalmScript = {
    {5, {"Rockets: aim", "at the target."}},
    {6, {"Fire in pairs."}},
    {7, {"Napalm: go in low."}},
    {8, {"Release over", "the target."}}};
const std::vector<ScriptLine> kRangeScoresScript = {
    {1, {"Way off target."}},
    {2, {"Close."}},
    {3, {"Very close."}},
    {4, {"A hit!"}}};

// Texts of the cues: the coach's rows by their meaning, the scripts' and
// courses' cues by what they say, each in two lines at most, which the
// flight picture shows clear of the panel and the gunsight.
std::vector<CueText> ScriptTexts() {
  const std::vector<std::string> lessonEnds = {"That ends the lesson."};
  std::vector<CueText> texts;
  AddScript(texts, kUsCourseVoices, kNavScript);
  texts.push_back({kT6Cues.end, lessonEnds});
  AddScript(texts, kSovietCourseVoices, kNavScript);
  texts.push_back({kYak18Cues.end, lessonEnds});
  const std::vector<CueText> propTakeoffs = {
      // Take-off, T-6.
      {kT6TakeoffVoices(1), {"Take-off lesson.", "Hands off for now."}},
      {kT6TakeoffVoices(2), {"This is the runway."}},
      {kT6TakeoffVoices(3), {"Check the brakes."}},
      {kT6TakeoffVoices(4), {"Check the flaps."}},
      {kT6TakeoffVoices(5), {"Check the gear lever."}},
      {kT6TakeoffVoices(6), {"Check the fuel."}},
      {kT6TakeoffVoices(7), {"Press K when ready."}},
      {kT6TakeoffVoices(8), {"Good. Let's begin."}},
      {kT6TakeoffVoices(9), {"Start the engine:", "press K."}},
      {kT6TakeoffVoices(10), {"Engine running."}},
      {kT6TakeoffVoices(11), {"Line up", "on the centre line."}},
      {kT6TakeoffVoices(12), {"Full power", "on my call."}},
      {kT6TakeoffVoices(13), {"Release the brakes."}},
      {kT6TakeoffVoices(14), {"Ready to roll."}},
      {kT6TakeoffVoices(16), {"Roll now."}},
      {kT6TakeoffVoices(19), {"Lift off."}},
      {kT6TakeoffVoices(20), {"Climb out."}},
      {kT6TakeoffVoices(17), {"You are airborne."}},
      {kT6TakeoffVoices(18), {"Raise the gear."}},
      {kT6TakeoffVoices(22), {"Turn right: crosswind."}},
      {kT6TakeoffVoices(23), {"Turn right: downwind."}},
      {kT6TakeoffVoices(24), {"Turn right: base leg."}},
      {kT6TakeoffVoices(25), {"Turn right: final."}},
      {kT6TakeoffVoices(27), {"Downwind leg."}},
      {kT6TakeoffVoices(28), {"Gear down."}},
      {kT6TakeoffVoices(29), {"Check: gear down!"}},
      {kT6TakeoffVoices(30), {"On final."}},
      {kT6TakeoffVoices(31), {"Touch down", "in the box."}},
      {kT6TakeoffVoices(32), {"Roll out."}},
      {kT6TakeoffVoices(33), {"You did not", "take off."}},
      {kT6TakeoffVoices(34), {"Are you there?", "Press K."}},
      {kT6TakeoffVoices(35), {"Skipping ahead."}},
      {kT6TakeoffVoices(36), {"We will try", "another time."}},
      {kT6TakeoffVoices(37), {"Good landing."}},
      {kT6TakeoffVoices(38), {"That landing", "was no good."}},
      {kT6TakeoffVoices(39), {"You took off again."}},
      // Take-off, Yak-18.
      {kYak18TakeoffVoices(1), {"Take-off lesson.", "Hands off for now."}},
      {kYak18TakeoffVoices(2), {"This is the runway."}},
      {kYak18TakeoffVoices(3), {"Check the brakes."}},
      {kYak18TakeoffVoices(4), {"Check the flaps."}},
      {kYak18TakeoffVoices(5), {"Check the gear lever."}},
      {kYak18TakeoffVoices(6), {"Check the fuel."}},
      {kYak18TakeoffVoices(7), {"Press K when ready."}},
      {kYak18TakeoffVoices(8), {"Good. Let's begin."}},
      {kYak18TakeoffVoices(37), {"Start the engine:", "press K."}},
      {kYak18TakeoffVoices(38), {"Engine running."}},
      {kYak18TakeoffVoices(9), {"Line up", "on the centre line."}},
      {kYak18TakeoffVoices(10), {"Full power", "on my call."}},
      {kYak18TakeoffVoices(11), {"Release the brakes."}},
      {kYak18TakeoffVoices(12), {"Ready to roll."}},
      {kYak18TakeoffVoices(14), {"Roll now."}},
      {kYak18TakeoffVoices(15), {"You are airborne."}},
      {kYak18TakeoffVoices(16), {"Raise the gear."}},
      {kYak18TakeoffVoices(17), {"Lift off."}},
      {kYak18TakeoffVoices(18), {"Climb out."}},
      {kYak18TakeoffVoices(20), {"Turn right: crosswind."}},
      {kYak18TakeoffVoices(21), {"Turn right: downwind."}},
      {kYak18TakeoffVoices(22), {"Turn right: base leg."}},
      {kYak18TakeoffVoices(23), {"Turn right: final."}},
      {kYak18TakeoffVoices(25), {"Downwind leg."}},
      {kYak18TakeoffVoices(26), {"Gear down."}},
      {kYak18TakeoffVoices(27), {"Check: gear down!"}},
      {kYak18TakeoffVoices(28), {"On final."}},
      {kYak18TakeoffVoices(29), {"Touch down", "in the box."}},
      {kYak18TakeoffVoices(30), {"Roll out."}},
      {kYak18TakeoffVoices(31), {"You did not", "take off."}},
      {kYak18TakeoffVoices(32), {"Are you there?", "Press K."}},
      {kYak18TakeoffVoices(33), {"Skipping ahead."}},
      {kYak18TakeoffVoices(34), {"We will try", "another time."}},
      {kYak18TakeoffVoices(35), {"Good landing."}},
      {kYak18TakeoffVoices(36), {"That landing", "was no good."}},
      {kYak18TakeoffVoices(39), {"You took off again."}},
  };
  texts.insert(texts.end(), propTakeoffs.begin(), propTakeoffs.end());
  AddScript(texts, kT33TakeoffVoices, kJetTakeoffScript);
  AddScript(texts, kMig15TakeoffVoices, kJetTakeoffScript);
  const std::vector<std::string> attackEnds = {"End of the lesson."};
  AddScript(texts, kF51AttackVoices, kAttackBriefingAndBombsScript);
  AddScript(texts, kF51AttackVoices, kAttackRocketsAndNapalmScript);
  texts.push_back({GroundAttackLessonOf(kGroundAttackF51).Quit, attackEnds});
  AddScript(texts, kF51ScoreVoices, kRangeScoresScript);
  AddScript(texts, kYak9AttackVoices, kAttackBriefingAndBombsScript);
  texts.push_back({GroundAttackLessonOf(kGroundAttackYak9).Quit, attackEnds});
  AddScript(texts, kYak9ScoreVoices, kRangeScoresScript);
  return texts;
}

// The words of a cue that a coach speaks for left and right alike, by the
// pair of rows and the column.
struct EitherSide {
  CueRow left, right;
  const char* texts[kCuesPerRow];
};
const EitherSide kEitherSides[] = {
    {kLeftRow, kRightRow, {"", "Off course.", "Still drifting off.", "Good, coming back.", "Off course. Next point."}},
    {kFarLeftRow, kFarRightRow, {"", "Far off course.", "Too far off. Lesson ends soon.", "", ""}},
};
// The words of a cue that a coach speaks both when too fast and when too
// slow, by its column in the too-fast row.
const char* const kEitherSpeedTexts[kCuesPerRow] = {"", "Watch your speed.", "Check the airspeed.", "Mind your speed.",
                                                    "Check the airspeed."};
// The coach's rows by their meaning, in the order of the rows' names.
const char* const kRowTexts[][kCuesPerRow] = {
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
static_assert(std::size(kRowTexts) == kCourseRows, "words for every course row");
// The map's name of a cue number ("TR3_7" for kT6TakeoffVoices(7)); empty
// for the cues that have no name (the T-33's and the MiG-15UTI's take-off
// cue 29).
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
    case kNavigationYak18: {
      constexpr TrainingVoices v = kSovietCourseVoices;
      return NavCourse(gameMode, {2, 4, 6, 8, 10, 11, 12},
                       {{v(38), v(39)}, {v(40), v(41), v(42), v(43), v(44), v(45), v(46)}, kYak18Cues.end});
    }
    case kNavigationT6: {
      constexpr TrainingVoices v = kUsCourseVoices;
      return NavCourse(gameMode, {5, 6, 7, 8, 10, 11, 12},
                       {{v(38), v(39)}, {v(40), v(41), v(42), v(43), v(44), v(45), v(46)}, kT6Cues.end});
    }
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
    case kGroundAttackYak9: {
      constexpr TrainingVoices v = kYak9AttackVoices;
      return GroundAttackCourse(gameMode, {{kBombs, {v(3), v(4)}}});
    }
    case kGroundAttackF51: {
      constexpr TrainingVoices v = kF51AttackVoices;
      return GroundAttackCourse(gameMode, {{kBombs, {v(3), v(4)}}, {kRockets, {v(5), v(6)}}, {kNapalm, {v(7), v(8)}}});
    }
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
    for (const EitherSide& sides : kEitherSides) {
      const auto &left = (*table)[sides.left], &right = (*table)[sides.right];
      for (size_t column = 0; column < kCuesPerRow; ++column) {
        if (left[column] == right[column]) add(left[column], {sides.texts[column]});
      }
    }
  }
  // A cue a coach speaks for too fast and too slow alike tells neither.
  for (const CourseTable* table : kCourseTables) {
    const auto &fast = (*table)[kTooFastRow], &slow = (*table)[kTooSlowRow];
    for (size_t column = 1; column < kCuesPerRow; ++column) {
      if (std::find(slow.begin(), slow.end(), fast[column]) != slow.end()) add(fast[column], {kEitherSpeedTexts[column]});
    }
  }
  for (int32_t row = 0; row < kCourseRows; ++row) {
    for (int32_t column = 0; column < kCuesPerRow; ++column) {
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
