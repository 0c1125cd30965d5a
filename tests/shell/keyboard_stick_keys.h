#pragma once
// What the keyboard stick's flight tests share: the types a player flies, a
// key held as a person holds it, taps at a person's rate, and the input
// script that presses them.

#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "core/aircraft_type_table.h"
#include "core/pilots/career_aircraft.h"
#include "core/units.h"
#include "sim/plane/plane_object.h"

namespace kelvo_test {

struct PlayersType {
  const char* name;  // the type table's ("F-86")
  AircraftTypeCode typeCode;
};

// Whether a player flies the type: a career aircraft's, a lesson's trainer
// or one of custom combat's personal list.
constexpr bool PlayerFlies(AircraftTypeCode code) {
  for (const CareerAircraft& aircraft : kCareerAircraft)
    if (aircraft.Type == code) return true;
  for (AircraftTypeCode trainer : kTrainerTypes)
    if (trainer == code) return true;
  return AircraftTypeEntry(code).Personal == kPersonalAircraft;
}

inline constexpr size_t kNumPlayersTypes = [] {
  size_t count = 0;
  for (AircraftTypeCode code : kTypeCodes) count += PlayerFlies(code) ? 1 : 0;
  return count;
}();

// The types a player flies, in the type table's order, taken from the
// tables so that a new one is tested too.
inline constexpr std::array<PlayersType, kNumPlayersTypes> kPlayersTypes = [] {
  std::array<PlayersType, kNumPlayersTypes> types{};
  size_t next = 0;
  for (AircraftTypeCode code : kTypeCodes)
    if (PlayerFlies(code)) types[next++] = {AircraftTypeEntry(code).Name, code};
  return types;
}();

// A type and a speed in ft/s, named as "F86_450" (the type's name without
// its dashes).
using TypeAndSpeed = std::tuple<PlayersType, int>;
inline std::string TypeAndSpeedName(const testing::TestParamInfo<TypeAndSpeed>& info) {
  std::string name;
  for (const char* c = std::get<0>(info.param).name; *c; ++c)
    if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
  return name + "_" + std::to_string(std::get<1>(info.param));
}

// A key held from `down` to `up`, seconds after the flight stands.
struct KeyHold {
  const char* key;
  double down, up;
};

// Taps of 80 ms eight times a second, from `start` for `seconds`.
inline std::vector<KeyHold> Taps(const char* key, double start, double seconds) {
  std::vector<KeyHold> taps;
  for (double t = start; t < start + seconds - 1e-9; t += 0.125) taps.push_back({key, t, t + 0.08});
  return taps;
}

// The input script pressing and letting go of each key at its pass: passes
// of `frameMs` after the `passesToBuild` that build the flight.
inline std::string KeyScript(const std::vector<KeyHold>& keys, int passesToBuild, uint32_t frameMs) {
  auto pass = [&](double t) { return passesToBuild + int(std::lround(t * 1000.0 / frameMs)); };
  std::string script;
  for (const KeyHold& k : keys) {
    script += std::to_string(pass(k.down)) + " key " + k.key + " down\n";
    script += std::to_string(pass(k.up)) + " key " + k.key + " up\n";
  }
  return script;
}

// What a flight test reads of the aircraft after each pass: its bank and
// nose in degrees, and the acceleration its lift and thrust give it (the
// velocity's change over the pass less gravity's), in ft/s per second.
struct PassReading {
  float bank, pitch;
  Vec3 felt;
};

class PassReader {
 public:
  PassReader(const CPlaneObject& plane, double dt) : plane_(plane), dt_(dt), before_(plane.vVelocity) {}

  PassReading Read() {
    const Vec3 v = plane_.vVelocity;
    const Vec3 felt{float((v.x - before_.x) / dt_), float((v.y - before_.y) / dt_),
                    float((v.z - before_.z) / dt_ - kGravity)};
    before_ = v;
    float roll, pitch, heading;
    plane_.GetAttitude(roll, pitch, heading);
    return {roll * kRadiansToDegrees, pitch * kRadiansToDegrees, felt};
  }

 private:
  const CPlaneObject& plane_;
  double dt_;
  Vec3 before_;
};

}  // namespace kelvo_test
