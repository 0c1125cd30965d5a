#include "flight/track_route.h"

namespace {

constexpr float kDefaultSpeedMph = 300;
constexpr float kDefaultOffsetPerBlock = 1000;  // ft

TrackRouteReader gReader = nullptr;

}  // namespace

void SetTrackRouteReader(TrackRouteReader reader) { gReader = reader; }

TrackBlock DefaultTrackBlock(int32_t block) { return {kDefaultSpeedMph, kDefaultOffsetPerBlock * float(block)}; }

TrackBlock ReadTrackBlock(const CPlaneObject& plane, int32_t block) {
  return gReader ? gReader(plane, block) : DefaultTrackBlock(block);
}
