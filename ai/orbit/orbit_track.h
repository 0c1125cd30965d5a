#pragma once
// The racetrack of an orbit: two end turns at the orbit's speed and load
// factor joined by two straight legs that take up the rest of the circuit
// time.

struct OrbitTrack {
  float turnTime;   // s, one full turn
  float period;     // s, one circuit: the given period, at least turnTime
  float halfLeg;    // ft, half the length of a straight leg
  float radius;     // ft, radius of the end turns
};

// Speed in mph; the load factor is taken as at least 1.05.
OrbitTrack MakeOrbitTrack(float speedMph, float loadFactor, float period);

inline constexpr float kMinOrbitLoad = 1.05f;
