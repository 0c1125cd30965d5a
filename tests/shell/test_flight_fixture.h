#pragma once
// The programmer's test flight built on a started shell: the flight data set
// with the given mission as "Testin.ssv", a clock that steps 16 ms a pass
// (or the step given), the given input script (its passes count from the
// start of the program), captures into the folder KELVO_CAPTURE names (else
// capture/ of the test's folder), and the menus' departure for the flight
// after two passes; the flight stands after three more, at pass 5.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/process_ids.h"
#include "core/system_requests.h"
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
    std::string error;
    ASSERT_TRUE(writers::WriteFlightFixture(".", mission, error)) << error;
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
    GetGame()->GameMode = kTestFlightMode;
    PostGlobal(SYSTEM_MESSAGE_CLASS, kSystemBuildFlight);
    PostGlobal(SYSTEM_MESSAGE_CLASS, kSystemDeleteProcess, {}, {}, GetGame()->FindProcess(MENU_PAGE_PROCESS_ID));
    RunPasses(3);
    ASSERT_EQ(GetGame()->bFlightBuilt, 1);
  }

  // The shell starts in StartTestFlight, once the flight's data set is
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
};

}  // namespace kelvo_test
