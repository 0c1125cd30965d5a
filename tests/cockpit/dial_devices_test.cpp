// The dials bound to a plane: needles turned to the plane's values, the
// hydraulic gauge's one write into the plane, the direction finder's wedge
// and symbol, the horizon's bar and the turn indicator's ball.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "cockpit/instruments/auto_dir_finder_device.h"
#include "cockpit/instruments/horizon_device.h"
#include "cockpit/instruments/needle_dials.h"
#include "cockpit/instruments/turn_device.h"
#include "core/units.h"
#include "render/model/execute_batch.h"
#include "tests/sim/plane_fixture.h"

namespace kelvo_test {
namespace {

constexpr double kDegree = 3.14159265358979323846 / 180;
// The rectangle is left, top, right, bottom, and kCentre is its middle, so a tip's expected
// position is 100 plus or minus its offset.
const int32_t kRect[4] = {60, 60, 140, 140};
const int32_t kCentre[2] = {100, 100};

// The dial tests set values on plane, run a dial through Update and then read its polygons'
// points, vertices or colours.
class DialTest : public PlaneFixture {
 protected:
  DialTest() {
    context.pDevice = &device;
    context.MaxVertexCount = 1024;
    plane = MakePlane();
  }
  // One update; the lists it added to the batch, in their order. The batch
  // is emptied again, so no list outlives its dial in it.
  std::vector<const CPolygonList*> Update(CDevice& dial, int expected = 1) {
    EXPECT_EQ(dial.Update(&batch, nullptr), expected);
    // The pointers are taken before Reset empties the queue. They point into the dial's own
    // polygons, so they are good only while the dial lives.
    std::vector<const CPolygonList*> added(batch.queue.begin(), batch.queue.end());
    batch.Reset();
    return added;
  }

  // Where a needle of that length points at that angle, as the oval turn
  // places it (to within the truncation).
  static void ExpectTip(const DevicePoint& tip, double degrees, double length) {
    // Angles run clockwise from straight up, and screen y grows downwards, hence the minus before
    // the cosine. The factor k is 1 for a level needle and 0.82 for an upright one: length 18 at
    // 90 degrees ends at (118, 100), length 27 at 180 degrees at y = 122.14, cut to 122.
    const double s = std::sin(degrees * kDegree);
    const double c = std::cos(degrees * kDegree);
    const double k = 0.18 * std::fabs(s) + 0.82;
    EXPECT_NEAR(tip.x, 100 + k * length * s, 1.01) << degrees << " degrees";
    EXPECT_NEAR(tip.y, 100 - k * length * c, 1.01) << degrees << " degrees";
  }

  CPlaneObject* plane = nullptr;
  CExecuteBatch batch = CExecuteBatch::PreTransformed();
};

TEST_F(DialTest, NeedlesPointAtThePlaneValues) {
  CAirspeedDevice airspeed;
  airspeed.Setup(kRect, kCentre, 1);
  airspeed.SetAircraft(plane);
  // The plane's speed is in feet per second, so 300 knots are converted back. Full scale 450 spans
  // 340 degrees, which puts the needle at about 226.7.
  plane->fSpeed = 300 / kKnotsPerFeetPerSecond;
  EXPECT_EQ(Update(airspeed).size(), 2u);
  EXPECT_FLOAT_EQ(airspeed.fMaxValue, 450) << "variant 1 fixes its range at the first update";
  ExpectTip(airspeed.pPolygons[0].pPoints[0], 340.0 / 450 * 300, 35);

  CAltimeterDevice altimeter;
  altimeter.Setup(kRect, kCentre);
  altimeter.SetAircraft(plane);
  plane->fAltitude = 12345;
  EXPECT_EQ(Update(altimeter).size(), 5u);
  // Polygons 0, 1 and 3 carry the bug, the short and the long needle. One turn is 100000, 10000
  // and 1000 feet: 12345 gives 44.442, 2345 of 10000 gives 84.42, and 345 of 1000 gives 124.2.
  ExpectTip(altimeter.pPolygons[0].pPoints[0], 44.442, 27);
  ExpectTip(altimeter.pPolygons[1].pPoints[0], 84.42, 25);
  ExpectTip(altimeter.pPolygons[3].pPoints[0], 124.2, 35);

  CVVIDevice vvi;
  vvi.Setup(kRect, kCentre, 1, 1);
  vvi.SetAircraft(plane);
  // World z points down, so a negative velocity is a climb; 1000 feet per minute reads 310
  // degrees.
  plane->vVelocity = {0, 0, -1000.0f / 60};
  EXPECT_EQ(Update(vvi).size(), 4u);
  ExpectTip(vvi.pPolygons[0].pPoints[0], 310, 35);

  CGmeterDevice gmeter;
  gmeter.Setup(kRect, kCentre);
  gmeter.SetAircraft(plane);
  // On the ground the load factor is exactly 1, and the dial turns 21 degrees per unit.
  plane->bOnGround = 1;
  Update(gmeter);
  ExpectTip(gmeter.pPolygons[0].pPoints[0], 21, 35);

  CRPMDevice rpm;
  rpm.Setup(kRect, kCentre, 1, 0.8f, 0);
  rpm.SetAircraft(plane);
  plane->fEngineLevel = 1;
  plane->bEmergencyPower = 1;
  Update(rpm);
  // The reading stops at 4000, the end of the scale: 51 + 258 = 309 degrees.
  ExpectTip(rpm.pPolygons[0].pPoints[0], 309, 28);
}

TEST_F(DialTest, ColoursFollowThePlanesTimeOfDay) {
  // The time is set before the dial gets the plane, so the result does not depend on when the dial
  // reads it.
  plane->TimeOfDay = 3;
  CFuelDevice fuel;
  fuel.Setup(kRect, kCentre, 1);
  fuel.SetAircraft(plane);
  Update(fuel);
  EXPECT_EQ(fuel.pPolygons[0].nRed, 255);
  EXPECT_EQ(fuel.pPolygons[0].nGreen, 80);
  EXPECT_EQ(fuel.pPolygons[1].nRed, 70);
  EXPECT_EQ(fuel.pPolygons[1].nGreen, 0);
}

TEST_F(DialTest, HydraulicGaugeMarksTheHydraulicsLostBelow700) {
  CHydPresDevice stopped;
  stopped.Setup(kRect, kCentre);
  stopped.SetAircraft(plane);
  plane->fFuelPressure = 0;
  Update(stopped);
  EXPECT_EQ(plane->bHydraulicsLost, 1) << "a stopped engine reads 0 at the first update";

  // The first gauge has set the flag on the shared plane; left at 1, it would end the loop below
  // before its first update.
  plane->bHydraulicsLost = 0;
  plane->fFuelPressure = 30;
  // A second gauge is needed because a dial keeps its reading in fLastValue, and the leak is
  // counted down from there.
  CHydPresDevice leaking;
  leaking.Setup(kRect, kCentre);
  leaking.SetAircraft(plane);
  Update(leaking);
  EXPECT_FLOAT_EQ(leaking.fLastValue, 3000);
  plane->bHydraulicFailure = 1;
  plane->fHydraulicLoss = 15;
  int updates = 0;
  // Each update takes off 15: after 153 the reading is 705, still not below 700, and after 154 it
  // is 690. The bound of 1000 ends the loop if the flag is never set.
  while (!plane->bHydraulicsLost && updates < 1000) {
    Update(leaking);
    ++updates;
  }
  EXPECT_EQ(updates, 154) << "3000 - 154 x 15 = 690";
}

// From the geometry to the card: the readout's bearing of a contact is a
// compass bearing, and the wedge stands at it on the north-up card whatever
// way the player flies (here south, as the aircraft symbol shows).
TEST_F(DialTest, TheDirectionFindersWedgeStandsAtTheContactsCompassBearing) {
  CAutoDirFinderDevice finder(world.get());
  finder.Setup(kRect, kCentre);
  finder.SetAircraft(plane);
  plane->bHuman = 1;
  plane->nPlaneId = 0;
  plane->bPadlock = 0;  // contact mode, the own side's aircraft
  // The arguments are bank, pitch and heading in radians, so the player flies south.
  plane->SetOrientation(0, 0, 180 * kDegree);
  MoveTo(*plane, 0, 0, -5000);
  CPlaneObject* contact = MakePlane();
  contact->nPlaneId = 1;
  contact->fSpeed = 400;
  for (double bearing : {0.0, 45.0, 90.0, 180.0, 270.0, 299.0}) {
    const double miles = 3 * kFeetPerMile;
    // World x runs north and y east, so bearing 0 lies along x and bearing 90 along y.
    MoveTo(*contact, miles * std::cos(bearing * kDegree), miles * std::sin(bearing * kDegree), -5000);
    // This writes the ReadoutBearing the wedge is drawn from, so it must run after the contact has
    // moved and before the finder's update.
    plane->UpdateRadioReadout();
    ASSERT_EQ(plane->SelectedPlaneId, 1);
    EXPECT_NEAR(plane->ReadoutBearing, bearing < 0.5 ? 0.0 : bearing, 0.01);
    ASSERT_EQ(Update(finder).size(), 2u);
    // With the player heading south, a contact at 90 must still put the wedge at the right of the
    // card; a bearing relative to the nose would put it at the left.
    ExpectTip(finder.pPolygons[0].pPoints[0], bearing, 27);
    ExpectTip(finder.pPolygons[1].pPoints[0], 180, 18);
  }
}

TEST_F(DialTest, DirectionFinderShowsHeadingBearingAndTheLeaderInGreen) {
  CAutoDirFinderDevice finder(world.get());
  finder.Setup(kRect, kCentre);
  EXPECT_TRUE(Update(finder, 0).empty()) << "no plane: nothing drawn";

  finder.SetAircraft(plane);
  plane->TimeOfDay = 1;
  plane->SetOrientation(0, 0, 90 * kDegree);
  plane->bReadoutNone = 1;
  std::vector<const CPolygonList*> lists = Update(finder);
  ASSERT_EQ(lists.size(), 1u) << "no target: the aircraft symbol alone";
  EXPECT_EQ(lists[0], &finder.pPolygons[1].Batch);
  EXPECT_EQ(finder.pPolygons[1].pPoints[0], (DevicePoint{118, 100})) << "nose to the east";

  CPlaneObject* leader = MakePlane();
  leader->nPlaneId = 5;
  plane->pLeader = leader;
  // The target counts as the leader because pContact and pLeader are the same plane.
  plane->pContact = leader;
  plane->bReadoutNone = 0;
  plane->ReadoutBearing = 180;
  ASSERT_EQ(Update(finder).size(), 2u);
  EXPECT_EQ(finder.pPolygons[0].pPoints[0], (DevicePoint{100, 122})) << "the wedge's point to the south";
  // The colour is alpha, red, green, blue: 7D is 125, the same green the material must carry. The
  // dial's own colour has 96, or 150, in both red and green.
  EXPECT_EQ(finder.pPolygons[0].pVerts[0].color, 0xFF007D00u) << "green at dusk while the target is the leader";
  EXPECT_EQ(finder.pPolygons[0].Material.diffuse[1], 125);

  CPlaneObject* other = MakePlane();
  other->nPlaneId = 6;
  plane->pContact = other;
  Update(finder);
  EXPECT_EQ(finder.pPolygons[0].pVerts[0].color, 0xFF969600u) << "back to its own colour";
  EXPECT_EQ(finder.pPolygons[0].Material.diffuse[1], 150);
}

TEST_F(DialTest, HorizonBarAtSixtyDegreesPitchReadsFortyFive) {
  CHorizonDevice horizon;
  horizon.Setup(kRect, kCentre, 40, 0xBEBEBE, 0x141414, 0xAAAAAA, 0x434343);
  horizon.SetAircraft(plane);
  plane->SetOrientation(0, 60 * kDegree, 0);
  std::vector<const CPolygonList*> lists = Update(horizon);
  ASSERT_EQ(lists.size(), 5u);
  EXPECT_EQ(lists[2], &horizon.pPolygons[2].Batch) << "pedestal, wing outline, wings";
  // Polygon 4 is queued ahead of polygon 3, so the wings follow their outline.
  EXPECT_EQ(lists[3], &horizon.pPolygons[4].Batch);
  EXPECT_EQ(lists[4], &horizon.pPolygons[3].Batch);
  // The pointer is read again after the next update, so the test relies on the dial rewriting its
  // vertices in place.
  const D3DTLVERTEX* bar = horizon.pPolygons[0].pVerts.get();
  // 0.7071 is both sine and cosine of 45 degrees: the bar's line lies 40 x 0.7071 x 0.82 = 23.2
  // pixels below the centre, and half its length is 28.3.
  EXPECT_NEAR((bar[0].sy + bar[1].sy) / 2, 100 + 40 * 0.7071 * 0.82, 0.05) << "below the centre";
  EXPECT_NEAR(std::fabs(bar[1].sx - bar[0].sx) / 2, 40 * 0.7071, 0.05);
  EXPECT_NEAR(bar[2].sy - bar[0].sy, -2.4 * 0.82, 0.01) << "2.4 pixels thick above its line";

  plane->SetOrientation(0, 90 * kDegree, 0);
  Update(horizon);
  // The cosine of 90 degrees would shrink the bar to nothing; at a reading of 45 it is about 56.6
  // pixels wide.
  EXPECT_GT(std::fabs(bar[1].sx - bar[0].sx), 50) << "pitch 90 never collapses the bar";

  CHorizonDevice small;
  small.Setup(kRect, kCentre, 36, 0xBEBEBE, 0x141414, 0xAAAAAA, 0x434343);
  small.SetAircraft(plane);
  EXPECT_EQ(Update(small).size(), 2u) << "radius 36: bar and pointer only";
  EXPECT_EQ(small.pPolygons[0].pVerts[0].color, 0xFFAAAAAAu);
}

TEST_F(DialTest, TurnNeedleLeansHalfTheBankAndTheBallRidesItsArc) {
  CTurnDevice turn;
  const int32_t rect[4] = {332, 255, 398, 311};
  const int32_t centre[2] = {365, 310};
  turn.Setup(rect, centre);
  turn.SetAircraft(plane);
  plane->SetOrientation(30 * kDegree, 0, 0);
  // A beta of -0.5 moves the ball to the right, with the shift limited to 0.3.
  plane->fBeta = -0.5f;
  ASSERT_EQ(Update(turn).size(), 4u);
  const D3DTLVERTEX* ball = turn.pPolygons[0].pVerts.get();
  EXPECT_FLOAT_EQ(ball[0].sx, 390);
  EXPECT_FLOAT_EQ(ball[0].sy, 293) << "ball centre (391, 298)";
  EXPECT_EQ(ball[0].color, 0xFF141414u);
  const DevicePoint tip = turn.pPolygons[2].pPoints[3];
  // The arguments are the offsets to the right and upwards, giving an angle clockwise from
  // upright. The tolerance allows for a tip on whole pixels.
  EXPECT_NEAR(std::atan2(tip.x - 365.0, 310.0 - tip.y) / kDegree, 15, 1.5) << "half of 30 degrees of bank";
}

}  // namespace
}  // namespace kelvo_test
