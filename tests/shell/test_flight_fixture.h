#pragma once
// A flight built on a started shell: the programmer's test flight, with the
// flight data set's "Testin.ssv" replaced by the given mission, or a custom
// combat of the page's choices built from the data set's "CCombat.ssv"; a
// clock that steps 16 ms a pass (or the step given), the given input script
// (its passes count from the start of the program), captures into the
// folder KELVO_CAPTURE names (else capture/ of the test's folder), and the
// menus' departure for the flight after two passes; the flight stands after
// three more, at pass 5.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/process_ids.h"
#include "core/system_requests.h"
#include "menus/custom_combat/ccombat_state.h"
#include "platform/clock.h"
#include "platform/window/frame_capture.h"
#include "render/world/world.h"
#include "sim/plane/plane_object.h"
#include "tests/shell/shell_fixture.h"
#include "tools/writers/flight_fixture.h"

namespace kelvo_test {

class TestFlightShell : public ShellTest {
 protected:
  static constexpr uint32_t kFrameMs = 16;
  static constexpr int kPassesToBuild = 5;

  void StartTestFlight(const CMissionFile& mission, const char* script, uint32_t frameMs = kFrameMs) {
    StartFlight(mission, script, frameMs, [] { GetGame()->GameMode = kTestFlightMode; });
  }

  void StartCustomCombat(const CCombatState& choices, const char* script) {
    StartFlight(writers::SeaTestMission(), script, kFrameMs, [&choices] { WriteCustomCombat(GetGame(), choices); });
  }

  // The shell starts in StartFlight, once the flight's data set is
  // written; starting it before as well would leave the first shell behind.
  void SetUp() override {}

  // The aircraft of the mission slot in the flight's world, or null.
  static CPlaneObject* PlaneInSlot(int32_t slot) {
    auto* world = static_cast<CWorld*>(GetGame()->FindProcess(WORLD_PROCESS_ID));
    if (!world) return nullptr;
    for (auto* node = world->Objects.pHead; node; node = node->pNext) {
      if (node->pItem->nKind != kKindAircraft) continue;
      auto* plane = static_cast<CPlaneObject*>(node->pItem);
      if (plane->nPlaneId == slot) return plane;
    }
    return nullptr;
  }

  void TearDown() override {
    platform::SetCaptureFolder("");
    ShellTest::TearDown();
  }

  std::filesystem::path captures_;

 private:
  // Writes the data set, starts the shell, sets the game up for the flight
  // and builds it.
  template <typename SetUpGame>
  void StartFlight(const CMissionFile& testMission, const char* script, uint32_t frameMs, SetUpGame setUpGame) {
    std::string error;
    ASSERT_TRUE(writers::WriteFlightFixture(".", testMission, error)) << error;
    // The clock is set back before the shell starts: the execute list counts
    // its frame times from the clock it finds at its start.
    platform::SetFixedClockStep(frameMs);
    ShellTest::SetUp();
    UseScript(script);
    const char* folder = std::getenv("KELVO_CAPTURE");
    captures_ = folder && *folder ? std::filesystem::path(folder) : std::filesystem::current_path() / "capture";
    std::filesystem::create_directories(captures_);
    platform::SetCaptureFolder(captures_.string());
    RunPasses(2);
    setUpGame();
    PostGlobal(SYSTEM_MESSAGE_CLASS, kSystemBuildFlight);
    PostGlobal(SYSTEM_MESSAGE_CLASS, kSystemDeleteProcess, {}, {}, GetGame()->FindProcess(MENU_PAGE_PROCESS_ID));
    RunPasses(3);
    ASSERT_EQ(GetGame()->bFlightBuilt, 1);
  }
};

}  // namespace kelvo_test
