#pragma once
// The human pilot's target lock and target marker: the direction of the
// locked aircraft among ten view directions, and a blinking marker 2000 ft
// ahead of the cockpit toward the selected aircraft.

class CPlaneObject;

// LockedTarget and LockDirection (-1 when no direction has the target in
// front of it) for the selected aircraft.
void FollowLockedTarget(CPlaneObject& plane);
// Places the marker (made on first use) toward the selected aircraft, or
// parks it far off the map when it is not to be seen.
void PlaceTargetMarker(CPlaneObject& plane);
