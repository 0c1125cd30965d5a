#pragma once
// The AI's store releases: a pair of rockets, bombs or napalm tanks leaves
// the plane's rails or hard points, last loaded first, as ordnance objects
// with the plane's axes and its slot as owner; each store's model part goes.
// A pair goes only when `interval` seconds have passed since the plane's
// last shot or release (frame time t); with one store left only that one
// goes. Returns 1 when stores were released.

#include <cstdint>

class CPlaneObject;

int ReleaseRocketPair(CPlaneObject& plane, float t, float interval);
int ReleaseBombPair(CPlaneObject& plane, float t, float interval);
int ReleaseNapalmPair(CPlaneObject& plane, float t, float interval);
