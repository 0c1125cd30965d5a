#pragma once
// Hands the test-track flight model the route that the plane's AI pilot
// keeps: block k flies at fRouteSpeed[k] with the x of vRoutePoint[k] as its
// offset.

// Installs the reader (flight/track_route.h); a plane without an AI pilot,
// or a block outside its route table, reads the default route.
void InstallAITrackRoute();
