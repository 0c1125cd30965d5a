// The mission director: its end scenarios as a table (how each end kind is
// reached, the page after the flight, the evaluation of the goal lists and
// the kill and loss counts written into the mission result), then the
// timed messages, the goal lists filled from the objectives, the sound cues
// of goals and the result block's bookkeeping.

#include "sim/director/mission_director.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/ai_commands.h"
#include "core/control_messages.h"
#include "core/mission_events.h"
#include "core/page_ids.h"
#include "core/sound_control_messages.h"
#include "core/sound_ids.h"
#include "core/system_requests.h"
#include "tests/sim/plane_fixture.h"
#include "tests/support/id_printing.h"
#include "tools/writers/mission_briefing_art.h"
#include "tools/writers/stand_in_missions.h"

namespace {

using kelvo_test::ClassId;
using kelvo_test::Listener;
using kelvo_test::PlaneFixture;

// Frame n runs at 100 + 0.5 n seconds. Half seconds are exact in binary, so "more than 10 s" can
// be tested to the frame: 20 frames are exactly 10 s and the 21st is the first beyond.
constexpr double kStart = 100.0;
constexpr double kFrameStep = 0.5;

// One mission objective in short form; EndScenarios spreads it over the parallel arrays of
// MsnObjectives.
struct Objective {
  int32_t kind, target, agent;
  std::array<int32_t, 4> columns;  // list columns 0, 1, 4 and 5
};

// Events with the same frame are posted in the order they are listed, which is how a row puts
// several kills into one frame.
struct Event {
  int frame;  // posted before the director's frame of this number
  int32_t id, value1;
  float value2;
};

// The rows fill this by position, so the order of the fields is part of the table. Those after the
// reasons default to 0 and a row may stop early.
struct Outcome {
  int endFrame;  // the frame in which the director posts its end
  PageId page;
  int32_t success, complete, listA, listB;
  int32_t airKills, groundKills, lostSide0, lostSide1, friendlyKills;
  // Compared with MsnOutcome as a whole. In the rows, index 3 goes with friendly kills, 4 with a
  // rescue on land and 6 with side 0 crossing the border; index 0 marks a missed landing or a
  // must-not goal that happened.
  std::array<int32_t, 7> reasons;
  int32_t kia = 0, pow = 0, rescuedLand = 0, rescuedWater = 0, undamagedPutDown = 0, wounded = 0;
  int32_t landingMissedOnly = 0;
};

// The side comes last and defaults to 0, so only the rows flown for side 1 name it.
struct Scenario {
  const char* name;
  std::vector<Objective> objectives;
  std::vector<Event> events;
  Outcome expected;
  int32_t humanSide = 0;
};

// In a list column 2 asks for the goal, 0 forbids it and 1 leaves it out of that list. The four
// values here go to the success list, the completion list, list A and list B.
constexpr std::array<int32_t, 4> kMust = {2, 1, 1, 1};        // success list, must be met
constexpr std::array<int32_t, 4> kMustNot = {0, 1, 1, 1};     // success list, must not happen
constexpr std::array<int32_t, 4> kCompletion = {1, 2, 1, 1};  // completion list
constexpr std::array<int32_t, 4> kInListA = {1, 1, 2, 1};
constexpr std::array<int32_t, 4> kInListB = {1, 1, 1, 2};
constexpr std::array<int32_t, 7> kNoReason = {};

// A row reads: objectives, events, then the expected outcome. Take "shot down": the kill is read
// in frame 2, at 101 s. Frame 22 is at 111 s, exactly 10 s later and still too early, so the end
// comes in frame 23. With a second kill event in frame 10, at 105 s, the same count gives frame
// 31. Rows where the human is killed or captured expect no reasons, even when a goal was missed.
const Scenario kScenarios[] = {
    {"landing home meets the landing goal: debrief",
     {{15, 23, 0, kMust}},
     {{3, kEventLanded, 0, 23}},
     {3, DEBRIEF_PAGE_ID, 1, 1, 0, 0, 0, 0, 0, 0, 0, kNoReason}},
    {"a landing elsewhere fails the landing goal",
     {{15, 23, 0, kMust}},
     {{3, kEventLanded, 0, 24}},
     {3, DEBRIEF_PAGE_ID, 0, 0, 0, 0, 0, 0, 0, 0, 0, {1, 0, 0, 0, 0, 0, 0}, 0, 0, 0, 0, 0, 0, 1}},
    {"rescued after the kill: the landing at home alone was missed",
     {{15, 23, 0, kMust}, {16, 1, 0, kMust}},
     {{1, kEventDestroyed, 0, 4}, {2, kEventRescuedLand, 0, 0}},
     {2, MSN_OVER_PAGE_ID, 0, 0, 0, 0, 1, 0, 1, 1, 0, {1, 0, 0, 0, 1, 0, 0}, 0, 0, 1, 0, 0, 0, 1}},
    {"rescued after a protected wingman was lost: not the landing alone",
     {{1, 1, -1, kMustNot}, {15, 23, 0, kMust}},
     {{1, kEventDestroyed, 4, 1}, {2, kEventRescuedLand, 0, 0}},
     {2, MSN_OVER_PAGE_ID, 0, 0, 0, 0, 0, 0, 2, 0, 0, {1, 0, 0, 0, 1, 0, 0}, 0, 0, 1}},
    {"shot down: mission over more than 10 s after the kill",
     {{15, 23, 0, kMust}},
     {{2, kEventDestroyed, 4, 0}},
     {23, MSN_OVER_PAGE_ID, 0, 0, 0, 0, 0, 0, 1, 0, 0, kNoReason, 1}},
    {"a second kill event restarts the 10 s",
     {},
     {{2, kEventDestroyed, 4, 0}, {10, kEventDestroyed, 5, 0}},
     {31, MSN_OVER_PAGE_ID, 0, 0, 0, 0, 0, 0, 1, 0, 0, kNoReason, 1}},
    {"the reserved killer ends the flight at once",
     {},
     {{2, kEventDestroyed, kReservedKiller, 0}},
     {2, MSN_OVER_PAGE_ID, 0, 0, 0, 0, 0, 0, 1, 0, 0, kNoReason, 1}},
    {"his own crash is a loss of his side, no friendly kill",
     {},
     {{2, kEventDestroyed, 0, 0}},
     {23, MSN_OVER_PAGE_ID, 0, 0, 0, 0, 0, 0, 1, 0, 0, kNoReason, 1}},
    {"air kills counted once per aircraft; count and kill goals met",
     {{16, 2, 0, kInListA}, {1, 5, -1, kInListB}, {16, 2, -1, kMust}},
     {{1, kEventDestroyed, 0, 4}, {2, kEventDestroyed, 0, 4}, {3, kEventDestroyed, 0, 5}, {4, kEventLanded, 0, 23}},
     {4, DEBRIEF_PAGE_ID, 1, 1, 1, 1, 2, 0, 0, 2, 0, kNoReason}},
    {"a landing at home without the kill asked first is no success",
     {{15, 23, 0, kMust}, {16, 1, 0, kMust}},
     {{3, kEventLanded, 0, 23}},
     {3, DEBRIEF_PAGE_ID, 0, 0, 0, 0, 0, 0, 0, 0, 0, {0, 0, 1, 0, 0, 0, 0}}},
    {"an aircraft-count goal not reached",
     {{16, 2, -1, kMust}},
     {{1, kEventDestroyed, 0, 4}, {1, kEventDestroyed, 0, 4}, {4, kEventLanded, 0, 23}},
     {4, DEBRIEF_PAGE_ID, 0, 0, 0, 0, 1, 0, 0, 1, 0, {0, 0, 1, 0, 0, 0, 0}}},
    {"shooting down his wingman is a friendly kill and fails",
     {},
     {{1, kEventDestroyed, 0, 1}, {4, kEventLanded, 0, 23}},
     {4, DEBRIEF_PAGE_ID, 0, 0, 0, 0, 0, 0, 1, 0, 1, {0, 0, 0, 1, 0, 0, 0}}},
    {"a protected wingman lost",
     {{1, 1, -1, kMustNot}},
     {{1, kEventDestroyed, 4, 1}, {4, kEventLanded, 0, 23}},
     {4, DEBRIEF_PAGE_ID, 0, 0, 0, 0, 0, 0, 1, 0, 0, {1, 0, 0, 0, 0, 0, 0}}},
    {"ground kills by group: 450 enemy, 350 and ships friendly for side 0",
     {{21, 1, 0, kMust}},
     {{1, kEventDestroyed, 0, 450001},
      {1, kEventDestroyed, 0, 350002},
      {1, kEventDestroyed, 0, 501},
      {4, kEventLanded, 0, 23}},
     {4, DEBRIEF_PAGE_ID, 0, 0, 0, 0, 0, 1, 0, 0, 2, {0, 0, 0, 1, 0, 0, 0}}},
    {"ground kills by group for side 1: 450, 350 and ships enemy",
     {},
     {{1, kEventDestroyed, 0, 450001},
      {1, kEventDestroyed, 0, 350002},
      {1, kEventDestroyed, 0, 501},
      {1, kEventDestroyed, 0, 650003},
      {4, kEventLanded, 0, 23}},
     {4, DEBRIEF_PAGE_ID, 0, 0, 0, 0, 0, 3, 0, 0, 1, {0, 0, 0, 1, 0, 0, 0}},
     1},
    {"a target to destroy left standing",
     {{1, 450001, -1, kMust}},
     {{4, kEventLanded, 0, 23}},
     {4, DEBRIEF_PAGE_ID, 0, 0, 0, 0, 0, 0, 0, 0, 0, {0, 1, 0, 0, 0, 0, 0}}},
    {"rescued on land after an undamaged put-down",
     {},
     {{1, kEventRescuedLand, 0, 0}, {1, kEventPutDown, 0, 0}},
     {1, MSN_OVER_PAGE_ID, 0, 0, 0, 0, 0, 0, 1, 0, 0, {0, 0, 0, 0, 1, 0, 0}, 0, 0, 1, 0, 1}},
    {"rescued at sea after heavy damage",
     {},
     {{1, kEventHeavyDamage, 4, 0}, {2, kEventRescuedWater, 0, 0}},
     {2, MSN_OVER_PAGE_ID, 1, 1, 0, 0, 0, 0, 1, 0, 0, kNoReason, 0, 0, 0, 1}},
    {"captured: no success, no completion even with the zone reached",
     {{3, 4, -1, kCompletion}},
     {{1, kEventZoneEntered, 0, 4}, {2, kEventCaptured, 0, 0}},
     {2, MSN_OVER_PAGE_ID, 0, 0, 0, 0, 0, 0, 1, 0, 0, kNoReason, 0, 1}},
    {"the flight over without an end kind leaves the page; a zone completes it",
     {{1, 4, -1, kMust}, {3, 4, -1, kCompletion}},
     {{1, kEventZoneEntered, 0, 4}, {1, kEventWounded, 0, 0}, {2, kEventFlightOver, 0, 0}},
     {2, MAIN_MENU_PAGE_ID, 0, 1, 0, 0, 0, 0, 0, 0, 0, {0, 0, 1, 0, 0, 0, 0}, 0, 0, 0, 0, 0, 1}},
    {"side 0 crossing the border fails",
     {},
     {{1, kEventBorderCrossed, 0, -1}, {2, kEventLanded, 0, 23}},
     {2, DEBRIEF_PAGE_ID, 0, 0, 0, 0, 0, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0, 1}}},
    {"side 1 may cross the border",
     {},
     {{1, kEventBorderCrossed, 0, -1}, {2, kEventLanded, 0, 23}},
     {2, DEBRIEF_PAGE_ID, 1, 1, 0, 0, 0, 0, 0, 0, 0, kNoReason},
     1},
    {"scripted achievements for the success list and lists A and B",
     {{2, 1, -1, kMust}, {4, 7, 3, kInListA}, {5, 8, 3, kInListB}},
     {{1, kEventScripted, 0, 12}, {1, kEventScriptedLists, 3, 7}, {2, kEventLanded, 0, 23}},
     {2, DEBRIEF_PAGE_ID, 1, 1, 1, 0, 0, 0, 0, 0, 0, kNoReason}},
};

// Turns one frame's messages into an answer: the given frame number if the return to the menus is
// among them, otherwise nothing.
std::optional<int> EndFrame(std::vector<ProcessMsg> messages, int frame) {
  for (const ProcessMsg& m : messages) {
    // The class is compared too, because a message id has a meaning only within its class.
    if (m.MsgClass == int32_t(SYSTEM_MESSAGE_CLASS) && m.MsgId == kSystemReturnToMenus) return frame;
  }
  return std::nullopt;
}

// Flies the director without a running game: the tests set the clock, post mission events on the
// bus and call the director frame by frame, then read its messages and the result block in game.
class MissionDirectorTest : public PlaneFixture {
 protected:
  void SetUp() override {
    // The count is static and outlives a test, so it is cleared before each one; a leftover would
    // make the next director look like a second one.
    CMissionDirObj::NumMissionDirObj = 0;
    game.CurrentPage = MAIN_MENU_PAGE_ID;
  }

  // The slot number becomes the plane's id, by which the mission events name killer and victim.
  CPlaneObject* Aircraft(int32_t slot, int32_t side, bool human) {
    CPlaneObject* plane = MakePlane(kAircraftModel, human ? 0x40002 : 0x40010);
    plane->nPlaneId = slot;
    plane->nSide = side;
    plane->bHuman = human ? 1 : 0;
    return plane;
  }
  // The human in slot 0, his wingman in slot 1, two enemies in 4 and 5.
  void MakeFlight(int32_t humanSide) {
    Aircraft(0, humanSide, true);
    Aircraft(1, humanSide, false);
    // The enemies take the side opposite to the human's, so slots 4 and 5 count as enemy kills
    // whichever side he flies for.
    Aircraft(4, humanSide == 0 ? 1 : 0, false);
    Aircraft(5, humanSide == 0 ? 1 : 0, false);
  }
  // Value 2 travels as a float. The largest target number used, 650003, is far below 2^24, so it
  // arrives exactly.
  void Post(int32_t id, int32_t value1, float value2) {
    poster.Post(MISSION_EVENT_MESSAGE_CLASS, id, MessageValue::FromInt(value1), MessageValue::FromFloat(value2));
  }
  // The time is computed from the frame number instead of being added up, so a test can run any
  // frame by number. A failed assertion here leaves only this function, not the test that called
  // it.
  void Frame(CMissionDirObj& director, int frame) {
    executeList.FrameTime = kStart + kFrameStep * frame;
    ASSERT_EQ(director.MissionDir(), 1);
  }
  // A new flight of MakeFlight with a director of these objectives, its
  // events posted before their frames; the frame in which the director
  // sent the system back to the menus, if it did within 60 frames.
  std::optional<int> Fly(const MsnObjectives& objectives, const std::vector<Event>& events, int32_t humanSide) {
    while (world->Objects.pHead) delete world->Objects.pHead->pItem;
    // The loop above has emptied the world of the last flight's objects, so each slot number
    // belongs to one plane again. The planes are made before the director, whose constructor
    // already settles the human's slot.
    MakeFlight(humanSide);
    game.CurrentPage = MAIN_MENU_PAGE_ID;
    // The director's constructor leaves MsnOutcome and bResultPosted as they are, so without this
    // reset the reasons of one scenario would show up in the next.
    game.MsnResult = MsnResultBlock{};
    // A local director is destroyed when the flight returns, which brings the director count back
    // down before the next flight. The result survives it in game.MsnResult.
    CMissionDirObj director(&game, &executeList, &postOffice, &gameHandle);
    director.FillGoalLists(objectives);
    // Drops whatever was posted during the set-up, so that only messages from the frames below can
    // count as the end.
    system.Take();
    // Sixty frames are 30 s, enough for the latest end in the table, frame 31.
    for (int frame = 0; frame < 60; ++frame) {
      // Posting comes before the frame runs, so the director reads an event in its own frame: a
      // landing listed for frame 3 ends the flight in frame 3.
      for (const Event& e : events) {
        if (e.frame == frame) Post(e.id, e.value1, e.value2);
      }
      Frame(director, frame);
      // The inbox is emptied every frame to tie the end to its frame. Returning at once matters as
      // well: one more frame would clear bResultPosted, which the scenarios expect to be 1.
      if (std::optional<int> ended = EndFrame(system.Take(), frame)) return ended;
    }
    return std::nullopt;
  }

  // With class mask 0 this listener receives nothing and serves only to post.
  Listener poster{*this, 0};
  Listener system{*this, SYSTEM_MESSAGE_CLASS};
};

TEST_F(MissionDirectorTest, EndScenarios) {
  for (const Scenario& scenario : kScenarios) {
    SCOPED_TRACE(scenario.name);
    // Starts from the defaults of an empty mission file; entries and list columns a scenario
    // doesn't set keep them.
    MsnObjectives objectives = CMissionFile().Objectives;
    for (size_t i = 0; i < scenario.objectives.size(); ++i) {
      const Objective& o = scenario.objectives[i];
      objectives.ObjKind[i] = o.kind;
      objectives.ObjTarget[i] = o.target;
      objectives.ObjAgent[i] = o.agent;
      // The success list is column 0, the completion list 1, list A 4 and list B 5.
      const int columns[4] = {0, 1, 4, 5};
      for (int c = 0; c < 4; ++c) objectives.ListCol[columns[c]][i] = o.columns[size_t(c)];
    }
    const Outcome& x = scenario.expected;
    // A flight that never ends returns an empty optional, which is unequal to any frame number and
    // fails here. The assertion stops the whole loop, since the results below would mean nothing.
    ASSERT_EQ(Fly(objectives, scenario.events, scenario.humanSide), x.endFrame);
    const MsnResultBlock& r = game.MsnResult;
    EXPECT_EQ(game.CurrentPage, x.page);
    EXPECT_EQ(r.bResultPosted, 1);
    EXPECT_EQ(r.bMsnSuccess, x.success);
    EXPECT_EQ(r.bMsnComplete, x.complete);
    EXPECT_EQ(r.bObjListA, x.listA);
    EXPECT_EQ(r.bObjListB, x.listB);
    EXPECT_EQ(r.NumAirKills, x.airKills);
    EXPECT_EQ(r.NumGndKills, x.groundKills);
    EXPECT_EQ(r.NumLostSide0, x.lostSide0);
    EXPECT_EQ(r.NumLostSide1, x.lostSide1);
    EXPECT_EQ(r.NumFriendlyKills, x.friendlyKills);
    EXPECT_EQ(r.MsnOutcome, x.reasons);
    EXPECT_EQ(r.bKIA, x.kia);
    EXPECT_EQ(r.bPOW, x.pow);
    EXPECT_EQ(r.bRescuedLand, x.rescuedLand);
    EXPECT_EQ(r.bRescuedWater, x.rescuedWater);
    EXPECT_EQ(r.bUndamagedPutDown, x.undamagedPutDown);
    EXPECT_EQ(r.bWounded, x.wounded);
    EXPECT_EQ(r.bLandingMissedOnly, x.landingMissedOnly);
  }
}

// Each written career mission's briefing names the goals the director
// judges it by: a landing at the briefed home field alone wins only when the
// briefing asks for no kill, and the briefed kills by the player, then that
// landing, win.
TEST_F(MissionDirectorTest, EveryCareerMissionIsWonByWhatItsBriefingAsks) {
  // A home zone counts from 0 in the briefing but from 20 in the landing event: zone 3 is reported
  // as 23, the home field of the scenarios above.
  constexpr int32_t kFirstLandingZone = 20, kFirstEnemySlot = 4, kEnemiesInTheFlight = 2;
  for (const writers::StandInCareer& career : writers::StandInCareers()) {
    for (int32_t number = 1; number <= career.missions; ++number) {
      SCOPED_TRACE(writers::CareerMissionPath(career, number));
      // The mission is built in memory; the path above only labels a failure.
      const CMissionFile mission = writers::CareerMission(career.service, career.aircraft, number);
      const writers::BriefedObjective briefed = writers::BriefedObjectiveOf(mission);
      ASSERT_GE(briefed.HomeZone, 0) << "the briefing names the home field";
      // MakeFlight puts enemies in slots 4 and 5 only, so a briefing that asks for more kills
      // could not be flown here.
      ASSERT_LE(briefed.Kills, kEnemiesInTheFlight);
      // The human flies slot 0, so that slot's side decides which planes are enemies.
      const int32_t side = mission.Slots[0].Side;
      const float home = float(kFirstLandingZone + briefed.HomeZone);

      // The result must be checked before the second flight below, which resets it.
      ASSERT_TRUE(Fly(mission.Objectives, {{2, kEventLanded, 0, home}}, side).has_value());
      EXPECT_EQ(game.MsnResult.bMsnSuccess, briefed.Kills == 0 ? 1 : 0) << "landed without a kill";

      std::vector<Event> flown;
      // The kills go into frame 1, before the landing in frame 2, because the landing ends the
      // flight and the goals are judged then. Two kills take slots 4 and 5.
      for (int32_t k = 0; k < briefed.Kills; ++k) flown.push_back({1, kEventDestroyed, 0, float(kFirstEnemySlot + k)});
      flown.push_back({2, kEventLanded, 0, home});
      ASSERT_TRUE(Fly(mission.Objectives, flown, side).has_value());
      EXPECT_EQ(game.MsnResult.bMsnSuccess, 1) << "the briefed kills, then the landing";
      EXPECT_EQ(game.MsnResult.NumAirKills, briefed.Kills);
    }
  }
}

// The end posts the return to the menus, the director's deletion and the
// stop of every sound, in this order; the next frame clears the posted flag.
TEST_F(MissionDirectorTest, TheEndPostsReturnDeletionAndSoundStopThenClearsThePostedFlagNextFrame) {
  MakeFlight(0);
  Listener sound(*this, SOUND_CONTROL_MESSAGE_CLASS);
  // One listener for both classes keeps their messages in a single inbox; with separate ones the
  // order between the classes would be lost.
  Listener both(*this, SYSTEM_MESSAGE_CLASS | SOUND_CONTROL_MESSAGE_CLASS);
  CMissionDirObj director(&game, &executeList, &postOffice, &gameHandle);
  Frame(director, 0);
  Post(kEventLanded, 0, 23);
  Frame(director, 1);
  std::vector<ProcessMsg> posted = both.Take();
  // An assertion, because the lines below index three messages.
  ASSERT_EQ(posted.size(), 3u);
  EXPECT_EQ(posted[0].MsgId, kSystemReturnToMenus);
  EXPECT_EQ(posted[1].MsgId, kSystemDeleteProcess);
  // The message carries the director's own address, which tells the system which process to
  // delete.
  EXPECT_EQ(posted[1].pData, &director);
  EXPECT_EQ(posted[2].MsgClass, int32_t(SOUND_CONTROL_MESSAGE_CLASS));
  EXPECT_EQ(posted[2].MsgId, kStopAllSounds);
  EXPECT_EQ(game.MsnResult.bResultPosted, 1);
  // The posted flag thus stands for one frame only, and whoever wants the result has to look in
  // that frame.
  Frame(director, 2);
  EXPECT_EQ(game.MsnResult.bResultPosted, 0);
}

// The fields are filled with non-zero values first, so that both what the constructor clears and
// what it leaves alone can be seen.
TEST_F(MissionDirectorTest, ConstructionClearsTheResultButKeepsOutcomeAndPostedFlagAndCountsDirectors) {
  MakeFlight(0);
  game.MsnResult.NumAirKills = 5;
  game.MsnResult.bKIA = 1;
  game.MsnResult.bUndamagedPutDown = 1;
  game.MsnResult.bCourtMartial = 1;
  game.MsnResult.MsnOutcome[2] = 1;
  game.MsnResult.bResultPosted = 1;
  {
    CMissionDirObj director(&game, &executeList, &postOffice, &gameHandle);
    EXPECT_EQ(director.HumanSlot, 0);
    EXPECT_EQ(game.MsnResult.NumAirKills, 0);
    EXPECT_EQ(game.MsnResult.bKIA, 0);
    EXPECT_EQ(game.MsnResult.bUndamagedPutDown, 0);
    EXPECT_EQ(game.MsnResult.bCourtMartial, 0);
    EXPECT_EQ(game.MsnResult.MsnOutcome[2], 1);
    EXPECT_EQ(game.MsnResult.bResultPosted, 1);
    // A second director is reported on the error stream but still constructed. Its scope closes
    // before the checks, so the count is back to 1.
    testing::internal::CaptureStderr();
    { CMissionDirObj second(&game, &executeList, &postOffice, &gameHandle); }
    EXPECT_NE(testing::internal::GetCapturedStderr().find("More than 1 mission director object was created!"),
              std::string::npos);
    EXPECT_EQ(CMissionDirObj::NumMissionDirObj, 1);
  }
  EXPECT_EQ(CMissionDirObj::NumMissionDirObj, 0);
}

// Runs the director over a list of timed messages and notes what leaves in each frame. Run makes
// no planes, so these messages don't depend on a human being in the world.
class TimedMessagesTest : public MissionDirectorTest {
 protected:
  // Timed message i: due after `time` seconds, of that class and id.
  void SetMessage(int i, float time, int32_t messageClass, int32_t id) {
    messages.fTime[i] = time;
    messages.MsgClass[i] = messageClass;
    messages.MsgId[i] = id;
    messages.Value1[i] = 10 + i;
    messages.Value2[i] = 0.5f;
  }
  // The timed messages posted in each frame of the run, "class:id".
  std::vector<std::vector<std::string>> Run(int frames) {
    CMissionDirObj director(&game, &executeList, &postOffice, &gameHandle);
    director.SetTimedMsgs(messages);
    std::vector<std::vector<std::string>> posted;
    for (int frame = 0; frame < frames; ++frame) {
      Frame(director, frame);
      // Ids also empties the inbox, so entry n holds just what frame n sent.
      posted.push_back(watch.Ids());
    }
    return posted;
  }

  MsnTimedMsgs messages = CMissionFile().TimedMsgs;
  // The system and set-up classes are heard too, though mission data may not post them: a request
  // that slipped through would be seen.
  Listener watch{*this, CONTROL_MESSAGE_CLASS | SOUND_CUE_MESSAGE_CLASS | AI_COMMAND_MESSAGE_CLASS |
                            SYSTEM_MESSAGE_CLASS | SETUP_MESSAGE_CLASS};
};

// A time of -1 is overdue from the start and still waits for frame 1. The message due at 0 s then
// waits for frame 2 because the first one took frame 1.
TEST_F(TimedMessagesTest, NoneOnTheFirstFrameThenOneAFrameWhenDue) {
  SetMessage(0, -1.0f, CONTROL_MESSAGE_CLASS, kRightClick);
  SetMessage(1, 0.0f, AI_COMMAND_MESSAGE_CLASS, kEchelonRight);
  SetMessage(2, 1.2f, CONTROL_MESSAGE_CLASS, kControlChar);
  const auto posted = Run(5);
  EXPECT_TRUE(posted[0].empty()) << "mission time starts on the first frame";
  EXPECT_EQ(posted[1], std::vector<std::string>{ClassId(CONTROL_MESSAGE_CLASS, kRightClick)});
  EXPECT_EQ(posted[2], std::vector<std::string>{ClassId(AI_COMMAND_MESSAGE_CLASS, kEchelonRight)})
      << "one message a frame";
  EXPECT_EQ(posted[3], std::vector<std::string>{ClassId(CONTROL_MESSAGE_CLASS, kControlChar)})
      << "more than 1.2 s at 1.5 s";
  EXPECT_TRUE(posted[4].empty());
}

// By its own time of 1 s the cue could go in frame 3, at 1.5 s. The message sent in frame 1 holds
// it back.
TEST_F(TimedMessagesTest, ASoundCueKeepsMoreThanFiveSecondsFromTheMessageBefore) {
  SetMessage(0, 0.0f, CONTROL_MESSAGE_CLASS, kControlY);
  SetMessage(1, 1.0f, SOUND_CUE_MESSAGE_CLASS, SoundNumber(kClickSound));
  const auto posted = Run(14);
  int soundFrame = -1;
  // The last match is kept, so a cue sent again in frame 13 would change the number and fail the
  // test.
  for (int frame = 0; frame < 14; ++frame) {
    if (!posted[size_t(frame)].empty() && posted[size_t(frame)][0] == ClassId(SOUND_CUE_MESSAGE_CLASS, kClickSound)) {
      soundFrame = frame;
    }
  }
  EXPECT_EQ(posted[1], std::vector<std::string>{ClassId(CONTROL_MESSAGE_CLASS, kControlY)});
  EXPECT_EQ(soundFrame, 12) << "5 s after 0.5 s is 5.5 s, frame 11; more than 5 s is frame 12";
}

TEST_F(TimedMessagesTest, ANegativeClassStopsTheRestAndMissionDataNeverPostsSystemRequests) {
  SetMessage(0, 0.0f, SYSTEM_MESSAGE_CLASS, kSystemReturnToMenus);
  // The control bit doesn't help this one through: a mask that contains the set-up class is held
  // back as a whole.
  SetMessage(1, 0.0f, SETUP_MESSAGE_CLASS | CONTROL_MESSAGE_CLASS, kControlZ);
  SetMessage(2, 0.0f, CONTROL_MESSAGE_CLASS, kControlR);
  // A message held back lets the later ones through, but a negative class ends the list, so the
  // next entry is never sent although it is due.
  SetMessage(3, 0.0f, -1, kControlButtons);
  SetMessage(4, 0.0f, CONTROL_MESSAGE_CLASS, kCursorMoved);
  const auto posted = Run(8);
  // The frames are joined because only what was sent matters here, not whether a message held back
  // uses up a frame.
  std::vector<std::string> all;
  for (const auto& frame : posted) all.insert(all.end(), frame.begin(), frame.end());
  EXPECT_EQ(all, std::vector<std::string>{ClassId(CONTROL_MESSAGE_CLASS, kControlR)})
      << "the system request and the set-up request pass unsent";
}

TEST_F(TimedMessagesTest, ANavPointJumpOfTheHumanStopsThem) {
  // The event names a plane by slot, so this test needs the human in slot 0. It drives the frames
  // itself, as Run has no place to post an event between them.
  MakeFlight(0);
  SetMessage(0, 0.0f, CONTROL_MESSAGE_CLASS, kControlY);
  SetMessage(1, 0.0f, CONTROL_MESSAGE_CLASS, kControlZ);
  SetMessage(2, 0.0f, CONTROL_MESSAGE_CLASS, kControlR);
  CMissionDirObj director(&game, &executeList, &postOffice, &gameHandle);
  director.SetTimedMsgs(messages);
  Frame(director, 0);
  Frame(director, 1);
  EXPECT_EQ(watch.Ids(), std::vector<std::string>{ClassId(CONTROL_MESSAGE_CLASS, kControlY)});
  Post(kEventTimedMsgsOff, 0, 0);
  // Message 1 therefore still leaves in frame 2, and message 2, which would follow in frame 3, is
  // the first one stopped.
  Frame(director, 2);  // the frame's message goes out before its events are read
  Frame(director, 3);
  Frame(director, 4);
  EXPECT_EQ(watch.Ids(), std::vector<std::string>{ClassId(CONTROL_MESSAGE_CLASS, kControlZ)});
}

TEST_F(MissionDirectorTest, GoalListsFollowTheListColumns) {
  MakeFlight(0);
  CMissionDirObj director(&game, &executeList, &postOffice, &gameHandle);
  MsnObjectives o = CMissionFile().Objectives;
  // Fills one objective with all ten list columns, in column order.
  auto set = [&o](int i, int32_t kind, int32_t target, int32_t agent, std::array<int32_t, 10> columns) {
    o.ObjKind[i] = kind;
    o.ObjTarget[i] = target;
    o.ObjAgent[i] = agent;
    for (int c = 0; c < 10; ++c) o.ListCol[c][i] = columns[size_t(c)];
  };
  set(0, 1, 4, -1, {2, 0, 2, 2, 0, 7, 2, 2, 2, 2});
  set(1, 17, 1070, 0, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1});
  set(2, 3, 5, -1, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1});
  // A kind of -1 marks an unused entry. Its column asks for the success list, yet the count below
  // stays at 1.
  o.ObjKind[3] = -1;
  o.ListCol[0][3] = 2;
  director.FillGoalLists(o);
  EXPECT_EQ(director.NumGoals[kSuccessList], 1);
  // The column value 2 is stored as required state 1 and the value 0 as 0.
  EXPECT_EQ(director.Goals[kSuccessList][0].Required, 1);
  EXPECT_EQ(director.NumGoals[kCompletionList], 2) << "the must-not goal and the landing sound";
  EXPECT_EQ(director.Goals[kCompletionList][0].Required, 0);
  EXPECT_EQ(director.Goals[kCompletionList][1].Kind, 17);
  // Kind 17 enters the completion list although all its columns say 1, while kind 3 with the same
  // columns enters none. The -1 sets it apart from goals that must or must not be met.
  EXPECT_EQ(director.Goals[kCompletionList][1].Required, -1);
  EXPECT_EQ(director.NumGoals[kListA], 1);
  EXPECT_EQ(director.Goals[kListA][0].Required, 0);
  EXPECT_EQ(director.NumGoals[kListB], 1);
  EXPECT_EQ(director.Goals[kListB][0].Required, 7) << "a value that can never be met";
}

// The two sound kinds use their fields the other way round: kind 17 has the sound in the target
// and the plane in the agent, kind 18 the plane in the target and the sound in the agent.
TEST_F(MissionDirectorTest, GoalSoundCuesForALandingOnceAndForAKill) {
  MakeFlight(0);
  Listener sounds(*this, SOUND_CUE_MESSAGE_CLASS);
  MsnObjectives o = CMissionFile().Objectives;
  o.ObjKind[0] = 17;  // the wingman's landing plays 1070 once
  o.ObjTarget[0] = 1070;
  o.ObjAgent[0] = 1;
  o.ObjKind[1] = 18;  // the enemy in slot 4 shot down plays 1251
  o.ObjTarget[1] = 4;
  o.ObjAgent[1] = 1251;
  {
    CMissionDirObj director(&game, &executeList, &postOffice, &gameHandle);
    director.FillGoalLists(o);
    Frame(director, 0);
    // Two landings reach the director in the same frame, and only the first may give a cue.
    Post(kEventLanded, 1, 23);
    Post(kEventLanded, 1, 23);
    // Killer and victim are the same slot, which makes it a crash instead of a kill.
    Post(kEventDestroyed, 4, 4);  // its own crash: no cue
    Post(kEventDestroyed, 5, 5);
    Frame(director, 1);
    EXPECT_EQ(sounds.Ids(), std::vector<std::string>{"4:1070"});
    Post(kEventDestroyed, 0, 5);  // another aircraft
    Frame(director, 2);
    EXPECT_TRUE(sounds.Ids().empty());
  }
  // A new director is needed because the first has already seen aircraft 4 go down in its own
  // crash. The block above has destroyed that one, so there is still just one at a time.
  CMissionDirObj director(&game, &executeList, &postOffice, &gameHandle);
  director.FillGoalLists(o);
  Frame(director, 0);
  Post(kEventDestroyed, 0, 4);
  Post(kEventDestroyed, 1, 4);
  Frame(director, 1);
  EXPECT_EQ(sounds.Ids(), std::vector<std::string>{"4:1251"}) << "once: the second kill finds it counted";
}

}  // namespace
