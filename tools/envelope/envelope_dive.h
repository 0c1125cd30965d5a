#pragma once
// The fastest an aircraft flies: steep dives at full throttle from near the
// ceiling, at several angles, held until the ground is near. The jets meet
// their wings' drag rise near Mach 0.8; the propeller aircraft, whose wings
// have none, dive past it.

class CPlaneObject;

namespace envelope {

// The dives' angles below the horizon, rad.
inline constexpr float kDiveAngles[] = {0.3f, 0.6f, 0.9f, 1.2f, 1.4f, 1.55f};
// Where each dive starts (ft) and at what speed (ft/s), and how near the
// ground it ends (ft).
inline constexpr float kDiveStartAltitude = 45000;
inline constexpr float kDiveStartSpeed = 700;
inline constexpr float kDiveEndAltitude = 1000;

// The fastest speed (ft/s) of the plane's dives.
float FastestDive(CPlaneObject& plane);

}  // namespace envelope
