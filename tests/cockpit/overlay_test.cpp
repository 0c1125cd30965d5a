// The cockpit process in flight: every family's twelve views drawn over the
// stand-in 3D picture with the viewport cut where the panel begins, needles
// that follow the plane, view and panel messages, the art and surface
// failures and the device's loss and re-creation.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

#include "cockpit/instruments/device.h"
#include "cockpit/panels/panel_device.h"
#include "cockpit/panels/panel_layouts.h"
#include "cockpit/views/instrument_sets.h"
#include "cockpit/views/picture_devices.h"
#include "core/cockpit_view_messages.h"
#include "core/units.h"
#include "platform/d3d/d3d_device.h"
#include "platform/d3d/execute_block_writer.h"
#include "render/model/model_instance.h"
#include "tests/cockpit/cockpit_fixture.h"

namespace kelvo_test {
namespace {

constexpr double kDegree = 3.14159265358979323846 / 180;

// A family's type code.
AircraftTypeCode TypeCodeOf(CockpitFamily family) {
  // The F80 cockpit is reached through the F9F type code. There is no default label, so a compiler
  // can warn about a family added without a case; the return after the switch serves only values
  // outside the enumeration.
  switch (family) {
    case CockpitFamily::F86: return kF86TypeCode;
    case CockpitFamily::F51: return kF51TypeCode;
    case CockpitFamily::F80: return kF9FTypeCode;
    case CockpitFamily::MiG15: return kMig15TypeCode;
    case CockpitFamily::Yak9: return kYak9TypeCode;
    case CockpitFamily::T6: return kT6TypeCode;
    case CockpitFamily::T33: return kT33TypeCode;
    case CockpitFamily::Yak18: return kYak18TypeCode;
    case CockpitFamily::MiG15UTI: return kMig15UtiTypeCode;
  }
  return kF51TypeCode;
}

uint16_t ArtPixel(platform::Surface* art, int x, int y) { return PixelAt(art, x, y); }

// Where the needles may lie: the dials' rectangles, widened a little.
bool OnADial(CockpitFamily family, int view, int x, int y) {
  for (const DialRow& row : DialRowsOf(family, view)) {
    // The rectangles are half-open and grow by 8 pixels on each side: a dial from 100 to 160
    // covers columns 92 to 167.
    if (x >= row.rect[0] - 8 && x < row.rect[2] + 8 && y >= row.rect[1] - 8 && y < row.rect[3] + 8) return true;
  }
  return false;
}

// Where the right-side console's devices draw over the art: the radio panel,
// and the kneeboard (view 10) or the map window (view 11).
bool OnAConsoleDevice(int view, int x, int y) {
  if (x >= 440) return true;
  if (view == 10) return x >= 72 && x < 280 && y >= 116 && y < 343;
  return view == 11 && x >= 84 && x < 384;
}

// Where the panel indicators may have drawn another state's picture: each
// present indicator's place as large as its largest picture, the pipper's
// with the whole of its travel.
bool OnAnIndicator(CockpitFamily family, int view, int x, int y) {
  // Only views 0 and 1 carry panel indicators, so the layout is not looked up for the others.
  if (view > 1) return false;
  const int32_t model = PanelModelIndexOf(family);
  const PanelLayout layout = LayoutOf(model, view);
  for (PanelIndicator which : AllPanelIndicators()) {
    const size_t i = size_t(IndexOf(which));
    // A record counts only if the layout stores it and the model has that indicator in this view;
    // either test failing means nothing is drawn there.
    if (!layout.stored[i] || !HasIndicator(model, view, which)) continue;
    const IndicatorRecord& record = layout.records[i];
    // The state on show is not known here, so width and height are each taken at their largest
    // over the states: pictures of 20 by 10 and 12 by 30 mask 20 by 30.
    int width = 0, height = 0;
    for (int state = 0; state < FactsOf(which).states; ++state) {
      width = std::max(width, record.rects[state].right - record.rects[state].left);
      height = std::max(height, record.rects[state].bottom - record.rects[state].top);
    }
    if (which == PanelIndicator::Pipper) height += 32;
    if (x >= record.x && x < record.x + width && y >= record.y && y < record.y + height) return true;
  }
  return false;
}

// The art pixel shown at (x, y) of an intact side view: the damage
// devices copy their intact picture over the view's own, from wherever in the
// art it lies.
uint16_t IntactArtPixel(CockpitFamily family, int view, platform::Surface* art, int x, int y) {
  // Values 0 and 1 are the place in the view, and 4 to 7 the source rectangle in the art, copied
  // without scaling. With place (100, 50) and source corner (300, 200), view pixel (105, 52) is
  // art pixel (305, 202). The first damage row that covers the point decides.
  for (const PictureDeviceRow& row : PictureDeviceRowsOf(family, view)) {
    if (row.kind != PictureDeviceKind::Damage) continue;
    const int32_t* v = row.values;
    const int left = v[0], top = v[1], width = v[6] - v[4], height = v[7] - v[5];
    if (x >= left && x < left + width && y >= top && y < top + height) {
      return ArtPixel(art, v[4] + x - left, v[5] + y - top);
    }
  }
  return ArtPixel(art, x, y);
}

class OverlayTest : public CockpitTest {
 protected:
  // The screen shows the view's art where it is not the key colour, and the
  // 3D picture where it is; the dials are left to the needles.
  void ExpectViewShown(CockpitFamily family, int view) {
    const OverlayView& shown = overlay_->Views[size_t(view)];
    // The key as the 16-bit surfaces store it. Art and screen are compared in that same format, so
    // the match can be exact.
    const uint16_t key = Rgb565(255, 0, 247);
    int artPixels = 0;
    int skyPixels = 0;
    // Samples every seventh pixel in both directions, which keeps twelve views of nine families
    // quick to check. Coordinates are relative to the view and shifted by its X and Y for the
    // screen.
    for (int y = 0; y < shown.Height; y += 7) {
      for (int x = 0; x < shown.Width; x += 7) {
        if (view <= 1 && (OnADial(family, view, x, y) || OnAnIndicator(family, view, x, y))) continue;
        if (view >= 10 && OnAConsoleDevice(view, x, y)) continue;
        const uint16_t art = IntactArtPixel(family, view, shown.pArtSurface, x, y);
        const uint16_t screen = Screen(shown.X + x, shown.Y + y);
        if (art == key) {
          ASSERT_EQ(screen, kSkyColour) << FamilyName(family) << " view " << view << " at " << x << "," << y;
          ++skyPixels;
        } else {
          ASSERT_EQ(screen, art) << FamilyName(family) << " view " << view << " at " << x << "," << y;
          ++artPixels;
        }
      }
    }
    // Guards against a check that passes by skipping everything: if the masks covered the view, no
    // pixel would be compared. Views 10 and 11 need no sky, since their art may fill the whole
    // picture.
    EXPECT_GT(artPixels, 10) << FamilyName(family) << " view " << view;
    if (view < 10) { EXPECT_GT(skyPixels, 10) << "the 3D view shows through " << FamilyName(family) << " view " << view; }
    if (shown.X > 0) { EXPECT_EQ(Screen(shown.X - 1, 399), kSkyColour) << "beside the panel the 3D view"; }
  }

  // The cut keeps the viewport at the top left and full width and changes only its height. The
  // expected maxY is height / (2 * scale): 320 rows at scale 320 give 0.5, and one row at scale
  // 0.5 gives 1.
  void ExpectViewport(int height, float scale) {
    const platform::d3d::ViewportDesc& viewport = Device()->GetViewport();
    EXPECT_EQ(viewport.x, 0);
    EXPECT_EQ(viewport.y, 0);
    EXPECT_EQ(viewport.width, 640);
    EXPECT_EQ(viewport.height, height);
    EXPECT_FLOAT_EQ(viewport.scaleX, scale);
    EXPECT_FLOAT_EQ(viewport.scaleY, scale);
    EXPECT_FLOAT_EQ(viewport.maxY, float(height) / (scale * 2));
  }

  // Whether the pixel shows a needle of the day colours (192, 192, 192), to
  // within the rasterizer's colour steps.
  bool NeedleAt(int x, int y) {
    const uint16_t pixel = Screen(x, y);
    const int red = (pixel >> 11) << 3;
    const int green = ((pixel >> 5) & 0x3F) << 2;
    const int blue = (pixel & 0x1F) << 3;
    // 16-bit colour moves red and blue in steps of 8 and green in steps of 4, so a tolerance of 10
    // admits 184 to 200 in each: one step either way for red and blue, two for green.
    return std::abs(red - 192) <= 10 && std::abs(green - 192) <= 10 && std::abs(blue - 192) <= 10;
  }
  // The same 20 units out from a pivot along an oval-turned needle's angle.
  bool NeedleAt(int cx, int cy, double degrees) {
    const double s = std::sin(degrees * kDegree);
    const double c = std::cos(degrees * kDegree);
    // Angles run clockwise from straight up, and the factor is 0.82 vertically and 1 sideways. At
    // pivot (227, 290) and 0 degrees the point is 16.4 up, pixel (227, 273); at 90 degrees it is
    // the full 20 to the right.
    const double k = 0.18 * std::fabs(s) + 0.82;
    return NeedleAt(int(cx + 20 * k * s), int(cy - 20 * k * c));
  }

  void ShowView(int view) {
    // A view number alone leaves a hidden panel hidden, so the show message is posted too. Both
    // take effect in the frame that follows.
    Post(kShowPanel);
    Post(view);
    Frame();
  }
};

TEST_F(OverlayTest, EveryFamilyDrawsItsTwelveViewsOverThe3DView) {
  for (CockpitFamily family : kCockpitFamilies) {
    SCOPED_TRACE(FamilyName(family));
    StartFlight(TypeCodeOf(family));
    for (int view = 0; view < kCockpitViews; ++view) {
      ShowView(view);
      ASSERT_EQ(overlay_->CurView, view);
      ExpectViewShown(family, view);
      const ViewGeometry geometry = GeometryOf(family, view);
      if (view >= 10) {
        // The console views leave the 3D picture a single row at scale 0.5. The other views take
        // the height from their geometry and keep the scale of 320.
        ExpectViewport(1, 0.5f);
      } else {
        ExpectViewport(geometry.ViewRect3D[3], 320);
      }
      if (view == 0 || view == 10 || (view == 3 && family == CockpitFamily::F51)) {
        Capture(std::string(FamilyName(family)) + "-view" + std::to_string(view));
      }
    }
    // The fixture is cycled by hand so that each family starts with a fresh game and no planes
    // from the one before. The last SetUp leaves a live fixture for the framework's own TearDown.
    TearDown();
    SetUp();
  }
}

TEST_F(OverlayTest, F86MainViewCutsThe3DViewAtRow320) {
  // The argument 3 brings up the night art, as the name checked below shows.
  StartFlight(kF86TypeCode, 3);
  Frame();
  EXPECT_STREQ(overlay_->Views[0].ArtName, "f86\\f86_main_nite.bmp");
  ExpectViewport(320, 320);
  // A full-screen 3D polygon drawn through the cut viewport stops at row 320.
  overlay_->ReleaseDirectXObjects();
  game_->InitDirectXObjects();
  Post(0);
  ASSERT_EQ(overlay_->Execute(), 1);
  // Blackens the panel and the picture, so a pixel that is not 0 afterwards can only come from the
  // polygon.
  Fill(app_->pBackBuffer, 0);
  platform::d3d::ExecuteBlockWriter out;
  // The corners reach row 400, 80 rows past the cut, so the viewport is what must stop the
  // drawing, not the polygon's own edge.
  for (auto [x, y] : {std::pair{0.0f, 0.0f}, {640.0f, 0.0f}, {0.0f, 400.0f}, {640.0f, 400.0f}}) {
    out.ScreenVertex(x, y, 0.5f, 1, 0xFF2040C0);
  }
  out.ProcessVertices(platform::d3d::kProcessCopy, 0, 0, 4);
  // Both windings, whatever the cull mode.
  const std::array<platform::d3d::TriangleRecord, 4> triangles = {{{0, 1, 2, 0}, {2, 1, 3, 0}, {0, 2, 1, 0}, {2, 3, 1, 0}}};
  out.Triangles(triangles);
  out.Exit();
  std::unique_ptr<platform::d3d::ExecuteBuffer> buffer = out.Finish();
  // Execution has to lie between BeginScene and EndScene. That the scene can be begun also shows
  // that the overlay's Execute left none open.
  ASSERT_EQ(Device()->BeginScene(), platform::d3d::kOk);
  Device()->Execute(*buffer, platform::d3d::kExecuteUnclipped);
  Device()->EndScene();
  EXPECT_NE(Screen(320, 319), 0) << "drawn above the cut";
  EXPECT_EQ(Screen(320, 320), 0) << "nothing below it";
}

TEST_F(OverlayTest, NeedleTipsFollowSpeedThrottleClimbAndBank) {
  // F-51 main panel: airspeed pivot (227, 290), tachometer (132, 290), vertical
  // speed (560, 360), horizon (314, 348) of radius 42.
  StartFlight(kF51TypeCode);
  // Set after StartFlight, which supplies the plane. Zeros bring the needles to known rest
  // positions for the first of the two frames.
  plane_->fSpeed = 0;
  plane_->fEngineLevel = 0;
  plane_->vVelocity = {0, 0, 0};
  Frame();
  Capture("F-51-needles-at-rest");
  // The dial spreads 450 knots over 340 degrees, so 225 knots stand at 170. The tachometer starts
  // at 51 degrees and spreads 4000 over 258, so 800 stand at 102.6 and the stop at 309.
  const double speedAngle = 340.0 / 450 * 225;
  const double idleAngle = 51 + 258.0 / 4000 * 800;
  EXPECT_TRUE(NeedleAt(227, 290, 0)) << "airspeed needle straight up at 0 knots";
  EXPECT_FALSE(NeedleAt(227, 290, speedAngle));
  EXPECT_TRUE(NeedleAt(132, 290, idleAngle)) << "tachometer at 800 with the engine idling";
  EXPECT_TRUE(NeedleAt(560, 360, 270)) << "vertical speed zero at 270 degrees";

  // fSpeed is in feet per second, so the knots are divided by the conversion factor. The vertical
  // velocity is negative when climbing, and 2000 feet a minute is divided by 60 for the same unit.
  plane_->fSpeed = 225 / kKnotsPerFeetPerSecond;
  plane_->fEngineLevel = 1;  // full throttle: 4800, at the stop of 4000
  plane_->vVelocity = {0, 0, -2000.0f / 60};  // climbing 2000 ft/min: 346 degrees
  plane_->SetOrientation(20 * kDegree, 0, 0);
  Frame();
  Capture("F-51-needles-moved");
  // The old places are checked as well as the new ones: a needle left over from the frame before
  // would pass a test of the new angle alone.
  EXPECT_FALSE(NeedleAt(227, 290, 0));
  EXPECT_TRUE(NeedleAt(227, 290, speedAngle)) << "airspeed needle at 225 knots";
  EXPECT_FALSE(NeedleAt(132, 290, idleAngle));
  EXPECT_TRUE(NeedleAt(132, 290, 309)) << "tachometer at its stop";
  EXPECT_FALSE(NeedleAt(560, 360, 270));
  EXPECT_TRUE(NeedleAt(560, 360, 346));
  const uint16_t bar = Rgb565(170, 170, 170);
  // 30 pixels left of the centre, a 20 degree bank lowers the bar by 0.82 * 30 * tan 20 = 8.95,
  // giving 356.95, cut to 356. One row higher, at (284, 355), the sample must have the bar's
  // colour.
  EXPECT_EQ(Screen(314 - 30, int(348 + 0.82 * 30 * std::tan(20 * kDegree)) - 1), bar) << "the bar tilts with the bank";
}

TEST_F(OverlayTest, NeedlesBelowTheCutViewportAreDrawnAndTheCutStays) {
  StartFlight(kF86TypeCode);
  plane_->fFuelPressure = 0;  // hydraulic pressure 0: 117 degrees
  ShowView(1);
  // Checked after the whole frame, so the needle pass, which draws outside the cut, must have put
  // the cut viewport back.
  ExpectViewport(195, 320);
  // This needle is shortened by 0.82 in every direction, so the oval NeedleAt does not fit. At 117
  // degrees the sample is (489, 367), well under row 195.
  const double k = 0.82 * 20;
  EXPECT_TRUE(NeedleAt(int(475 + k * std::sin(117 * kDegree)), int(360 - k * std::cos(117 * kDegree))))
      << "the hydraulic gauge lies below row 195";
  Capture("F-86-view1");
}

TEST_F(OverlayTest, APanelBlitThatCannotBeQueuedFailsTheFrame) {
  StartFlight(kF86TypeCode);
  Frame();
  // With no screen the panel blit has nowhere to be queued. SoftwareBlit is called directly so
  // that its own return value and message can be seen.
  overlay_->pScreen = nullptr;
  testing::internal::CaptureStderr();
  EXPECT_EQ(overlay_->SoftwareBlit(), 0);
  const std::string reported = testing::internal::GetCapturedStderr();
  EXPECT_NE(reported.find("Software Overlay Blit failed...\n\r\n"), std::string::npos) << reported;
  EXPECT_FALSE(overlay_->NeedleBatch.queue.empty()) << "the cockpit goes with needles still queued";
}

TEST_F(OverlayTest, ViewAndPanelMessages) {
  StartFlight(kF86TypeCode);
  Frame();
  struct Case {
    std::vector<int> ids;
    int view, panelOn;
  };
  // The cases run in order on one cockpit, and each starts from the state the last one left. After
  // 12 hides the panel, 2 changes the view but keeps it hidden, and 13 then shows view 2. Of
  // several view numbers in one frame the last wins: 3 then 7 gives 7.
  const Case cases[] = {
      {{5}, 5, 1},      {{3, 7}, 7, 1},  {{12}, 7, 0},    {{2}, 2, 0},    {{13}, 2, 1},
      {{14}, 2, 0},     {{13, 11}, 11, 1}, {{15, 99, -1}, 11, 1}, {{13, 0}, 0, 1},
  };
  for (const Case& c : cases) {
    for (int id : c.ids) Post(id);
    // Taken after posting but before the frame handles the messages. An unchanged pointer
    // afterwards shows that unknown numbers do not cause the surface to be rebuilt.
    platform::Surface* before = overlay_->pOverlaySurface;
    Frame();
    EXPECT_EQ(overlay_->CurView, c.view) << c.ids.front();
    EXPECT_EQ(overlay_->bPanelOn, c.panelOn) << c.ids.front();
    if (c.ids.front() > 14 || c.ids.front() < 0) { EXPECT_EQ(overlay_->pOverlaySurface, before) << "ignored"; }
    if (c.panelOn) {
      EXPECT_NE(overlay_->pOverlaySurface, nullptr);
      ExpectViewport(overlay_->Views[size_t(c.view)].ViewRect3D[3], c.view >= 10 ? 0.5f : 320);
    } else {
      EXPECT_EQ(overlay_->pOverlaySurface, nullptr);
      // A hidden panel gives up its surface, its entry in the panel list and its needles, and the
      // 3D picture gets all 400 rows back.
      EXPECT_TRUE(screen_->PanelList.empty());
      EXPECT_EQ(Screen(10, 390), kSkyColour) << "no panel drawn";
      ExpectViewport(400, 320);
      EXPECT_TRUE(overlay_->NeedleBatch.queue.empty());
    }
  }
}

TEST_F(OverlayTest, ShowingThePanelMarksTheViewsDevicesDirty) {
  StartFlight(kF86TypeCode);
  Frame();
  Post(kHidePanel);
  Frame();
  // The flags are cleared by hand while the panel is hidden. The next frame must leave them at 0,
  // so the 1 found later can come only from showing the panel.
  overlay_->Views[0].Devices.ForEach([](CDevice* device) { device->bDirty = 0; });
  Frame();
  overlay_->Views[0].Devices.ForEach([](CDevice* device) { EXPECT_EQ(device->bDirty, 0) << "no rebuild, no redraw"; });
  CPanelDevice* panel = nullptr;
  // The variable is overwritten for each device, so it ends with the cast of the last one. This
  // finds the panel device only because it is last in the list.
  overlay_->Views[0].Devices.ForEach([&](CDevice* device) { panel = dynamic_cast<CPanelDevice*>(device); });
  ASSERT_NE(panel, nullptr);
  // Plants a remembered state that differs from the plane's. If the indicators were not reset and
  // drawn again, the 2 would survive.
  panel->Record(PanelIndicator::Flaps).nLastState = 2;
  Post(kShowPanel);
  Frame();
  int dials = 0;
  overlay_->Views[0].Devices.ForEach([&](CDevice* device) {
    if (device == panel) return;
    EXPECT_EQ(device->bDirty, 1);
    ++dials;
  });
  // The F-86 main view lists eight devices: seven dials and the panel device, which the loop
  // passes over.
  EXPECT_EQ(dials, 7);
  EXPECT_EQ(panel->Record(PanelIndicator::Flaps).nLastState, 0) << "the panel indicators drew all again";
}

TEST_F(OverlayTest, DevicesOfTheViewsBeforeTheRightSide) {
  const struct {
    CockpitFamily family;
    int counts[10];
    int32_t panelModel;
  } cases[] = {
      {CockpitFamily::F86, {8, 12, 0, 1, 1, 1, 1, 1, 0, 0}, kF86Model},
      {CockpitFamily::F51, {8, 13, 0, 2, 1, 1, 1, 1, 0, 2}, kF51Model},
      {CockpitFamily::MiG15, {8, 12, 1, 1, 0, 1, 1, 1, 1, 0}, kMiG15Model},
      {CockpitFamily::T6, {8, 13, 0, 0, 0, 0, 0, 0, 0, 0}, kT6Model},
      {CockpitFamily::MiG15UTI, {8, 12, 0, 0, 0, 0, 0, 0, 0, 0}, kMiG15Model},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(FamilyName(c.family));
    StartFlight(TypeCodeOf(c.family));
    for (int view = 0; view < 10; ++view) {
      int devices = 0;
      CDevice* last = nullptr;
      overlay_->Views[size_t(view)].Devices.ForEach([&](CDevice* device) {
        ++devices;
        last = device;
      });
      EXPECT_EQ(devices, c.counts[view]) << "view " << view;
      if (view > 1) continue;
      // The cast yields null unless the last device is the panel device, so this tests the order
      // of the list as well as its content.
      auto* panel = dynamic_cast<CPanelDevice*>(last);
      ASSERT_NE(panel, nullptr) << "the panel indicators come last";
      EXPECT_EQ(panel->nModelIndex, c.panelModel);
      EXPECT_EQ(panel->nPanel, view);
    }
    TearDown();
    SetUp();
  }
}

TEST_F(OverlayTest, MissingArtFailsTheCockpit) {
  game_->SkyTime = 0;
  // Supplies the F-86 art except for the named picture. The flight is set up by hand because the
  // overlay's constructor is what must fail, and its messages have to be captured around it.
  WriteArt(CockpitFamily::F86, 0, "f86_rr.bmp");
  plane_ = MakePlane(kF86TypeCode, 1);
  world_->pCameraObject = plane_;
  game_->bFlight = 1;
  testing::internal::CaptureStderr();
  overlay_ = new COverlay(game_, executeList_, postOffice_, handle_);
  const std::string reported = testing::internal::GetCapturedStderr();
  EXPECT_NE(reported.find("ERROR 5 - Could not load artwork for the realtime view panels...\nArtWork\\f86\\f86_rr.bmp"),
            std::string::npos)
      << reported;
  EXPECT_EQ(overlay_->bFailed, 1);
  EXPECT_EQ(overlay_->Execute(), 0);
  EXPECT_EQ(overlay_->Execute(), 0) << "every later frame fails";
}

TEST_F(OverlayTest, WithoutAHumanPlaneTheLastAircraftServes) {
  game_->SkyTime = 0;
  // Only MiG-15 art is supplied. Had the overlay picked the F-86, which was made first, loading
  // would fail and bFailed would be 1.
  WriteArt(CockpitFamily::MiG15, 0);
  MakePlane(kF86TypeCode, 0);
  CPlaneObject* last = MakePlane(kMig15TypeCode, 0);
  world_->pCameraObject = last;
  game_->bFlight = 1;
  testing::internal::CaptureStderr();
  overlay_ = new COverlay(game_, executeList_, postOffice_, handle_);
  // The missing human plane is reported but is not fatal while some aircraft can stand in.
  EXPECT_NE(testing::internal::GetCapturedStderr().find("COverlay: could not find human controlled A/C"),
            std::string::npos);
  EXPECT_EQ(overlay_->bFailed, 0);
  EXPECT_STREQ(overlay_->Views[0].ArtName, "mig15\\mig15_main.bmp") << "the last aircraft's cockpit";
  Frame();
  EXPECT_EQ(overlay_->pPlane, last);
}

TEST_F(OverlayTest, WithoutAnyAircraftTheCockpitFails) {
  // Art is present, so the failure below must come from the lack of an aircraft and not from
  // loading.
  WriteArt(CockpitFamily::F51, 0);
  game_->bFlight = 1;
  testing::internal::CaptureStderr();
  overlay_ = new COverlay(game_, executeList_, postOffice_, handle_);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("could not find human"), std::string::npos);
  EXPECT_EQ(overlay_->bFailed, 1);
  EXPECT_EQ(overlay_->Execute(), 0);
  EXPECT_EQ(overlay_->pPlane, nullptr);
}

TEST_F(OverlayTest, DevicesBindToTheCameraAircraftOrElseTheHumanPlane) {
  StartFlight(kF86TypeCode);
  // Binding happens during a frame, not in the constructor, so clearing the camera object after
  // StartFlight still leaves the overlay without a plane.
  world_->pCameraObject = nullptr;
  Frame();
  EXPECT_EQ(overlay_->pPlane, nullptr) << "no camera object yet: unbound";
  CPlaneObject* wingman = MakePlane(kF51TypeCode, 0);
  world_->pCameraObject = wingman;
  Frame();
  EXPECT_EQ(overlay_->pPlane, wingman) << "the camera plane";
  world_->pCameraObject = plane_;
  Frame();
  EXPECT_EQ(overlay_->pPlane, wingman) << "bound once";

  // A bound overlay keeps its plane, so testing another camera object needs a new overlay.
  delete overlay_;
  CWorldObject sky(game_, executeList_, postOffice_, handle_, world_, kKindSky, -1, kSkyList, 0);
  world_->pCameraObject = &sky;
  overlay_ = new COverlay(game_, executeList_, postOffice_, handle_);
  Frame();
  EXPECT_EQ(overlay_->pPlane, plane_) << "a camera object that is no aircraft: the human plane";
  // The overlay goes before the local sky object does, and the pointer is cleared so that the
  // fixture is not left holding a deleted overlay.
  delete overlay_;
  overlay_ = nullptr;
}

TEST_F(OverlayTest, ADeviceThatCannotBeListedIsNotKept) {
  game_->SkyTime = 0;
  WriteArt(CockpitFamily::F86, 0);
  plane_ = MakePlane(kF86TypeCode, 1);
  world_->pCameraObject = plane_;
  game_->bFlight = 1;
  // Three list nodes are granted and the later ones refused. The limit is global, so it is lifted
  // as soon as the constructor returns.
  DeviceNodesBeforeFailure = 3;
  overlay_ = new COverlay(game_, executeList_, postOffice_, handle_);
  DeviceNodesBeforeFailure = -1;
  int listed = 0;
  // Counts over all twelve views, because the limit applies to the devices of the whole cockpit
  // and not to each view.
  for (const OverlayView& view : overlay_->Views) view.Devices.ForEach([&](CDevice*) { ++listed; });
  EXPECT_EQ(listed, 3) << "the others were deleted (the sanitizer build sees no leak)";
  Frame();
}

TEST_F(OverlayTest, LostOverlaySurfaceAndAReleaseInitCycleRebuildThePanel) {
  StartFlight(kF51TypeCode);
  Frame();
  // A pixel of the panel serves as the reference. Finding it again after each loss shows that the
  // art was copied onto a new surface.
  const uint16_t before = Screen(20, 390);
  overlay_->pOverlaySurface->MarkLost();
  EXPECT_EQ(overlay_->RestoreDirectXObjects(), 1);
  // Restoring does not repair the lost surface: it drops it and clears the ready flag, and the
  // next frame builds a new one.
  EXPECT_EQ(overlay_->bOverlayReady, 0);
  EXPECT_EQ(overlay_->pOverlaySurface, nullptr);
  Frame();
  EXPECT_EQ(Screen(20, 390), before);

  game_->ReleaseDirectXObjects();
  // A full release gives up the loaded art as well as the overlay surface, so both have to come
  // back before the view can be shown again.
  EXPECT_EQ(overlay_->Views[0].pArtSurface, nullptr);
  EXPECT_EQ(overlay_->pOverlaySurface, nullptr);
  ASSERT_EQ(game_->InitDirectXObjects(), 1);
  Frame();
  EXPECT_EQ(Screen(20, 390), before);
  ExpectViewShown(CockpitFamily::F51, 0);
  EXPECT_TRUE(NeedleAt(227, 290, 0)) << "needles drawn again";
}

TEST_F(OverlayTest, OutOfVideoMemoryEvictsTexturesOrFallsBackToSystemMemory) {
  StartFlight(kF86TypeCode);
  Frame();
  // With a budget of 0 no new surface fits in video memory, and the caps ask for that memory. The
  // view message then forces the overlay surface to be made again.
  app_->pDD->SetVideoMemoryBudget(0);
  game_->OverlayMemoryCaps = platform::CapsVideoMemory;
  Post(1);
  testing::internal::CaptureStderr();
  EXPECT_EQ(overlay_->Execute(), 0) << "a hardware device with no texture left to evict";
  EXPECT_NE(testing::internal::GetCapturedStderr().find("ERROR 0 - Could not create the overlay surface."),
            std::string::npos);
  game_->bHardware = 0;
  // The budget is still 0, so success here can come only from the second attempt in system memory,
  // which the hardware device did not make.
  EXPECT_EQ(overlay_->CreateOverlaySurface(), 1) << "a software device tries system memory once more";
  EXPECT_FALSE(overlay_->pOverlaySurface->InVideoMemory());
  app_->pDD->SetVideoMemoryBudget(platform::DisplayDevice::kDefaultVideoMemory);
}

TEST_F(OverlayTest, AWindowedSoftwareDeviceKeepsPanelSurfacesInSystemMemory) {
  // Both flags must be set before StartFlight, since the memory is chosen and the overlay surface
  // already made by the time it returns.
  game_->bFullscreen = 0;
  game_->bHardware = 0;
  StartFlight(kF86TypeCode);
  EXPECT_EQ(game_->OverlayMemoryCaps, uint32_t(platform::CapsSystemMemory));
  ASSERT_NE(overlay_->pOverlaySurface, nullptr);
  EXPECT_FALSE(overlay_->pOverlaySurface->InVideoMemory());
}

TEST_F(OverlayTest, NeedlePassScenesOnHardwareAndSoftwareDevices) {
  StartFlight(kF86TypeCode);
  // A hidden panel queues no needles, so the scene handling is tested apart from any drawing.
  Post(kHidePanel);
  Frame();
  EXPECT_EQ(Device()->BeginScene(), platform::d3d::kOk) << "hardware, nothing queued: no scene begun or left";
  Device()->EndScene();
  game_->bHardware = 0;
  // On a software device the needle pass takes over an open scene and has to close it, even with
  // nothing queued. EndScene therefore finds none and returns the error.
  ASSERT_EQ(Device()->BeginScene(), platform::d3d::kOk);  // the 3D view leaves its scene open
  EXPECT_EQ(overlay_->ExecutePolygons(), 1);
  EXPECT_EQ(Device()->EndScene(), platform::d3d::kErrSceneNotInScene) << "the needle pass ended it";
}

TEST_F(OverlayTest, HydraulicGaugeDrainsOnlyWhileTheAuxiliaryViewShows) {
  StartFlight(kF86TypeCode);
  // Pressure 0 alone does not set the flag on the plane. The gauge sets it when it is updated, and
  // only the devices of the view on show are updated.
  plane_->fFuelPressure = 0;
  Frame();
  EXPECT_EQ(plane_->bHydraulicsLost, 0) << "the gauge is on view 1";
  ShowView(1);
  EXPECT_EQ(plane_->bHydraulicsLost, 1);
}

TEST_F(OverlayTest, DebugViewIsAppliedOncePerCockpit) {
  StartFlight(kF86TypeCode);
  game_->bDebugFlag = 1;
  Frame();
  EXPECT_EQ(bDebugViewApplied, 1);
  EXPECT_FLOAT_EQ(plane_->fViewDistance, 40);
  // A distance that differs from the debug value of 40: a second application would put 40 back,
  // although the debug flag is still on.
  plane_->fViewDistance = 90;
  Frame();
  EXPECT_FLOAT_EQ(plane_->fViewDistance, 90) << "once";
}

}  // namespace
}  // namespace kelvo_test
