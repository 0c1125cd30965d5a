// The wounded pilot's blood spots: when they come after the wound effect
// began, how a long gap adds several, the table's and the regions' caps, the
// shared table between layers, its emptying for the next flight, and the
// spots on the overlay surface.

#include <gtest/gtest.h>

#include <memory>

#include "cockpit/blood/blood_spot.h"
#include "cockpit/blood/blood_spot_table.h"
#include "core/execute_list.h"
#include "platform/random.h"
#include "platform/surface/surface.h"
#include "sim/wound/wound_effect_obj.h"
#include "tests/cockpit/cockpit_fixture.h"

namespace kelvo_test {
namespace {

// Drives a single CBloodSpot with no cockpit or frame loop around it. A case sets the plane's
// wound flag, moves the execute list's frame time through DrawAt, and reads what the layer left in
// the global BloodSpots table. The layer measures gaps between those times, so the first wounded
// draw starts the clock and a later one adds the spots. Destroying a layer empties the table,
// which keeps one case's spots out of the next.
class BloodSpotTest : public CockpitTest {
 protected:
  // The order matters: the base class makes the game and the device, and the archive must be open
  // before the layer is built, because its constructor loads the drop pictures.
  void SetUp() override {
    CockpitTest::SetUp();
    platform::SeedRand(7);
    WriteArt(CockpitFamily::F86, 0);
    plane_ = MakePlane(kF86TypeCode, 1);
    layer_ = std::make_unique<CBloodSpot>(game_, executeList_);
    layer_->SetAircraft(plane_);
    overlay_ = MakeOverlaySurface();
  }

  // The layer goes first, as it was given plane_, which the base class deletes. The surface is
  // released while the device still exists.
  void DeleteProcesses() override {
    layer_.reset();
    platform::ReleaseAndClear(overlay_);
    CockpitTest::DeleteProcesses();
  }

  // The surface starts at 0, so a pixel that is not 0 afterwards was put there by a spot.
  platform::Surface* MakeOverlaySurface() {
    platform::SurfaceDesc desc;
    desc.flags = platform::DescCaps | platform::DescWidth | platform::DescHeight;
    desc.caps = platform::CapsOffscreenPlain | platform::CapsSystemMemory;
    desc.width = 640;
    desc.height = 400;
    platform::Surface* surface = nullptr;
    EXPECT_FALSE(platform::Failed(app_->pDD->CreateSurface(desc, surface)));
    Fill(surface, 0);
    return surface;
  }

  int DrawAt(double t) {
    executeList_->FrameTime = t;
    return layer_->Draw(overlay_);
  }

  std::unique_ptr<CBloodSpot> layer_;
  // Hides the COverlay pointer of the same name in CockpitTest. That one stays null here, since
  // StartFlight is not called, and the base class deletes a null pointer without effect.
  platform::Surface* overlay_ = nullptr;
};

TEST_F(BloodSpotTest, AnUnwoundedPilotGetsNoSpots) {
  EXPECT_EQ(DrawAt(100), 1);
  EXPECT_EQ(BloodSpots.nSpots, 0);
  EXPECT_EQ(BloodSpots.bWounded, 0);
  // Without a plane both calls return 0, while an unwounded pilot is a normal pass that returns 1
  // and adds nothing.
  layer_->SetAircraft(nullptr);
  EXPECT_EQ(DrawAt(100), 0) << "no plane bound";
  EXPECT_EQ(layer_->Redraw(overlay_), 0);
}

TEST_F(BloodSpotTest, TheFirstSpotComesMoreThanTenSecondsAfterTheWoundEffectBegan) {
  auto wound = std::make_unique<CWoundEffectObj>(game_, executeList_, postOffice_, handle_, plane_);
  // The effect began at 40, five seconds before the first draw at 45. The clock takes 40, so 50 is
  // a gap of exactly 10 and 50.25 is the first time past it.
  wound->fStartTime = 40;
  plane_->bPilotWounded = 1;
  EXPECT_EQ(DrawAt(45), 1);
  EXPECT_EQ(BloodSpots.bWounded, 1);
  EXPECT_FLOAT_EQ(BloodSpots.fLastSpotTime, 40) << "measured from the wound effect's start";
  EXPECT_EQ(DrawAt(50), 1);
  EXPECT_EQ(BloodSpots.nSpots, 0) << "exactly 10 s is not yet due";
  DrawAt(50.25);
  const int32_t first = BloodSpots.nSpots;
  ASSERT_GE(first, 1);
  EXPECT_FLOAT_EQ(BloodSpots.fLastSpotTime, 50.25f);
  EXPECT_GE(layer_->fNextSpotDelay, 2);
  EXPECT_LE(layer_->fNextSpotDelay, 13);
  const float delay = layer_->fNextSpotDelay;
  // The gap equals the delay here and must exceed it, as with the first 10 s. The extra 0.1 s two
  // lines on makes the spot due.
  DrawAt(50.25 + delay);
  EXPECT_EQ(BloodSpots.nSpots, first) << "the next spot waits for its own delay";
  DrawAt(50.25 + delay + 0.1);
  EXPECT_GT(BloodSpots.nSpots, first);
}

TEST_F(BloodSpotTest, WithoutAWoundEffectTheFirstWoundedPassStartsTheClock) {
  plane_->bPilotWounded = 1;
  // The clock starts at 3, so 13 is a gap of exactly 10 and adds nothing, while 13.5 is past it.
  DrawAt(3);
  EXPECT_FLOAT_EQ(BloodSpots.fLastSpotTime, 3);
  DrawAt(13);
  EXPECT_EQ(BloodSpots.nSpots, 0);
  DrawAt(13.5);
  EXPECT_GE(BloodSpots.nSpots, 1);
}

TEST_F(BloodSpotTest, ALongGapAddsSeveralSpotsEachWithItsOwnDelay) {
  plane_->bPilotWounded = 1;
  DrawAt(0);
  DrawAt(10.5);
  const int32_t before = BloodSpots.nSpots;
  ASSERT_GE(before, 1);
  // From 10.5 to 40.5 is 30 s. Two delays of the longest 13 s fit in it (26 s), and no more than
  // 15 of the shortest 2 s, which gives the two bounds below.
  DrawAt(40.5);
  EXPECT_GE(BloodSpots.nSpots - before, 2) << "30 s at 2-13 s a spot";
  EXPECT_LE(BloodSpots.nSpots - before, 15);
  EXPECT_FLOAT_EQ(BloodSpots.fLastSpotTime, 40.5f);
}

TEST_F(BloodSpotTest, AtMost45SpotsAndEachRegionWithinItsCap) {
  plane_->bPilotWounded = 1;
  DrawAt(0);
  // Even at 13 s a spot, 10000 s holds over 700 delays, so the table fills whatever the random
  // numbers are.
  DrawAt(10000);
  ASSERT_EQ(BloodSpots.nSpots, kMaxBloodSpots);
  int32_t counted = 0;
  for (int32_t r = 0; r < kBloodRegions; ++r) {
    EXPECT_LE(BloodSpots.RegionCount[size_t(r)], kBloodRegionTable[size_t(r)].cap) << "region " << r;
    counted += BloodSpots.RegionCount[size_t(r)];
  }
  EXPECT_EQ(counted, kMaxBloodSpots);
  for (const BloodSpotEntry& spot : BloodSpots.Spots) {
    EXPECT_GE(spot.size, 1);
    EXPECT_LE(spot.size, 3);
    bool inside = false;
    for (const BloodRegion& region : kBloodRegionTable) {
      // Left and top belong to a region, right and bottom do not. The position tested is the
      // picture's top left corner, so the drop itself may reach past the region's edge.
      inside = inside || (spot.x >= region.left && spot.x < region.right && spot.y >= region.top &&
                          spot.y < region.bottom);
    }
    EXPECT_TRUE(inside) << spot.x << "," << spot.y;
  }
  DrawAt(20000);
  EXPECT_EQ(BloodSpots.nSpots, kMaxBloodSpots) << "no 46th spot";
}

TEST_F(BloodSpotTest, TheSameSeedGivesTheSameSpots) {
  plane_->bPilotWounded = 1;
  DrawAt(0);
  DrawAt(200);
  // A copy by value, because replacing the layer clears the global table.
  const BloodSpotTable first = BloodSpots;
  // The new layer is built before the assignment destroys the old one, so the emptying comes last
  // and the new layer starts on a clean table.
  layer_ = std::make_unique<CBloodSpot>(game_, executeList_);
  layer_->SetAircraft(plane_);
  EXPECT_EQ(BloodSpots.nSpots, 0) << "the old layer emptied the table";
  // SetUp seeds before it writes the art and builds the plane and layer, whereas here the seed
  // comes right before the draws. The two runs match as long as those steps take no random
  // numbers.
  platform::SeedRand(7);
  DrawAt(0);
  DrawAt(200);
  ASSERT_EQ(BloodSpots.nSpots, first.nSpots);
  for (int32_t i = 0; i < first.nSpots; ++i) {
    EXPECT_EQ(BloodSpots.Spots[size_t(i)].x, first.Spots[size_t(i)].x);
    EXPECT_EQ(BloodSpots.Spots[size_t(i)].y, first.Spots[size_t(i)].y);
    EXPECT_EQ(BloodSpots.Spots[size_t(i)].size, first.Spots[size_t(i)].size);
  }
}

TEST_F(BloodSpotTest, TheNextFlightStartsWithAnEmptyTable) {
  plane_->bPilotWounded = 1;
  DrawAt(0);
  DrawAt(10000);
  ASSERT_EQ(BloodSpots.nSpots, kMaxBloodSpots);
  layer_.reset();
  EXPECT_EQ(BloodSpots.nSpots, 0);
  // With the flag back at 0, the next wounded pass starts the clock again instead of measuring
  // from this flight's last spot.
  EXPECT_EQ(BloodSpots.bWounded, 0);
  EXPECT_FLOAT_EQ(BloodSpots.fLastSpotTime, 0);
  for (int32_t count : BloodSpots.RegionCount) EXPECT_EQ(count, 0);
}

TEST_F(BloodSpotTest, SpotsAreCopiedWithWhiteTransparentAndRedrawnByAnotherLayer) {
  plane_->bPilotWounded = 1;
  DrawAt(0);
  DrawAt(10.5);
  ASSERT_GE(BloodSpots.nSpots, 1);
  const BloodSpotEntry spot = BloodSpots.Spots[0];
  EXPECT_NE(PixelAt(overlay_, spot.x + 16, spot.y + 16), 0) << "the drop's centre";
  EXPECT_EQ(PixelAt(overlay_, spot.x, spot.y), 0) << "its white corner lets the overlay through";

  CBloodSpot other(game_, executeList_);
  other.SetAircraft(plane_);
  // Wiping the first layer's pixels makes the other layer's Redraw the sole source of the drop
  // found below.
  Fill(overlay_, 0);
  EXPECT_EQ(other.Redraw(overlay_), 1);
  EXPECT_NE(PixelAt(overlay_, spot.x + 16, spot.y + 16), 0) << "the shared table";
}

TEST_F(BloodSpotTest, MissingPicturesFailTheLayerAndAReloadLeaksNothing) {
  EXPECT_EQ(layer_->RestoreDirectXObjects(), 1) << "a second restore lets go of the first pictures";
  WriteArt(CockpitFamily::F86, 0, "Bloodrop_med.bmp");
  testing::internal::CaptureStderr();
  EXPECT_EQ(layer_->RestoreDirectXObjects(), 0);
  // Built while stderr is captured and the medium picture is missing, so the constructor itself
  // fails and sets bFailed. layer_ was built with all its pictures and only its reload failed, so
  // it goes on working.
  CBloodSpot failed(game_, executeList_);
  const std::string reported = testing::internal::GetCapturedStderr();
  EXPECT_NE(reported.find("ERROR 58 - CBloodSpot: Was unable to load medium Blood Spot artwork..from filepath: "
                          "ArtWork\\Bloodrop_med.bmp"),
            std::string::npos)
      << reported;
  EXPECT_EQ(failed.bFailed, 1);
  failed.SetAircraft(plane_);
  plane_->bPilotWounded = 1;
  EXPECT_EQ(failed.Draw(overlay_), 0);
  // The layer whose reload failed keeps adding spots but copies only the
  // pictures it has.
  EXPECT_NE(layer_->pSpotPictures[0], nullptr);
  EXPECT_EQ(layer_->pSpotPictures[1], nullptr);
  DrawAt(0);
  EXPECT_EQ(DrawAt(1000), 1);
  EXPECT_EQ(BloodSpots.nSpots, kMaxBloodSpots);
}

}  // namespace
}  // namespace kelvo_test
