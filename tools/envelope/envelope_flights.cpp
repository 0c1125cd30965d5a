#include "tools/envelope/envelope_flights.h"

#include <algorithm>
#include <cmath>
#include <deque>

#include "core/vec3.h"
#include "sim/plane/plane_frame.h"
#include "sim/plane/plane_object.h"
#include "tools/envelope/envelope_predictions.h"
#include "tools/envelope/envelope_step.h"

namespace envelope {

namespace {

constexpr float kLongestRun = 1500;  // s

// The stick for a demanded load factor change: commands are squared with
// their sign, and the pull and push gains differ.
float StickFor(const BodyConstants& b, float extraLoad) {
  const float command = extraLoad > 0 ? extraLoad / b.pullLoad : extraLoad / b.pushLoad;
  const float clamped = std::clamp(command, -1.0f, 1.0f);
  return std::copysign(std::sqrt(std::fabs(clamped)), clamped);
}

// Holds an altitude with wings level.
void HoldLevel(const CPlaneObject& p, const BodyConstants& b, float altitude, PlaneFrame& frame) {
  const float climb = -p.vVelocity.z;
  const float extra = std::clamp(0.004f * (altitude - Altitude(p)) - 0.05f * climb, -0.5f, 0.5f);
  frame.stickY = StickFor(b, extra);
  float roll = 0, pitch = 0, heading = 0;
  p.GetAttitude(roll, pitch, heading);
  const float aileron = std::clamp(-1.0f * roll - 0.3f * p.vRates.x, -1.0f, 1.0f);
  frame.stickX = std::copysign(std::sqrt(std::fabs(aileron)), aileron);
}

struct LevelRun {
  float topSpeed;
  float bestClimb;
  float climbFrom;  // the speed at which the climb measurement began
};

// Full throttle from just above the stall, trimmed for level flight, until
// the speed settles; the first second, while the trim settles, is not
// measured.
LevelRun AccelerateLevel(CPlaneObject& p, const BodyConstants& b, float startSpeed, float altitude) {
  Start(p, startSpeed, altitude, 0, std::asin(TrimAlpha(b, startSpeed, altitude)));
  PlaneFrame frame;
  frame.throttle = 1;
  std::deque<float> energy, speeds;  // the last half second of energy heights, the last 20 s of speeds
  LevelRun run{0, 0, 0};
  for (int i = 0; i < int(kLongestRun * kStepsPerSecond); ++i) {
    HoldLevel(p, b, altitude, frame);
    Step(p, frame);
    const float v = Speed(p);
    if (i < kStepsPerSecond) continue;
    if (energy.empty()) run.climbFrom = v;
    energy.push_back(Altitude(p) + v * v / (2 * kGravity));
    if (int(energy.size()) > kStepsPerSecond / 2) {
      run.bestClimb = std::max(run.bestClimb, 2 * (energy.back() - energy.front()));
      energy.pop_front();
    }
    if (i % kStepsPerSecond == 0) {
      speeds.push_back(v);
      if (speeds.size() > 20) speeds.pop_front();
      if (speeds.size() == 20 && std::fabs(speeds.back() - speeds.front()) < 0.1f) break;
    }
  }
  run.topSpeed = Speed(p);
  return run;
}

// A full pull at idle from level flight: the largest lift coefficient and
// the largest lift (lbf) across the relative wind.
struct Pull {
  float liftCoefficient;
  float lift;
};

Pull FullPull(CPlaneObject& p, const BodyConstants& b, float speed) {
  Start(p, speed, 0, 0);
  PlaneFrame frame;
  frame.throttle = 0;
  frame.stickY = 1;
  Pull best{0, 0};
  for (int i = 0; i < 2 * kStepsPerSecond; ++i) {
    const Vec3 w{-p.vBodyVelocity.x, 0, -p.vBodyVelocity.z};
    const float length = std::max(std::hypot(w.x, w.z), 1e-8f);
    const Vec3 liftDir{-w.z / length, 0, w.x / length};
    Step(p, frame);
    const Vec3 down{p.mOrient[0][2], p.mOrient[1][2], p.mOrient[2][2]};
    const Vec3 felt{p.vBodyAccel.x - kGravity * down.x, p.vBodyAccel.y - kGravity * down.y, p.vBodyAccel.z - kGravity * down.z};
    const float lift = p.fMass * Vec3Dot(felt, liftDir);
    best.liftCoefficient = std::max(best.liftCoefficient, lift / (p.fDynPressure * b.wingArea));
    best.lift = std::max(best.lift, lift);
  }
  return best;
}

// Load factor of a lift coefficient at a speed at sea level.
float LoadAt(float liftCoefficient, const BodyConstants& b, float speed) {
  return 0.5f * CPlaneObject::AirDensity(0) * speed * speed * b.wingArea * liftCoefficient / (b.mass * kGravity);
}

float RollRate(CPlaneObject& p, float speed) {
  Start(p, speed, 0, 0);
  PlaneFrame frame;
  frame.throttle = 0.8f;
  frame.stickX = 1;
  for (int i = 0; i < 2 * kStepsPerSecond; ++i) Step(p, frame);
  return p.vRates.x;
}

// From rest on the runway at full throttle, the stick eased back from 0.9
// times the stall speed; the run ends when the wheels have been off the
// ground for a second.
float TakeOffRun(CPlaneObject& p, const BodyConstants& b, float stallSpeed) {
  Start(p, 0, 0, 1);
  MoveTo(p, 0, 0, 5 - b.probeDepth);
  PlaneFrame frame;
  frame.throttle = 1;
  int airborne = 0;
  float liftOff = 0;
  for (int i = 0; i < 180 * kStepsPerSecond; ++i) {
    frame.stickY = Speed(p) > 0.9f * stallSpeed ? 0.5f : 0.0f;
    Step(p, frame);
    if (p.bOnGround) {
      airborne = 0;
      continue;
    }
    if (airborne++ == 0) liftOff = float(p.vPositionD[0]);
    if (airborne >= kStepsPerSecond) return liftOff;
  }
  return -1;
}

}  // namespace

Measurement FlyEnvelope(CPlaneObject& p, const BodyConstants& b, float stallGuess, float cornerGuess) {
  Measurement m{};
  const float weight = b.mass * kGravity;
  const LevelRun sea = AccelerateLevel(p, b, 1.05f * stallGuess, 0);
  m.topSpeedSea = sea.topSpeed;
  m.bestClimb = sea.bestClimb;
  m.climbFrom = sea.climbFrom;
  m.topSpeed10k = AccelerateLevel(p, b, 1.05f * StallSpeed(b, 10000), 10000).topSpeed;
  for (const float altitude : kMachAltitudes) {
    const float speed = altitude == 0       ? m.topSpeedSea
                        : altitude == 10000 ? m.topSpeed10k
                                            : AccelerateLevel(p, b, 1.05f * StallSpeed(b, altitude), altitude).topSpeed;
    const float mach = CPlaneObject::MachNumber(altitude, speed);
    if (mach > m.topMach) {
      m.topMach = mach;
      m.topMachAltitude = altitude;
    }
  }
  const float clMax = FullPull(p, b, 1.3f * stallGuess).liftCoefficient;
  m.stallSpeed = std::sqrt(2 * weight / (CPlaneObject::AirDensity(0) * b.wingArea * clMax));
  const float low = kLowProbe * cornerGuess, high = kHighProbe * cornerGuess;
  m.lowProbeLoad = LoadAt(FullPull(p, b, low).liftCoefficient, b, low);
  m.highProbeLoad = FullPull(p, b, high).lift / weight;
  m.lowProbeTurn = TurnRate(low, m.lowProbeLoad);
  m.highProbeTurn = TurnRate(high, m.highProbeLoad);
  m.cornerSpeed = m.stallSpeed * std::sqrt(m.highProbeLoad);
  m.rollRate = RollRate(p, kRollSpeedFactor * stallGuess);
  m.takeOffRun = TakeOffRun(p, b, m.stallSpeed);
  return m;
}

}  // namespace envelope
