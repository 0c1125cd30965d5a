#pragma once
// The airframe, engine and ground constants of one class's single-body
// build-up: fixed in the class, never read from the plane's constant block.

#include "flight/body/engine_law.h"
#include "flight/drag_rise.h"

// The roll gain against dynamic pressure, named by its upper limit.
enum class RollLaw { UpTo1_5, UpTo3 };

// The carrier arresting force, as a multiple of the weight, by the pilot's
// place n in his flight (the plane's FlightPosition, from the mission slot,
// for AI and human pilots alike).
enum class ArrestLaw {
  None,     // no carrier deck
  Navy,     // 0.25 + 0.75 (n - 1)
  Mustang,  // 1 + 0.1 n
};

struct BodyConstants {
  float mass = 0;      // M, slugs
  float wingArea = 0;  // S, ft^2
  float induced = 0;   // k of CD0 + k CL^2
  float cd0 = 0;
  float bodyArea = 0;  // A0, ft^2 of drag area
  float gearArea = 0;  // Ag, ft^2 of drag area with the gear fully down
  float criticalMach = kNoCriticalMach;  // where the wing's compressibility drag rise begins
  float pullLoad = 0;  // n_pull: load factor added by a full pull
  float pushLoad = 0;  // n_push: load factor taken by a full push
  RollLaw roll = RollLaw::UpTo3;
  EngineLaw engine;
  // Ground probe depth below the reference point (ft); probeDepthSlow below
  // probeSlowSpeed (ft/s).
  float probeDepth = 10;
  float probeDepthSlow = 10;
  float probeSlowSpeed = 0;
  // Pitch on the ground: levelling bias b0, brake pitch bb and the clamp.
  float groundPitchBias = 0.1f;
  float brakePitch = 0.05f;
  float groundPitchLo = -5000;
  float groundPitchHi = 5000;
  ArrestLaw arrest = ArrestLaw::None;
  bool noFuelCutOff = false;        // the engine runs without fuel
  bool flatThrustOnGround = false;  // no thrust tilt while on the ground
  bool rudderAtAllSpeeds = false;   // full rudder authority at any speed
  bool boundedGroundForce = false;  // ground force never pulls down, at most 20 weights
};
