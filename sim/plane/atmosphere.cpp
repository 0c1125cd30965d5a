#include "sim/plane/indicated_speed.h"
#include "sim/plane/plane_object.h"

namespace {

// Density (slug/ft^3) every 5000 ft from sea level.
constexpr float kDensity[16] = {kSeaLevelAirDensity, 0.0020482f, 0.0017556f, 0.0014962f, 0.0012673f, 0.0010663f,
                                0.0008907f,          0.0007382f, 0.0005873f, 0.0004623f, 0.0003639f, 0.0002865f,
                                0.0002256f,          0.0001777f, 0.0000001f, 0.0f};
// Speed of sound (ft/s) every 5000 ft from sea level.
constexpr float kSoundSpeed[10] = {1116.4f, 1097.1f, 1077.4f, 1057.4f, 1036.9f,
                                   1016.1f, 994.85f, 973.14f, 968.08f, 968.081f};
constexpr float kPerStep = 0.0002f;  // 1 / 5000 ft
constexpr float kStratosphere = 36000.0f;
constexpr float kStratosphereMachPerSpeed = 0.0010329725f;  // 1 / 968.08 ft/s

}  // namespace

float CPlaneObject::AirDensity(float altitude) {
  // Written so that a value that is not a number reads the sea-level row.
  const float h = altitude > 69000.0f ? 69000.0f : (altitude > 0.0f ? altitude : 0.0f);
  const int i = int(h * kPerStep);
  return kDensity[i] + (kDensity[i + 1] - kDensity[i]) * (h - 5000.0f * float(i)) * kPerStep;
}

float CPlaneObject::MachNumber(float altitude, float speed) {
  if (altitude > kStratosphere) return speed * kStratosphereMachPerSpeed;
  // Truncated toward zero, so below sea level the first interval extends.
  const float steps = altitude * kPerStep;
  const int i = steps >= 8.0f ? 8 : (steps > 0.0f ? int(steps) : 0);
  const float c = kSoundSpeed[i] + (kSoundSpeed[i + 1] - kSoundSpeed[i]) * (altitude - 5000.0f * float(i)) * kPerStep;
  return speed / c;
}
