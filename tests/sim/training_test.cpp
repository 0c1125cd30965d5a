// The training director on a plane held still in a small world: the coach's
// checks at their tolerances, the voice queue, the instructor's take-over
// and recovery, the restarts, the impact scoring and rearming, and the
// lesson scripts' particular cases.

#include "sim/training/training.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/control_messages.h"
#include "core/game_mode.h"
#include "core/mission_events.h"
#include "core/pilots/af_player_data.h"
#include "core/sound_ids.h"
#include "core/system_requests.h"
#include "core/units.h"
#include "core/weapon_impact_messages.h"
#include "render/screen/screen_obj.h"
#include "sim/plane/ai_pilot.h"
#include "sim/training/lessons/course_tables.h"
#include "tests/render/terrain_fixtures.h"
#include "tests/sim/plane_fixture.h"
#include "tests/support/id_printing.h"
#include "tests/support/temp_folder.h"
#include "tools/writers/output_file.h"
#include "tools/writers/sound_map_writer.h"
#include "tools/writers/stand_in_training.h"
#include "tools/writers/train_waypoint_writer.h"

namespace {

using kelvo_test::Listener;
using kelvo_test::PlaneFixture;

// An AI pilot that only counts the instructor's level flying.
struct LevelPilot : CAIPilot {
  void Think(CPlaneObject*) override {}
  void LevelOff(CPlaneObject&) override { ++levelOffCalls; }
  void ClimbOut(CPlaneObject&) override {}
  int levelOffCalls = 0;
};

constexpr float kAltitudeZ = -1000;
constexpr float kFeetPerSecondForKnots = 1.0f / kKnotsPerFeetPerSecond;

// A course due north along x at 1,000 ft: nodes every 20,000 ft.
std::vector<CTrainWaypoint> NorthCourse(std::initializer_list<int32_t> ids) {
  std::vector<CTrainWaypoint> course;
  float x = 0;
  for (int32_t id : ids) {
    course.push_back(writers::TrainWaypoint(id, x, 0, kAltitudeZ, "Leg"));
    x += 20000;
  }
  course.push_back(writers::CourseEnd());
  return course;
}

// The words of a stand-in cue, its lines joined.
std::string WordsOf(int32_t cue) {
  for (const writers::CueText& text : writers::StandInCueTexts()) {
    if (text.cue != cue) continue;
    std::string words;
    for (const std::string& line : text.lines) words += line + " ";
    return words;
  }
  return {};
}

struct TrainingFixture : PlaneFixture {
  TrainingFixture() : listener(*this, SOUND_CUE_MESSAGE_CLASS | STOP_STREAMS_MESSAGE_CLASS | AI_COMMAND_MESSAGE_CLASS |
                                           SYSTEM_MESSAGE_CLASS) {
    plane = MakePlane(kAircraftModel, 0x40002);
    plane->pAIPilot = new LevelPilot;
    plane->bOnGround = 0;
    plane->vPosition = {1000, 0, kAltitudeZ};
    plane->mOrient[0][0] = plane->mOrient[1][1] = plane->mOrient[2][2] = 1;
    world->pCameraObject = plane;
    WriteSoundMap();
  }
  ~TrainingFixture() override { training.reset(); }

  // The lessons' data files are read from the current folder, the
  // fixture's own unless a test moves to another.
  void WriteSoundMap() {
    std::string error;
    const std::string map = writers::WriteSoundMap(writers::StandInSoundMap());
    EXPECT_TRUE(writers::WriteFileBytes(std::filesystem::path("KelvoData") / "sound_map.dat",
                                        std::vector<uint8_t>(map.begin(), map.end()), error));
  }
  // The director of that game mode on that course.
  CTraining& Start(GameModeId gameMode, const std::vector<CTrainWaypoint>& course) {
    game.GameMode = gameMode;
    std::string error;
    EXPECT_TRUE(writers::WriteFileBytes(std::filesystem::path("Missions") / "Training" / "Waypts" /
                                            writers::TrainingCourseFile(gameMode),
                                        writers::WriteTrainWaypoints(course), error));
    training = std::make_unique<CTraining>(&game, &executeList, &postOffice, &gameHandle);
    listener.Take();
    return *training;
  }
  void Frame(double t) {
    executeList.FrameTime = t;
    EXPECT_EQ(training->Execute(), 1);
  }
  void Input(int32_t character) { training->PutMsg({CONTROL_MESSAGE_CLASS, kControlChar, character, 0, nullptr, {}}); }
  void Finished(int32_t cue) { training->PutMsg({STREAM_DONE_MESSAGE_CLASS, cue, 0, 0, nullptr, {}}); }
  // The sound cues posted since the last look; a stop of every stream
  // shows as "stop".
  std::vector<std::string> Cues() {
    std::vector<std::string> cues;
    for (const ProcessMsg& m : listener.Take()) {
      if (m.MsgClass == int32_t(SOUND_CUE_MESSAGE_CLASS)) cues.push_back(std::to_string(m.MsgId));
      if (m.MsgClass == int32_t(STOP_STREAMS_MESSAGE_CLASS)) cues.push_back("stop");
      if (m.MsgClass == int32_t(AI_COMMAND_MESSAGE_CLASS)) cues.push_back("ai " + std::to_string(m.MsgId));
      if (m.MsgClass == int32_t(SYSTEM_MESSAGE_CLASS)) cues.push_back("system " + std::to_string(m.MsgId));
    }
    return cues;
  }
  using Cs = std::vector<std::string>;
  // The words on the screen, top line first.
  Cs Words() const {
    std::vector<std::pair<int32_t, std::string>> lines;
    for (const auto& m : screen.TextMessages) lines.push_back({m->Y, m->Text});
    std::sort(lines.begin(), lines.end());
    Cs words;
    for (const auto& line : lines) words.push_back(line.second);
    return words;
  }

  kelvo_test::TempFolder folder;
  Listener listener;
  CScreenObj screen{&game, &executeList, &postOffice, &gameHandle};
  CPlaneObject* plane = nullptr;
  std::unique_ptr<CTraining> training;
};

// The sound manager's voices as a trainee hears them: one at a time, each
// after the voices posted before it, a second and a half each; a stop ends
// them all at once. Each voice reports its end to the director.
class Voices {
 public:
  explicit Voices(TrainingFixture& f) : f_(f) {}
  // The cues posted since the last look, which start speaking in turn.
  std::vector<int32_t> Hear(double now) {
    std::vector<int32_t> heard;
    for (const std::string& cue : f_.Cues()) {
      if (cue == "stop") {
        for (const auto& voice : speaking_) f_.Finished(voice.second);
        speaking_.clear();
        lastEnd_ = now;
      } else if (cue.rfind("ai", 0) != 0 && cue.rfind("system", 0) != 0) {
        const int32_t id = std::stoi(cue);
        lastEnd_ = std::max(lastEnd_, now) + kLength;
        speaking_.push_back({lastEnd_, id});
        heard.push_back(id);
      }
    }
    return heard;
  }
  // Reports the voices that have ended by now.
  void Speak(double now) {
    while (!speaking_.empty() && speaking_.front().first <= now) {
      f_.Finished(speaking_.front().second);
      speaking_.pop_front();
    }
  }
  double EndOf(int32_t cue) const {
    for (const auto& voice : speaking_) {
      if (voice.second == cue) return voice.first;
    }
    return -1;
  }

 private:
  static constexpr double kLength = 1.5;
  TrainingFixture& f_;
  std::deque<std::pair<double, int32_t>> speaking_;  // end time, cue
  double lastEnd_ = 0;
};

// ---- The coach ----

TEST_F(TrainingFixture, SidewaysWarningsTrendsAndTheTakeOver) {
  CTraining& t = Start(kNavigationT6, NorthCourse({0, 1, 2}));
  plane->fSpeed = 150 * kFeetPerSecondForKnots;
  plane->vPosition = {1000, 1500, kAltitudeZ};  // right, between 1,000 and 2,000 ft
  Frame(10);
  EXPECT_EQ(Cues(), Cs{"6070"});  // cue 1.1
  for (double time = 11; time <= 25; time += 1) {
    plane->vPosition.y += 20;  // drifting further out
    Frame(time);
  }
  EXPECT_EQ(Cues(), Cs{});  // 15 s between two cues of the row
  plane->vPosition.y += 20;
  Frame(26);
  EXPECT_EQ(Cues(), Cs{"6071"});  // cue 1.2
  for (double time = 27; time <= 42; time += 1) {
    plane->vPosition.y -= 20;  // coming back
    Frame(time);
  }
  EXPECT_EQ(Cues(), Cs{"6072"});  // cue 1.3

  plane->vPosition.y = 2500;  // far right
  Frame(50);
  EXPECT_EQ(Cues(), (Cs{"stop", "6073"}));  // cue 3.1, interrupting
  EXPECT_EQ(t.bTakenOver, 0);
  Frame(75);
  EXPECT_EQ(Cues(), Cs{});  // 25 s between the far-right cues
  Frame(76);
  EXPECT_EQ(Cues(), (Cs{"stop", "6093"}));  // cue 3.2 and the take-over
  EXPECT_EQ(t.bTakenOver, 1);
  plane->bInputLocked = 1;
  Frame(101);
  EXPECT_EQ(t.bLessonOver, 0);
  Frame(102);  // the far-right row is due again, but the lesson is over
  EXPECT_EQ(Cues(), (Cs{"stop", "6216"}));  // 25 s later cue 14.1 ends the lesson
  EXPECT_EQ(t.bLessonOver, 1);
  EXPECT_EQ(plane->bInputLocked, 0);
}

// The skipped waypoint counts as reached: its call (a turn) is still
// spoken, after the warning, so a trainee off the line is still told where
// the course turns.
TEST_F(TrainingFixture, ASidewaysWarningNearTheNextWaypointSkipsIt) {
  const int32_t turn = TrainingCue(3, 22);
  std::vector<CTrainWaypoint> course = NorthCourse({0, 1, 2});
  course[1].Cue[0] = turn;
  CTraining& t = Start(kNavigationT6, course);
  plane->fSpeed = 150 * kFeetPerSecondForKnots;
  plane->vPosition = {16000, -1500, kAltitudeZ};  // left, 4,000 ft before node 1
  Frame(10);
  EXPECT_EQ(Cues(), Cs{"6091"});  // cue 0.4
  EXPECT_EQ(t.pCurrent->Id, 1);
  Finished(6091);
  Frame(11);
  EXPECT_EQ(Cues(), Cs{std::to_string(turn)});
}

TEST_F(TrainingFixture, HeightAndSpeedChecksStepThroughTheirCues) {
  struct Case {
    const char* name;
    float height;  // above the leg
    float knots;
    double seconds;  // flown from t = 10, a frame a second
    Cs cues;
  };
  const Case kCases[] = {
      {"too fast always gives cue 8.1, every 31 s", 0, 210, 70, {"6084", "6084", "6084"}},
      {"too slow steps 9.1 to 9.5 and round", 0, 90, 160, {"6084", "6086", "6084", "6085", "6084"}},
      {"above steps 4.1 to 4.5, every 21 s", 600, 150, 150, {"6081", "6082", "6081", "6081", "6082", "6081"}},
      {"below", -400, 150, 70, {"6078", "6079", "6078"}},
      {"within the tolerances nothing", 400, 195, 100, {}},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    Start(kNavigationT6, NorthCourse({0, 1, 2}));
    plane->vPosition = {1000, 0, kAltitudeZ - c.height};
    plane->fSpeed = c.knots * kFeetPerSecondForKnots;
    for (double time = 10; time <= 10 + c.seconds; time += 1) Frame(time);
    EXPECT_EQ(Cues(), c.cues);
  }
}

// The allowed excess and shortfall of speed are separate margins: each
// check uses its own. Too fast repeats cue 8.1; too slow steps on to 9.2.
TEST_F(TrainingFixture, TooFastAndTooSlowEachUseTheirOwnMargin) {
  const struct {
    float excess, shortfall, knots;
    Cs cues;  // over 40 s
  } kCases[] = {
      {10, 60, 130, {}},                {10, 60, 85, {"6084", "6086"}},  {10, 60, 165, {"6084", "6084"}},
      {60, 10, 135, {"6084", "6086"}},  {60, 10, 200, {}},               {60, 10, 215, {"6084", "6084"}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << "+" << c.excess << " -" << c.shortfall << " at " << c.knots << " knots");
    std::vector<CTrainWaypoint> course = NorthCourse({0, 1, 2});
    for (CTrainWaypoint& node : course) {
      node.Tol[0] = 150;
      node.Tol[1] = c.excess;
      node.Tol[2] = c.shortfall;
    }
    Start(kNavigationT6, course);
    plane->vPosition = {1000, 0, kAltitudeZ};
    plane->fSpeed = c.knots * kFeetPerSecondForKnots;
    for (double time = 10; time <= 50; time += 1) Frame(time);
    EXPECT_EQ(Cues(), c.cues);
  }
}

TEST_F(TrainingFixture, FarAboveTakesOverOnItsSecondStrikeOnly) {
  CTraining& t = Start(kNavigationT6, NorthCourse({0, 1, 2}));
  plane->fSpeed = 150 * kFeetPerSecondForKnots;
  plane->vPosition = {1000, 0, kAltitudeZ - 1200};
  Frame(10);
  Frame(40);
  EXPECT_EQ(Cues(), Cs{});
  Frame(41);
  EXPECT_EQ(Cues(), (Cs{"stop", "6093"}));  // cue 6.2
  EXPECT_EQ(t.bTakenOver, 1);
}

TEST_F(TrainingFixture, PraiseComesAtGrowingIntervalsAndAWarningPutsItOff) {
  Start(kNavigationT6, NorthCourse({0, 1, 2}));
  plane->fSpeed = 150 * kFeetPerSecondForKnots;
  for (double time = 1; time <= 480; time += 1) Frame(time);
  EXPECT_EQ(Cues(), Cs{});
  Frame(481);
  EXPECT_EQ(Cues(), Cs{"6094"});  // cue 12.1, then 90 s
  Frame(571);
  EXPECT_EQ(Cues(), Cs{});
  Finished(6094);
  Frame(572);
  EXPECT_EQ(Cues(), Cs{"6095"});  // cue 12.2, then 180 s
  plane->fSpeed = 210 * kFeetPerSecondForKnots;
  Frame(600);
  EXPECT_EQ(Cues(), Cs{"6084"});
  plane->fSpeed = 150 * kFeetPerSecondForKnots;
  Frame(601);  // the warning at 600 puts the praise 30 s off
  Finished(6084);
  Frame(630);
  EXPECT_EQ(Cues(), Cs{});
  Frame(631);
  EXPECT_EQ(Cues(), Cs{"6094"});
}

TEST_F(TrainingFixture, CoursePraiseIntervalsByLesson) {
  for (const auto& [mode, interval] : std::vector<std::pair<GameModeId, int32_t>>{{kNavigationYak18, 480},
                                                                                  {kNavigationT6, 480},
                                                                                  {kTakeoffYak18, 480},
                                                                                  {kTakeoffMig15Uti, 480},
                                                                                  {kTakeoffT6, 540},
                                                                                  {kTakeoffT33, 540}}) {
    EXPECT_EQ(Start(mode, NorthCourse({0, 1, 2})).Checks[kPraiseRow].Interval, interval) << mode;
  }
}

TEST_F(TrainingFixture, LegGeometrySignsAndDistances) {
  const CTrainWaypoint a = writers::TrainWaypoint(0, 0, 0, -1000, "A");
  const CTrainWaypoint b = writers::TrainWaypoint(1, 0, 10000, -1000, "B");  // due east
  const CTraining::Leg leg = CTraining::LegGeometry(a, b, {300, 4000, -1200});
  EXPECT_NEAR(leg.Side, -300, 0.01);  // north of an eastbound leg is left
  EXPECT_NEAR(leg.Vertical, 200, 0.01);
  EXPECT_NEAR(leg.ToGo, 6000, 0.01);
  EXPECT_FALSE(leg.bPassed);
  EXPECT_TRUE(CTraining::LegGeometry(a, b, {0, 10001, -1000}).bPassed);
}

// ---- Arrival, the voice queue and the keys ----

// A turn point reached while a remark still speaks: its call ("Turn
// crosswind.") waits its turn, and the trainee, not yet turned, is soon far
// off the new leg. The coach's warning, which stops the voices and empties
// the queue, comes only once the call has been spoken, so the call is heard.
TEST_F(TrainingFixture, AWaypointsCallIsSpokenBeforeTheCoachWarnsAboutItsLeg) {
  const int32_t turn = TrainingCue(3, 22), remark = TrainingCue(4, 3);
  std::vector<CTrainWaypoint> course = NorthCourse({0, 1, 2});
  course[1].Cue[0] = turn;
  course[2].X = course[1].X;  // the leg from node 1 turns east
  course[2].Y = 20000;
  CTraining& t = Start(kNavigationT6, course);
  plane->fSpeed = 150 * kFeetPerSecondForKnots;
  t.PlayCue(remark, CTraining::kAtOnce);
  EXPECT_EQ(Cues(), Cs{std::to_string(remark)});
  plane->vPosition = {20100, 0, kAltitudeZ};
  Frame(1);
  EXPECT_EQ(t.pCurrent->Id, 1);
  plane->vPosition = {22500, 0, kAltitudeZ};  // still northbound: far left of the eastward leg
  Frame(2);
  Frame(3);
  EXPECT_EQ(Cues(), Cs{}) << "the call waits for the remark; the warning for the call";
  Finished(remark);
  Frame(4);
  EXPECT_EQ(Cues(), Cs{std::to_string(turn)});
  Finished(turn);
  Frame(5);  // its end is read after the coach's look
  Frame(6);
  EXPECT_EQ(Cues(), (Cs{"stop", "6077"}));  // cue 2.1, far left
}

TEST_F(TrainingFixture, ArrivalQueuesTheWaypointsCuesOneAfterAnother) {
  std::vector<CTrainWaypoint> course = NorthCourse({0, 1, 2});
  course[1].Cue[0] = TrainingCue(2, 38);
  course[1].Cue[1] = TrainingCue(2, 39);
  course[1].AwaitChar = 'k';
  course[1].AwaitSound = TrainingCue(2, 40);
  CTraining& t = Start(kNavigationT6, course);
  plane->fSpeed = 150 * kFeetPerSecondForKnots;
  plane->vPosition = {20100, 0, kAltitudeZ};
  Frame(1);
  EXPECT_EQ(t.pCurrent->Id, 1);
  EXPECT_EQ(Cues(), Cs{"6107"});
  Frame(2);
  EXPECT_EQ(Cues(), Cs{});
  Finished(TrainingCue(2, 38));
  Input('x');
  Frame(3);
  Frame(4);
  EXPECT_EQ(Cues(), Cs{"6108"});
  Input('k');
  Finished(TrainingCue(2, 39));
  Frame(5);
  Frame(6);
  EXPECT_EQ(Cues(), Cs{"6109"});  // the awaited character's cue
  Input('k');
  Finished(TrainingCue(2, 40));
  Frame(7);
  EXPECT_EQ(t.Queue.size(), 0u);  // once only
}

// The sound manager speaks one voice at a time: a cue spoken at once while
// another speaks waits for its end. The screen shows the words of the voice
// speaking and no other's, from its turn to its end; a stop takes them all
// down, and a stopped voice's late report takes down no later words.
TEST_F(TrainingFixture, EachCuesWordsShowAloneWhileItsVoiceSpeaks) {
  CTraining& t = Start(kTakeoffT6, NorthCourse({0, 1, 2}));
  t.bCoachOff = 1;
  const int32_t engine = TrainingCue(3, 9), running = TrainingCue(3, 10), right = TrainingCue(2, 1);
  const int32_t tooFar = TrainingCue(4, 18);
  t.PlayCue(engine, CTraining::kQueued);
  t.PlayCue(running, CTraining::kQueued);
  Frame(1);
  EXPECT_EQ(Words(), (Cs{"Start the engine:", "press K."}));
  t.PlayCue(right, CTraining::kAtOnce);  // waits for the engine call's end
  Frame(2);
  EXPECT_EQ(Words(), (Cs{"Start the engine:", "press K."}));
  Finished(engine);
  Frame(3);
  EXPECT_EQ(Words(), (Cs{"Right of course."}));
  Finished(right);
  Frame(4);
  EXPECT_EQ(Cues(), (Cs{"6143", "6070", "6144"}));
  EXPECT_EQ(Words(), (Cs{"Engine running."}));
  Finished(running);
  Frame(5);
  EXPECT_EQ(Words(), Cs{});

  t.PlayCue(engine, CTraining::kQueued);
  Frame(6);
  t.PlayCue(tooFar, CTraining::kInterrupt);
  EXPECT_EQ(Words(), (Cs{"Too far off. Lesson ends soon."}));
  Finished(engine);  // the stopped voice reports late
  Frame(7);
  EXPECT_EQ(Words(), (Cs{"Too far off. Lesson ends soon."}));
  Input('Q');  // the trainee takes the words down; they stay down
  Frame(8);
  EXPECT_EQ(Words(), Cs{});
  Finished(tooFar);
  Frame(9);
  EXPECT_EQ(Words(), Cs{});
}

// The instructor's words take lines of their own, below the cockpit's: the
// two message lines, the outside views' readout and the banner keep theirs.
TEST_F(TrainingFixture, TheInstructorsWordsShareNoLineWithTheCockpitsTexts) {
  constexpr int32_t kFlightTextHeight = 24;  // the screen's font in the 640-wide flight picture
  CTraining& t = Start(kNavigationT6, NorthCourse({0, 1, 2}));
  t.bCoachOff = 1;
  plane->pScreen = &screen;
  executeList.FrameTime = 1;
  plane->QueueOverlayMsg("Indicated airspeed");
  plane->QueueOverlayMsg("Altitude hold on");
  plane->UpdateOverlayMsgs();
  plane->ToggleBanner("Time acceleration");
  plane->bSpeedReadout = 1;
  plane->ViewMode = 12;
  plane->UpdateSpeedReadout();
  const size_t cockpitTexts = screen.TextMessages.size();
  ASSERT_EQ(cockpitTexts, 4u);
  t.PlayCue(TrainingCue(3, 9), CTraining::kAtOnce);  // two lines: "Start the engine:", "press K."
  ASSERT_EQ(screen.TextMessages.size(), cockpitTexts + 2);
  std::vector<int32_t> cockpit, instructor;
  size_t index = 0;
  for (const auto& m : screen.TextMessages) (index++ < cockpitTexts ? cockpit : instructor).push_back(m->Y);
  for (size_t i = 0; i < instructor.size(); ++i) {
    for (int32_t y : cockpit) EXPECT_GE(std::abs(instructor[i] - y), kFlightTextHeight) << instructor[i] << " " << y;
    if (i > 0) {
      EXPECT_GE(instructor[i] - instructor[i - 1], kFlightTextHeight);
    }
  }
}

TEST_F(TrainingFixture, TheQueueHoldsFifteenCuesAndAStuckCueCountsAsFinishedAfter30Seconds) {
  CTraining& t = Start(kNavigationT6, NorthCourse({0, 1, 2}));
  t.bCoachOff = 1;
  for (int32_t cue = TrainingCue(1, 1); cue <= TrainingCue(1, 16); ++cue) t.PlayCue(cue, CTraining::kQueued);
  EXPECT_EQ(t.Queue.size(), 15u);
  Frame(100);
  EXPECT_EQ(Cues(), Cs{"6000"});
  Frame(101);  // waiting from here
  Frame(131);
  EXPECT_EQ(Cues(), Cs{});
  Frame(131.5);
  Frame(132);
  EXPECT_EQ(Cues(), Cs{"6001"});
  t.PlayCue(CTraining::QueuedCue{-1, -1, 0, 0, nullptr}, CTraining::kInterrupt);
  EXPECT_EQ(Cues(), Cs{"stop"});
  EXPECT_TRUE(t.Queue.empty());
  EXPECT_EQ(t.PlayingCue, -1);
}

TEST_F(TrainingFixture, AnEmptyCueEntryInterruptsNothingAndKeepsTheQueuedEndCue) {
  CTraining& t = Start(kNavigationT6, NorthCourse({0, 1, 2}));
  t.bCoachOff = 1;
  t.PlayCue(CTraining::QueuedCue{-1, -1, 0, 0, nullptr}, CTraining::kInterrupt);  // the trainee quits
  t.PlayCue(TrainingCue(14, 14), CTraining::kQueued);  // the lesson's end cue
  EXPECT_EQ(Cues(), Cs{"stop"});
  testing::internal::CaptureStderr();
  t.PlayCue(-1, CTraining::kInterrupt);  // a reaction whose row has no cue
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(Cues(), Cs{});
  ASSERT_EQ(t.Queue.size(), 1u);
  EXPECT_EQ(t.Queue.front().Id, TrainingCue(14, 14));
  Frame(1);
  EXPECT_EQ(Cues(), Cs{"6894"});
}

TEST_F(TrainingFixture, ACueWithoutAVoiceStreamIsReportedOnceAndTheQueueGoesOn) {
  CTraining& t = Start(kNavigationT6, NorthCourse({0, 1, 2}));
  t.bCoachOff = 1;
  for (int32_t cue : {TrainingCue(3, 46), TrainingCue(2, 38), TrainingCue(3, 46), TrainingCue(2, 39)}) t.PlayCue(cue, CTraining::kQueued);
  testing::internal::CaptureStderr();
  for (double time = 1; time <= 4; time += 1) Frame(time);
  const std::string reports = testing::internal::GetCapturedStderr();
  EXPECT_EQ(Cues(), (Cs{"6180", "6107"}));
  Finished(TrainingCue(2, 38));
  Frame(5);
  Frame(6);
  EXPECT_EQ(Cues(), (Cs{"6180", "6108"}));
  size_t count = 0;
  for (size_t at = reports.find("6180 has no voice stream"); at != std::string::npos;
       at = reports.find("6180 has no voice stream", at + 1))
    ++count;
  EXPECT_EQ(count, 1u) << reports;
}

TEST_F(TrainingFixture, WithTheVoiceOffNothingIsSpokenButTheCountersAdvance) {
  CTraining& t = Start(kNavigationT6, NorthCourse({0, 1, 2}));
  t.bVoice = 0;
  plane->fSpeed = 90 * kFeetPerSecondForKnots;
  Frame(10);
  Frame(41);
  EXPECT_EQ(Cues(), Cs{});
  EXPECT_TRUE(t.Queue.empty());
  EXPECT_EQ(t.Checks[kTooSlowRow].Count, 2);
}

TEST_F(TrainingFixture, KeyWEndsTheLessonWithCue14_1) {
  CTraining& t = Start(kNavigationT6, NorthCourse({0, 1, 2}));
  plane->fSpeed = 150 * kFeetPerSecondForKnots;
  plane->bInputLocked = 1;
  Input('w');
  Frame(1);
  EXPECT_EQ(Cues(), (Cs{"stop", "6216"}));
  EXPECT_EQ(t.bLessonOver, 1);
  EXPECT_EQ(plane->bInputLocked, 0);
  Input('w');
  Frame(2);
  EXPECT_EQ(Cues(), Cs{});
}

// ---- The instructor ----

TEST_F(TrainingFixture, NearTheGroundTheInstructorRecoversAndHandsBack) {
  CTraining& t = Start(kNavigationT6, NorthCourse({0, 1, 2}));
  t.bCoachOff = 1;
  plane->fGear = 0;
  plane->pAIPilot->fTimeToGround = 3;
  Frame(1);
  EXPECT_EQ(t.bRecovering, 0);  // one frame is not enough
  Frame(2);
  EXPECT_EQ(Cues(), (Cs{"stop", "6098"}));  // cue 13.1
  EXPECT_EQ(t.bRecovering, 1);
  EXPECT_EQ(plane->bInputLocked, 1);
  const auto& pilot = static_cast<const LevelPilot&>(*plane->pAIPilot);
  EXPECT_EQ(pilot.levelOffCalls, 1) << "the instructor flies the plane level";
  plane->pAIPilot->fTimeToGround = 100;
  plane->fHeightAboveGround = 400;
  Frame(3);
  EXPECT_EQ(t.bRecovering, 1);
  EXPECT_EQ(pilot.levelOffCalls, 1) << "only while the ground is near";
  plane->fHeightAboveGround = 600;
  Frame(4);
  EXPECT_EQ(Cues(), Cs{"6105"});  // cue 13.0: your aircraft
  EXPECT_EQ(t.bRecovering, 0);
  EXPECT_EQ(plane->bInputLocked, 0);
  EXPECT_EQ(plane->bAltitudeHold, 1);
  EXPECT_FLOAT_EQ(plane->fHoldZ, kAltitudeZ);
}

TEST_F(TrainingFixture, RestartLegPutsThePlaneBackOnTheLegAtItsSpeed) {
  std::vector<CTrainWaypoint> course = NorthCourse({10, 11, 12});
  course[1].Tol[0] = 180;
  CTraining& t = Start(kNavigationT6, course);
  plane->fSpeed = 150 * kFeetPerSecondForKnots;
  plane->vPosition = {20100, 0, kAltitudeZ};
  Frame(1);
  ASSERT_EQ(t.pCurrent->Id, 11);
  plane->vPosition = {30000, 3000, kAltitudeZ - 800};
  plane->vBodyVelocity = {100, 0, 0};
  Input('y');
  Frame(2);
  EXPECT_EQ(t.pCurrent->Id, 11);
  EXPECT_FLOAT_EQ(plane->vPosition.x, 20000);
  EXPECT_FLOAT_EQ(plane->vPosition.y, 0);
  EXPECT_NEAR(plane->vVelocity.x, 304, 0.01) << "180 knots";
  EXPECT_NEAR(plane->vBodyVelocity.x, 304, 0.01);
  EXPECT_FLOAT_EQ(plane->mOrient[1][2], 0);  // wings level

  // Before waypoint 11 "y" does nothing.
  Start(kNavigationT6, NorthCourse({0, 1, 2}));
  plane->vPosition = {5000, 100, kAltitudeZ};
  Input('y');
  Frame(1);
  EXPECT_FLOAT_EQ(plane->vPosition.x, 5000);
}

TEST_F(TrainingFixture, ResetAllReturnsToTheStartOfTheLesson) {
  plane->fFuel = 500;
  CTraining& t = Start(kNavigationT6, NorthCourse({0, 1, 2}));
  plane->vPosition = {20100, 0, kAltitudeZ};
  plane->fSpeed = 150 * kFeetPerSecondForKnots;
  Frame(1);
  plane->fFuel = 100;
  t.bLessonOver = 1;
  Input('Y');
  Frame(2);
  EXPECT_FLOAT_EQ(plane->vPosition.x, 1000);
  EXPECT_FLOAT_EQ(plane->fFuel, 500);
  EXPECT_EQ(t.pCurrent->Id, 0);
  EXPECT_EQ(t.bLessonOver, 0);
  EXPECT_EQ(Cues(), Cs{"stop"});
}

// A restart puts the other aircraft of a take-off lesson back at rest
// (stick, throttle and thrust to nothing); those of the other lessons keep
// their controls.
TEST_F(TrainingFixture, ARestartPutsTheOtherAircraftOfOnlyTheTakeoffLessonsAtRest) {
  const struct {
    GameModeId mode;
    bool atRest;
  } cases[] = {
      {kNavigationYak18, false}, {kNavigationT6, false}, {kTakeoffYak18, true},      {kTakeoffMig15Uti, true},
      {kTakeoffT6, true},        {kTakeoffT33, true},    {kGroundAttackYak9, false}, {kGroundAttackF51, false},
  };
  CPlaneObject* other = MakePlane();
  plane->pAIPilot->apSlotPlane[1] = other;
  for (const auto& c : cases) {
    SCOPED_TRACE(GameModeNumber(c.mode));
    CTraining& t = Start(c.mode, NorthCourse({0, 1, 2}));
    Frame(1);
    other->fThrottle = 0.75f;
    other->fStickX = 0.25f;
    t.bLessonOver = 1;
    Input('Y');
    Frame(2);
    EXPECT_FLOAT_EQ(other->fThrottle, c.atRest ? 0.0f : 0.75f);
    EXPECT_FLOAT_EQ(other->fStickX, c.atRest ? 0.0f : 0.25f);
  }
}

// ---- Ground attack ----

TEST_F(TrainingFixture, ImpactsScoreByTheirDistanceFromTheNearerTarget) {
  game.TrainingStores = {100, 0, 2};  // bombs: 2000, 500, 250, 50
  CTraining& t = Start(kGroundAttackF51, NorthCourse({0, 1, 2}));
  CPlaneObject* ordnance = MakePlane();
  struct Case {
    float offset;  // feet east of the first target
    const char* cue;
  };
  const Case kCases[] = {{80, "6936"}, {75 + 50, ""}, {75 + 200, "6935"}, {75 + 400, "6934"},
                         {75 + 1000, "6934"}, {75 + 3000, "6933"}, {75 + 6000, ""}};
  double time = 10;
  for (const Case& c : kCases) {
    ordnance->vPosition = {655901, 1290453 + c.offset, -1935};
    training->PutMsg({WEAPON_IMPACT_MESSAGE_CLASS, kWeaponImpact, plane->nPlaneId, 0, ordnance, {}});
    Frame(time);
    Frame(time + 5);
    EXPECT_EQ(t.NumImpacts, 1);
    Frame(time + 5.5);
    EXPECT_EQ(t.NumImpacts, 0);
    Finished(t.PlayingCue);
    Frame(time + 6);
    const Cs cues = Cues();
    EXPECT_EQ(cues, c.cue[0] ? Cs{c.cue} : Cs{}) << c.offset;
    time += 10;
  }
}

TEST_F(TrainingFixture, TheF51LessonFliesToTheRangeOfItsStoresAndRearms) {
  struct Case {
    std::array<int32_t, 3> stores;
    int32_t kind, range;
    std::array<float, 4> thresholds;
  };
  const Case kCases[] = {{{100, 8, 0}, 2, 3, {500, 250, 100, 10}},
                         {{100, 0, 2}, 1, 2, {2000, 500, 250, 50}},
                         {{100, 0, 0}, 3, 4, {4000, 1000, 500, 125}}};
  for (const Case& c : kCases) {
    game.TrainingStores = c.stores;
    CTraining& t = Start(kGroundAttackF51, NorthCourse({0, 1, 2, 3, 4, 9}));
    EXPECT_EQ(t.StoreKind, c.kind);
    EXPECT_EQ(t.Thresholds, c.thresholds);
    plane->vPosition = {20100, 0, kAltitudeZ};
    Frame(1);
    Finished(6882);
    Frame(2);
    Frame(3);
    EXPECT_EQ(t.pCurrent->Id, c.range);
    plane->nBombs = plane->nRockets = plane->nNapalm = 0;
    Input('r');
    Frame(4);
    EXPECT_EQ(plane->nBombs + plane->nRockets + plane->nNapalm, c.kind == 2 ? 8 : 2);
  }
  EXPECT_FLOAT_EQ(plane->vNapalmPoints[0].y, -8);
  EXPECT_FLOAT_EQ(plane->vNapalmPoints[1].y, 8);
}

// A trainee of the stand-in F-51 lesson flies on from the start, over the
// range and far beyond it: he hears the briefing and his own stores' range
// cues, never another store's, and 150 s after the jump the lesson ends on
// its end cue.
TEST_F(TrainingFixture, TheStandInF51LessonSpeaksOnlyTheRangeOfItsStores) {
  const struct {
    std::array<int32_t, 3> stores;
    Cs cues;
  } kCases[] = {{{100, 0, 2}, {"6881", "6882", "6883", "6884", "6894"}},
                {{100, 8, 0}, {"6881", "6882", "6885", "6886", "6894"}},
                {{100, 0, 0}, {"6881", "6882", "6887", "6888", "6894"}}};
  const std::vector<CTrainWaypoint> course = writers::TrainingCourse(kGroundAttackF51);
  const CTrainWaypoint& start = course[0];
  const CTrainWaypoint& briefing = course[1];
  const float length = std::hypot(briefing.X - start.X, briefing.Y - start.Y);
  const float north = (briefing.X - start.X) / length, east = (briefing.Y - start.Y) / length;
  constexpr float kSpeed = 250 * kFeetPerSecondForKnots;
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.cues[2]);
    game.TrainingStores = c.stores;
    CTraining& t = Start(kGroundAttackF51, course);
    plane->fSpeed = kSpeed;
    Cs heard;
    for (double time = 1; time < 400 && !t.bLessonOver; time += 1) {
      const float flown = 2000 + kSpeed * float(time);
      plane->vPosition = {start.X + north * flown, start.Y + east * flown, start.Z};
      Frame(time);
      for (const std::string& cue : Cues()) {
        if (cue == "stop") continue;
        heard.push_back(cue);
        Finished(std::stoi(cue));
      }
    }
    EXPECT_EQ(heard, c.cues);
    EXPECT_EQ(t.bLessonOver, 1);
  }
}

// Each ground-attack lesson with its briefing cue and its "Your aircraft".
struct GroundAttackBriefing {
  GameModeId lesson;
  int32_t briefing, yourAircraft;
};
constexpr GroundAttackBriefing kGroundAttackBriefings[] = {{kGroundAttackF51, 6881, 6882},
                                                           {kGroundAttackYak9, 6983, 6984}};

// The instructor closes the throttle as he begins and holds the stick while
// he briefs, and gives the stick back with "Your aircraft", at the jump to the range:
// a trainee with a joystick flies the range, not only one with the keys.
TEST_F(TrainingFixture, AGroundAttackInstructorGivesTheStickBackWithYourAircraft) {
  for (const auto& c : kGroundAttackBriefings) {
    SCOPED_TRACE(GameModeNumber(c.lesson));
    game.TrainingStores = {100, 0, 2};
    CTraining& t = Start(c.lesson, writers::TrainingCourse(c.lesson));
    const CTrainWaypoint& start = *t.pFirst;
    const CTrainWaypoint& briefingPoint = *start.pNext;
    plane->vPosition = {start.X, start.Y, start.Z};
    plane->fThrottle = 0.8f;
    plane->bInputLocked = 0;
    Frame(1);
    // Just past the briefing point, on the way from the start.
    plane->vPosition = {briefingPoint.X + (briefingPoint.X - start.X) * 0.1f,
                        briefingPoint.Y + (briefingPoint.Y - start.Y) * 0.1f, briefingPoint.Z};
    Frame(2);
    Frame(3);
    EXPECT_EQ(Cues(), (Cs{std::to_string(c.briefing)}));
    EXPECT_EQ(plane->bInputLocked, 1) << "he holds it while he briefs";
    EXPECT_EQ(plane->fThrottle, 0.0f);
    Finished(c.briefing);
    Frame(4);
    EXPECT_EQ(Cues(), (Cs{std::to_string(c.yourAircraft)}));
    Finished(c.yourAircraft);
    Frame(5);
    Frame(6);
    EXPECT_NE(t.pCurrent->Id, 1) << "at the range";
    EXPECT_EQ(plane->bInputLocked, 0) << "the stick is the trainee's";
  }
}

// The instructor closes the throttle as he begins to brief; a throttle key
// the trainee presses while he speaks, at the briefing's end or at "Your
// aircraft", is taken and kept.
TEST_F(TrainingFixture, AThrottleKeyDuringTheGroundAttackBriefingIsTaken) {
  for (const auto& c : kGroundAttackBriefings) {
    for (double pressed : {2.5, 3.0, 3.5}) {  // in the briefing, as it ends, in "Your aircraft"
      SCOPED_TRACE(std::to_string(GameModeNumber(c.lesson)) + " at " + std::to_string(pressed));
      game.TrainingStores = {100, 0, 2};
      CTraining& t = Start(c.lesson, writers::TrainingCourse(c.lesson));
      const CTrainWaypoint& start = *t.pFirst;
      const CTrainWaypoint& briefingPoint = *start.pNext;
      plane->vPosition = {briefingPoint.X + (briefingPoint.X - start.X) * 0.1f,
                          briefingPoint.Y + (briefingPoint.Y - start.Y) * 0.1f, briefingPoint.Z};
      plane->fThrottle = 0.5f;
      Cs heard;
      for (double now = 1; now < 6; now += 0.25) {
        if (now == 3.0) Finished(c.briefing);
        if (now == 4.5) Finished(c.yourAircraft);
        if (now == pressed) plane->fThrottle = 1.0f;  // the plane reads the trainee's 0
        Frame(now);
        if (now == 1.5) {
          EXPECT_EQ(plane->fThrottle, 0.0f) << "closed as he begins";
        }
        for (const std::string& cue : Cues()) heard.push_back(cue);
      }
      ASSERT_GE(heard.size(), 2u);
      EXPECT_EQ(Cs(heard.begin(), heard.begin() + 2), (Cs{std::to_string(c.briefing), std::to_string(c.yourAircraft)}));
      EXPECT_EQ(plane->fThrottle, 1.0f);
      EXPECT_EQ(plane->bInputLocked, 0);
    }
  }
}

TEST_F(TrainingFixture, QuittingTheRangeEndsTheLessonOnItsLastCue) {
  game.TrainingStores = {100, 0, 2};
  CTraining& t = Start(kGroundAttackYak9, NorthCourse({0, 1, 2, 9}));
  plane->vPosition = {20100, 0, kAltitudeZ};
  Frame(1);
  Finished(6984);
  Frame(2);
  Frame(3);
  ASSERT_EQ(t.pCurrent->Id, 2);
  Cues();
  // F6, the view from above, has the key code of "u" but quits nothing.
  training->PutMsg({CONTROL_MESSAGE_CLASS, kControlKeyDown, 117, 0, nullptr, {}});
  Frame(4);
  EXPECT_EQ(t.bLessonOver, 0);
  Input('u');
  Frame(5);
  Frame(6);
  EXPECT_EQ(Cues(), (Cs{"stop", "6989"}));
  EXPECT_EQ(t.bLessonOver, 1);
}

// A cue that a coach speaks for left and right alike (the US take-off
// coach's far off, every coach's "next point") names neither side.
TEST_F(TrainingFixture, ACueSpokenForLeftAndRightNamesNeitherSide) {
  for (const CourseTable* table : kCourseTables) {
    for (const auto& [left, right] : {std::pair{kLeftRow, kRightRow}, std::pair{kFarLeftRow, kFarRightRow}}) {
      for (size_t column = 1; column < kCuesPerRow; ++column) {
        const int32_t cue = (*table)[left][column];
        if (cue == -1 || cue != (*table)[right][column]) continue;
        const std::string words = WordsOf(cue);
        EXPECT_FALSE(words.empty()) << cue;
        for (const char* side : {"left", "Left", "right", "Right"}) {
          EXPECT_EQ(words.find(side), std::string::npos) << cue << ": " << words;
        }
      }
    }
  }
}

// A cue that a coach speaks both when too fast and when too slow (the
// first of each in every course lesson) tells neither: a trainee climbing
// out too slowly is never told "Too fast.".
TEST_F(TrainingFixture, ACueSpokenForTooFastAndTooSlowNamesNeither) {
  int32_t shared = 0;
  for (const CourseTable* table : kCourseTables) {
    const auto& fast = (*table)[kTooFastRow];
    const auto& slow = (*table)[kTooSlowRow];
    for (int32_t cue : fast) {
      if (cue == -1 || std::find(slow.begin(), slow.end(), cue) == slow.end()) continue;
      ++shared;
      const std::string words = WordsOf(cue);
      EXPECT_FALSE(words.empty()) << cue;
      for (const char* way : {"fast", "Fast", "slow", "Slow", "back", "power", "Speed up"}) {
        EXPECT_EQ(words.find(way), std::string::npos) << cue << ": " << words;
      }
    }
  }
  EXPECT_GE(shared, 4);
}

// ---- The take-off scripts ----

// Every cue a stand-in lesson can speak, the coach's remarks as the
// scripts' and the course's cues, shows its words.
TEST_F(TrainingFixture, EveryCueOfTheStandInLessonsHasItsWords) {
  for (int32_t i = 0; i < kTrainingModeCount; ++i) {
    const GameModeId mode = TrainingModeAt(i);
    SCOPED_TRACE(GameModeNumber(mode));
    game.TrainingStores = {100, 0, 2};
    CTraining& t = Start(mode, writers::TrainingCourse(mode));
    std::vector<int32_t> cues(t.CueTable.begin(), t.CueTable.end());
    for (const CTrainWaypoint* node = t.pFirst; node; node = node->pNext) {
      cues.insert(cues.end(), std::begin(node->Cue), std::end(node->Cue));
      cues.push_back(node->AwaitSound);
    }
    for (int32_t cue : cues) {
      if (cue != -1) {
        EXPECT_NE(t.SoundMap.CueOfSound(cue), -1) << cue;
      }
    }
  }
}

// A T-6 trainee on the stand-in course answers the instructor's K at a
// person's pace, sometimes before he is asked: the instructor asks for
// nothing already done, and "Start the engine" never follows "Engine
// running". The cues up to the line-up's first one, heard in order.
TEST_F(TrainingFixture, TheT6InstructorAsksForNothingAlreadyDone) {
  const int32_t ready = TrainingCue(3, 7), begin = TrainingCue(3, 8), engine = TrainingCue(3, 9);
  const int32_t running = TrainingCue(3, 10), lineUp = TrainingCue(3, 11);
  const std::vector<int32_t> briefing{6135, 6136, 6137, 6138, 6139, 6140};
  struct Answer {
    int32_t after;  // the cue whose end the trainee answers
    double delay;   // seconds after it
  };
  const struct {
    const char* name;
    std::vector<Answer> answers;
    std::vector<int32_t> heard;  // after the briefing
  } kCases[] = {
      {"K when asked", {{ready, 1}, {engine, 1}}, {ready, begin, engine, running, lineUp}},
      {"the engine started before the call", {{ready, 1}, {begin, 3}}, {ready, begin, running, lineUp}},
      {"the engine started just before the call", {{ready, 1}, {begin, 9.8}}, {ready, begin, running, lineUp}},
      {"K just before the question", {{ready, 14.8}, {engine, 1}}, {ready, begin, engine, running, lineUp}},
      {"K during the briefing: no question", {{6137, 1}, {engine, 1}}, {begin, engine, running, lineUp}},
  };
  const std::vector<CTrainWaypoint> course = writers::TrainingCourse(kTakeoffT6);
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    Start(kTakeoffT6, course);
    const CTrainWaypoint& briefingPoint = course[1];  // 100 ft behind the start on the runway
    plane->vPosition = {briefingPoint.X + (briefingPoint.X - course[0].X) / 2,
                        briefingPoint.Y + (briefingPoint.Y - course[0].Y) / 2, briefingPoint.Z};
    plane->bOnGround = 1;
    plane->fSpeed = 0;
    Voices voices(*this);
    std::vector<int32_t> heard;
    std::vector<double> keys;
    for (double now = 1; now < 150 && std::find(heard.begin(), heard.end(), lineUp) == heard.end(); now += 0.1) {
      voices.Speak(now);
      while (!keys.empty() && keys.front() <= now) {
        Input('k');
        keys.erase(keys.begin());
      }
      Frame(now);
      for (int32_t cue : voices.Hear(now)) {
        heard.push_back(cue);
        for (const Answer& answer : c.answers) {
          if (answer.after == cue) keys.push_back(voices.EndOf(cue) + answer.delay);
        }
      }
      std::sort(keys.begin(), keys.end());
    }
    std::vector<int32_t> expected = briefing;
    expected.insert(expected.end(), c.heard.begin(), c.heard.end());
    EXPECT_EQ(heard, expected);
  }
}

// On the final, where the glide's line is lower above the runway than the
// circuit's first warning below a line, a trainee sinking toward the ground
// short of the runway is told that he is low: level 60 ft over the runway
// 4,000 ft short of the touchdown point, in each take-off lesson.
TEST_F(TrainingFixture, ATraineeLowOnTheFinalShortOfTheRunwayIsToldSo) {
  for (GameModeId mode : {kTakeoffT6, kTakeoffYak18, kTakeoffT33, kTakeoffMig15Uti}) {
    SCOPED_TRACE(GameModeNumber(mode));
    const std::vector<CTrainWaypoint> course = writers::TrainingCourse(mode);
    auto node = [&course](int32_t id) {
      return *std::find_if(course.begin(), course.end(), [id](const CTrainWaypoint& n) { return n.Id == id; });
    };
    const CTrainWaypoint final = node(70), touchdown = node(75);
    CTraining& t = Start(mode, course);
    t.JumpToWaypoint(final.Id);
    t.bCoachOff = 0;
    const float length = std::hypot(touchdown.X - final.X, touchdown.Y - final.Y);
    const float back = 4000 / length;
    plane->vPosition = {touchdown.X + (final.X - touchdown.X) * back, touchdown.Y + (final.Y - touchdown.Y) * back,
                        touchdown.Z - 60};
    plane->fGear = 1;
    plane->fSpeed = final.Tol[0] * kFeetPerSecondForKnots;
    Cues();
    Cs cues;  // each heard to its end
    for (double now = 1; now < 6; now += 0.5) {
      Frame(now);
      for (const std::string& cue : Cues()) {
        cues.push_back(cue);
        if (cue != "stop") Finished(std::stoi(cue));
      }
    }
    const bool toldLow = std::find(cues.begin(), cues.end(), std::to_string(t.Cue(kBelowRow, 1))) != cues.end();
    EXPECT_TRUE(toldLow) << ::testing::PrintToString(cues);
  }
}

// After "Roll now" a trainee who stands is told that he did not take off; one
// who rolls is taking off, however slowly he opens the throttle.
TEST_F(TrainingFixture, OnlyATraineeWhoStandsDidNotTakeOff) {
  const int32_t rollNow = TrainingCue(3, 16), noTakeoff = TrainingCue(3, 33);
  const struct {
    const char* name;
    float speed;  // ft/s, rolling from "Roll now" on
    bool told;
  } kCases[] = {{"stands", 0, true}, {"rolls slowly", 12, false}};
  const std::vector<CTrainWaypoint> course = writers::TrainingCourse(kTakeoffT6);
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    CTraining& t = Start(kTakeoffT6, course);
    plane->pAIPilot->apSlotPlane[0] = plane;
    const CTrainWaypoint& lineUp = course[3];
    const float north = (course[4].X - lineUp.X) / std::hypot(course[4].X - lineUp.X, course[4].Y - lineUp.Y);
    const float east = (course[4].Y - lineUp.Y) / std::hypot(course[4].X - lineUp.X, course[4].Y - lineUp.Y);
    float rolled = -80;
    plane->vPosition = {lineUp.X + north * rolled, lineUp.Y + east * rolled, lineUp.Z};
    plane->bOnGround = 1;
    plane->fBrakes = 1;
    t.JumpToWaypoint(3);
    Voices voices(*this);
    bool rolling = false, told = false;
    for (double now = 1; now < 90; now += 0.1) {
      voices.Speak(now);
      if (rolling) {  // the brakes released on the call
        plane->fBrakes = 0;
        plane->fSpeed = c.speed;
        rolled += c.speed * 0.1f;
        plane->vPosition = {lineUp.X + north * rolled, lineUp.Y + east * rolled, lineUp.Z};
      }
      Frame(now);
      for (int32_t cue : voices.Hear(now)) {
        rolling = rolling || cue == rollNow;
        told = told || cue == noTakeoff;
      }
    }
    ASSERT_TRUE(rolling) << "no call to roll";
    EXPECT_EQ(told, c.told);
  }
}

// The lesson's flight ends half a minute after the aircraft, having flown,
// rolls on its wheels in a field's landing zone. A touch on the wheels
// anywhere else is no landing: the aircraft's own ground rules call it a
// crash, whose explosion and end the lesson must not cut short.
TEST_F(TrainingFixture, OnlyALandingOnAFieldEndsTheLessonsFlight) {
  const Vec3 runway{16762, -36085, -5};  // landing zone 3 of the test map
  const Vec3 openLand{3000, 5 * kFeetPerMile, -5};
  kelvo_test::TerrainFolder land;  // the current folder from here on
  land.WriteLandCell(kelvo_test::PlaneRelief(0, 0, 0));
  std::unique_ptr<CMapModel> map = land.LoadMap();
  ASSERT_NE(map, nullptr);
  world->AddModel(map.release());
  WriteSoundMap();
  const struct {
    const char* name;
    Vec3 at;
    double end;  // s after the touch, -1 none
  } kCases[] = {{"rolling on a field's runway", runway, 31}, {"on its wheels on open land", openLand, -1}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    Start(kTakeoffT6, NorthCourse({11, 12})).bCoachOff = 1;
    kelvo_test::Listener events(*this, MISSION_EVENT_MESSAGE_CLASS);
    plane->vPosition = c.at;
    plane->vVelocity = {60, 0, 0};
    plane->fGear = 1;
    plane->bAirborne = plane->bOnGround = 1;
    double ended = -1;
    for (double now = 1; now < 60 && ended < 0; now += 0.5) {
      Frame(now);
      for (const ProcessMsg& m : events.Take()) {
        if (m.MsgId == kEventFlightOver && m.Value1 == plane->nPlaneId) ended = now - 1;
      }
    }
    EXPECT_EQ(ended, c.end);
  }
}

TEST_F(TrainingFixture, ATraineeWhoPressesUDuringTheT6BriefingSkipsToWaypoint5) {
  CTraining& t = Start(kTakeoffT6, NorthCourse({0, 1, 2, 3, 5, 6}));
  plane->fSpeed = 150 * kFeetPerSecondForKnots;
  plane->vPosition = {20100, 0, kAltitudeZ};
  Frame(1);
  ASSERT_EQ(t.pCurrent->Id, 1);
  t.bCoachOff = 1;
  Input('u');
  Frame(2);
  Frame(3);
  EXPECT_EQ(t.pCurrent->Id, 5);
  EXPECT_EQ(t.bCoachOff, 0);
  EXPECT_EQ(Cues(), (Cs{"ai 3", "stop", "6169"}));
}

TEST_F(TrainingFixture, TheT33GreetingFollowsTheTimeOfDay) {
  for (const auto& [sky, greeting] : std::vector<std::pair<int32_t, std::string>>{
           {0, "6539"}, {1, "6540"}, {2, "6539"}, {3, "6540"}}) {
    game.SkyTime = sky;
    CTraining& t = Start(kTakeoffT33, NorthCourse({0, 1, 2}));
    plane->fSpeed = 150 * kFeetPerSecondForKnots;
    plane->vPosition = {20100, 0, kAltitudeZ};
    Frame(1);
    Frame(2);
    EXPECT_EQ(Cues(), Cs{greeting}) << sky;
    EXPECT_EQ(t.Queue.size(), 2u);
  }
}

TEST_F(TrainingFixture, T6LandingsAreJudgedInTheLandingBox) {
  CAFPlayerData pilot;
  game.pAFPilot = &pilot;
  struct Case {
    const char* name;
    float sink;  // ft/s at the touchdown
    double y;
    Cs cues;
    int32_t trained;
  };
  const Case kCases[] = {{"a hard landing in the box", 20, 1303237, {"6172"}, 0},
                         {"a soft landing beside the box", 10, 1303400, {"6172"}, 0},
                         {"a soft landing in the box", 10, 1303237, {"6171"}, 1}};
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    pilot.TrainingStatus = 0;
    std::vector<CTrainWaypoint> course{writers::TrainWaypoint(70, 770000, 1303237, -1000, "Final"),
                                       writers::TrainWaypoint(75, 775000, 1303237, 0, "Touchdown"),
                                       writers::TrainWaypoint(80, 779000, 1303237, 0, "Roll out"),
                                       writers::CourseEnd()};
    CTraining& t = Start(kTakeoffT6, course);
    t.bCoachOff = 1;
    plane->fGear = 1;
    plane->vPosition = {775100, float(c.y), 0};
    plane->fSpeed = 100;
    Frame(1);
    ASSERT_EQ(t.pCurrent->Id, 75);
    plane->bOnGround = 1;
    plane->vBodyVelocity = {100, 0, c.sink};
    Frame(2);
    plane->fSpeed = 3;
    Frame(3);
    EXPECT_EQ(t.bLessonOver, 1);
    EXPECT_EQ(Cues(), c.cues);
    EXPECT_EQ(pilot.TrainingStatus, c.trained);
  }
  game.pAFPilot = nullptr;
}

// Waypoint 80, the last one before the course's end marker, is flown: a
// landing that touches down softly in the box past waypoint 75 and rolls on
// past waypoint 80 is judged where the aircraft comes to a stop.
TEST_F(TrainingFixture, ALandingThatRollsPastTheLastWaypointIsJudgedWhereItStops) {
  CAFPlayerData pilot;
  game.pAFPilot = &pilot;
  struct Case {
    const char* name;
    GameModeId gameMode;
    double stopX;  // the box runs to 776822
    Cs cues;
  };
  const Case kCases[] = {{"T-6, stopped in the box", kTakeoffT6, 776500, {"6171"}},
                         {"T-33, stopped in the box", kTakeoffT33, 776500, {"6565"}},
                         {"T-6, stopped beyond the box", kTakeoffT6, 776900, {"6172"}}};
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    std::vector<CTrainWaypoint> course{writers::TrainWaypoint(70, 770000, 1303237, -1000, "Final"),
                                       writers::TrainWaypoint(75, 775000, 1303237, 0, "Touchdown"),
                                       writers::TrainWaypoint(80, 776000, 1303237, 0, "Roll out"),
                                       writers::CourseEnd()};
    CTraining& t = Start(c.gameMode, course);
    t.bCoachOff = 1;
    plane->fGear = 1;
    plane->bOnGround = 0;
    plane->vPosition = {775100, 1303237, 0};
    plane->fSpeed = 150;
    Frame(1);
    ASSERT_EQ(t.pCurrent->Id, 75);
    plane->bOnGround = 1;
    plane->vBodyVelocity = {150, 0, 5};
    Frame(2);
    plane->vPosition.x = float(c.stopX);
    plane->fSpeed = 60;
    Frame(3);
    ASSERT_NE(t.pCurrent, nullptr) << "waypoint 80 is flown";
    EXPECT_EQ(t.pCurrent->Id, 80);
    plane->fSpeed = 3;
    Frame(4);
    EXPECT_EQ(t.bLessonOver, 1);
    EXPECT_EQ(Cues(), c.cues);
  }
  game.pAFPilot = nullptr;
}

// On the last waypoint of a navigation course no leg runs on toward the end
// marker: the coach has nothing to measure, so far off the course the
// trainee hears nothing and is not taken over.
TEST_F(TrainingFixture, NoLegRunsBeyondTheLastWaypoint) {
  std::vector<CTrainWaypoint> course{writers::TrainWaypoint(11, 0, 0, kAltitudeZ, "Your leg"),
                                     writers::TrainWaypoint(12, 10000, 0, kAltitudeZ, "Course complete"),
                                     writers::CourseEnd()};
  CTraining& t = Start(kNavigationT6, course);
  plane->vPosition = {10500, 0, kAltitudeZ};
  plane->fSpeed = 150 * kFeetPerSecondPerKnot;
  Frame(1);
  ASSERT_NE(t.pCurrent, nullptr);
  EXPECT_EQ(t.pCurrent->Id, 12);
  Cues();
  plane->vPosition = {20000, 8000, kAltitudeZ + 3000};
  for (double second = 2; second < 120; second += 1) Frame(second);
  EXPECT_EQ(Cues(), Cs{});
  EXPECT_EQ(t.pCurrent->Id, 12);
  EXPECT_EQ(t.bTakenOver, 0);
}

// ---- Failures ----

TEST_F(TrainingFixture, AMissingWaypointFileReportsOnceAndReturnsToTheMenus) {
  game.GameMode = kTakeoffYak18;
  testing::internal::CaptureStderr();
  training = std::make_unique<CTraining>(&game, &executeList, &postOffice, &gameHandle);
  Frame(1);
  Frame(2);
  const std::string reports = testing::internal::GetCapturedStderr();
  EXPECT_EQ(training->bFailed, 1);
  EXPECT_NE(reports.find("CTraining: Error opening waypt file:.\\Missions\\Training\\Waypts\\TOYak18.ssv"),
            std::string::npos)
      << reports;
  EXPECT_EQ(Cues(), Cs{"system " + std::to_string(kSystemReturnToMenus)});
}

TEST_F(TrainingFixture, AMalformedSoundMapReportsAndReturnsToTheMenus) {
  std::string error;
  const std::string map = "TR1_1\n" + std::string(31, 'x') + "#\n";
  ASSERT_TRUE(writers::WriteFileBytes(folder.Path() / "KelvoData" / "sound_map.dat",
                                      std::vector<uint8_t>(map.begin(), map.end()), error));
  testing::internal::CaptureStderr();
  Start(kNavigationT6, NorthCourse({0, 1, 2}));
  const std::string reports = testing::internal::GetCapturedStderr();
  EXPECT_EQ(training->bFailed, 1);
  EXPECT_NE(reports.find("Message length exceeds 30 characters"), std::string::npos) << reports;
}

TEST_F(TrainingFixture, AWaypointFileThatEndsTheCourseAtOnceRunsNoLesson) {
  std::vector<CTrainWaypoint> course = NorthCourse({0});
  CTraining& t = Start(kNavigationT6, course);
  EXPECT_EQ(t.pCurrent, nullptr);
  EXPECT_TRUE(std::all_of(t.CueTable.begin(), t.CueTable.end(), [](int32_t cue) { return cue == -1; }));
  Frame(1);
}

}  // namespace

// ---- A trainee who does what the instructor says ----

// The trainee's aircraft, moved within a few limits of its type instead of
// by a flight model: it answers the instructor's K, rolls when told,
// accelerates down the runway and lifts off, raises the gear at its height
// (it travels for 5 s), climbs and descends toward each leg's height at
// limited rates and flies at the speed of the leg's first waypoint. It
// turns only when told: a moment after a call to turn has ended it rolls
// at 30 degrees a second into a right turn at its bank, turns through 90
// degrees, rolls out and holds the new heading, as a pilot does who sees
// no course line; on the final it lines up with the runway. It lowers the
// gear after the downwind turn, glides down the final onto the touchdown
// point, slows to its touchdown speed and brakes to a stop. The speeds are
// those of the types' full flight models (stall speeds 75 kt for the T-6
// and Yak-18, 97 kt for the jets; docs/flight-envelope.md): lift-off and
// touchdown a little above the stall.
struct TraineeType {
  const char* name;
  GameModeId gameMode;
  float rotateKnots, touchdownKnots;
  float climb, descent;               // ft/s
  float runwayAcceleration, braking;  // ft/s per second
  int32_t askKey[2];                  // the cues that ask for K (-1: none)
  int32_t roll;                       // the cue that tells the trainee to roll
  std::array<int32_t, 4> turnCalls;   // crosswind, downwind, base, final
  int32_t landed, end;                // the cues of a good landing and the lesson's end
};

// How a trainee answers: his bank in the turns, the seconds from the end
// of a call to turn until he rolls, and the height at which he raises the
// gear.
struct TraineeHabits {
  float bankDegrees, answerSeconds, gearUpHeight;
};

class Trainee {
 public:
  Trainee(const TraineeType& type, const TraineeHabits& habits, const std::vector<CTrainWaypoint>& course,
          CPlaneObject& plane)
      : type_(type), habits_(habits), course_(course), plane_(plane) {
    const CTrainWaypoint& lineUp = course_[kLineUp];
    x_ = lineUp.X - 80 * Along(kLineUp).x;  // the start, 80 ft behind the line-up point
    y_ = lineUp.Y - 80 * Along(kLineUp).y;
    z_ = lineUp.Z;
    heading_ = targetHeading_ = std::atan2(Along(kLineUp).y, Along(kLineUp).x);
    plane_.fGear = 1;
    plane_.fAutopilot = 0;
    Show(0);
  }

  // The instructor's cue: a question is answered with K a second later.
  bool Hears(int32_t cue) const { return cue == type_.askKey[0] || cue == type_.askKey[1]; }
  // A cue ending at `end`: the call to roll releases the brakes, a call to
  // turn starts the turn.
  void Heard(int32_t cue, double end) {
    if (cue == type_.roll) rolling_ = true;
    if (std::find(type_.turnCalls.begin(), type_.turnCalls.end(), cue) != type_.turnCalls.end()) {
      turnAt_.push_back(end + habits_.answerSeconds);
    }
  }

  // One step of dt seconds at the time now.
  void Fly(double now, float dt) {
    if (!rolling_ || plane_.bInputLocked) return Show(0);
    NextLeg();
    if (landed_) {
      speed_ = std::max(0.0f, speed_ - type_.braking * dt);
    } else if (onGround_) {
      speed_ += type_.runwayAcceleration * dt;
      if (speed_ >= type_.rotateKnots * kFeetPerSecondForKnots) onGround_ = false;
    } else {
      if (!turnAt_.empty() && now >= turnAt_.front()) {
        turnAt_.erase(turnAt_.begin());
        targetHeading_ += kQuarterTurn;
        ++turns_;
      }
      Steer(dt);
      Climb(dt);
    }
    x_ += speed_ * std::cos(heading_) * dt;
    y_ += speed_ * std::sin(heading_) * dt;
    z_ -= climbRate_ * dt;
    float sink = 0;
    if (!onGround_ && z_ >= Runway() && turns_ == 4) {  // the wheels meet the runway
      sink = climbRate_ < 0 ? -climbRate_ : 0;
      z_ = Runway();
      onGround_ = landed_ = true;
      climbRate_ = 0;
    }
    Gear(dt);
    Show(sink);
  }

 private:
  static constexpr size_t kLineUp = 3;
  static constexpr float kGravity = 32.2f, kSpeedChange = 3.0f, kSettle = 2.0f, kRollRate = 30.0f;
  static constexpr float kQuarterTurn = 1.5707963f, kDegrees = 0.01745329f, kGearSeconds = 5;

  Vec3 Along(size_t leg) const {
    const CTrainWaypoint &a = course_[leg], &b = course_[leg + 1];
    const float length = std::hypot(b.X - a.X, b.Y - a.Y);
    return {(b.X - a.X) / length, (b.Y - a.Y) / length, 0};
  }
  float Runway() const { return course_[kLineUp].Z; }
  static float Wrapped(float angle) {
    while (angle > 3.14159265f) angle -= 6.2831853f;
    while (angle < -3.14159265f) angle += 6.2831853f;
    return angle;
  }
  // The leg runs on to the next when its end is passed.
  void NextLeg() {
    while (leg_ + 2 < course_.size() - 1) {
      const Vec3 u = Along(leg_);
      const CTrainWaypoint& b = course_[leg_ + 1];
      if ((b.X - x_) * u.x + (b.Y - y_) * u.y > 0) break;
      ++leg_;
    }
  }
  // Toward the target heading at the bank he rolls to and out of at a
  // limited rate, rolling out as the heading comes round; once round onto
  // the final, toward a point ahead on the runway's line.
  void Steer(float dt) {
    onFinal_ = onFinal_ || (turns_ == 4 && std::fabs(Wrapped(targetHeading_ - heading_)) < 0.05f);
    if (onFinal_) {
      const CTrainWaypoint &a = course_[course_.size() - 4], &b = course_[course_.size() - 3];  // final, touchdown
      const float length = std::hypot(b.X - a.X, b.Y - a.Y);
      const float ux = (b.X - a.X) / length, uy = (b.Y - a.Y) / length;
      const float along = (x_ - a.X) * ux + (y_ - a.Y) * uy + std::max(1000.0f, speed_ * 6);
      targetHeading_ = std::atan2(a.Y + uy * along - y_, a.X + ux * along - x_);
    }
    const float turn = Wrapped(targetHeading_ - heading_);
    const float wanted = std::clamp(turn / kDegrees * 2, -habits_.bankDegrees, habits_.bankDegrees);
    bank_ += std::clamp(wanted - bank_, -kRollRate * dt, kRollRate * dt);
    const float rate = kGravity * std::tan(bank_ * kDegrees) / speed_;
    heading_ += std::fabs(rate * dt) > std::fabs(turn) ? turn : rate * dt;
  }
  // Toward the leg's height at a limited rate of climb, at the leg's speed.
  void Climb(float dt) {
    const Vec3 u = Along(leg_);
    const CTrainWaypoint &a = course_[leg_], &b = course_[leg_ + 1];
    const float length = std::hypot(b.X - a.X, b.Y - a.Y);
    const float along = std::clamp((x_ - a.X) * u.x + (y_ - a.Y) * u.y, 0.0f, length);
    const bool landing = turns_ == 4;
    // Before the final the trainee keeps clear of the runway he left.
    float legZ = a.Z + (b.Z - a.Z) * along / length;
    if (!landing) legZ = std::min(legZ, Runway() - 100);
    const float glide = landing && a.Id < 75 ? (a.Z - b.Z) / length * speed_ : 0;  // the final's own rate
    const float settle = landing ? kSettle : 0;  // onto the runway, not along it
    climbRate_ = std::clamp((z_ - legZ) / 5 + glide - settle, -type_.descent, type_.climb);

    float knots = a.Tol[0] > 0 ? a.Tol[0] : course_[leg_ + 1].Tol[0];
    if (landing && Runway() - z_ < 300) knots = type_.touchdownKnots;  // over the threshold
    const float target = knots * kFeetPerSecondForKnots;
    speed_ += std::clamp(target - speed_, -kSpeedChange * dt, kSpeedChange * dt);
  }
  // The gear travels in 5 s, up from the trainee's height, down after the
  // downwind turn.
  void Gear(float dt) {
    if (!onGround_ && Runway() - z_ > habits_.gearUpHeight) gearUp_ = turns_ < 2;
    plane_.fGear = std::clamp(plane_.fGear + (gearUp_ ? -dt : dt) / kGearSeconds, 0.0f, 1.0f);
  }
  void Show(float sink) {
    plane_.vPosition = {x_, y_, z_};
    plane_.fSpeed = speed_;
    plane_.bOnGround = onGround_ ? 1 : 0;
    plane_.fBrakes = rolling_ && !landed_ ? 0.0f : 1.0f;
    plane_.vBodyVelocity = {speed_, 0, sink};
    const float c = std::cos(heading_), s = std::sin(heading_);
    plane_.mOrient[0][0] = c, plane_.mOrient[0][1] = s, plane_.mOrient[0][2] = 0;
    plane_.mOrient[1][0] = -s, plane_.mOrient[1][1] = c, plane_.mOrient[1][2] = 0;
    plane_.mOrient[2][0] = 0, plane_.mOrient[2][1] = 0, plane_.mOrient[2][2] = 1;
  }

  const TraineeType& type_;
  const TraineeHabits& habits_;
  const std::vector<CTrainWaypoint>& course_;
  CPlaneObject& plane_;
  float x_ = 0, y_ = 0, z_ = 0, heading_ = 0, targetHeading_ = 0, bank_ = 0, speed_ = 0, climbRate_ = 0;
  size_t leg_ = kLineUp;
  int32_t turns_ = 0;
  std::vector<double> turnAt_;
  bool rolling_ = false, onGround_ = true, landed_ = false, onFinal_ = false, gearUp_ = false;
};

// Each take-off lesson of the data set can be passed by a trainee who does
// what the instructor says, when he says it: one who turns when told, at a
// pilot's bank of 30 to 45 degrees and a second or two after the call,
// stays inside the corridor of every leg (no warning of being off it,
// never the instructor's take-over), hears no word of his speed from the
// final turn on, at the approach speed and touching down at his type's
// (the roll-out is no place for "Too fast."), flies the whole circuit, lands in the
// box and hears the good landing and the lesson's end; the T-6 and Yak-18
// lessons mark the pilot trained. One who raised the gear just after
// lift-off is never asked for it.
TEST_F(TrainingFixture, ATraineeWhoDoesWhatTheInstructorSaysWhenHeSaysItPassesEachTakeoffLesson) {
  const TraineeType kTypes[] = {
      {"T-6", kTakeoffT6, 80, 78, 20, 15, 8, 6, {6141, 6143}, 6150, {6156, 6157, 6158, 6159}, 6171, 6216},
      {"Yak-18", kTakeoffYak18, 80, 78, 20, 15, 8, 6, {6410, 6440}, 6417, {6423, 6424, 6425, 6426}, 6438, 6505},
      {"T-33", kTakeoffT33, 107, 105, 40, 20, 7, 8, {-1, -1}, 6567, {6552, 6553, 6554, 6555}, 6565, 6216},
      {"MiG-15UTI", kTakeoffMig15Uti, 107, 105, 40, 20, 7, 8, {-1, -1}, 6732, {6717, 6718, 6719, 6720}, 6730, 6505},
  };
  const TraineeHabits kHabits[] = {{30, 0.5f, 50}, {30, 2, 400}, {45, 0.5f, 400}, {45, 2, 50}};
  constexpr float kStep = 0.1f, kVoiceSeconds = 1.5f, kLongestLesson = 900;
  for (const TraineeType& type : kTypes) {
    for (const TraineeHabits& habits : kHabits) {
      SCOPED_TRACE(std::string(type.name) + ", bank " + std::to_string(habits.bankDegrees) + ", answer after " +
                   std::to_string(habits.answerSeconds) + " s, gear up at " + std::to_string(habits.gearUpHeight));
      CAFPlayerData pilot;
      game.pAFPilot = &pilot;
      const std::vector<CTrainWaypoint> course = writers::TrainingCourse(type.gameMode);
      CTraining& t = Start(type.gameMode, course);
      plane->pAIPilot->apSlotPlane[0] = plane;  // the player's own aircraft leads his slot table
      Trainee trainee(type, habits, course, *plane);
      std::vector<int32_t> offCourse;  // every sideways warning, and the far-off ones above and below
      for (CueRow row : {kLeftRow, kRightRow, kFarLeftRow, kFarRightRow}) {
        for (int32_t column = 1; column <= 4; ++column) offCourse.push_back(t.Cue(row, column));
      }
      for (int32_t cue : {t.Cue(kFarAboveRow, 2), t.Cue(kFarBelowRow, 1), t.Cue(kFarBelowRow, 2)}) offCourse.push_back(cue);
      std::vector<int32_t> offSpeed;  // too fast, too slow
      for (CueRow row : {kTooFastRow, kTooSlowRow}) {
        for (int32_t column = 1; column <= 4; ++column) offSpeed.push_back(t.Cue(row, column));
      }
      std::vector<std::pair<double, int32_t>> finishes, keys;  // when, which
      std::vector<int32_t> spoken;
      bool takenOver = false;
      for (double now = 1; now < kLongestLesson && !(t.bLessonOver && finishes.empty()); now += kStep) {
        trainee.Fly(now, kStep);
        for (auto* due : {&finishes, &keys}) {
          for (auto it = due->begin(); it != due->end();) {
            if (it->first > now) { ++it; continue; }
            due == &finishes ? Finished(it->second) : Input(it->second);
            it = due->erase(it);
          }
        }
        Frame(now);
        takenOver = takenOver || t.bTakenOver;
        for (const std::string& cue : Cues()) {
          if (cue == "stop" || cue.rfind("ai", 0) == 0 || cue.rfind("system", 0) == 0) continue;
          const int32_t id = std::stoi(cue);
          spoken.push_back(id);
          finishes.push_back({now + kVoiceSeconds, id});
          if (trainee.Hears(id)) keys.push_back({now + 1, 'k'});
          trainee.Heard(id, now + kVoiceSeconds);
        }
      }
      std::string heard;
      for (int32_t id : spoken) heard += std::to_string(id) + " ";
      EXPECT_FALSE(takenOver) << heard;
      for (int32_t cue : offCourse) {
        EXPECT_TRUE(cue == -1 || std::count(spoken.begin(), spoken.end(), cue) == 0) << cue << ": " << heard;
      }
      const auto final = std::find(spoken.begin(), spoken.end(), type.turnCalls[3]);
      for (int32_t cue : offSpeed) {
        EXPECT_TRUE(cue == -1 || std::count(final, spoken.end(), cue) == 0) << "speed " << cue << ": " << heard;
      }
      EXPECT_EQ(t.bLessonOver, 1) << heard;
      const auto landed = std::find(spoken.begin(), spoken.end(), type.landed);
      EXPECT_NE(landed, spoken.end()) << "no good landing: " << heard;
      EXPECT_NE(std::find(landed, spoken.end(), type.end), spoken.end()) << "no end after it: " << heard;
      EXPECT_EQ(pilot.TrainingStatus, type.gameMode == kTakeoffT6 || type.gameMode == kTakeoffYak18 ? 1 : 0);
      if (habits.gearUpHeight < 100) {  // no word of the gear from the roll to the downwind turn
        const auto downwind = std::find(spoken.begin(), spoken.end(), type.turnCalls[1]);
        for (auto it = std::find(spoken.begin(), downwind, type.roll); it != downwind; ++it) {
          const std::string words = WordsOf(*it);
          EXPECT_TRUE(words.find("gear") == std::string::npos && words.find("Gear") == std::string::npos)
              << *it << " " << words << ": " << heard;
        }
      }
      game.pAFPilot = nullptr;
    }
  }
}
