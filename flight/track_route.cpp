/*
 * Reads a block's speed and offset from the AI pilot's route, testing pilot and index before
 * either array is touched.
 */
#include "flight/track_route.h"

#include "sim/plane/ai_pilot.h"
#include "sim/plane/plane_object.h"

TrackBlock ReadTrackBlock(const CPlaneObject& plane, int32_t block) {
  const CAIPilot* pilot = plane.pAIPilot;
  if (!pilot || block < 0 || block >= CAIPilot::kNumRoutePoints)
    return {CAIPilot::kUnsetRouteSpeed, CAIPilot::kRoutePointSpacing * float(block)};
  return {pilot->fRouteSpeed[block], pilot->vRoutePoint[block].x};
}
