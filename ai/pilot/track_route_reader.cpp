/*
 * Looks up one route block's speed and offset in the plane's AI pilot, testing pilot and index
 * before the arrays are read.
 */
#include "ai/pilot/track_route_reader.h"

#include "ai/pilot/ai_pilot.h"
#include "flight/track_route.h"
#include "sim/plane/plane_object.h"

namespace {

TrackBlock ReadPilotRoute(const CPlaneObject& plane, int32_t block) {
  const CAIPilot* pilot = plane.pAIPilot;
  if (!pilot || block < 0 || block >= CAIPilot::kNumRoutePoints) return DefaultTrackBlock(block);
  return {pilot->fRouteSpeed[block], pilot->vRoutePoint[block].x};
}

}  // namespace

void InstallAITrackRoute() { SetTrackRouteReader(ReadPilotRoute); }
