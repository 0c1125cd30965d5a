// The system and set-up processes on a started shell: the first frame, a
// flight built behind the wait page, the return to the menus, and refused
// requests.

#include <gtest/gtest.h>

#include "core/setup_process.h"
#include "core/system_requests.h"
#include "core/tamrel_file.h"
#include "menus/page_switch.h"
#include "render/view/view_obj.h"
#include "render/world/world.h"
#include "render/world/world_object.h"
#include "shell/game_keys.h"
#include "shell/setup_obj.h"
#include "platform/random.h"
#include "platform/surface/surface.h"
#include "tests/shell/shell_fixture.h"
#include "tools/writers/flight_fixture.h"

namespace {

using kelvo_test::ShellProcess;
using Log = std::vector<std::string>;
using kelvo_test::ShellTest;


// Counts every process with the id, where FindProcess could not tell one from two; the tests need
// this to catch a second menu side or set-up process.
size_t CountOf(int32_t processId) {
  std::vector<CProcessObj*> found;
  GetGame()->CollectProcesses(found, processId);
  return found.size();
}

class SetupRoadTest : public ShellTest {
 protected:
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(writers::WriteFlightFixture(".", writers::SeaTestMission(), error)) << error;
    // These are globals that outlive a test, so they are reset, and the random seed is fixed,
    // before the shell starts.
    GamePromptFlags = {};
    bFlightExists = 0;
    platform::SeedRand(1);
    ShellTest::SetUp();
  }

  // The menus are told to leave for a flight, as at the end of the confirm
  // animation: they ask for the flight and their deletion in the next pass.
  void AskForAFlight() {
    GetGame()->GameMode = kTestFlightMode;
    SetMenuExitCode(kMenuExitFly);
    RunPasses(1);
  }

  // A pixel of the picture shown (the front buffer).
  uint16_t ShownPixel(int x, int y) {
    // A row is found by the pitch, which is in bytes and may exceed the width, and only then is x
    // counted in 16-bit pixels. The value is copied before Unlock, after which the pointer may no
    // longer be used. The check is an EXPECT because gtest's ASSERT cannot stand in a function
    // that returns a value.
    platform::Surface* front = GetGame()->pFrontBuffer;
    platform::PixelBuffer pixels;
    EXPECT_FALSE(platform::Failed(front->Lock(nullptr, pixels, platform::LockReadOnly)));
    uint16_t value = reinterpret_cast<const uint16_t*>(pixels.bits + y * pixels.pitch)[x];
    front->Unlock();
    return value;
  }
};

TEST_F(SetupRoadTest, FirstFrameStartsTheMenuSideAndTheNextDeletesTheSetupProcess) {
  RunPasses(1);
  CGame* game = GetGame();
  EXPECT_NE(game->FindProcess(SETUP_PROCESS_ID), nullptr) << "asked for its deletion, still there until the next frame";
  for (int32_t id : {MENU_CURSOR_PROCESS_ID, JOYSTICK_PROCESS_ID, SOUND_PROCESS_ID, MENU_PAGE_PROCESS_ID}) EXPECT_EQ(CountOf(id), 1u) << id;
  EXPECT_EQ(game->bFlight, 0);
  EXPECT_EQ(game->bJoystickEnabled, 0);
  EXPECT_EQ(game->pPostOffice, GetPostOffice());
  RunPasses(1);
  EXPECT_EQ(game->FindProcess(SETUP_PROCESS_ID), nullptr);
  EXPECT_EQ(CountOf(MENU_PAGE_PROCESS_ID), 1u);
}

// By passes: the menus post their requests in 3, the flight is built in 4, the set-up process is
// gone in 5, the return is served in 6 and the flight's processes are gone in 7.
TEST_F(SetupRoadTest, AFlightIsBuiltBehindTheWaitPageAndUndoneOnTheReturn) {
  RunPasses(2);
  CGame* game = GetGame();
  AskForAFlight();  // the menus post the request and their deletion
  RunPasses(1);     // the system process makes the set-up process, which builds
  EXPECT_EQ(game->FindProcess(MENU_PAGE_PROCESS_ID), nullptr);
  EXPECT_NE(game->FindProcess(SETUP_PROCESS_ID), nullptr);
  EXPECT_EQ(game->bFlightBuilt, 1);
  EXPECT_EQ(game->bFlight, 1);
  EXPECT_EQ(game->bJoystickEnabled, 1);
  EXPECT_NE(game->pRealTimeArt, nullptr);
  for (int32_t id : {WORLD_PROCESS_ID, LAND_PAGER_PROCESS_ID, OVERLAY_PROCESS_ID, MISSION_DIR_PROCESS_ID,
                     ALPHA_PROCESS_ID, FLAK_SITES_PROCESS_ID})
    EXPECT_EQ(CountOf(id), 1u) << id;
  EXPECT_EQ(CountOf(WORLD_OBJECT_PROCESS_ID), 8u) << "three ships, three aircraft, the sky and the target groups";
  RunPasses(1);
  EXPECT_EQ(game->FindProcess(SETUP_PROCESS_ID), nullptr);

  PostGlobal(SYSTEM_MESSAGE_CLASS, kSystemReturnToMenus);
  RunPasses(1);
  // The flags and the art are cleared, and the new menu page is made, in the pass that serves the
  // return; the world objects outlive them by one frame.
  EXPECT_EQ(game->bFlight, 0);
  EXPECT_EQ(game->bFlightBuilt, 0);
  EXPECT_EQ(game->pRealTimeArt, nullptr);
  EXPECT_EQ(CountOf(MENU_PAGE_PROCESS_ID), 1u);
  EXPECT_EQ(CountOf(WORLD_OBJECT_PROCESS_ID), 8u) << "world objects run to the end of this frame";
  RunPasses(1);
  for (int32_t id : {WORLD_PROCESS_ID, WORLD_OBJECT_PROCESS_ID, LAND_PAGER_PROCESS_ID, OVERLAY_PROCESS_ID,
                     MISSION_DIR_PROCESS_ID, ALPHA_PROCESS_ID, FLAK_SITES_PROCESS_ID, SETUP_PROCESS_ID})
    EXPECT_EQ(CountOf(id), 0u) << id << " deleted in the next frame";
  EXPECT_EQ(CountOf(MENU_PAGE_PROCESS_ID), 1u);
}

TEST_F(SetupRoadTest, RequestsWhileASetupProcessWorksAreRefused) {
  RunPasses(2);
  CGame* game = GetGame();
  // The start's own set-up process is gone after two passes, so the one counted below is this one,
  // and the requests meet it at work.
  new CSetupObj(game, GetExecuteList(), GetPostOffice(), GetGameHandle());
  for (int32_t request : {0, 2, 3}) PostGlobal(SYSTEM_MESSAGE_CLASS, request);
  RunPasses(1);
  EXPECT_EQ(CountOf(SETUP_PROCESS_ID), 1u);
  EXPECT_EQ(game->bFlightBuilt, 0);
  EXPECT_EQ(CountOf(MENU_PAGE_PROCESS_ID), 1u);
  EXPECT_EQ(CountOf(7), 1u) << "no second menu side";
}

TEST_F(SetupRoadTest, AReturnWithoutAFlightStillDeletesItsSetupProcess) {
  RunPasses(2);
  PostGlobal(SYSTEM_MESSAGE_CLASS, kSystemReturnToMenus);
  RunPasses(1);
  EXPECT_EQ(CountOf(SETUP_PROCESS_ID), 1u);
  EXPECT_EQ(CountOf(MENU_PAGE_PROCESS_ID), 1u) << "nothing was undone, no menu process made";
  // The set-up process must go even when it had nothing to undo: while one exists, further
  // requests are refused, and the build request below would be lost.
  RunPasses(1);
  EXPECT_EQ(CountOf(SETUP_PROCESS_ID), 0u);
  GetGame()->GameMode = kTestFlightMode;
  PostGlobal(SYSTEM_MESSAGE_CLASS, kSystemBuildFlight);
  RunPasses(1);
  EXPECT_EQ(GetGame()->bFlightBuilt, 1) << "a later request is served";
}

// A process whose deletion takes another one along.
class OwningProcess : public ShellProcess {
 public:
  using ShellProcess::ShellProcess;
  // Deleting a null pOwned does nothing, so an owner without a charge is fine.
  ~OwningProcess() override { delete pOwned; }
  CProcessObj* pOwned = nullptr;
};

TEST_F(SetupRoadTest, ADeletionRequestForAProcessAlreadyTakenAlongIsSkipped) {
  RunPasses(2);
  auto* owner = new OwningProcess(20, 0, nullptr, "owner");
  CProcessObj* owned = new ShellProcess(21, 0, nullptr, "owned");
  owner->pOwned = owned;
  // The order matters. The owner goes first and takes the other along, so the second request holds
  // a pointer to a deleted process and must be skipped. Posted the other way round, the owner's
  // destructor would delete the same process twice.
  PostGlobal(SYSTEM_MESSAGE_CLASS, kSystemDeleteProcess, {}, {}, owner);
  PostGlobal(SYSTEM_MESSAGE_CLASS, kSystemDeleteProcess, {}, {}, owned);
  RunPasses(1);
  EXPECT_EQ(CountOf(20), 0u);
  EXPECT_EQ(CountOf(21), 0u);
}

TEST_F(SetupRoadTest, TheWaitPageShowsEachStagesWatchFace) {
  RunPasses(2);
  CGame* game = GetGame();
  // No flight is built in this test, so the art the wait page draws from is opened by hand.
  game->pRealTimeArt = new TamrelFile;
  ASSERT_EQ(game->pRealTimeArt->Open("KelvoData/RealTimeArt.tmr", 1), 1);
  // This one lives on the stack, so no deletion request may reach it; no pass is run while it
  // exists.
  CSetupObj setup(game, GetExecuteList(), GetPostOffice(), GetGameHandle());
  // Faces fill clockwise from twelve o'clock, a fifth further each stage;
  // below the centre (six o'clock, half-way round) they turn red at stage 2.
  for (int stage = 0; stage < 5; ++stage) {
    ASSERT_EQ(setup.ShowWaitPage(stage, nullptr, nullptr), 1) << stage;
    // The face's corner is at (540, 300) and its centre at (48, 47) within it; 30 pixels below
    // that is (588, 377). Stage 1 fills two fifths, short of half-way, so the pixel is still white
    // (0xFFFF); stage 2 fills three fifths and turns it red (0xF800 in 5-6-5 pixels).
    const uint16_t sixOClock = ShownPixel(540 + 48, 300 + 47 + 30);
    EXPECT_EQ(sixOClock, stage >= 2 ? 0xF800 : 0xFFFF) << stage;
  }
  // The stages run from 0 to 4; the first number past them is refused with 0.
  EXPECT_EQ(setup.ShowWaitPage(5, nullptr, nullptr), 0);
  // No return to the menus happens here to drop the art, so the test closes what it opened.
  game->CloseRealTimeArt();
}

}  // namespace
