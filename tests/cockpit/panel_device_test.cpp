// The panel indicator device bound to a plane: what a pass copies and in
// which order, the redraw request, the sight and pipper with their model
// rules, the direction finder's name picture, values outside an indicator's
// states, and failed copies.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cockpit/panels/panel_device.h"
#include "cockpit/panels/panel_layouts.h"
#include "platform/surface/display_device.h"
#include "platform/surface/surface.h"
#include "tests/cockpit/picture_copies.h"
#include "tests/sim/plane_fixture.h"

namespace kelvo_test {
namespace {

using enum PanelIndicator;

using Copy = PictureCopy;

// Makes an off-screen surface in system memory; the flags name exactly the three fields filled in.
// The check does not end the test, so a failed creation is reported and the pointer is still
// returned. The caller has to release the surface.
platform::Surface* MakeSurface(platform::DisplayDevice& display, int width, int height) {
  platform::SurfaceDesc desc;
  desc.flags = platform::DescCaps | platform::DescWidth | platform::DescHeight;
  desc.caps = platform::CapsOffscreenPlain | platform::CapsSystemMemory;
  desc.width = width;
  desc.height = height;
  platform::Surface* surface = nullptr;
  EXPECT_FALSE(platform::Failed(display.CreateSurface(desc, surface)));
  return surface;
}

class PanelDeviceTest : public PlaneFixture {
 protected:
  PanelDeviceTest() {
    plane = MakePlane();
    // The art is 160 rows taller than the overlay because state pictures lie below the 400 rows of
    // the panel itself; the F-86 layouts reach down to row 543.
    art = MakeSurface(display, 640, 560);
    overlay = MakeSurface(display, 640, 400);
  }
  // The surfaces are released in the body, while the display that created them, a member, still
  // exists.
  ~PanelDeviceTest() override {
    platform::ReleaseAndClear(overlay);
    platform::ReleaseAndClear(art);
  }

  // Binds all three things a pass needs. A device without its aircraft draws nothing, and its Draw
  // returns 0.
  void Lay(CPanelDevice& device, int32_t model, int32_t panel) {
    device.SetLayout(model, panel);
    device.SetSurface(art);
    device.SetAircraft(plane);
  }

  // The copies of one pass.
  std::vector<Copy> Pass(CPanelDevice& device, int expected = 1) {
    // Clearing first makes the result the copies of this pass alone. A copy that fails is in the
    // list too, because the recorder sees the attempt; callers that provoke a failure pass 0 as
    // the expected result.
    recorder.copies.clear();
    EXPECT_EQ(device.Draw(overlay), expected);
    return recorder.copies;
  }

  // Builds the expected copy from the device's own record, so these tests check order and choice
  // of state while the layout tests check the coordinates. The state indexes the rectangles
  // unchecked and must be one the indicator has.
  static Copy CopyOf(CPanelDevice& device, PanelIndicator which, int32_t state) {
    const IndicatorRecord& record = device.Record(which);
    return {record.x, record.y, record.rects[state]};
  }

  platform::DisplayDevice display;
  platform::Surface* art = nullptr;
  platform::Surface* overlay = nullptr;
  CPlaneObject* plane = nullptr;
  // Installs the global copy observer while a test lives. Its destructor removes the observer and
  // sets the failure countdown back to -1, so a failure armed by one test does not reach the next.
  PictureCopyRecorder recorder;
};

// The state each indicator shows of a freshly made plane, in the order of a
// pass over the panel.
struct Visit {
  PanelIndicator which;
  int32_t state;
};

// Lists the 20 indicators common to both panels, then 14 that follow on the auxiliary one. The
// altitude and distance digits go from ones to hundreds, the counters from thousands to ones.
// Triggers is inverted: a lamp value of 0 shows state 1. The 0 for AdfType only holds its place,
// since its picture number has to be worked out from mode and target.
std::vector<Visit> FirstPassOf(const CPlaneObject& p, int32_t panel) {
  std::vector<Visit> order = {
      {Flaps, p.FlapLamp},           {AdfAlt1, p.AltDigits[0]},     {AdfAlt10, p.AltDigits[1]},
      {AdfAlt100, p.AltDigits[2]},   {AdfDist1, p.MilesDigits[0]},  {AdfDist10, p.MilesDigits[1]},
      {AdfDist100, p.MilesDigits[2]}, {AdfType, 0},                 {AdfGciType, p.bPadlock},
      {FrienFoe, p.bTargetInfo},     {Counter1000, 0},              {Counter100, 0},
      {Counter10, 0},                {Counter1, 0},                 {FireLight, 0},
      {SpeedBrake, p.BrakeLamp},     {Warning, 0},                  {Caution, 0},
      {Tacs, 0},                     {Tac2s, 0},
  };
  if (panel == kAuxiliaryPanel) {
    const std::vector<Visit> auxiliary = {
        {FlightControls, p.AutopilotLamp}, {Gears, p.bGearRequest},     {GearInds, p.GearLamp},
        {FlapInds, p.FlapTravelState},     {CanopyOpens, p.CanopyLamp}, {FuelLow, 0},
        {OilPressure, 0},                  {BailOuts, p.bBailOutRequest}, {Triggers, p.TriggerLamp == 0},
        {FuelArms, p.TankSwitchLamp},      {BombArms, p.BombSwitchLamp}, {Canopys, p.bCanopyOpen},
        {Jettisons, p.JettisonSwitchLamp}, {Sight, p.SelectorState},
    };
    order.insert(order.end(), auxiliary.begin(), auxiliary.end());
  }
  return order;
}

TEST_F(PanelDeviceTest, FirstPassCopiesEveryPresentIndicatorInOrderAndNoAbsentOne) {
  plane->ShownSymbol = 30;  // no target: name picture 7 in ground-controlled mode
  plane->bPadlock = 0;
  for (int32_t panel : {kMainPanel, kAuxiliaryPanel}) {
    SCOPED_TRACE(panel);
    // A new device for each panel starts with nothing drawn, so the first pass has to copy each
    // present indicator even though the plane has not changed.
    CPanelDevice device;
    Lay(device, kF86Model, panel);
    std::vector<Copy> expected;
    for (const Visit& visit : FirstPassOf(*plane, panel)) {
      expected.push_back(visit.which == AdfType ? CopyOf(device, AdfType, 7) : CopyOf(device, visit.which, visit.state));
    }
    if (panel == kMainPanel) {
      // On the main panel the sight comes last but one and the pipper last. Sight mode 0 puts the
      // pipper 17 rows below its recorded place.
      expected.push_back(CopyOf(device, Sight, 0));
      const IndicatorRecord& pipper = device.Record(Pipper);
      expected.push_back({pipper.x, pipper.y + 17, pipper.rects[0]});
    }
    EXPECT_EQ(Pass(device), expected);
    EXPECT_TRUE(Pass(device).empty()) << "nothing changed, nothing copied";
  }
  // The T-6 has neither counters nor sight nor the switches of the armed
  // aircraft; its magnetos come first on the auxiliary panel.
  CPanelDevice trainer;
  Lay(trainer, kT6Model, kAuxiliaryPanel);
  const std::vector<Copy> pass = Pass(trainer);
  for (PanelIndicator absent : {Counter1, Counter10, Counter100, Counter1000, Sight, Triggers, FuelArms, BombArms,
                                Jettisons, FuelLow, OilPressure, Pipper, FlashLefts, FlashRights}) {
    // An absent indicator must not show up in the pass at all, so its place together with its
    // first rectangle is looked for among the copies.
    for (const Copy& copy : pass) {
      EXPECT_FALSE(copy.x == trainer.Record(absent).x && copy.y == trainer.Record(absent).y &&
                   copy.rect == trainer.Record(absent).rects[0])
          << FactsOf(absent).name;
    }
  }
  // The 20 common indicators lose the four counters. The auxiliary 14 lose seven (both fuel and
  // oil lamps, triggers, the three switches and the sight) and gain the magnetos, which makes 8
  // and a total of 24.
  EXPECT_EQ(pass.size(), 20u - 4u + 8u);
  EXPECT_EQ(pass[20 - 4], CopyOf(trainer, Magnetos, 0));
}

TEST_F(PanelDeviceTest, OneChangedValueCopiesOnePictureAndARedrawRequestCopiesAllAgain) {
  CPanelDevice device;
  Lay(device, kF86Model, kAuxiliaryPanel);
  // The size of the first, complete pass is the measure for the redraw request at the end.
  const size_t all = Pass(device).size();
  struct Change {
    const char* what;
    int32_t* field;
    int32_t value;
    PanelIndicator which;
    int32_t state;
  };
  // Each row writes one field of the plane and names the single picture that has to follow.
  // WarningLatch2 drives Warning and WarningLatch1 drives Caution, and the trigger row writes 0 to
  // get state 1.
  const Change changes[] = {
      {"flap lever", &plane->FlapLamp, 2, Flaps, 2},
      {"gear lever", &plane->bGearRequest, 1, Gears, 1},
      {"gear lamp", &plane->GearLamp, 1, GearInds, 1},
      {"flap lamp", &plane->FlapTravelState, 1, FlapInds, 1},
      {"fire lamp", &plane->FireLatch, 1, FireLight, 1},
      {"warning", &plane->WarningLatch2, 1, Warning, 1},
      {"caution", &plane->WarningLatch1, 1, Caution, 1},
      {"brakes", &plane->BrakeLamp, 1, SpeedBrake, 1},
      {"ammunition tens", &plane->AmmoDigits[1], 7, Counter10, 7},
      {"distance tens", &plane->MilesDigits[2], 3, AdfDist100, 3},
      {"trigger on", &plane->TriggerLamp, 0, Triggers, 1},
      {"autopilot", &plane->AutopilotLamp, 2, FlightControls, 2},
  };
  // Changes are not undone, so each later pass also shows that values already drawn are not copied
  // a second time.
  for (const Change& change : changes) {
    *change.field = change.value;
    EXPECT_EQ(Pass(device), std::vector<Copy>{CopyOf(device, change.which, change.state)}) << change.what;
  }
  device.SetDirty();
  EXPECT_EQ(Pass(device).size(), all);
  // A pass that succeeds clears the request; otherwise the next one would copy everything again.
  EXPECT_EQ(device.bDirty, 0);
}

TEST_F(PanelDeviceTest, AbsentIndicatorsStayAbsentThroughRedrawRequests) {
  CPanelDevice device;
  Lay(device, kT33Model, kMainPanel);
  Pass(device);
  // Values other than 0 give a redraw something to copy if a request were to turn an absent record
  // into one that is merely not drawn yet.
  plane->AmmoDigits[0] = 5;
  plane->SelectorState = 2;
  for (int request = 0; request < 3; ++request) {
    device.SetDirty();
    Pass(device);
    for (PanelIndicator which : {Counter1, Counter1000, Sight, Pipper, FlashRights}) {
      EXPECT_EQ(device.Record(which).nLastState, kAbsent) << FactsOf(which).name;
    }
  }
  // A changed value must not wake an absent indicator either, even without a redraw request.
  plane->AmmoDigits[0] = 6;
  EXPECT_TRUE(Pass(device).empty());
}

TEST_F(PanelDeviceTest, TheYak9PanelsShowTheGunFlashesRightThenLeft) {
  for (int32_t panel : {kMainPanel, kAuxiliaryPanel}) {
    CPanelDevice device;
    Lay(device, kYak9Model, panel);
    // Both panels share one plane, and the first round leaves the frames at 2. Without this reset
    // the second device would draw 2 in its first pass and have no change to show.
    plane->GunFlashFrames[0] = plane->GunFlashFrames[1] = 0;
    Pass(device);
    plane->GunFlashFrames[0] = plane->GunFlashFrames[1] = 2;
    EXPECT_EQ(Pass(device), (std::vector<Copy>{CopyOf(device, FlashRights, 2), CopyOf(device, FlashLefts, 2)}))
        << panel;
  }
}

TEST_F(PanelDeviceTest, PipperOffsetsByModeAndModel) {
  // Offsets are rows added to the pipper's recorded y. Mode 0 gives 17 in the rows tried, mode 1
  // depends on the aircraft, and mode 2 gives 32 on the F-86 and F-51, while the two MiGs stay at
  // 17.
  const struct {
    int32_t mode, model, offset;
  } cases[] = {
      {0, kF86Model, 17}, {1, kF86Model, 0},  {2, kF86Model, 32},  {0, kF51Model, 17},      {1, kF51Model, 24},
      {2, kF51Model, 32}, {0, kMiG15Model, 17}, {1, kMiG15Model, 17}, {2, kMiG15UTIModel, 17}, {1, kYak9Model, 0},
  };
  for (const auto& c : cases) EXPECT_EQ(PipperOffset(c.mode, c.model), c.offset) << c.mode << " on " << c.model;
}

TEST_F(PanelDeviceTest, ASightChangeErasesThePipperAtItsOldOffsetAndDrawsItAtTheNew) {
  CPanelDevice device;
  Lay(device, kF51Model, kMainPanel);
  Pass(device);
  plane->SelectorState = 1;
  const IndicatorRecord& pipper = device.Record(Pipper);
  // Going from mode 0 to 1 on the F-51 moves the pipper from 17 to 24 rows. Picture 1 has to go to
  // the old place before picture 0 goes to the new one; in the other order the erasing copy could
  // wipe part of the new pipper, since the places overlap.
  EXPECT_EQ(Pass(device), (std::vector<Copy>{CopyOf(device, Sight, 1), {pipper.x, pipper.y + 17, pipper.rects[1]},
                                             {pipper.x, pipper.y + 24, pipper.rects[0]}}));
  // After a redraw request the old place is not known: nothing is erased.
  device.SetDirty();
  const std::vector<Copy> again = Pass(device);
  // The sight being last but one proves that no erasing copy stands between it and the pipper.
  EXPECT_EQ(again[again.size() - 2], CopyOf(device, Sight, 1));
  EXPECT_EQ(again.back(), (Copy{pipper.x, pipper.y + 24, pipper.rects[0]}));
}

TEST_F(PanelDeviceTest, MiG15PanelsDrawNoSightPlateAndHoldThePipper) {
  CPanelDevice device;
  Lay(device, kMiG15Model, kMainPanel);
  const IndicatorRecord& pipper = device.Record(Pipper);
  EXPECT_EQ(Pass(device).back(), (Copy{pipper.x, pipper.y + 17, pipper.rects[0]}));
  // The layout marks this sight absent, yet after a pass its last state holds a mode, so that
  // value alone does not tell whether a sight plate exists.
  EXPECT_EQ(device.Record(Sight).nLastState, 0) << "the sight's record keeps the pipper's mode";
  plane->SelectorState = 2;
  // The offset is 17 in mode 2 as well, so erasing and drawing hit the same place; the mode change
  // alone causes both copies.
  EXPECT_EQ(Pass(device), (std::vector<Copy>{{pipper.x, pipper.y + 17, pipper.rects[1]},
                                             {pipper.x, pipper.y + 17, pipper.rects[0]}}));
  device.SetDirty();
  Pass(device);
  EXPECT_EQ(device.Record(Sight).nLastState, 2);
}

TEST_F(PanelDeviceTest, TheYak9PanelsTurnSightMode1Into2) {
  for (int32_t panel : {kMainPanel, kAuxiliaryPanel}) {
    CPanelDevice device;
    Lay(device, kYak9Model, panel);
    Pass(device);
    plane->SelectorState = 1;
    const std::vector<Copy> pass = Pass(device);
    // Drawing writes to the plane here: the pass itself replaces mode 1 by 2 in SelectorState, and
    // the picture shown is that of mode 2.
    EXPECT_EQ(plane->SelectorState, 2) << panel;
    EXPECT_NE(std::find(pass.begin(), pass.end(), CopyOf(device, Sight, 2)), pass.end()) << panel;
    // Puts the shared plane back to mode 0, so that the next panel's device also starts there.
    plane->SelectorState = 0;
    Pass(device);
  }
  CPanelDevice f86;
  Lay(f86, kF86Model, kMainPanel);
  plane->SelectorState = 1;
  Pass(f86);
  EXPECT_EQ(plane->SelectorState, 1) << "only the Yak-9";
}

TEST_F(PanelDeviceTest, AdfTypePictureBySideStationAndTarget) {
  // Station mode: stations 0-9 of each side; side 0 from picture 10 up to
  // station 8, side 1 from 0 up to station 6, side 2 from 8 up to station 2;
  // beyond them "----" (7), and any other side picture 0.
  const int32_t bySide[4][10] = {{10, 11, 12, 13, 14, 15, 16, 17, 18, 7},
                                 {0, 1, 2, 3, 4, 5, 6, 7, 7, 7},
                                 {8, 9, 10, 7, 7, 7, 7, 7, 7, 7},
                                 {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}};
  for (int32_t side = 0; side < 4; ++side) {
    for (int32_t station = 0; station < 10; ++station) {
      EXPECT_EQ(AdfTypePicture(1, side, station, 0), bySide[side][station]) << "side " << side << " station " << station;
    }
  }
  // A station below 0 counts as 0, which is picture 0 for side 1.
  EXPECT_EQ(AdfTypePicture(1, 1, -3, 0), 0) << "below 0";
  // Ground-controlled mode: the target's type code from picture 20; no
  // target (30) gives 50, which is "----".
  const struct {
    int32_t target, picture;
  } targets[] = {{0, 20}, {6, 26}, {29, 49}, {30, 7}, {-25, 0}, {-1, 19}};
  // Side 0 and station 5 would give picture 15 in station mode, so these results show that both
  // are ignored here. Target -25 makes -5, which is raised to 0, while -1 makes 19 and is passed
  // on.
  for (const auto& t : targets) EXPECT_EQ(AdfTypePicture(0, 0, 5, t.target), t.picture) << "target " << t.target;
}

TEST_F(PanelDeviceTest, TheAdfNameFollowsTargetAndModeAndKeepsTheTargetCode) {
  CPanelDevice device;
  Lay(device, kF86Model, kMainPanel);
  plane->bPadlock = 1;
  plane->nSide = 0;
  plane->RadioChannel = 3;
  plane->ShownSymbol = 3;
  Pass(device);
  // The record keeps the target's code, not the number of the picture shown, so the picture can
  // change while this value stays the same.
  EXPECT_EQ(device.Record(AdfType).nLastState, 3);
  plane->bPadlock = 0;  // the mode alone changes the name
  plane->ShownSymbol = 3;
  const std::vector<Copy> pass = Pass(device);
  // The size is asserted because the next lines index both copies. Picture 23 is 20 plus target
  // code 3.
  ASSERT_EQ(pass.size(), 2u);
  EXPECT_EQ(pass[0], CopyOf(device, AdfType, 23));
  EXPECT_EQ(pass[1], CopyOf(device, AdfGciType, 0));
}

TEST_F(PanelDeviceTest, ValuesOutsideTheStatesCopyNothingAndKeepTheLastPicture) {
  CPanelDevice device;
  Lay(device, kYak9Model, kAuxiliaryPanel);
  plane->bPadlock = 0;
  plane->ShownSymbol = 30;
  Pass(device);
  int32_t* const fields[] = {&plane->FlapLamp,       &plane->BrakeLamp,       &plane->AmmoDigits[0],
                             &plane->MilesDigits[1], &plane->SelectorState,   &plane->GunFlashFrames[0],
                             &plane->bGearRequest,   &plane->TankSwitchLamp};
  // Values pair with the fields above by index. Each lies just or well outside its indicator's
  // states, such as 10 for a digit that has 0 to 9.
  const int32_t outside[] = {3, 2, 10, -1, 3, 4, -1, 7};
  for (size_t i = 0; i < std::size(fields); ++i) {
    const int32_t kept = *fields[i];
    *fields[i] = outside[i];
    // Restoring the value afterwards must not copy anything either: the next pass is expected to
    // be empty too, which holds only if the last state was left alone.
    EXPECT_TRUE(Pass(device).empty()) << "value " << i;
    *fields[i] = kept;
  }
  EXPECT_EQ(device.Record(Flaps).nLastState, 0);
  plane->ShownSymbol = -1;  // name picture 19 is not in the art
  EXPECT_TRUE(Pass(device).empty());
  // The code of the last target drawn, 30, stays because -1 leads to a picture without a
  // rectangle.
  EXPECT_EQ(device.Record(AdfType).nLastState, 30);
}

TEST_F(PanelDeviceTest, AFailedCopyIsReportedOnceAndTriedAgainUntilItSucceeds) {
  CPanelDevice device;
  Lay(device, kF86Model, kMainPanel);
  PictureCopiesBeforeFailure = 0;
  testing::internal::CaptureStderr();
  // With no copy allowed to succeed, each pass ends at its first attempt, which the recorder still
  // sees, and Draw returns 0.
  for (int pass = 0; pass < 3; ++pass) EXPECT_EQ(Pass(device, 0).size(), 1u) << "the first copy is tried each pass";
  const std::string reported = testing::internal::GetCapturedStderr();
  const std::string message = "ERROR 11 - Error Blitting flaps to Overlay Surface!";
  EXPECT_NE(reported.find(message), std::string::npos) << reported;
  // First and last occurrence coincide only if the message was written a single time in the three
  // passes.
  EXPECT_EQ(reported.find(message), reported.rfind(message)) << "reported once";
  // The state is stored only after a copy succeeds; this is what makes the next pass try again.
  EXPECT_EQ(device.Record(Flaps).nLastState, kNotDrawn);
  PictureCopiesBeforeFailure = -1;
  EXPECT_EQ(Pass(device).front(), CopyOf(device, Flaps, 0));
}

TEST_F(PanelDeviceTest, AFailureInTheMiddleLeavesTheRestForTheNextPass) {
  CPanelDevice device;
  Lay(device, kF86Model, kMainPanel);
  PictureCopiesBeforeFailure = 4;  // flaps and the three altitude digits
  testing::internal::CaptureStderr();
  // Four copies succeed and the fifth attempt fails and ends the pass. The number in the message
  // follows the place in the order: 11 for flaps, the first, and 15 for the fifth.
  EXPECT_EQ(Pass(device, 0).size(), 5u);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("ERROR 15 - Error Blitting adf dist1 to Overlay Surface!"),
            std::string::npos);
  EXPECT_EQ(device.Record(AdfAlt100).nLastState, 0);
  for (PanelIndicator later : {AdfDist1, AdfType, Counter1, Tac2s}) {
    EXPECT_EQ(device.Record(later).nLastState, kNotDrawn) << FactsOf(later).name;
  }
  PictureCopiesBeforeFailure = -1;
  // The first four kept their states and are unchanged, so the next pass resumes at the indicator
  // that failed.
  EXPECT_EQ(Pass(device).front(), CopyOf(device, AdfDist1, 0));
}

TEST_F(PanelDeviceTest, NothingIsDrawnWithoutAPlaneOrWithTheFailedFlag) {
  CPanelDevice device;
  device.SetLayout(kF86Model, kMainPanel);
  device.SetSurface(art);
  EXPECT_TRUE(Pass(device, 0).empty());
  device.SetAircraft(plane);
  // The flag stops drawing even though layout, surface and aircraft are now all set.
  device.bFailed = 1;
  EXPECT_TRUE(Pass(device, 0).empty());
}

}  // namespace
}  // namespace kelvo_test
