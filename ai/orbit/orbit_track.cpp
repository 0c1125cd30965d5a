#include "ai/orbit/orbit_track.h"
#include "core/units.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kTwoPi = 6.2831853f;
constexpr float kMphToFeetPerSecond = 1.4667f;
constexpr float kHalfLegPerMphSecond = 0.366675f;  // a quarter of 1.4667 ft/s per mph

}  // namespace

OrbitTrack MakeOrbitTrack(float speedMph, float loadFactor, float period) {
  const float n = std::max(loadFactor, kMinOrbitLoad);
  OrbitTrack track;
  track.turnTime = kTwoPi * kMphToFeetPerSecond * speedMph / (kGravity * std::sqrt(n * n - 1));
  track.period = std::max(period, track.turnTime);
  track.halfLeg = (track.period - track.turnTime) * speedMph * kHalfLegPerMphSecond;
  track.radius = speedMph / kTwoPi * track.turnTime * kMphToFeetPerSecond;
  return track;
}
