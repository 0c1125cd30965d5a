#pragma once
// The constant block of an aircraft class: everything its flight-model
// constructor writes once into the plane (engines, speeds and fuel flows,
// altitude hold, undercarriage, stores, guns, hit box, autopilot, pitch
// loop, steering gains, animated gear and smoke point), and the writer that
// every constructor runs with its own block.

#include <cstdint>
#include <span>

#include "core/vec3.h"

class CPlaneObject;
struct GearTable;

struct AltitudeHoldGains {
  float alt, climb, heading, bank, rollRate, pitchRate;
};

// The class-dependent autopilot gains; the others are the same in every
// class.
struct AutopilotGroup {
  float leadTime, sideOffset, rollMatch, nearRange, rollDamp, pitchGain, pitchMatch, throttleGain, stationLead;
};

struct PitchLoop {
  float qLow, qHigh, pullLoad, pushLoad, gain, qRef, stepLimit, dampGain;
};

struct SteeringGains {
  float lead, rollGain, bankLevel, rollDamp, pitchGain, pitchDamp, throttleGain;
};

struct Undercarriage {
  float mainSpring = 0, mainDamping = 0, mainLength = 3.5f;
  Vec3 rightMain{2, 8, 1}, leftMain{2, -8, 1};
  float thirdSpring = 0, thirdDamping = 0, thirdLength = 0;
  Vec3 third{0, 0, 0};
  float mainStrutStart = 1;  // both main struts
  float thirdStrutStart = 0;
};

// Left and right pairs of store points: pair p at x, left y -(y0 + p d),
// right y0 + p d + rightExtra, z z0 - 0.1 p.
struct PointPairs {
  float x, y0, d, z0, rightExtra = 0;
};

// The height, 800 ft ahead, through which each cockpit's pipper looks: guns
// aimed there put their rounds through the pipper's centre at about 850 ft.
// The F-80 cockpit's guns aim a few feet above its pipper's line, as the
// F-86's do: a round sinks further below that line the faster the aircraft
// flies, and at 800 ft/s it would pass under a target 1,000 ft ahead.
inline constexpr float kF51SightAimHeight = 20;
inline constexpr float kF80SightAimHeight = 60;
inline constexpr float kMiG15SightAimHeight = 48;

struct GunStation {
  Vec3 point;
  Vec3 aim;          // normalised into the firing direction
  int32_t type = 0;  // 0 machine gun, 115 cannon
  bool turret = false;
  float cone = 1;  // cosine of a turret's half-angle
};

struct ConstantBlock {
  float viewDistance = 90;
  int32_t jet = 0;
  // Propeller hubs (model parts 96 + i); empty keeps the plane's one engine.
  std::span<const Vec3> engines;
  float refSpeedA = 500, refSpeedB = 600, cruiseSpeed = 300, cruiseFuelFlow = 0.13f, fuelFlow = 0.2f;
  float rocketLaunchAngle = 0;
  AltitudeHoldGains hold;
  Undercarriage gear;
  Vec3 hitHalfSize{30, 30, 8};
  AutopilotGroup autopilot;
  const PitchLoop* pitchLoop = nullptr;  // the full classes'
  SteeringGains steering;
  const GearTable* movingParts = nullptr;
  // Rocket rails; null keeps the plane's default rails.
  const PointPairs* rails = nullptr;
  PointPairs bombs{1, 8, 2, 2.3f};
  Vec3 napalm[2] = {{0, -8, 2.7f}, {0, 8, 2.7f}};
  Vec3 tanks[2] = {{0, -8, 2.7f}, {0, 8, 2.7f}};
  int32_t guns = 0;  // NumGuns; may exceed the stations written
  int32_t roundsPerShot = 0;
  std::span<const GunStation> stations;
  // Candidates of the damage smoke point, 1, 2 or 4; empty keeps (0, 0, 0).
  std::span<const Vec3> smokePoints;
};

// Shared values of the classes.
inline constexpr AltitudeHoldGains kStandardHold{0.0015f, 0.015f, 2, 3, 0.5f, 1};
inline constexpr AltitudeHoldGains kTrainerHold{0.0006f, 0.1f, 2, 3, 0.5f, 2};
inline constexpr AutopilotGroup kJetFighterAutopilot{8, -4, 5, 5000, 0.001f, 0.003f, 2, 0.01f, 5};
inline constexpr AutopilotGroup kPropFighterAutopilot{6, -4, 5, 5000, 0.001f, 0.003f, 2, 0.003f, 10};
inline constexpr AutopilotGroup kOtherAutopilot{6, 2, 0.5f, 1000, 0.3f, 0.001f, 0.5f, 0.003f, 10};
inline constexpr SteeringGains kSingleBodySteering{5, 0.015f, 0.2f, 0.3f, 0.012f, 0.3f, 0.02f};
inline constexpr PointPairs kMustangRails{0, 10, 2, 2.1f};
inline constexpr PointPairs kShootingStarRails{0, 9, 1.6f, 0.8f};

// Writes the block into the plane in the constructor's order: propellers,
// view distance, scalars, animated parts, stores, guns, smoke point.
void WriteConstantBlock(CPlaneObject& plane, const ConstantBlock& block);
