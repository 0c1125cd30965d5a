/*
 * Works out an aircraft's performance from its constants, without flying it. Everything rests on a
 * force balance in level flight: a search finds the angle of attack that carries the weight, and
 * the excess thrust at that angle gives the climb and the top speed. Predict runs the stall and
 * top speeds first, because the climb range and the corner speed are built from them.
 */
#include "tools/envelope/envelope_predictions.h"

#include <algorithm>
#include <cmath>

#include "sim/plane/plane_object.h"

namespace envelope {

namespace {

constexpr float kTopSearchLimit = 3000;  // ft/s

float Weight(const BodyConstants& b) { return b.mass * kGravity; }

}  // namespace

float StallSpeed(const BodyConstants& b, float altitude) {
  return std::sqrt(2 * Weight(b) / (CPlaneObject::AirDensity(altitude) * b.wingArea * kClMax));
}

namespace {

struct LevelForces {
  float thrustAlong, thrustAcross, lift, drag;
};

// The forces at an angle of attack (the sine of the angle between the
// flight path and the nose) in level flight at full throttle: the thrust
// acts along the nose tilted by -alpha, as the model tilts it.
LevelForces ForcesAt(const BodyConstants& b, float speed, float altitude, float alpha) {
  const float q = 0.5f * CPlaneObject::AirDensity(altitude) * speed * speed;
  const float mach = CPlaneObject::MachNumber(altitude, speed);
  // Lift is linear in alpha up to the limit: alpha 0.1 gives 0.773, while 0.2 would give 1.346 and
  // is held at 1.1.
  const float cl = std::clamp(5.731f * alpha + 0.2f, -kClMax, kClMax);
  const float t = EngineThrust(b.engine, 1, speed, altitude, false);
  const float c = std::sqrt(1 - alpha * alpha);
  return {t * ((1 - alpha * alpha) * c - alpha * alpha), t * ((1 - alpha * alpha) * alpha + alpha * c),
          q * b.wingArea * cl,
          q * (b.wingArea * (b.cd0 + DragRise(mach, b.criticalMach) + b.induced * cl * cl) + b.bodyArea)};
}

}  // namespace

float TrimAlpha(const BodyConstants& b, float speed, float altitude) {
  float low = -0.3f, high = 0.6f;
  for (int i = 0; i < 40; ++i) {
    const float mid = 0.5f * (low + high);
    const LevelForces f = ForcesAt(b, speed, altitude, mid);
    (f.lift + f.thrustAcross < Weight(b) ? low : high) = mid;
  }
  // When even 0.6 cannot carry the weight, high never moves and 0.6 comes back, so the caller has
  // to test the lift again.
  return high;
}

float LevelExcessThrust(const BodyConstants& b, float speed, float altitude) {
  const float alpha = TrimAlpha(b, speed, altitude);
  const LevelForces f = ForcesAt(b, speed, altitude, alpha);
  // The margin of 0.001 keeps rounding in the search from failing a speed that does hold level.
  if (f.lift + f.thrustAcross < 0.999f * Weight(b)) return -Weight(b);  // cannot hold level
  return f.thrustAlong - f.drag;
}

float BestClimb(const BodyConstants& b, float fromSpeed, float toSpeed) {
  float best = 0;
  // Excess thrust times speed over weight is a climb rate; speeds that cannot hold level give a
  // negative one and never beat the starting 0.
  for (float v = fromSpeed; v <= toSpeed; v += 0.5f) best = std::max(best, LevelExcessThrust(b, v, 0) * v / Weight(b));
  return best;
}

float LevelTopSpeed(const BodyConstants& b, float altitude) {
  float low = StallSpeed(b, altitude);
  float high = low;
  // The scan does not stop at the first failure, since thrust may fall short near the stall and
  // suffice faster. If 600 is the last speed that passes, the bisection then works between 600 and
  // 601.
  for (float v = low; v < kTopSearchLimit; v += 1) {
    if (LevelExcessThrust(b, v, altitude) >= 0) high = v + 1;
  }
  low = high - 1;
  for (int i = 0; i < 30; ++i) {
    const float mid = 0.5f * (low + high);
    (LevelExcessThrust(b, mid, altitude) >= 0 ? low : high) = mid;
  }
  return low;
}

float PullLoad(const BodyConstants& b, float speed) {
  const float q = 0.5f * CPlaneObject::AirDensity(0) * speed * speed;
  const float perRadian = 5.731f * q * b.wingArea / Weight(b);  // load factor per radian of angle of attack
  // The gain rises with speed and stays at 1 from 200 ft/s upwards.
  const float kp = std::min(0.005f * speed, 1.0f);
  const float pitchRate = b.pullLoad * kGravity / speed;  // the rate the law demands
  const float shortfall = (50 / speed) * pitchRate / (10 * kp);
  return 1 + b.pullLoad - perRadian * shortfall;
}

// A load below 1 cannot hold a level turn and gives a rate of 0 instead of the root of a negative
// number.
float TurnRate(float speed, float load) { return kGravity * std::sqrt(std::max(load * load - 1, 0.0f)) / speed; }

Prediction Predict(const BodyConstants& b) {
  Prediction p{};
  p.stallSpeed = StallSpeed(b, 0);
  p.topSpeedSea = LevelTopSpeed(b, 0);
  p.topSpeed10k = LevelTopSpeed(b, 10000);
  p.bestClimb = BestClimb(b, p.stallSpeed, p.topSpeedSea);
  const float maxLoad = 1 + b.pullLoad;
  p.cornerSpeed = p.stallSpeed * std::sqrt(maxLoad);
  // Below the corner speed lift sets the load, which grows with the square of speed: a maximum
  // load of 9 gives 9 * 0.64 = 5.76.
  p.lowProbeLoad = maxLoad * kLowProbe * kLowProbe;
  p.highProbeLoad = PullLoad(b, kHighProbe * p.cornerSpeed);
  p.lowProbeTurn = TurnRate(kLowProbe * p.cornerSpeed, p.lowProbeLoad);
  p.highProbeTurn = TurnRate(kHighProbe * p.cornerSpeed, p.highProbeLoad);
  return p;
}

}  // namespace envelope
