// The aircraft information page on a started shell with the texture archive
// and the aircraft models: the viewer circling on entry, the knobs after
// "reset", the arrows' wrap, a list choice, each model it shows, the
// viewer's failures and its commands' data, and leaving and entering again
// and again.

#include "menus/ac_info/ac_info_page.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>

#include "core/game.h"
#include "core/globals.h"
#include "core/model_files.h"
#include "core/page_ids.h"
#include "core/process_ids.h"
#include "menus/ac_info/ac_info_layout.h"
#include "menus/ac_info/ac_info_object.h"
#include "menus/ac_info/ac_info_viewer.h"
#include "menus/menu_page.h"
#include "render/view/view_obj.h"
#include "render/world/world.h"
#include "tests/menus/menu_shell_fixture.h"
#include "tools/writers/flight_models.h"
#include "tools/writers/texture_maps.h"

namespace {

// The fixture writes the texture archive and the aircraft models into the working folder, then
// starts the shell on six pages. Tests act through clicks, page changes and posted viewer
// commands, let passes run so that these take effect, and read the outcome from the game, the
// viewer and ACInfoState. That state is global and outlives a test, so it is reset at both ends;
// otherwise an aircraft or a knob offset left by one test would carry into the next.
class ACInfoPageTest : public kelvo_test::MenuShellTest {
 protected:
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(writers::WriteTexmaps("KelvoData/Texmaps.tmr", error)) << error;
    ASSERT_TRUE(writers::WriteAircraftModels(".", error)) << error;
    ACInfoState = ACInfoPageState{};
    StartMenus({DEMO_MAIN_MENU_PAGE_ID, USAF_BRIEF_PAGE_ID, MAIN_MENU_PAGE_ID, STANDALONE_PAGE_ID, ACINFO_PAGE_ID,
                ALL_AC_LIST_PAGE_ID});
  }
  void TearDown() override {
    ACInfoState = ACInfoPageState{};
    MenuShellTest::TearDown();
  }

  // Going by way of the standalone page makes this a fresh entry even when the information page is
  // already up. The ASSERT returns from this helper alone, so a test goes on after a failed entry.
  void EnterPage() {
    LeaveFor(STANDALONE_PAGE_ID);
    LeaveFor(ACINFO_PAGE_ID);
    ASSERT_EQ(Game()->CurrentPage, ACINFO_PAGE_ID);
  }
  // The page's first way out waits out its leave delay of 500 ms.
  void RunWhileOnPage() {
    // The loop stops at the page change or after 60 passes, so a page that never leaves cannot
    // hang the test; callers must check CurrentPage themselves. The two further passes let the
    // work of leaving finish before processes are counted.
    for (int pass = 0; pass < 60 && Game()->CurrentPage == ACINFO_PAGE_ID; ++pass) RunPasses(1);
    RunPasses(2);
  }
  CMenuPage* Page() { return FindPage(ACINFO_PAGE_ID); }
  // Looks the viewer up afresh and gives null when there is none. A pointer kept from here is
  // stale once the viewer is deleted, as on leaving the page or after a failed command.
  ACInfoObject* Viewer() { return dynamic_cast<ACInfoObject*>(Game()->FindProcess(WORLD_OBJECT_PROCESS_ID)); }
  int Count(int32_t processId) {
    std::vector<CProcessObj*> found;
    Game()->CollectProcesses(found, processId);
    return int(found.size());
  }
  // Clicks the mean of the spot's corners, which lies inside any convex shape; a concave spot
  // could be missed this way.
  void ClickSpot(int index) {
    const PolygonSpot& spot = ACInfoSpots()[size_t(index)];
    int x = 0, y = 0;
    for (int k = 0; k < spot.NumPoints; ++k) {
      x += spot.Points[k].x;
      y += spot.Points[k].y;
    }
    ClickAt(x / spot.NumPoints, y / spot.NumPoints);
  }
  int Frame(const char* item) { return CMenuPage::GetItemState(Page(), item); }
};

// The tolerance covers expected values rounded to five places, such as 0.70711 for the sine of 45
// degrees. Taking the row by array reference makes the compiler refuse a row of another length.
void ExpectRow(const float (&row)[3], float x, float y, float z) {
  EXPECT_NEAR(row[0], x, 1e-4f);
  EXPECT_NEAR(row[1], y, 1e-4f);
  EXPECT_NEAR(row[2], z, 1e-4f);
}

TEST_F(ACInfoPageTest, EnteringCirclesTheAircraftOneDegreeAFrame) {
  EnterPage();
  ACInfoObject* viewer = Viewer();
  ASSERT_NE(viewer, nullptr);
  EXPECT_EQ(Game()->bAircraftInfo, 1);
  EXPECT_EQ(viewer->LoadedModel, 3) << "the F-51";
  EXPECT_EQ(viewer->CamDistance, -45.0f);
  EXPECT_EQ(viewer->bAutoRotate, 1);
  EXPECT_EQ(Frame("auto button"), 1);
  EXPECT_EQ(Frame("pitch knob"), 2);
  // The angle is read here because entering has already run some passes. Seven more add seven
  // degrees, wrapping at 360: 358 would become 5.
  const int32_t angle = viewer->RotateAngle;
  RunPasses(7);
  EXPECT_EQ(viewer->RotateAngle, (angle + 7) % 360);
  // The camera direction trails the angle by one step: the seventh frame aims at angle + 6 and the
  // angle then moves on to angle + 7. The factor turns degrees into radians.
  EXPECT_NEAR(viewer->CamForward.x, std::cos((angle + 6) * 0.0174533f), 1e-4f);
  ClickSpot(0);  // pitch +90 while circling
  EXPECT_EQ(ACInfoState.InfoPitch, 0.0f) << "the knobs wait for reset";
  EXPECT_EQ(Frame("pitch knob"), 2);
}

TEST_F(ACInfoPageTest, KnobsAfterReset) {
  EnterPage();
  ClickSpot(18);  // reset
  ACInfoObject* viewer = Viewer();
  EXPECT_EQ(viewer->bAutoRotate, 0);
  EXPECT_EQ(Frame("auto button"), 0);
  struct Case {
    int spot;
    const char* knob;
    int32_t frame;
    float distance;
    float forward[3], right[3];
  } cases[] = {
      {9, "distance knob", 4, -85, {1, 0, 0}, {0, 1, 0}},
      {0, "pitch knob", 0, -85, {0, 0, -1}, {0, 1, 0}},
      {1, "pitch knob", 1, -85, {0.70711f, 0, -0.70711f}, {0, 1, 0}},
      {12, "heading knob", 2, -85, {0, 0.70711f, -0.70711f}, {-1, 0, 0}},
      {6, "distance knob", 1, -55, {0, 0.70711f, -0.70711f}, {-1, 0, 0}},
      {4, "pitch knob", 4, -55, {0, 0, 1}, {-1, 0, 0}},
      {14, "heading knob", 4, -55, {0, 0, 1}, {0, -1, 0}},
      {2, "pitch knob", 2, -55, {-1, 0, 0}, {0, -1, 0}},
  };
  // The cases run in order on one viewer and build on each other, so they can't be reordered or
  // run alone. Spot 1 pitches forward to (0.70711, 0, -0.70711); spot 12 then turns that same
  // pitch to (0, 0.70711, -0.70711) and right to (-1, 0, 0). Distance is the base of -45 plus the
  // knob's offset: -40 gives -85 and -10 gives -55.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.spot);
    ClickSpot(c.spot);
    EXPECT_EQ(Frame(c.knob), c.frame);
    EXPECT_EQ(viewer->CamDistance, c.distance);
    ExpectRow(viewer->mOrient[0], c.forward[0], c.forward[1], c.forward[2]);
    ExpectRow(viewer->mOrient[1], c.right[0], c.right[1], c.right[2]);
  }
  ClickSpot(9);  // -40
  ClickSpot(18);
  EXPECT_EQ(viewer->CamDistance, -45.0f) << "reset returns to the base distance";
  ExpectRow(viewer->mOrient[0], 1, 0, 0);
  // Reset moves the camera back but leaves the stored offset alone. That is why the heading or
  // pitch knob clicked next brings the distance to -45 - 40 = -85.
  EXPECT_EQ(ACInfoState.DistanceOffset, -40.0f);
  ClickSpot(3);
  EXPECT_EQ(viewer->CamDistance, -85.0f) << "the next knob applies the offset again";
  ClickSpot(19);  // auto
  EXPECT_EQ(viewer->bAutoRotate, 1);
  EXPECT_EQ(Frame("auto button"), 1);
}

TEST_F(ACInfoPageTest, ArrowsWrapAround) {
  // Set before entry so that the page opens on the last aircraft, code 24, and one step forward
  // has to wrap to 0.
  ACInfoState.InfoCode = 24;
  EnterPage();
  EXPECT_EQ(Viewer()->LoadedModel, 15) << "the T-6";
  ClickSpot(24);  // ac next
  EXPECT_EQ(ACInfoState.InfoCode, 0);
  EXPECT_EQ(Viewer()->LoadedModel, 3);
  EXPECT_EQ(Frame("ac pic"), 0);
  EXPECT_EQ(Frame("ac text"), 0);
  ClickSpot(23);  // ac prev
  EXPECT_EQ(ACInfoState.InfoCode, 24);
  EXPECT_EQ(Viewer()->LoadedModel, 15);
  EXPECT_EQ(Viewer()->CamDistance, -45.0f);
  // Stepping through aircraft swaps the model inside the one viewer; a count of 2 would mean that
  // each step added another.
  EXPECT_EQ(Count(WORLD_OBJECT_PROCESS_ID), 1);
}

TEST_F(ACInfoPageTest, TheListChoosesByName) {
  EnterPage();
  ClickSpot(25);  // ac list
  // Enough passes to outlast the leave delay. The viewer and its world must be gone while the list
  // is up, and are made anew on return.
  RunPasses(40);
  ASSERT_EQ(Game()->CurrentPage, ALL_AC_LIST_PAGE_ID);
  EXPECT_EQ(Count(WORLD_OBJECT_PROCESS_ID), 0);
  EXPECT_EQ(Count(WORLD_PROCESS_ID), 0);
  ClickAt(400, 59 + 11 * 30 + 10);  // row 24, "tv2"
  RunPasses(4);
  ASSERT_EQ(Game()->CurrentPage, ACINFO_PAGE_ID);
  EXPECT_EQ(ACInfoState.InfoCode, 23);
  EXPECT_EQ(Viewer()->LoadedModel, 27);
  EXPECT_EQ(Viewer()->CamDistance, -55.0f);
  EXPECT_EQ(Viewer()->bAutoRotate, 1);
  EXPECT_EQ(Frame("ac pic"), 23);

  LeaveFor(STANDALONE_PAGE_ID);
  // The answer is queued while another page is up and read on entry. It must be taken off the
  // queue even though its name matches no aircraft, or it would be met again on a later entry.
  CMenuPage::PushRequest(1, "no such aircraft", 3, 0);
  LeaveFor(ACINFO_PAGE_ID);
  EXPECT_EQ(ACInfoState.InfoCode, 23) << "a name of no aircraft changes nothing";
  EXPECT_EQ(CMenuPage::FindRequest(1), -1);
}

TEST_F(ACInfoPageTest, LeavingAndEnteringLeavesNothingBehind) {
  // The baseline is the length of the process list before the first visit; after twenty visits it
  // must be the same, which catches leftovers of any kind and not just viewers and worlds.
  RunPasses(2);
  const int processes = [&] {
    int n = 0;
    for (ProcessNode* node = Game()->pProcessHead; node; node = node->pNext) ++n;
    return n;
  }();
  for (int visit = 0; visit < 20; ++visit) {
    EnterPage();
    ASSERT_EQ(Count(WORLD_OBJECT_PROCESS_ID), 1) << visit;
    ClickSpot(visit % 2 ? 21 : 20);  // main or previous
    RunWhileOnPage();
    ASSERT_NE(Game()->CurrentPage, ACINFO_PAGE_ID);
    ASSERT_EQ(Count(WORLD_OBJECT_PROCESS_ID), 0) << visit;
    ASSERT_EQ(Count(WORLD_PROCESS_ID), 0) << visit;
  }
  int after = 0;
  for (ProcessNode* node = Game()->pProcessHead; node; node = node->pNext) ++after;
  EXPECT_EQ(after, processes);
  EXPECT_EQ(Game()->bAircraftInfo, 0);
  // The view process outlives the page, so its world pointer must be cleared on leaving or it
  // would point to a deleted world.
  EXPECT_EQ(static_cast<CViewObj*>(Game()->FindProcess(VIEW_PROCESS_ID))->pWorld, nullptr);
  for (platform::Surface* surface : Page()->pSurface) EXPECT_EQ(surface, nullptr);
}

// Each model the viewer shows is the file the data set writes, named as it
// is spelt there, so that a case-sensitive file system finds it without the
// folder being searched.
TEST_F(ACInfoPageTest, EachModelTheViewerShowsLoadsFromTheDataSetsOwnFile) {
  EnterPage();
  for (const ACInfoAircraft& aircraft : kACInfoAircraft) {
    EXPECT_NE(ACInfoModelFile(aircraft.ModelIndex()), nullptr) << aircraft.SpotName();
  }
  for (int32_t model = 0; model < kNumModelIndices; ++model) {
    const char* file = ACInfoModelFile(model);
    // Indices without a file are skipped because asking the viewer for one is an error that
    // deletes it, as the test with model 11 shows.
    if (!file) continue;
    SCOPED_TRACE(file);
    std::string path = file;
    std::replace(path.begin(), path.end(), '\\', '/');
    EXPECT_TRUE(std::filesystem::is_regular_file(path + ".mdl"));
    // The command is a message, so a pass must run before LoadedModel can be read.
    PostViewerCommand(kShowModel, model);
    RunPasses(1);
    ASSERT_NE(Viewer(), nullptr);
    EXPECT_EQ(Viewer()->LoadedModel, model);
  }
}

TEST_F(ACInfoPageTest, AViewerFailureDeletesTheViewerAndKeepsThePage) {
  EnterPage();
  testing::internal::CaptureStderr();
  PostViewerCommand(kShowModel, 11);  // no model of the viewer's
  RunPasses(3);
  const std::string shown = testing::internal::GetCapturedStderr();
  EXPECT_NE(shown.find("Illegal Model # 11"), std::string::npos) << shown;
  EXPECT_EQ(shown.find("Illegal Model # 11"), shown.rfind("Illegal Model # 11")) << "reported once";
  EXPECT_EQ(Count(WORLD_OBJECT_PROCESS_ID), 0);
  EXPECT_EQ(Count(WORLD_PROCESS_ID), 0);
  EXPECT_EQ(Game()->CurrentPage, ACINFO_PAGE_ID);
  RunPasses(3);
  EXPECT_EQ(Game()->CurrentPage, ACINFO_PAGE_ID) << "the frames go on";
}

TEST_F(ACInfoPageTest, AViewerWithoutAViewportIsDeletedAtItsFirstFrame) {
  EnterPage();
  RunPasses(40);
  void* viewport = Game()->pViewport;
  // The viewport is missing just while the second viewer is created. Creation still returns 1, and
  // it is the new viewer that fails later, so the capture must span the passes too.
  Game()->pViewport = nullptr;
  testing::internal::CaptureStderr();
  ASSERT_EQ(CreateACInfoWorld(), 1);
  Game()->pViewport = viewport;
  RunPasses(3);
  const std::string shown = testing::internal::GetCapturedStderr();
  EXPECT_NE(shown.find("ERROR 3 - Could not get the D3D Viewport Data"), std::string::npos) << shown;
  EXPECT_EQ(Count(WORLD_OBJECT_PROCESS_ID), 1) << "the new viewer and its world are gone, the first stays";
  EXPECT_EQ(Count(WORLD_PROCESS_ID), 1);
  EXPECT_EQ(Game()->CurrentPage, ACINFO_PAGE_ID);
}

TEST_F(ACInfoPageTest, WithoutTheTextureArchiveThePageShowsNoModel) {
  // SetUp has written the archive, so it is removed before the page is entered.
  std::remove("KelvoData/Texmaps.tmr");
  LeaveFor(STANDALONE_PAGE_ID);
  testing::internal::CaptureStderr();
  LeaveFor(ACINFO_PAGE_ID);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("Could not find KelvoData\\Texmaps.tmr"), std::string::npos);
  EXPECT_EQ(Game()->CurrentPage, ACINFO_PAGE_ID);
  EXPECT_EQ(Count(WORLD_PROCESS_ID), 0);
  EXPECT_EQ(sel_ACINFO(3, nullptr, Page()), 0);
}

TEST_F(ACInfoPageTest, CommandDataBelongsToTheMessage) {
  PostViewerVector(kCameraForward, {0, 1, 0});  // no viewer: dropped with its data
  RunPasses(1);
  EnterPage();
  // With two viewers the same message has two readers, so its vector must stay valid until both
  // have taken it. The y of 6 is then found in each.
  ASSERT_EQ(CreateACInfoWorld(), 1);  // a second viewer
  ASSERT_EQ(Count(WORLD_OBJECT_PROCESS_ID), 2);
  PostViewerCommand(kAutoRotate, 0, MessageValue::FromFloat(0.0f));
  PostViewerVector(kModelPosition, {5, 6, 7});
  RunPasses(1);
  std::vector<CProcessObj*> viewers;
  Game()->CollectProcesses(viewers, WORLD_OBJECT_PROCESS_ID);
  for (CProcessObj* process : viewers) {
    const Vec3 position = static_cast<ACInfoObject*>(process)->vPosition;
    EXPECT_EQ(position.y, 6.0f) << "both read the same floats";
  }
  ClickSpot(20);
  RunPasses(3);
  EXPECT_EQ(Count(WORLD_OBJECT_PROCESS_ID), 0);
  EXPECT_EQ(Count(WORLD_PROCESS_ID), 0);
}

// Model 11 is a gap inside the index range and 9999 lies far outside it; both must give null.
// Entry 23 ties in with the list test, which expects the same name and the distance of -55.
TEST(ACInfoTables, ModelsAndPictures) {
  EXPECT_STREQ(ACInfoModelFile(27), "Models\\TU2");
  EXPECT_STREQ(ACInfoModelFile(39), "Models\\Mig15grey");
  EXPECT_STREQ(ACInfoModelFile(28), "Models\\T33");
  EXPECT_EQ(ACInfoModelFile(11), nullptr);
  EXPECT_EQ(ACInfoModelFile(9999), nullptr);
  EXPECT_STREQ(ACInfoSurfaceName(24), "acinfoTU2.bmp");
  EXPECT_STREQ(ACInfoSurfaceName(26), "acinfoNOT.bmp");
  EXPECT_EQ(ACInfoSurfaceName(27), nullptr);
  EXPECT_STREQ(kACInfoAircraft[23].SpotName(), "tv2");
  EXPECT_EQ(kACInfoAircraft[23].BaseDistance, -55.0f);
}

}  // namespace
