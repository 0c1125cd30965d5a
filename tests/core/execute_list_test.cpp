/*
 * Runs processes that log their names through ExecuteFrame and ExecutePaused and compares the log
 * with the expected order. Some ids, such as 1, 7 and 10, have a fixed place in the frame, while
 * others, such as 5, 20 and 21, run in the order they were made. The clock moves only when a test
 * advances it, by the step the fixture sets, and its time shows up in seconds as FrameTime. A
 * process registers itself with the list on construction, so it has to be made before the frame
 * that should run it, or during that frame's walk.
 */
#include <gtest/gtest.h>

#include "platform/clock.h"
#include "tests/core/core_fixture.h"

namespace {

using kelvo_test::CoreWorld;
using kelvo_test::LoggingProcess;
using Log = std::vector<std::string>;

class ExecuteListTest : public ::testing::Test {
 protected:
  // The step is in milliseconds and belongs to the platform, not to a world, so TearDown sets it
  // back to 0 for the tests that follow.
  void SetUp() override { platform::SetFixedClockStep(10); }
  void TearDown() override { platform::SetFixedClockStep(0); }

  // These callbacks have no state of their own and reach the log through passLog, which a test
  // must set before it runs a frame. The comma expression returns 1, which lets the frame go on.
  static int CockpitBlit(CProcessObj*) { return passLog->push_back("blit"), 1; }
  static int CockpitPolygons(CProcessObj*) { return passLog->push_back("needles"), 1; }
  static int ScreenText(CProcessObj*) { return passLog->push_back("text"), 1; }

  static inline Log* passLog = nullptr;
};

TEST_F(ExecuteListTest, RunsTheFixedOrderAroundTheOrderedList) {
  CoreWorld world;
  Log log;
  passLog = &log;
  world.executeList->CockpitSoftwareBlit = CockpitBlit;
  world.executeList->CockpitPolygons = CockpitPolygons;
  world.executeList->ScreenTextMessages = ScreenText;
  std::vector<std::unique_ptr<LoggingProcess>> processes;
  // Made in an order unlike the frame's; listed processes keep theirs.
  for (int id : {12, 10, 18, 2, 14, 15, 3, 7, 21, 5, 6, 11, 1, 16}) {
    processes.push_back(std::make_unique<LoggingProcess>(world, id, 0, &log));
  }
  EXPECT_EQ(world.executeList->ExecuteFrame(), 1);
  // 21, 5 and 16 are the listed processes, in the order they were made; the rest stand at their
  // fixed places whatever their order of creation.
  Log expected = {"1", "11", "6", "21", "5", "16", "7", "3", "15", "14", "2", "blit", "18", "10", "needles", "text", "12"};
  EXPECT_EQ(log, expected);
}

TEST_F(ExecuteListTest, EmptyListStillStampsTheFrameTime) {
  CoreWorld world;
  platform::AdvanceClockOnePass();
  platform::AdvanceClockOnePass();
  EXPECT_EQ(world.executeList->ExecuteFrame(), 1);
  EXPECT_DOUBLE_EQ(world.executeList->FrameTime, 0.020);
}

TEST_F(ExecuteListTest, AFailureStopsTheFrameAndEveryLaterOne) {
  CoreWorld world;
  Log log;
  // Process 22 comes after the failing one in the list, and 7 has a later fixed place, so neither
  // may reach the log.
  LoggingProcess first(world, 20, 0, &log), failing(world, 21, 0, &log), after(world, 22, 0, &log);
  LoggingProcess sound(world, 7, 0, &log);
  failing.fail = true;
  EXPECT_EQ(world.executeList->ExecuteFrame(), 0);
  EXPECT_EQ(log, (Log{"20", "21"}));
  double stamped = world.executeList->FrameTime;
  // The clock moves on and the failure is cleared, so the second 0 and the unchanged FrameTime can
  // only come from a stop that the list remembers.
  platform::AdvanceClockOnePass();
  failing.fail = false;
  EXPECT_EQ(world.executeList->ExecuteFrame(), 0);
  EXPECT_EQ(log.size(), 2u) << "no process runs once stopped";
  EXPECT_EQ(world.executeList->FrameTime, stamped) << "t is not updated once stopped";
}

TEST_F(ExecuteListTest, FailedConstructionFailsThroughTheBaseExecute) {
  CoreWorld world;
  // The base class is used directly, so its own Execute has to turn bFailed into a failed frame.
  CProcessObj broken(&world.game, world.executeList.get(), &world.postOffice, &world.gameHandle, 30, 0, 0);
  broken.bFailed = 1;
  EXPECT_EQ(world.executeList->ExecuteFrame(), 0);
}

TEST_F(ExecuteListTest, ProcessMadeDuringTheWalkRunsInTheSameFrame) {
  CoreWorld world;
  Log log;
  std::unique_ptr<LoggingProcess> made;
  LoggingProcess system(world, 1, 0, &log, "system");
  // Id 1 runs before the listed processes, so the new process joins the end of the list while
  // there is still a walk to come and runs after "listed".
  system.onExecute = [&] {
    if (!made) made = std::make_unique<LoggingProcess>(world, 5, 0, &log, "setup");
  };
  LoggingProcess listed(world, 20, 0, &log, "listed");
  platform::AdvanceClockOnePass();
  EXPECT_EQ(world.executeList->ExecuteFrame(), 1);
  EXPECT_EQ(log, (Log{"system", "listed", "setup"}));
  EXPECT_EQ(made->frameTimeSeen, 0) << "during its Execute a listed process holds the t of the frame before";
  EXPECT_DOUBLE_EQ(made->FrameTime, 0.010) << "t is written after its Execute";
}

TEST_F(ExecuteListTest, SecondProcessOfAFixedIdTakesTheSlotAndTheFirstCannotClearIt) {
  CoreWorld world;
  Log log;
  auto older = std::make_unique<LoggingProcess>(world, 7, 0, &log, "older");
  LoggingProcess newer(world, 7, 0, &log, "newer");
  older.reset();  // leaving must not empty the slot the newer one holds
  EXPECT_EQ(world.executeList->Slot(7), &newer);
  EXPECT_EQ(world.executeList->ExecuteFrame(), 1);
  EXPECT_EQ(log, (Log{"newer"}));
}

TEST_F(ExecuteListTest, FrameTimeKeepsMillisecondsAfterManyHours) {
  CoreWorld world;
  // This is 100000.007 s. A float near that size moves in steps of about 0.008 s and would lose
  // the last milliseconds, so FrameTime needs a double. The 0.5 below rounds to the nearest
  // millisecond before the cast cuts off the fraction.
  platform::SetFixedClockStep(100000007);  // a pass of nearly 28 hours
  platform::AdvanceClockOnePass();
  EXPECT_EQ(world.executeList->ExecuteFrame(), 1);
  EXPECT_EQ(static_cast<uint32_t>(world.executeList->FrameTime * 1000.0 + 0.5), 100000007u);
}

TEST_F(ExecuteListTest, PausedStepRunsItsSubsetWithTheFirstStreamedSoundOnly) {
  CoreWorld world;
  Log log;
  LoggingProcess sound(world, 7, 0, &log, "sound"), screen(world, 10, 0, &log, "screen");
  LoggingProcess cursor(world, 11, 0, &log, "cursor"), system(world, 1, 0, &log, "system");
  LoggingProcess page(world, 13, 0, &log, "page"), stream1(world, 8, 0, &log, "stream1");
  LoggingProcess stream2(world, 8, 0, &log, "stream2");
  // The system and page processes are left out, and of the two with id 8 only the one made first
  // runs. The order is again that of the list, not of creation.
  EXPECT_EQ(world.executeList->ExecutePaused(), 1);
  EXPECT_EQ(log, (Log{"cursor", "screen", "stream1", "sound"}));
}

}  // namespace
