// The right-side console views: the radio panel's indicators and their
// failures, the kneeboard and its fallback, the moving map's symbol, blink
// and programmer follow, the blood spots of a wounded pilot over both, a
// release and re-creation of the device objects, and captures of views 10
// and 11.

#include <gtest/gtest.h>

#include <string>

#include "cockpit/blood/blood_spot_table.h"
#include "cockpit/console/knee_txt.h"
#include "cockpit/console/radio_panel_device.h"
#include "cockpit/console/sortie_art.h"
#include "cockpit/map/map_projection.h"
#include "cockpit/map/moving_map.h"
#include "core/cockpit_view_messages.h"
#include "core/execute_list.h"
#include "platform/random.h"
#include "tests/cockpit/cockpit_fixture.h"

namespace kelvo_test {
namespace {

// Runs the whole cockpit for these views: StartFlight builds the plane and overlay, ShowView posts
// the view messages, and Frame lets the devices copy their pictures to the overlay surface and on
// to the back buffer. Most checks then compare screen pixels with the art they should have come
// from. Devices copy when something changed or the view was rebuilt, so a test that needs a fresh
// copy posts the view again or marks the device dirty. Wound spots go through the global
// BloodSpots table, which the devices' layers share.
class ConsoleTest : public CockpitTest {
 protected:
  // Walks the view's device list and keeps the first one of the wanted type, or null if the view
  // has none. The view keeps ownership. The pointer stays good across a release and re-creation of
  // the device objects, which changes the pictures and not the devices.
  template <class Device>
  Device* Find(int view) {
    Device* found = nullptr;
    overlay_->Views[size_t(view)].Devices.ForEach([&](CDevice* device) {
      if (!found) found = dynamic_cast<Device*>(device);
    });
    return found;
  }

  // The view number is itself the message id. Posting changes nothing until the Execute at the
  // start of Frame, so the frame is part of showing the view.
  void ShowView(int view) {
    Post(kShowPanel);
    Post(view);
    Frame();
  }

  // The screen shows the source rectangle of the art at the position.
  void ExpectPicture(platform::Surface* art, const platform::Rect& source, int x, int y, const std::string& what) {
    int differing = 0;
    // Looks at every second pixel both ways, so the 208 by 227 kneeboard takes 104 * 114 = 11856
    // samples. Counting the differences gives one failure for a wrong picture instead of
    // thousands.
    for (int dy = 0; dy < source.Height(); dy += 2) {
      for (int dx = 0; dx < source.Width(); dx += 2) {
        if (PixelAt(art, source.left + dx, source.top + dy) != Screen(x + dx, y + dy)) ++differing;
      }
    }
    EXPECT_EQ(differing, 0) << what;
  }

  // Checks the state the panel recorded and also the pixels. The state selects the source
  // rectangle in the view's art, and the record's x and y are where it lands on the screen, so a
  // state noted without a copy is caught.
  void ExpectIndicator(int view, CRadioPanelDevice::Record record, int state, const std::string& what) {
    const IndicatorRecord& indicator = Find<CRadioPanelDevice>(view)->Indicators[record].Record;
    EXPECT_EQ(indicator.nLastState, state) << what;
    const PanelRect& rect = indicator.rects[state];
    ExpectPicture(overlay_->Views[size_t(view)].pArtSurface, {rect.left, rect.top, rect.right, rect.bottom},
                  indicator.x, indicator.y, what);
  }

  // The execute list and the plane each keep a frame time. They move together so that devices
  // reading either one agree.
  void SetFrameTime(double t) {
    executeList_->FrameTime = t;
    plane_->FrameTime = t;
  }
};

TEST_F(ConsoleTest, EveryFamilysRightSideViewsCarryARadioPanelWithTheKneeboardOrTheMap) {
  for (AircraftTypeCode typeCode : {kF86TypeCode, kT6TypeCode}) {
    StartFlight(typeCode);
    for (int view : {10, 11}) {
      std::vector<CDevice*> devices;
      overlay_->Views[size_t(view)].Devices.ForEach([&](CDevice* device) { devices.push_back(device); });
      // The order counts as well as the number: the radio panel is first in the list and the
      // kneeboard or map second.
      ASSERT_EQ(devices.size(), 2u) << "view " << view;
      EXPECT_NE(dynamic_cast<CRadioPanelDevice*>(devices[0]), nullptr);
      if (view == 10) { EXPECT_NE(dynamic_cast<CKneeTxt*>(devices[1]), nullptr); }
      if (view == 11) { EXPECT_NE(dynamic_cast<CMovingMap*>(devices[1]), nullptr); }
    }
    // StartFlight makes a new overlay and plane without removing the old ones, so the fixture is
    // taken down and set up by hand between families. The last SetUp leaves a complete fixture for
    // the framework's own TearDown.
    TearDown();
    SetUp();
  }
}

TEST_F(ConsoleTest, RadioPanelShowsThePlanesRadioAndLampState) {
  StartFlight(kF86TypeCode);
  plane_->RadioChannel = 12;
  plane_->FormationLamp = 5;
  // Assist pictures run against the level: level 3 shows picture 0 here, and level 0 shows picture
  // 3 further down.
  plane_->AutopilotLevelLamp = 3;
  plane_->ContactLamp = 1;
  plane_->AutopilotLamp = 2;
  ShowView(10);
  ExpectIndicator(10, CRadioPanelDevice::kFreqs, 0, "no frequency control: the first picture");
  ExpectIndicator(10, CRadioPanelDevice::kFreqDisps, 0, "the display follows the selector");
  ExpectIndicator(10, CRadioPanelDevice::kAdfs, 9, "station 12 lights picture 9");
  ExpectIndicator(10, CRadioPanelDevice::kFads, 2, "mode 5 lights picture 2");
  ExpectIndicator(10, CRadioPanelDevice::kAssists, 0, "assist level 3");
  ExpectIndicator(10, CRadioPanelDevice::kAdfGciLights, 1, "GCI");
  ExpectIndicator(10, CRadioPanelDevice::kApFadLights, 2, "altitude hold");
  Capture("console-view10-radio");

  // Only the selector is set. The frame carries it into nRadioFreqDisp, and the display's picture
  // follows from that.
  plane_->nRadioFreq = 3;
  plane_->RadioChannel = -4;
  plane_->AutopilotLevelLamp = 0;
  plane_->AutopilotLamp = 7;  // no such picture: the lamp stays as drawn
  Frame();
  EXPECT_EQ(plane_->nRadioFreqDisp, 3);
  ExpectIndicator(10, CRadioPanelDevice::kFreqDisps, 3, "display 3");
  ExpectIndicator(10, CRadioPanelDevice::kAdfs, 0, "a station below 0 shows 0");
  ExpectIndicator(10, CRadioPanelDevice::kAssists, 3, "assist level 0");
  ExpectIndicator(10, CRadioPanelDevice::kApFadLights, 2, "still altitude hold");
}

TEST_F(ConsoleTest, NumberKeyModesLightTheirPictures) {
  struct Case {
    int32_t mode, picture;
  };
  // The number keys 1-5 set the modes 1, 0, 2, 4, 3.
  for (const Case& c : {Case{1, 0}, Case{0, 1}, Case{2, 2}, Case{4, 3}, Case{3, 4}, Case{5, 2}, Case{6, 2}, Case{-1, 2}}) {
    // Taken with the key order, picture n belongs to key n + 1: key 1 sets mode 1 and lights
    // picture 0, key 5 sets mode 3 and lights picture 4. Modes outside 0 to 4, such as 5, 6 and
    // -1, light picture 2.
    EXPECT_EQ(FadsPicture(c.mode), c.picture) << c.mode;
  }
}

TEST_F(ConsoleTest, ARadioPanelCopyThatKeepsFailingIsReportedOnce) {
  StartFlight(kF86TypeCode);
  ShowView(10);
  CRadioPanelDevice* radio = Find<CRadioPanelDevice>(10);
  // Without a source surface the panel's copies fail. The dirty mark is needed too, since
  // indicators already drawn in their present state would otherwise not be copied at all.
  radio->SetSurface(nullptr);
  radio->SetDirty();
  testing::internal::CaptureStderr();
  for (int pass = 0; pass < 3; ++pass) EXPECT_EQ(radio->Draw(overlay_->pOverlaySurface), 0);
  std::string reported = testing::internal::GetCapturedStderr();
  const std::string failure = "ERROR 100 - Error Blitting freqs to Overlay Surface!\n";
  EXPECT_NE(reported.find(failure), std::string::npos) << reported;
  // The first and the last match are at the same place, so three failing passes left a single
  // message.
  EXPECT_EQ(reported.find(failure), reported.rfind(failure)) << "once: " << reported;
  EXPECT_EQ(radio->Indicators[CRadioPanelDevice::kFreqs].Record.nLastState, kNotDrawn) << "tried again next pass";

  radio->SetSurface(overlay_->Views[10].pArtSurface);
  // A good copy ends the silence, so the next failure is reported anew. The panel is marked dirty
  // again below to force that copy.
  EXPECT_EQ(radio->Draw(overlay_->pOverlaySurface), 1);
  radio->SetSurface(nullptr);
  radio->SetDirty();
  testing::internal::CaptureStderr();
  radio->Draw(overlay_->pOverlaySurface);
  reported = testing::internal::GetCapturedStderr();
  EXPECT_NE(reported.find(failure), std::string::npos) << "reported again after a good copy";
}

TEST_F(ConsoleTest, KneeboardLiesAt72By116AndIsCopiedOnlyAfterARebuild) {
  StartFlight(kF86TypeCode);
  ShowView(10);
  CKneeTxt* knee = Find<CKneeTxt>(10);
  ASSERT_NE(knee->pKneeboard, nullptr);
  EXPECT_STREQ(knee->FileName, kFirstKneeboardName);
  ExpectPicture(knee->pKneeboard, {0, 0, 208, 227}, 72, 116, "the kneeboard");
  EXPECT_EQ(knee->bDirty, 0);
  // No view message is posted after this wipe, so the next frame has no rebuild. Frame fills the
  // back buffer with the sky colour first, so a 0 at (150, 200), inside the kneeboard, can only
  // come from the wiped overlay surface.
  Fill(overlay_->pOverlaySurface, 0);
  Frame();
  EXPECT_EQ(Screen(150, 200), 0) << "not copied again without a rebuild";
}

TEST_F(ConsoleTest, AMissingKneeboardFallsBackToTheYak9sFirstMission) {
  // Set before StartFlight, because the kneeboard chooses and loads its picture while the overlay
  // is being built.
  game_->GameMode = kTestFlightMode;  // the test flight's "KneeTxtCCUSDusk.bmp" is not in the archive
  testing::internal::CaptureStderr();
  StartFlight(kF86TypeCode);
  std::string reported = testing::internal::GetCapturedStderr();
  CKneeTxt* knee = Find<CKneeTxt>(10);
  EXPECT_NE(reported.find("ERROR 81 - CKneeTxt: Was unable to load kneeboard artwork..filepath: "
                          "ArtWork\\CCombat\\KneeTxtCCUSDusk.bmp"),
            std::string::npos)
      << reported;
  // The fallback's path replaces the first name for good. The release and re-creation below shows
  // this by reporting no second error.
  EXPECT_STREQ(knee->FileName, "Artwork\\yak\\kneetxt\\Yak9kneetxt1.bmp");
  EXPECT_EQ(knee->bFailed, 0);
  testing::internal::CaptureStderr();
  game_->ReleaseDirectXObjects();
  ASSERT_EQ(game_->InitDirectXObjects(), 1);
  reported = testing::internal::GetCapturedStderr();
  EXPECT_EQ(reported.find("ERROR 81"), std::string::npos) << "later restores load the fallback directly";
  EXPECT_NE(knee->pKneeboard, nullptr);
}

TEST_F(ConsoleTest, WithoutAnyKneeboardTheKneeboardFailsAndDrawsNothing) {
  // This one picture is both the career flight's kneeboard and the fallback, so leaving it out
  // removes both choices.
  consoleArt_.erase("YAK9kneetxt1.bmp");
  testing::internal::CaptureStderr();
  StartFlight(kF86TypeCode);
  const std::string reported = testing::internal::GetCapturedStderr();
  EXPECT_NE(reported.find("ERROR 82 - CkneeTxt: Failed to find any kneeboard artwork"), std::string::npos);
  CKneeTxt* knee = Find<CKneeTxt>(10);
  EXPECT_EQ(knee->bFailed, 1);
  ShowView(10);
  EXPECT_EQ(knee->Draw(overlay_->pOverlaySurface), 0);
}

TEST_F(ConsoleTest, WoundedPilotsSpotsShowOverTheKneeboardAndTheRadioPanel) {
  platform::SeedRand(11);
  StartFlight(kF86TypeCode);
  ShowView(10);
  plane_->bPilotWounded = 1;
  SetFrameTime(1);
  Frame();
  // The clock started at 1, leaving 399 s. At 13 s a spot that would give only about 30, so
  // reaching 45 depends on the delays drawn from seed 11. Another seed may need a later time.
  SetFrameTime(400);
  Frame();
  ASSERT_EQ(BloodSpots.nSpots, kMaxBloodSpots);
  Post(10);  // a rebuild: the kneeboard is copied again and the spots over it
  Frame();
  Capture("console-view10-wounded");
  CKneeTxt* knee = Find<CKneeTxt>(10);
  // Picture 2 is the large drop, used by spots of size 3, and (16, 16) is its centre.
  const uint16_t drop = PixelAt(knee->pBloodSpot->pSpotPictures[2], 16, 16);
  int onKneeboard = 0;
  for (int32_t i = 0; i < BloodSpots.nSpots; ++i) {
    const BloodSpotEntry& spot = BloodSpots.Spots[size_t(i)];
    // Takes large drops whose whole 32 by 32 picture lies on the kneeboard, which spans 72 to 280
    // across (72 + 208) and 116 to 343 down (116 + 227).
    if (spot.size != 3 || spot.x < 72 || spot.x + 32 > 280 || spot.y < 116 || spot.y + 32 > 343) continue;
    bool coveredLater = false;
    for (int32_t j = i + 1; j < BloodSpots.nSpots; ++j) {
      const BloodSpotEntry& other = BloodSpots.Spots[size_t(j)];
      // Spots are copied in table order, so a later one may cover this centre. Two 32-pixel
      // pictures overlap when both offsets are below 32, and such spots are left out.
      coveredLater = coveredLater || (std::abs(other.x - spot.x) < 32 && std::abs(other.y - spot.y) < 32);
    }
    if (coveredLater) continue;
    EXPECT_EQ(Screen(spot.x + 16, spot.y + 16), drop) << spot.x << "," << spot.y;
    ++onKneeboard;
  }
  // Guards against the loop skipping every spot and passing without a comparison.
  EXPECT_GT(onKneeboard, 0);

  ShowView(11);
  EXPECT_EQ(Find<CRadioPanelDevice>(11)->pBloodSpot->Redraw(overlay_->pOverlaySurface), 1);
  Capture("console-view11-wounded");
}

TEST_F(ConsoleTest, MapSymbolFollowsTheHeading) {
  struct Case {
    float degrees;
    int32_t picture;
  };
  // Sixteen pictures go round the circle, with north at 4, south at 12 and the wrap from 15 to 0
  // near west. The pairs sit on either side of a change: 23.4 keeps picture 4 and 23.6 takes 5,
  // 359.4 gives 3 and 359.6 is north again. A negative heading is not wrapped: -20 gives 4, though
  // 338.6 and 359.4 both give 3.
  const Case cases[] = {{0, 4},       {359.6f, 4},  {269.7f, 0}, {23.4f, 4},  {23.6f, 5},  {90, 8},
                        {180, 12},    {248.9f, 15}, {293, 0},    {338.5f, 2}, {338.6f, 3}, {359.4f, 3},
                        {-20.0f, 4}};
  for (const Case& c : cases) EXPECT_EQ(MapSymbolOfHeading(c.degrees), c.picture) << c.degrees;
}

TEST_F(ConsoleTest, MapProjectionsAndTheirEdges) {
  struct Case {
    int32_t kind;
    float north, east;
    int32_t x, y;
  };
  // North moves the point up and east moves it right. Kind 1 has 180 units to a pixel, so 1800
  // south is 10 down and 3600 east is 20 right. Kind 2 has 988, so 98800 north is 100 up, and 54 -
  // 100 = -46 is held at the top edge 2. Values like 1e30 do not fit an int32_t, so they must be
  // limited before they are converted.
  const Case cases[] = {
      {0, 0, 0, 231, 169},
      {0, 100000, 200000, 258, 156},
      {0, -1000000, -900000, 108, 305},
      {1, 774691, 1303237, 268, 182},
      {1, 774691 - 1800, 1303237 + 3600, 288, 192},
      {1, 774691, 1303237 - 179, 268, 182},  // divisions truncate towards zero
      {2, 834304, 1256157, 251, 54},
      {2, 834304 - 9880, 1256157 - 19760, 231, 64},
      {3, 0, 0, 231, 169},  // an unknown kind projects as the world map
      // Off the map: the nearest edge of the window 91-360 by 2-381.
      {2, 834304 + 98800, 1256157, 251, 2},
      {0, -5e6f, 5e6f, 360, 381},
      {1, 1e9f, -1e9f, 91, 2},
      {0, 1e30f, -1e30f, 91, 2},
  };
  for (const Case& c : cases) {
    const MapPoint point = ProjectOnMap(c.kind, c.north, c.east);
    EXPECT_EQ(point.x, c.x) << c.kind << ": " << c.north << ", " << c.east;
    EXPECT_EQ(point.y, c.y) << c.kind << ": " << c.north << ", " << c.east;
  }
}

TEST_F(ConsoleTest, MapSymbolBlinksAtTheProjectedPosition) {
  StartFlight(kF86TypeCode);
  plane_->vPosition = {0, 0, -5000};
  plane_->SetOrientation(0, 0, 0);
  SetFrameTime(0);
  ShowView(11);
  CMovingMap* map = Find<CMovingMap>(11);
  ASSERT_NE(map->pMap, nullptr);
  EXPECT_EQ(map->nBlinkPhase, 0) << "the first pass copies the map with the symbol off";
  // The window takes columns 31 to 330 of the map picture and puts them at x 84. With the symbol
  // off, these pixels must be the bare map.
  ExpectPicture(map->pMap, {31, 0, 331, 399}, 84, 0, "the map window");
  // Time 0.6 changes the phase, and one more pass at 0.7 is run before the symbol is looked for.
  // The switch back at 1.3 and 1.4 goes the same way.
  SetFrameTime(0.6);
  Frame();
  EXPECT_EQ(map->nBlinkPhase, 1);
  SetFrameTime(0.7);
  Frame();
  // North 0, east 0 on the world map: (231, 169), picture 4 pointing north.
  const platform::Rect symbol = map->SymbolRects[4];
  int symbolPixels = 0;
  // A corner pixel of the symbol sheet gives its background white. Those pixels are transparent in
  // the copy, so the comparison skips them and looks at the ink alone.
  const uint16_t white = PixelAt(map->pSymbols, 0, 19);
  for (int dy = 0; dy < symbol.Height(); ++dy) {
    for (int dx = 0; dx < symbol.Width(); ++dx) {
      const uint16_t ink = PixelAt(map->pSymbols, symbol.left + dx, symbol.top + dy);
      if (ink == white) continue;
      EXPECT_EQ(Screen(231 + dx, 169 + dy), ink) << dx << "," << dy;
      ++symbolPixels;
    }
  }
  // Makes sure there was ink to compare, as an all-white source rectangle would pass the loop
  // unchecked.
  EXPECT_GT(symbolPixels, 20);
  Capture("console-view11-symbol-on");
  SetFrameTime(1.3);
  Frame();
  EXPECT_EQ(map->nBlinkPhase, 0);
  SetFrameTime(1.4);
  Frame();
  ExpectPicture(map->pMap, {31, 0, 331, 399}, 84, 0, "the next phase change wipes the symbol");
}

TEST_F(ConsoleTest, TheProgrammersMapFollowsTheCameraTargetAndShowsItsSlot) {
  StartFlight(kF86TypeCode);
  CPlaneObject* other = MakePlane(kMig15TypeCode, 0);
  // The plane's TargetIndex is matched with this id, which is how the map finds the plane to
  // follow.
  other->nPlaneId = 5;
  other->vPosition = {100000, 200000, -3000};
  other->SetOrientation(0, 0, 90 * 0.01745329f);
  plane_->vPosition = {0, 0, -5000};
  plane_->bExternalTarget = 1;
  plane_->TargetIndex = 5;
  SetFrameTime(0);
  ShowView(11);
  CMovingMap* map = Find<CMovingMap>(11);
  // The external target is already set here, so the programmer flag alone decides whether the map
  // leaves its own plane.
  EXPECT_FLOAT_EQ(map->vPosition[0], 0) << "without the programmer flag: its own plane";
  EXPECT_EQ(map->nFollowedSlot, -1);

  game_->bIsProgrammer = 1;
  SetFrameTime(0.6);
  Frame();
  EXPECT_FLOAT_EQ(map->vPosition[0], 100000);
  EXPECT_FLOAT_EQ(map->vPosition[1], 200000);
  EXPECT_EQ(map->nFollowedSlot, 5);
  SetFrameTime(0.7);
  // The queue is emptied so that the count of one belongs to the pass that follows.
  screen_->TextMessages.clear();
  Frame();
  ASSERT_EQ(screen_->TextMessages.size(), 1u) << "the slot number with the symbol";
  const TextMessage& number = *screen_->TextMessages.front();
  EXPECT_STREQ(number.Text, "5");
  // North 100000 and east 200000 project to (258, 156) on the world map, and the number stands 12
  // pixels below that point.
  EXPECT_EQ(number.X, 258);
  EXPECT_EQ(number.Y, 156 + 12);
  EXPECT_FLOAT_EQ(number.Duration, 5);
  Capture("console-view11-programmer");
  Frame();
  EXPECT_EQ(screen_->TextMessages.size(), 1u) << "shown once per search";
}

// The camera target is looked for again, and its slot number shown again,
// every 125 passes at the nominal 30 a second (4.2 s) of frame time, however
// many passes the display makes: at 60 a second the map keeps the target
// where it was found for 4 s and has moved it by 4.3 s.
TEST_F(ConsoleTest, TheProgrammersMapSearchesAgainByTheFrameTimeNotThePasses) {
  StartFlight(kF86TypeCode);
  CPlaneObject* other = MakePlane(kMig15TypeCode, 0);
  other->nPlaneId = 5;
  other->vPosition = {100000, 200000, -3000};
  plane_->vPosition = {0, 0, -5000};
  plane_->bExternalTarget = 1;
  plane_->TargetIndex = 5;
  game_->bIsProgrammer = 1;
  SetFrameTime(0);
  ShowView(11);
  CMovingMap* map = Find<CMovingMap>(11);
  ASSERT_FLOAT_EQ(map->vPosition[0], 100000) << "found as the view shows";
  // Moved after the first search, so the map keeps showing 100000 until it searches again.
  other->vPosition.x = 120000;
  for (int pass = 1; pass <= 258; ++pass) {
    SetFrameTime(pass / 60.0);
    Frame();
    // Pass 240 is 4.0 s and pass 258 is 4.3 s. A count of 125 passes would have run out at about
    // 2.1 s and moved the map before this check.
    if (pass == 240) {
      EXPECT_FLOAT_EQ(map->vPosition[0], 100000) << "4 s on: where it was found";
    }
  }
  EXPECT_FLOAT_EQ(map->vPosition[0], 120000) << "4.3 s on: found again";
}

TEST_F(ConsoleTest, MissingMapOrSymbolsFailTheMap) {
  // Just the aircraft symbols are missing and the map picture is still there, so one of the two is
  // enough to fail the device at construction.
  consoleArt_.erase("MoveMapAC.bmp");
  testing::internal::CaptureStderr();
  StartFlight(kF86TypeCode);
  const std::string reported = testing::internal::GetCapturedStderr();
  EXPECT_NE(reported.find("ERROR 91 - CMovingMap: Was unable to load map A/C artwork..filepath: ArtWork\\MoveMapAC.bmp"),
            std::string::npos)
      << reported;
  CMovingMap* map = Find<CMovingMap>(11);
  EXPECT_EQ(map->bFailed, 1);
  ShowView(11);
  EXPECT_EQ(map->Draw(overlay_->pOverlaySurface), 0);
}

TEST_F(ConsoleTest, PicturesGoneAfterAFailedReloadAreNeverCopied) {
  StartFlight(kF86TypeCode);
  ShowView(10);
  CKneeTxt* knee = Find<CKneeTxt>(10);
  CMovingMap* map = Find<CMovingMap>(11);
  game_->ReleaseDirectXObjects();
  // The archive is rewritten between release and re-creation, so the devices come back to find
  // their kneeboard, map and drops gone. The symbols stay, which leaves the map device with one
  // picture of its two.
  consoleArt_ = {"MoveMapAC.bmp"};
  WriteArt(CockpitFamily::F86, 0);
  testing::internal::CaptureStderr();
  ASSERT_EQ(game_->InitDirectXObjects(), 1);
  const std::string reported = testing::internal::GetCapturedStderr();
  EXPECT_NE(reported.find("ERROR 82"), std::string::npos) << reported;
  EXPECT_NE(reported.find("ERROR 90"), std::string::npos) << reported;
  EXPECT_EQ(knee->pKneeboard, nullptr);
  EXPECT_EQ(map->pMap, nullptr);
  EXPECT_EQ(knee->bFailed, 0) << "only a failure at construction fails the device";
  plane_->bPilotWounded = 1;
  // This first wounded pass starts the spot clock at 500, and the frames at 1000 then have 500 s
  // of spots to add.
  SetFrameTime(500);
  testing::internal::CaptureStderr();
  Frame();
  SetFrameTime(1000);
  // View 10 comes round twice so that it is also rebuilt after a change from the other view. The
  // 440 by 400 area compared takes in the kneeboard and the map window, where a copy from a lost
  // picture would show.
  for (int view : {10, 11, 10}) {
    ShowView(view);
    ExpectPicture(overlay_->Views[size_t(view)].pArtSurface, {0, 0, 440, 400}, 0, 0, "only the console's art");
  }
  EXPECT_EQ(testing::internal::GetCapturedStderr().find("Error blitting"), std::string::npos);
  EXPECT_EQ(BloodSpots.nSpots, kMaxBloodSpots) << "spots are still counted, without pictures to copy";
}

TEST_F(ConsoleTest, AReleaseAndReCreationKeepsTheConsoleWorking) {
  platform::SeedRand(3);
  StartFlight(kYak9TypeCode);
  plane_->bPilotWounded = 1;
  ShowView(10);
  SetFrameTime(100);
  Frame();
  // The second cycle releases what the first one created. The views shown are 10 and then 11, so
  // view 11 is on the screen when its indicator is compared at the end.
  for (int cycle = 0; cycle < 2; ++cycle) {
    game_->ReleaseDirectXObjects();
    EXPECT_EQ(Find<CKneeTxt>(10)->pKneeboard, nullptr);
    EXPECT_EQ(Find<CMovingMap>(11)->pMap, nullptr);
    ASSERT_EQ(game_->InitDirectXObjects(), 1);
    ShowView(10 + cycle);
  }
  EXPECT_NE(Find<CKneeTxt>(10)->pKneeboard, nullptr);
  EXPECT_NE(Find<CMovingMap>(11)->pSymbols, nullptr);
  EXPECT_NE(Find<CRadioPanelDevice>(11)->pBloodSpot->pSpotPictures[2], nullptr);
  ExpectIndicator(11, CRadioPanelDevice::kFreqs, 0, "the radio panel after the re-creation");
}

}  // namespace
}  // namespace kelvo_test
