/*
 * Turns an engine law into thrust: EngineThrust works out the jet's itself, and for the propeller
 * kinds divides the horsepower from EnginePower by speed.
 */
#include "flight/body/engine_law.h"

#include <algorithm>

namespace {

constexpr float kFootPoundsPerHorsepower = 550.0f;

}  // namespace

float EnginePower(const EngineLaw& law, float altitude) {
  switch (law.kind) {
    case EngineLawKind::RatedAltitude:
      return altitude <= law.h0 ? law.p0 : law.p0 - law.c * (altitude - law.h0);
    case EngineLawKind::PowerLapse:
      return law.p0 - law.c * altitude;
    case EngineLawKind::FlatPower:
    case EngineLawKind::Jet:
      break;
  }
  return law.p0;
}

float EngineThrust(const EngineLaw& law, float throttle, float speed, float altitude, bool onGround) {
  if (law.kind == EngineLawKind::Jet) {
    const float v = std::clamp(speed, law.vLo, law.vHi);
    return (law.a * v - law.c * altitude + law.t0 + (onGround ? law.tg : 0.0f)) * throttle + law.ti;
  }
  // Without the vMin floor the quotient would grow without bound as speed nears 0; 1000 hp at full
  // throttle and 275 ft/s gives 2000 lbf.
  return kFootPoundsPerHorsepower * EnginePower(law, altitude) * throttle / std::max(speed, law.vMin);
}
