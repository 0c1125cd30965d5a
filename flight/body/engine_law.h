#pragma once
// The engine laws of the single-body model: thrust in lbf from throttle,
// speed and altitude. The propeller laws turn horsepower into thrust at the
// speed (never below a floor speed); the jet law grows with speed within
// its bounds, falls with altitude and keeps an idle thrust at any throttle.

#include <limits>

enum class EngineLawKind {
  FlatPower,      // P = P0 at every altitude
  RatedAltitude,  // P = P0 up to the rated altitude, then falling by c per ft
  PowerLapse,     // P = P0 - c h
  Jet,            // T = (a V - c h + T0 + Tg on ground) throttle + Ti
};

// Which altitude an engine reads: the one the plane stored at the end of
// its last frame, or minus the z of its position now.
enum class EngineAltitude { StoredAltitude, PositionZ };

inline constexpr float kNoBound = std::numeric_limits<float>::infinity();

struct EngineLaw {
  EngineLawKind kind = EngineLawKind::FlatPower;
  float p0 = 0;           // hp
  float h0 = 0;           // ft, rated altitude
  float c = 0;            // hp per ft, or lbf per ft for the jet
  float vMin = 0;         // ft/s, floor of the propeller laws' speed
  float a = 0;            // lbf per ft/s (jet)
  float t0 = 0;           // lbf (jet)
  float tg = 0;           // lbf added on the ground (jet)
  float ti = 0;           // lbf of idle thrust (jet)
  float vLo = -kNoBound;  // ft/s, the jet's speed bounds
  float vHi = kNoBound;
  EngineAltitude altitude = EngineAltitude::StoredAltitude;
};

// Horsepower of a propeller law at an altitude (ft).
float EnginePower(const EngineLaw& law, float altitude);
// Thrust (lbf) at a throttle (0..1), speed (ft/s) and altitude (ft);
// onGround is the contact of the previous step.
float EngineThrust(const EngineLaw& law, float throttle, float speed, float altitude, bool onGround);
