#pragma once
// The steering law of the holding pilots: stick x banks the plane toward a
// bank angle, stick y drives its vertical speed toward a demand, each damped
// by its body rate.

class CPlaneObject;

// Steers the plane toward `bank` (rad, positive right wing down) and a
// vertical speed `zVelocity` (ft/s, negative climbs); rudder centred,
// throttle at cruise.
void SteerToHold(CPlaneObject& plane, float bank, float zVelocity);
