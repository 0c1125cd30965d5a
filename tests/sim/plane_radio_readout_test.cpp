// The radio direction readout: nav points by side and channel, the contact
// search (nearest, next in turn, kept), and the panel's digits.

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>

#include "core/units.h"
#include "tests/sim/flight_fixture.h"
#include "tests/support/id_printing.h"

namespace {

using kelvo_test::FlightFixture;

class RadioReadoutTest : public FlightFixture {
 protected:
  RadioReadoutTest() {
    MoveTo(*human, 0, 0, -5000);
    for (CPlaneObject* p : planes) p->fSpeed = 400;
  }
  // Planes of the other side in slots 1, 2, ... at these distances in
  // miles east, in list order.
  void Contacts(std::initializer_list<float> miles) {
    int slot = 1;
    for (float m : miles) {
      if (size_t(slot) >= planes.size()) {
        planes.push_back(MakePlane(kAircraftModel, 0x40010));
        planes.back()->nPlaneId = slot;
        human->pAIPilot->apSlotPlane[slot] = planes.back();
      }
      CPlaneObject* p = planes[size_t(slot)];
      p->nSide = 1;
      p->fSpeed = 400;
      MoveTo(*p, 0, m * kFeetPerMile, -5000);
      ++slot;
    }
    human->bTargetInfo = 1;
  }
  void ThreeContacts(float a, float b, float c) { Contacts({a, b, c}); }
};

TEST_F(RadioReadoutTest, ANavPointDueEastAt7Point96MilesShows8Point0) {
  human->bPadlock = 1;
  human->RadioChannel = 3;
  human->NavTable[3] = {0, 7.96f * kFeetPerMile, -5000};
  human->UpdateRadioReadout();
  EXPECT_NEAR(human->ReadoutBearing, 90.0f, 1e-3f);
  EXPECT_EQ(human->MilesDigits[0], 0);
  EXPECT_EQ(human->MilesDigits[1], 8);
  EXPECT_EQ(human->MilesDigits[2], 0);
  EXPECT_EQ(human->ReadoutSymbol, 3);
  EXPECT_EQ(human->SelectedPlaneId, -1);
  human->NavTable[3] = {0, 123 * kFeetPerMile, -5000};
  human->UpdateRadioReadout();
  EXPECT_EQ(human->MilesDigits[0] + 10 * human->MilesDigits[1] + 100 * human->MilesDigits[2], 9 + 90 + 900)
      << "99.9";
}

// The contact's bearing from north, distance and height against the
// geometry, in a career, custom combat, a serial and a LAN game, read pass
// after pass while the contact moves round the player and the player turns:
// the readout follows the contact it names, wherever it is, and the
// player's own heading does not enter a true bearing.
TEST_F(RadioReadoutTest, TheContactsBearingDistanceAndHeightFollowTheGeometryInEveryGameMode) {
  const struct {
    double north, east;  // miles from the player
    float height;        // ft
    float bearing, miles;
    int32_t milesDigits[3], altDigits[3];
  } passes[] = {
      {3, 4, 5000, 53.13f, 5.0f, {0, 5, 0}, {0, 5, 0}},
      {-3, 4, 12980, 126.87f, 5.2234f, {2, 5, 0}, {0, 3, 1}},  // 1.51 miles above the player
      {-3, -4, 5000, 233.13f, 5.0f, {0, 5, 0}, {0, 5, 0}},
      {3, -4, 5000, 306.87f, 5.0f, {0, 5, 0}, {0, 5, 0}},
      {0, 0.5, 7640, 90.0f, 0.7071f, {7, 0, 0}, {6, 7, 0}},  // half a mile above
      {-12, 0, 5000, 180.0f, 12.0f, {0, 2, 1}, {0, 5, 0}},
  };
  for (GameModeId mode : {kCareerMode, kTestFlightMode, kModemMode, kNetworkMode}) {
    game.GameMode = mode;
    human->pContact = nullptr;
    Contacts({30, 30});
    MoveTo(*planes[2], 0, 30 * kFeetPerMile, -5000);
    float heading = 0;
    for (const auto& pass : passes) {
      MoveTo(*planes[1], pass.north * kFeetPerMile, pass.east * kFeetPerMile, -pass.height);
      human->SetOrientation(0, 0, heading += 1.0f);
      human->UpdateRadioReadout();
      SCOPED_TRACE("mode " + std::to_string(GameModeNumber(mode)) + ", contact at " + std::to_string(pass.north) + " N " +
                   std::to_string(pass.east) + " E");
      ASSERT_EQ(human->SelectedPlaneId, 1);
      EXPECT_NEAR(human->ReadoutBearing, pass.bearing, 0.01f);
      EXPECT_NEAR(human->ReadoutMiles, pass.miles, 0.001f);
      EXPECT_EQ(human->ReadoutAltitude, pass.height);
      EXPECT_EQ(human->bReadoutNone, 0);
      for (int i = 0; i < 3; ++i) EXPECT_EQ(human->MilesDigits[i], pass.milesDigits[i]) << i;
      for (int i = 0; i < 3; ++i) EXPECT_EQ(human->AltDigits[i], pass.altDigits[i]) << i;
    }
  }
}

TEST_F(RadioReadoutTest, ChannelsBeyondASidesNavPointsShowNothing) {
  human->bPadlock = 1;
  const struct {
    int32_t side, channel, none;
  } cases[] = {{0, 8, 0}, {0, 9, 1}, {1, 6, 0}, {1, 7, 1}, {2, 1, 0}, {2, 2, 1}, {3, 0, 1}, {-1, 0, 1}};
  for (const auto& c : cases) {
    human->nSide = c.side;
    human->RadioChannel = c.channel;
    human->UpdateRadioReadout();
    EXPECT_EQ(human->bReadoutNone, c.none) << c.side << ' ' << c.channel;
  }
}

TEST_F(RadioReadoutTest, TheNextTargetRequestWalksTheContactsInTurn) {
  ThreeContacts(2, 5, 3);
  human->UpdateRadioReadout();
  EXPECT_EQ(human->SelectedPlaneId, 1) << "no contact yet: the first";
  human->pContact = planes[2];
  for (int32_t expected : {3, 1}) {
    human->bNextTarget = 1;
    human->UpdateRadioReadout();
    EXPECT_EQ(human->SelectedPlaneId, expected);
    EXPECT_EQ(human->bNextTarget, 0);
  }
}

TEST_F(RadioReadoutTest, ALostContactIsReplacedByTheNearestFromTheSecondOn) {
  Contacts({1, 30, 30, 30});
  human->UpdateRadioReadout();
  ASSERT_EQ(human->SelectedPlaneId, 1);
  Contacts({25, 2, 5, 3});  // the contact flies out of range
  human->UpdateRadioReadout();
  EXPECT_EQ(human->SelectedPlaneId, 4);
  Contacts({25, 2, 30, 30});
  human->pContact = planes[1];
  human->UpdateRadioReadout();
  EXPECT_EQ(human->SelectedPlaneId, 2) << "the only candidate";
  game.GameMode = kNetworkMode;
  human->pContact = planes[1];
  human->UpdateRadioReadout();
  EXPECT_EQ(human->SelectedPlaneId, 1) << "in network play the far contact stays";
}

TEST_F(RadioReadoutTest, SlowContactsAreNeverChosenWithoutTheWideSearch) {
  ThreeContacts(2, 5, 3);
  for (int i = 1; i < 4; ++i) planes[size_t(i)]->fSpeed = 100;  // 68 mph
  human->UpdateRadioReadout();
  EXPECT_EQ(human->bReadoutNone, 1);
  EXPECT_EQ(human->ReadoutSymbol, 30);
  human->bWideSearch = 1;
  human->bNextTarget = 1;
  human->UpdateRadioReadout();
  EXPECT_EQ(human->SelectedPlaneId, 1);
}

// The contact floor is 100 mph: a contact flying on either side of it, near
// and far from it, is chosen only above it.
TEST_F(RadioReadoutTest, AContactSlowerThanTheFloorIsNoContact) {
  const struct {
    float mph;
    bool contact;
  } cases[] = {{80, false}, {98, false}, {102, true}, {110, true}};
  planes[2]->nSide = 0;  // the only enemy is the contact of the case
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mph);
    Contacts({2});
    planes[1]->fSpeed = c.mph * kFeetPerSecondPerMph;
    human->pContact = nullptr;
    human->bNextTarget = 1;
    human->UpdateRadioReadout();
    EXPECT_EQ(human->SelectedPlaneId, c.contact ? 1 : -1);
    EXPECT_EQ(human->bReadoutNone, c.contact ? 0 : 1);
  }
}

TEST_F(RadioReadoutTest, AltitudeDigitsRoundToTheNearestHundred) {
  ThreeContacts(2, 30, 30);
  human->bWideSearch = 1;  // 150000 ft up is beyond 20 miles
  const struct {
    float altitude;
    int32_t digits[3];
  } cases[] = {{12980, {0, 3, 1}}, {12940, {9, 2, 1}}, {150000, {9, 9, 9}}};
  for (const auto& c : cases) {
    MoveTo(*planes[1], 0, 2 * kFeetPerMile, -c.altitude);
    human->UpdateRadioReadout();
    EXPECT_EQ(human->AltDigits[0], c.digits[0]) << c.altitude;
    EXPECT_EQ(human->AltDigits[1], c.digits[1]) << c.altitude;
    EXPECT_EQ(human->AltDigits[2], c.digits[2]) << c.altitude;
  }
}

TEST_F(RadioReadoutTest, TypeCodesShowWithinTheSymbolTable) {
  ThreeContacts(2, 30, 30);
  for (const auto& [type, symbol] :
       {std::pair{kMig15UtiTypeCode, 6}, std::pair{kAD4TypeCode, 4}, std::pair{kTu2ModelTypeCode, 30}}) {
    planes[1]->nAircraftType = type;
    human->UpdateRadioReadout();
    EXPECT_EQ(human->ShownSymbol, symbol) << type;
  }
}

}  // namespace
