#include "ai/orbit/orbit_track.h"
#include "core/units.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kTwoPi = 6.2831853f;
// The two straight legs share the circuit's time left after the turns:
// half a leg is a quarter of it at the orbit's speed.
constexpr float kHalfLegPerMphSecond = kMissionFeetPerSecondPerMph<float> / 4;

}  // namespace

OrbitTrack MakeOrbitTrack(float speedMph, float loadFactor, float period) {
  const float n = std::max(loadFactor, kMinOrbitLoad);
  OrbitTrack track;
  track.turnTime = kTwoPi * kMissionFeetPerSecondPerMph<float> * speedMph / (kGravity * std::sqrt(n * n - 1));
  track.period = std::max(period, track.turnTime);
  track.halfLeg = (track.period - track.turnTime) * speedMph * kHalfLegPerMphSecond;
  track.radius = speedMph / kTwoPi * track.turnTime * kMissionFeetPerSecondPerMph<float>;
  return track;
}
