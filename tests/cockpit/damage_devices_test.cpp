// The damage and gun-flash pictures of the side views: the damage thresholds
// and modes, redraws on returning to a view, steady flash frames, and copies
// that fail and are tried again.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cockpit/damage/damage_device.h"
#include "cockpit/damage/gun_flash_device.h"
#include "platform/surface/display_device.h"
#include "platform/surface/surface.h"
#include "tests/cockpit/picture_copies.h"
#include "tests/sim/plane_fixture.h"

namespace kelvo_test {
namespace {

using Copy = PictureCopy;

// The drawing tests send a device through Pass and compare the copies the recorder saw with those
// expected. Art is the source of the pictures, overlay their target, and plane supplies the values
// the devices react to.
class PictureDeviceTest : public PlaneFixture {
 protected:
  PictureDeviceTest() {
    plane = MakePlane();
    // With strength 20 the mode 1 threshold of 0.75 falls at damage 15 and the mode 2 threshold of
    // 0.5 at damage 10.
    plane->fStrength = 20;
    platform::SurfaceDesc desc;
    desc.flags = platform::DescCaps | platform::DescWidth | platform::DescHeight;
    desc.caps = platform::CapsOffscreenPlain | platform::CapsSystemMemory;
    desc.width = 1044;
    desc.height = 400;
    EXPECT_FALSE(platform::Failed(display.CreateSurface(desc, art)));
    // The same descriptor serves both surfaces with only the width changed: art must reach 1044
    // for the flash frames at its right edge.
    desc.width = 640;
    EXPECT_FALSE(platform::Failed(display.CreateSurface(desc, overlay)));
  }
  ~PictureDeviceTest() override {
    // The destructor body runs before the members are destroyed, so both surfaces are released
    // while display still exists.
    platform::ReleaseAndClear(overlay);
    platform::ReleaseAndClear(art);
  }

  // The recorder is cleared first, so the result holds this draw's copies alone. Expected is
  // Draw's return value: 1 even when nothing needed copying, 0 without a plane, with bFailed set
  // or after a failed copy.
  template <class Device>
  std::vector<Copy> Pass(Device& device, int expected = 1) {
    recorder.copies.clear();
    EXPECT_EQ(device.Draw(overlay), expected);
    return recorder.copies;
  }

  // The F-51's right-front damage device: the intact view at (0, 0), the
  // damaged right part at (440, 0).
  void SetUpDamage(CDamageDevice& device, int32_t mode) {
    // The arguments are the intact and the damaged destination corners, then the two source
    // rectangles, then the mode. The damaged part is 200 wide, so from x = 440 it ends exactly at
    // the overlay's edge, 640.
    device.Setup(0, 0, 440, 0, 0, 0, 640, 400, 640, 0, 840, 400, mode);
    device.SetSurface(art);
    device.SetAircraft(plane);
  }

  platform::DisplayDevice display;
  platform::Surface* art = nullptr;
  platform::Surface* overlay = nullptr;
  CPlaneObject* plane = nullptr;
  PictureCopyRecorder recorder;
};

// A Copy is the destination corner followed by the source rectangle as left, top, right, bottom.
const Copy kIntact{0, 0, {0, 0, 640, 400}};
const Copy kDamaged{440, 0, {640, 0, 840, 400}};

TEST_F(PictureDeviceTest, DamageThresholdsByMode) {
  // The pairs sit just under and exactly on each threshold: 14.98 / 20 = 0.749 stays intact, 15 /
  // 20 = 0.75 counts as damaged. Modes 0 and 3 stay at state 0, as does a strength of 0 or less.
  const struct {
    float damage, strength;
    int32_t mode, state;
  } cases[] = {
      {14.98f, 20, 1, 0}, {15, 20, 1, 1}, {20, 20, 1, 1},  {9.99f, 20, 2, 0}, {10, 20, 2, 1}, {0, 20, 2, 0},
      {15, 20, 3, 0},     {15, 20, 0, 0}, {5, 0, 2, 0},    {5, -1, 1, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DamageState(c.damage, c.strength, c.mode), c.state)
        << c.damage << " of " << c.strength << ", mode " << c.mode;
  }
  // The same ratios with strength 1 show that the thresholds are fractions of the strength, not
  // fixed amounts of damage.
  EXPECT_EQ(DamageState(0.749f, 1, 1), 0);
  EXPECT_EQ(DamageState(0.75f, 1, 1), 1);
  EXPECT_EQ(DamageState(0.5f, 1, 2), 1);
}

TEST_F(PictureDeviceTest, ADamageDeviceSwapsOnceAndRedrawsOnReturningToItsView) {
  CDamageDevice device;
  SetUpDamage(device, 2);
  EXPECT_EQ(Pass(device), std::vector<Copy>{kIntact});
  EXPECT_TRUE(Pass(device).empty());
  plane->fDamage = 10;
  EXPECT_EQ(Pass(device), std::vector<Copy>{kDamaged});
  EXPECT_TRUE(Pass(device).empty());
  // Neither the damage nor the state has changed here, so SetDirty alone must bring about the next
  // copy.
  device.SetDirty();
  EXPECT_EQ(Pass(device), std::vector<Copy>{kDamaged}) << "back in the view, still damaged";
}

TEST_F(PictureDeviceTest, ADamageDeviceOfAnyOtherModeDrawsNothing) {
  CDamageDevice device;
  SetUpDamage(device, 3);
  // Setup stores the unsupported mode 3 as 0. Draw still returns 1 in that mode, and even SetDirty
  // brings no copy.
  EXPECT_EQ(device.nMode, 0);
  plane->fDamage = 20;
  EXPECT_TRUE(Pass(device).empty());
  device.SetDirty();
  EXPECT_TRUE(Pass(device).empty());
}

TEST_F(PictureDeviceTest, APlaneWithoutStrengthShowsTheIntactPicture) {
  CDamageDevice device;
  SetUpDamage(device, 1);
  plane->fStrength = 0;
  plane->fDamage = 5;
  EXPECT_EQ(Pass(device), std::vector<Copy>{kIntact});
}

TEST_F(PictureDeviceTest, AFailedDamageCopyIsReportedOnceAndTriedAgain) {
  CDamageDevice device;
  SetUpDamage(device, 1);
  plane->fDamage = 16;
  // 0 makes the very next copy fail and -1 ends the failures. The recorder lists the attempt even
  // when it fails.
  PictureCopiesBeforeFailure = 0;
  testing::internal::CaptureStderr();
  EXPECT_EQ(Pass(device, 0), std::vector<Copy>{kDamaged});
  EXPECT_EQ(Pass(device, 0), std::vector<Copy>{kDamaged}) << "tried again";
  const std::string reported = testing::internal::GetCapturedStderr();
  const std::string message = "ERROR 60 - Error Blitting pilot damage to Overlay Surface!";
  EXPECT_NE(reported.find(message), std::string::npos) << reported;
  // The first and last find agree only if the message occurs once, though the capture spans two
  // failed passes.
  EXPECT_EQ(reported.find(message), reported.rfind(message));
  PictureCopiesBeforeFailure = -1;
  // Only a copy that succeeds settles the state, which is why the pass after this one is empty.
  EXPECT_EQ(Pass(device), std::vector<Copy>{kDamaged});
  EXPECT_TRUE(Pass(device).empty());
}

TEST_F(PictureDeviceTest, NoPlaneOrTheFailedFlagDrawsNothing) {
  CDamageDevice damage;
  damage.Setup(0, 0, 0, 0, 0, 0, 10, 10, 10, 0, 20, 10, 2);
  damage.SetSurface(art);
  CGunFlashDevice flash;
  flash.Setup(175, 299, 379, 398, 840, 200, 1044, 299, 840, 100, 1044, 199, 840, 0, 1044, 99);
  flash.SetSurface(art);
  EXPECT_TRUE(Pass(damage, 0).empty());
  EXPECT_TRUE(Pass(flash, 0).empty());
  damage.SetAircraft(plane);
  flash.SetAircraft(plane);
  // Both devices have a plane by now, so the flag alone accounts for the 0.
  damage.bFailed = flash.bFailed = 1;
  EXPECT_TRUE(Pass(damage, 0).empty());
  EXPECT_TRUE(Pass(flash, 0).empty());
}

TEST_F(PictureDeviceTest, GunFlashFramesAreCopiedOnlyWhenTheyChange) {
  CGunFlashDevice device;
  device.Setup(175, 299, 379, 398, 840, 200, 1044, 299, 840, 100, 1044, 199, 840, 0, 1044, 99);
  device.SetSurface(art);
  device.SetAircraft(plane);
  // The index is the frame number. Frame 0 is copied from the same place in art that it takes on
  // the overlay; all four are 204 by 99.
  const Copy frames[4] = {{175, 299, {175, 299, 379, 398}},
                          {175, 299, {840, 200, 1044, 299}},
                          {175, 299, {840, 100, 1044, 199}},
                          {175, 299, {840, 0, 1044, 99}}};
  EXPECT_EQ(Pass(device), std::vector<Copy>{frames[0]});
  plane->GunFlashFrames[0] = 2;
  EXPECT_EQ(Pass(device), std::vector<Copy>{frames[2]});
  for (int pass = 0; pass < 5; ++pass) EXPECT_TRUE(Pass(device).empty()) << "a steady frame is copied once";
  // The last frame shown was 2, so every value in this order differs from the one before and must
  // cause a copy.
  for (int32_t frame : {1, 2, 3, 0}) {
    plane->GunFlashFrames[0] = frame;
    EXPECT_EQ(Pass(device), std::vector<Copy>{frames[frame]});
  }
  plane->GunFlashFrames[0] = 4;
  EXPECT_TRUE(Pass(device).empty()) << "no frame 4";
  plane->GunFlashFrames[0] = 1;
  PictureCopiesBeforeFailure = 0;
  testing::internal::CaptureStderr();
  EXPECT_EQ(Pass(device, 0), std::vector<Copy>{frames[1]});
  EXPECT_NE(testing::internal::GetCapturedStderr().find("ERROR 100-17 - Error Blitting gun flash to Overlay Surface!"),
            std::string::npos);
  PictureCopiesBeforeFailure = -1;
  EXPECT_EQ(Pass(device), std::vector<Copy>{frames[1]}) << "tried again";
}

}  // namespace
}  // namespace kelvo_test
