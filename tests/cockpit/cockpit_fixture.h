#pragma once
// A flight's cockpit on the framework in the 640x400 flight mode: a world
// with one human plane, the screen layer, the view art of the plane's family
// in a real-time art archive made by the panel art writer, and the cockpit
// process. A frame runs the cockpit's Execute, stands in for the 3D view by
// filling the back buffer, then runs the device pass, the screen layer and
// the needle pass, as the execute list orders them. Captures go to the
// folder KELVO_CAPTURE names, or cockpit_captures/ of the working folder.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "cockpit/overlay.h"
#include "core/process_ids.h"
#include "core/tamrel_file.h"
#include "platform/window/png_file.h"
#include "render/model/model.h"
#include "render/screen/screen_obj.h"
#include "render/view/view_obj.h"
#include "render/world/world.h"
#include "sim/plane/plane_object.h"
#include "tests/render/framework_fixture.h"
#include "tests/render/model_fixtures.h"
#include "tests/support/temp_folder.h"
#include "tools/writers/console_art.h"
#include "tools/writers/panel_art.h"

namespace kelvo_test {

// The colour the stand-in 3D view fills the screen with.
inline const uint16_t kSkyColour = Rgb565(40, 90, 200);

class CockpitTest : public FrameworkTest {
 protected:
  static constexpr int32_t kAircraftModel = 8;
  static constexpr int32_t kShadowModel = 105;

  void SetUp() override {
    const char* captures = std::getenv("KELVO_CAPTURE");
    captureFolder_ = std::filesystem::absolute(captures && *captures ? captures : "cockpit_captures");
    FrameworkTest::SetUp();
    ASSERT_EQ(D3DAppSetFullscreenMode(1), 1);  // the 640 x 400 flight mode
    temp_ = std::make_unique<TempFolder>();
    BindDevice();
    view_ = new CViewObj(game_, executeList_, postOffice_, handle_);
    ASSERT_EQ(view_->InitDevice(app_->pDevice), 1);
    world_ = new CWorld(game_, executeList_, postOffice_, handle_, view_);
    for (int32_t index : {kAircraftModel, kShadowModel}) {
      std::unique_ptr<CModel> model = ReadModelBytes(writers::WriteObjectModel(OneSquareModel()), index);
      ASSERT_NE(model, nullptr);
      ASSERT_EQ(world_->AddModel(model.release()), 1);
    }
    screen_ = new CScreenObj(game_, executeList_, postOffice_, handle_);
  }

  void DeleteProcesses() override {
    delete overlay_;
    overlay_ = nullptr;
    delete screen_;
    for (CPlaneObject* plane : planes_) delete plane;
    planes_.clear();
    delete world_;
    delete view_;
    game_->CloseRealTimeArt();
    temp_.reset();
  }

  // The game's device objects, as the shell hands them over after every
  // device creation.
  void BindDevice() {
    game_->pViewport = app_->pDevice;
    game_->pDevice = app_->pDevice;
    game_->bHardware = 1;
    game_->bFullscreen = app_->bFullscreen;
    context_.pDevice = app_->pDevice;
    context_.MaxVertexCount = 4096;
  }

  platform::d3d::Device* Device() { return app_->pDevice; }

  // Every console picture of the data set, made once for the test program.
  static const std::vector<writers::ArchiveEntry>& AllConsoleArt() {
    static const std::vector<writers::ArchiveEntry> entries = writers::ConsoleArtEntries();
    return entries;
  }

  // The archive with the views of one family at one time of day and the
  // console pictures named in consoleArt_; `leaveOut` names an entry not
  // written.
  void WriteArt(CockpitFamily family, int32_t timeOfDay, const std::string& leaveOut = "") {
    std::vector<writers::ArchiveEntry> entries;
    for (writers::ArchiveEntry& entry : writers::PanelArtEntries(family, timeOfDay)) {
      if (entry.name != leaveOut) entries.push_back(std::move(entry));
    }
    for (const writers::ArchiveEntry& entry : AllConsoleArt()) {
      if (entry.name != leaveOut && consoleArt_.count(entry.name)) entries.push_back(entry);
    }
    std::string error;
    ASSERT_TRUE(writers::WriteArchive("RealTimeArt.tmr", std::move(entries), error)) << error;
    game_->CloseRealTimeArt();
    game_->pRealTimeArt = new TamrelFile;
    ASSERT_NE(game_->pRealTimeArt->Open("RealTimeArt.tmr", 1), 0);
  }

  CPlaneObject* MakePlane(AircraftTypeCode typeCode, int32_t human) {
    auto* plane = new CPlaneObject(game_, executeList_, postOffice_, handle_, world_, kAircraftModel,
                                   human ? 0x40002 : 0x40010);
    plane->bHuman = human;
    plane->nAircraftType = typeCode;
    plane->TimeOfDay = game_->SkyTime;
    planes_.push_back(plane);
    return plane;
  }

  // A flight of one human plane of that type code, its camera the plane.
  void StartFlight(AircraftTypeCode typeCode, int32_t timeOfDay = 0) {
    game_->SkyTime = timeOfDay;
    WriteArt(FamilyOfType(typeCode), timeOfDay);
    plane_ = MakePlane(typeCode, 1);
    world_->pCameraObject = plane_;
    game_->bFlight = 1;
    overlay_ = new COverlay(game_, executeList_, postOffice_, handle_);
  }

  void Post(int32_t id) { postOffice_->Post(COCKPIT_VIEW_MESSAGE_CLASS, id); }

  // One flight frame from the cockpit's Execute to its needle pass.
  void Frame() {
    ASSERT_EQ(overlay_->Execute(), 1);
    Fill(app_->pBackBuffer, kSkyColour);
    ASSERT_EQ(overlay_->SoftwareBlit(), 1);
    ASSERT_EQ(screen_->Execute(), 1);
    ASSERT_EQ(overlay_->ExecutePolygons(), 1);
  }

  uint16_t Screen(int x, int y) { return PixelAt(app_->pBackBuffer, x, y); }

  void Capture(const std::string& name) {
    std::filesystem::create_directories(captureFolder_);
    platform::PixelBuffer pixels;
    ASSERT_FALSE(platform::Failed(app_->pBackBuffer->Lock(nullptr, pixels, platform::LockWait)));
    platform::WritePng565((captureFolder_ / (name + ".png")).string(), pixels);
    app_->pBackBuffer->Unlock();
  }

  // The console pictures of the archive: the spots, the map symbols, the
  // black-out pictures and the first kneeboard and map (the career flight of
  // a game without pilot records), and what a test adds.
  std::set<std::string> consoleArt_ = {"Bloodrop_sm.bmp",      "Bloodrop_med.bmp",     "Bloodrop_lg.bmp",
                                       "MoveMapAC.bmp",        "YAK9kneetxt1.bmp",     "YAK9map1.bmp",
                                       "BlackOutOverlay0.bmp", "BlackOutOverlay1.bmp", "BlackOutOverlay2.bmp",
                                       "BlackOutOverlay3.bmp", "BlackOutOverlay4.bmp", "BlackOutOverlay5.bmp"};
  std::filesystem::path captureFolder_;
  std::unique_ptr<TempFolder> temp_;
  CViewObj* view_ = nullptr;
  CWorld* world_ = nullptr;
  CScreenObj* screen_ = nullptr;
  std::vector<CPlaneObject*> planes_;
  CPlaneObject* plane_ = nullptr;
  COverlay* overlay_ = nullptr;
};

}  // namespace kelvo_test
