// The cockpit message area, the speed readout and the banner of the
// world's camera object, as the screen layer receives them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "render/screen/screen_obj.h"
#include "tests/sim/plane_fixture.h"

namespace {

using kelvo_test::PlaneFixture;

// Makes the plane the world's camera object and gives it a screen, since messages queued for a
// plane that is not the camera are dropped.
class CockpitTextsTest : public PlaneFixture {
 protected:
  CockpitTextsTest() {
    plane = MakePlane();
    plane->pScreen = &screen;
    world->pCameraObject = plane;
  }
  // Queueing stamps a message with FrameTime, so tests set the clock before QueueOverlayMsg and
  // use this to expire and redraw.
  void At(double t) {
    executeList.FrameTime = t;
    plane->UpdateOverlayMsgs();
  }
  // The screen's texts as "y:text".
  std::vector<std::string> Shown() const {
    std::vector<std::string> shown;
    for (const auto& m : screen.TextMessages) shown.push_back(std::to_string(m->Y) + ":" + m->Text);
    return shown;
  }

  CScreenObj screen{&game, &executeList, &postOffice, &gameHandle};
  CPlaneObject* plane = nullptr;
};

// Each message keeps its own start time when it changes lines. "second" starts at 10 and is gone
// at 13.5, while "third" starts at 11, is 2.5 s old then and lasts until 14.
TEST_F(CockpitTextsTest, TwoLinesLiveThreeSecondsAndLineTwoMovesUp) {
  executeList.FrameTime = 10;
  plane->QueueOverlayMsg("first");
  plane->QueueOverlayMsg("second");
  At(10);
  EXPECT_EQ(Shown(), (std::vector<std::string>{"30:first", "50:second"}));
  executeList.FrameTime = 11;
  plane->QueueOverlayMsg("third");
  At(11);
  EXPECT_EQ(Shown(), (std::vector<std::string>{"30:second", "50:third"})) << "a third pushes the first out";
  At(13.5);
  EXPECT_EQ(Shown(), (std::vector<std::string>{"30:third"})) << "line 1 expired, line 2 moved up";
  At(14.5);
  EXPECT_TRUE(Shown().empty());
  EXPECT_EQ(plane->fMsgTime1, 0.0f);
}

TEST_F(CockpitTextsTest, TextsOf50CharactersAndTextsForOtherPlanesAreDropped) {
  // Not zero, so that an accepted message would leave a time that differs from the free mark.
  executeList.FrameTime = 1;
  plane->QueueOverlayMsg(std::string(50, 'x').c_str());
  EXPECT_EQ(plane->fMsgTime1, 0.0f);
  plane->QueueOverlayMsg(std::string(49, 'x').c_str());
  EXPECT_EQ(std::string(plane->MsgLine1), std::string(49, 'x'));
  CPlaneObject* other = MakePlane();
  other->QueueOverlayMsg("not the camera");
  EXPECT_EQ(other->fMsgTime1, 0.0f);
}

TEST_F(CockpitTextsTest, TheReadoutShowsOutsideTheCockpitFourTimesASecond) {
  plane->SetOrientation(0, 0, 1.5708f);
  // 422.3 ft/s is about 250.2 knots, 1.5708 rad is 90 degrees, and 9999.6 ft shows that the
  // altitude is rounded, not cut.
  plane->fSpeed = 422.3f;
  plane->fAltitude = 9999.6f;
  plane->ViewMode = 12;
  executeList.FrameTime = 5;
  plane->UpdateSpeedReadout();
  EXPECT_EQ(Shown(), (std::vector<std::string>{"10:250 kts       90 deg       10000 ft"}));
  plane->fSpeed = 0;
  executeList.FrameTime = 5.2;
  plane->UpdateSpeedReadout();
  EXPECT_EQ(Shown().size(), 1u);
  EXPECT_EQ(Shown()[0].substr(0, 9), "10:250 kt") << "not refreshed before 0.25 s";
  // The clock still stands at 5.2, so hiding does not wait for the next refresh.
  plane->ViewMode = 0x100 + 3;
  plane->UpdateSpeedReadout();
  EXPECT_TRUE(Shown().empty()) << "hidden in every cockpit view";
}

TEST_F(CockpitTextsTest, TheBannerToggles) {
  // The banner reaches the screen at once, without a call to UpdateOverlayMsgs, and sits below the
  // two message lines.
  plane->ToggleBanner("TIME ACCELERATED");
  EXPECT_EQ(Shown(), (std::vector<std::string>{"90:TIME ACCELERATED"}));
  plane->ToggleBanner("");
  EXPECT_TRUE(Shown().empty());
}

}  // namespace
