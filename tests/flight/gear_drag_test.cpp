// The lowered gear drags: an aircraft flown level at a fixed throttle is
// clearly slower half a minute after the gear went down than with the gear
// up, on the single-body model that the computer's pilots fly and on the
// full component model of the player's aircraft.

#include <gtest/gtest.h>

#include "core/aircraft_type_table.h"
#include "tests/ai/ai_flight_fixture.h"
#include "tests/support/id_printing.h"

namespace {

using kelvo_test::AIFlightFixture;


class GearDragTest : public AIFlightFixture {
 protected:
  // The speed after `seconds` of level flight at the throttle, from 350 ft/s
  // at 5,000 ft, gear down or up; human-flown on the altitude hold or
  // computer-flown levelling off.
  float SpeedAfter(AircraftTypeCode type, bool human, bool gearDown, float throttle, double seconds) {
    CPlaneObject* plane = AddPlane(0, type, 0, {0, 0, -5000}, 0, 350);
    plane->fGear = gearDown ? 1.0f : 0.0f;
    plane->bGearRequest = gearDown ? 1 : 0;
    plane->pAIPilot->nTactic = CAIPilot::kLevelOff;
    plane->pAIPilot->nReplanPeriod = 1000000;
    if (human) {
      plane->fControlMode = 3;
      plane->bHuman = 1;
      world->pCameraObject = plane;
      plane->bAltitudeHold = 1;
      plane->fHoldZ = plane->vPosition.z;
      plane->fHoldHeading = 0;
    }
    Fly(seconds, [&] {
      plane->fThrottle = throttle;
      return true;
    });
    const float speed = plane->fSpeed;
    planes[0] = nullptr;
    return speed;
  }
};

TEST_F(GearDragTest, LoweredGearSlowsTheAircraftInLevelFlight) {
  for (AircraftTypeCode type : {kF86TypeCode, kF51TypeCode, kMig15TypeCode}) {
    for (bool human : {false, true}) {
      const float up = SpeedAfter(type, human, false, 0.7f, 30);
      const float down = SpeedAfter(type, human, true, 0.7f, 30);
      EXPECT_LT(down, 0.92f * up) << "type " << type << (human ? ", the player's model" : ", the computer's model");
    }
  }
}

}  // namespace
