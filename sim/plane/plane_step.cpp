// One integration step of an aircraft: air data, mass and store drag,
// damage effects, fuel, the pilot (AI, autopilot or altitude hold), the
// shaped commands, the engine, the flight model, belly slide and gravity,
// and the rigid-body integration, which refuses a step that would leave the
// state not finite.

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/flight_event_messages.h"
#include "core/sound_ids.h"
#include "platform/random.h"
#include "core/game.h"
#include "core/process_ids.h"
#include "core/rotate_axes.h"
#include "platform/debug_trace.h"
#include "render/world/world.h"
#include "sim/plane/ai_pilot.h"
#include "sim/plane/flight_model.h"
#include "sim/plane/plane_frame.h"
#include "sim/plane/plane_math.h"
#include "sim/plane/plane_object.h"
#include "sim/plane/store_counts.h"
#include "sim/smoke/smoke_obj.h"

using plane_math::Clamp;
using plane_math::Minus;
using plane_math::Plus;
using plane_math::Row;
using plane_math::SetRow;
using plane_math::Times;
using plane_math::ToBody;
using plane_math::ToWorld;

namespace {

constexpr float kMaxRate = 8.0f;        // rad/s
constexpr float kMinMass = 1.0f;        // slugs
constexpr float kMinInertia = 1.0f;     // slug ft^2
constexpr float kSmokeRange = 13200.0f;
constexpr float kSmokeSpacing = 35.0f;
constexpr float kAutopilotGroundWarning = 10.0f;  // s to the ground on the present path

// The value, or the floor when the value is below it or not a number.
float AtLeast(float value, float floor) { return value > floor ? value : floor; }

// The gradual changes of a step (the engine's spool, an oil failure's loss
// of pressure and heat) are given per step of kSubStep, the step of a frame
// of a sixtieth of a second or longer; a shorter step, as a faster display's
// frame makes, takes its share, so that they go at the same pace at any rate.
float SubStepsIn(float h) { return h / kSubStep; }

// A factor per step of kSubStep, for a step of h.
float FactorOver(float perSubStep, float h) { return std::pow(perSubStep, SubStepsIn(h)); }

// The stores' weights, pounds: a bomb weighs four rockets.
constexpr float kRocketPounds = 125.0f, kBombPounds = 4 * kRocketPounds, kNapalmPounds = 600.0f;

float StoreMass(const CPlaneObject& p, const StoreCounts& n) {
  const float pounds = kNapalmPounds * float(n.napalm) + float(std::max(p.nAmmo, 0)) +
                       kBombPounds * float(n.bombs) + kRocketPounds * float(n.rockets) + std::max(p.fExtFuel, 0.0f);
  return pounds * kPoundsToSlugs;
}

// The stores' share of the roll and yaw inertia of a human-flown aircraft:
// each store's mass by the square of its lateral offset, a napalm tank's
// counted as a bomb's.
float StoreInertia(const CPlaneObject& p, const StoreCounts& n) {
  constexpr float kRocketSlugs = kRocketPounds * kPoundsToSlugs, kBombSlugs = kBombPounds * kPoundsToSlugs;
  float inertia = 0;
  for (int32_t k = 0; k < n.rockets; ++k) inertia += kRocketSlugs * p.vRocketRails[k].y * p.vRocketRails[k].y;
  for (int32_t k = 0; k < n.bombs; ++k) inertia += kBombSlugs * p.vBombPoints[k].y * p.vBombPoints[k].y;
  for (int32_t k = 0; k < n.napalm; ++k) inertia += kBombSlugs * p.vNapalmPoints[k].y * p.vNapalmPoints[k].y;
  if (n.tanks > 0) inertia += p.fExtFuel * kPoundsToSlugs * p.vTankPoints[0].y * p.vTankPoints[0].y;
  return inertia;
}

void PresetSums(CPlaneObject& p) {
  const StoreCounts stores = CheckedStoreCounts(p);
  p.vMoment = {0, 0, 0};
  p.vInertia = p.vBaseInertia;
  p.fMass = AtLeast(p.fBaseMass + StoreMass(p, stores), kMinMass);
  const float area = 0.2f * float(stores.rockets) + 0.5f * float(stores.tanks + stores.bombs + stores.napalm);
  Vec3 along;
  Vec3Normalize(along, p.vBodyVelocity);
  p.vForce = Times(along, -area * p.fDynPressure);
  if (p.fControlMode >= 1.0f) {
    const float inertia = StoreInertia(p, stores);
    p.vInertia.x += inertia;
    p.vInertia.z += inertia;
  }
}

void ApplyDamageEffects(CPlaneObject& p, float h) {
  if (p.bHuman) {
    if (p.bSmallFuelLeak) {
      p.fFuelLeak = 10;
      p.WarningLamp1 = 1;
    }
    if (p.bLargeFuelLeak) {
      p.fFuelLeak = 25;
      p.WarningLamp2 = 1;
    }
    if (p.bHydraulicFailure) {
      p.fHydraulicLoss = 15;
      p.WarningLamp1 = 1;
    }
    if (p.bOilFailure) {
      p.fOilLeak = 0.015f;
      p.fOilPressure *= FactorOver(0.985f, h);
      p.WarningLamp1 = 1;
      if (p.fOilPressure < 50) p.fEngineTemp *= FactorOver(1.0005f, h);
      if (p.fEngineTemp > 150) p.WarningLamp2 = 1;
      if (p.fEngineTemp > 175) {
        p.FireLamp = 1;
        p.bEngineFire = 1;
        if (!p.bPrevEngineFire) PostSound(p, kNearBurstSound);  // the engine catching fire
      }
      if (p.fEngineTemp > 180) {
        p.bEmergencyPower = 0;
        p.fEngineTemp = 180;
      }
    }
    if (p.bHydraulicsLost) p.WarningLamp2 = 1;
  }
  p.bPrevEngineFire = p.bEngineFire;
}

// Takes an amount from the external tank while it holds fuel, else from
// the internal one; neither goes below 0.
void TakeFuel(CPlaneObject& p, float amount) {
  float& tank = p.fExtFuel > 0 ? p.fExtFuel : p.fFuel;
  tank = std::max(tank - amount, 0.0f);
}

void BurnFuel(CPlaneObject& p, float h) {
  if (p.CheckLimited(p.pGame, p.nPlaneId, CPlaneObject::kLimitFuel) != 1) return;
  const float flow = p.fThrottle > 0.875f ? p.fFuelFlowHigh : p.fFuelFlow;
  TakeFuel(p, p.fAirDensity * 420.69836f * flow * p.fThrottle * h);
  TakeFuel(p, p.fFuelLeak * h);
}

float Signed(float command) { return command * std::fabs(command); }

// rand() modulo 3 minus 1, a 1 taken as -0.1 for the pitch.
float StuckCommand() { return float(platform::Rand() % 3 - 1); }

void FormCommands(CPlaneObject& p, const PlaneFrame& frame) {
  p.fPitchCmd = std::clamp(p.fPitchKick * 0.18f + p.fPitchTrim + p.fStickY, -1.0f, 1.0f);
  p.fPitchKick *= 0.99f;
  p.fRollCmd = std::clamp(p.fRollTrim + p.fStickX, -1.0f, 1.0f);
  p.fYawCmd = std::clamp(p.fYawTrim + p.fRudder, -1.0f, 1.0f);
  if (p.bDestroyed) {
    if (!p.bStuckControls) {
      float pitch = StuckCommand();
      if (pitch == 1.0f) pitch = -0.1f;
      const float roll = StuckCommand();
      if (pitch == 0 && roll == 0) p.fFuel = 0;
      p.fStuckPitch = pitch;
      p.fStuckRoll = roll;
      p.bStuckControls = 1;
    }
    p.fPitchCmd = p.fStuckPitch;
    p.fRollCmd = p.fStuckRoll;
    p.fYawCmd = -p.fStuckRoll;
  }
  if (p.fControlDamage >= p.fControlStrength) {
    p.fPitchCmd = 1.0f;
    const float z = std::clamp(p.vPosition.z, -2.0e9f, 2.0e9f);
    p.fRollCmd = float(int64_t(z) % 1000 - 500) * 0.001f;
    p.fYawCmd = -p.fRollCmd;
  }
  if (frame.cameraPlane) {
    if (std::fabs(p.fStickY) > 0.5f || std::fabs(p.fStickX) > 0.5f) DropAltitudeHold(p, HoldDropCause::kStick);
    if (p.bAltitudeHold && p.fControlMode > 1.0f) p.AltitudeHold();
  }
  p.fPitchCmd = Signed(p.fPitchCmd);
  p.fRollCmd = Signed(p.fRollCmd);
  p.fYawCmd = Signed(p.fYawCmd);
}

void RunEngine(CPlaneObject& p, const PlaneFrame& frame, float speed, float h) {
  const float range = p.fEngineSpeedHigh - p.fEngineSpeedLow;
  const float r = (speed - p.fEngineSpeedLow) / (range != 0 ? range : 1e-8f);
  const float demand = p.bJet ? std::clamp(0.9f * p.fThrottle + 0.0025f * r, 0.0f, 1.0f)
                              : std::clamp(0.5f * p.fThrottle + 0.1f * r, 0.0f, 1.0f);
  const float k = p.bJet ? p.fJetSpool : p.fPropSpool;
  if (p.bEmergencyPower) {
    p.fEngineLevel = demand + (p.fEngineLevel - demand) * FactorOver(1 - k, h);
  } else {
    p.fEngineLevel -= k * SubStepsIn(h);
    p.fThrust = 0;
    p.fThrottle = 0;
    if (!p.bJet) p.fFuelPressure = 0;
    if (p.bWasRunning) PostSound(p, kEngineStopSound);
  }
  p.fEngineLevel = std::max(p.fEngineLevel, 0.0f);
  const bool announce = p.bJet ? frame.cameraPlane : p.bEmergencyPower != 0;
  if (std::fabs(p.fEngineLevel - p.fSentEngineLevel) > 0.01f) {
    p.fSentEngineLevel = p.fEngineLevel;
    if (announce) PostSound(p, kEngineLevelSound, p.fEngineLevel);
  }
  const float wind = 1 - std::clamp(speed / (p.fWindSpeed != 0 ? p.fWindSpeed : 1e-8f), 0.0f, 1.0f);
  if (std::fabs(wind - p.fSentWind) > 0.01f) {
    p.fSentWind = wind;
    if (!p.bJet || frame.cameraPlane) PostSound(p, kWindSound, wind);
  }
  p.bWasRunning = p.bEmergencyPower;
}

// The autopilot's law, unless the plane is about to meet the ground on its
// present path: then it climbs away until the path is clear again, whatever
// the point it flies to.
void FlyAutopilot(CPlaneObject& p) {
  if (p.pAIPilot && p.pAIPilot->fTimeToGround < kAutopilotGroundWarning) {
    p.pAIPilot->ClimbOut(p);
  } else {
    p.Autopilot();
  }
}

// Prepares the sums and the commands for the flight model (local aircraft).
void Prepare(CPlaneObject& p, PlaneFrame& frame, float h) {
  p.fStickX = frame.stickX;
  p.fStickY = frame.stickY;
  p.fRudder = frame.rudder;
  p.fThrottle = frame.throttle;
  const float speed = Vec3Length(p.vVelocity);
  p.fAirDensity = CPlaneObject::AirDensity(-p.vPosition.z);
  p.fDynPressure = 0.5f * p.fAirDensity * speed * speed;
  p.fMach = CPlaneObject::MachNumber(-p.vPosition.z, speed);
  p.vTargetPoint = Plus(p.vTargetPoint, Times(p.vTargetVelocity, h));
  PresetSums(p);
  if (p.pAIPilot) p.pAIPilot->fTimeToGround -= h;
  ApplyDamageEffects(p, h);
  BurnFuel(p, h);
  if (p.fControlMode < 1.0f) {
    if (p.pAIPilot) p.pAIPilot->Think(&p);
  } else {
    p.AIOutput = 0;
    p.bVectorMode = 0;
  }
  frame.pilotStickX = p.fStickX;
  if (p.fAutopilot > 0 && p.fControlMode >= 1.0f && !p.bOnGround) FlyAutopilot(p);
  FormCommands(p, frame);
  if (p.bHuman) RunEngine(p, frame, speed, h);
}

void AddBellySlide(CPlaneObject& p) {
  const Vec3 n = ToBody(p.mOrient, p.vGroundNormal);
  const float height = p.bOverCarrier ? 5.0f : p.fHeightAboveGround;
  const float weight = p.fMass * kGravity;
  p.vForce = Plus(p.vForce, Minus(Times(n, weight * 0.25f * (5 - height)), Times(p.vBodyVelocity, weight * 0.012f)));
  p.vMoment.x += (n.y - p.vRates.x) * p.vInertia.x;
  p.vMoment.y += (-n.x - p.vRates.y) * p.vInertia.y;
  p.Post(FLIGHT_EVENT_MESSAGE_CLASS, kBellySlideEffect);
}

void PlayTyreSounds(CPlaneObject& p, float gear1Before, float gear2Before) {
  const bool overLand = p.pWorld->GetTerrainType(p.vPosition) != 0 || p.bOverCarrier;
  if (!overLand) return;
  const float touch = 0.99f * p.fGearRest;
  if (gear1Before >= touch && p.fGear1Value < touch) PostSound(p, kLeftTyreSound);
  if (gear2Before >= touch && p.fGear2Value < touch) PostSound(p, kRightTyreSound);
}

// The motion state that a refused step puts back.
struct Motion {
  Vec3 bodyVelocity, velocity, rates, worldRates, bodyAccel, position;
  float orient[3][3];
  double positionD[3];
  float beta;
};

Motion Save(const CPlaneObject& p) {
  Motion m{p.vBodyVelocity, p.vVelocity, p.vRates, p.vWorldRates, p.vBodyAccel, p.vPosition, {}, {}, p.fBeta};
  std::copy(&p.mOrient[0][0], &p.mOrient[0][0] + 9, &m.orient[0][0]);
  std::copy(p.vPositionD, p.vPositionD + 3, m.positionD);
  return m;
}

void Restore(CPlaneObject& p, const Motion& m) {
  p.vBodyVelocity = m.bodyVelocity;
  p.vVelocity = m.velocity;
  p.vRates = m.rates;
  p.vWorldRates = m.worldRates;
  p.vBodyAccel = m.bodyAccel;
  p.vPosition = m.position;
  std::copy(&m.orient[0][0], &m.orient[0][0] + 9, &p.mOrient[0][0]);
  std::copy(m.positionD, m.positionD + 3, p.vPositionD);
  p.fBeta = m.beta;
}

bool Finite(const Vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

bool MotionFinite(const CPlaneObject& p) {
  for (const auto& row : p.mOrient) {
    for (float value : row) {
      if (!std::isfinite(value)) return false;
    }
  }
  return Finite(p.vBodyVelocity) && Finite(p.vVelocity) && Finite(p.vRates) && Finite(p.vPosition) &&
         std::isfinite(p.vPositionD[0]) && std::isfinite(p.vPositionD[1]) && std::isfinite(p.vPositionD[2]);
}

bool HeldOnTheGround(const CPlaneObject& p) {
  return p.fBrakes >= 1.0f && p.fSpeed <= 5 && Vec3Length(p.vRates) <= 0.5f && p.bOnGround && p.fControlMode <= 1.0f;
}

void IntegrateBody(CPlaneObject& p, float h) {
  const float mass = p.fMass;
  p.vBodyVelocity = Plus(p.vBodyVelocity, Times(p.vForce, h / mass));
  p.vVelocity = ToWorld(p.mOrient, p.vBodyVelocity);
  p.vRates.x += p.vMoment.x / AtLeast(p.vInertia.x, kMinInertia) * h;
  p.vRates.y += p.vMoment.y / AtLeast(p.vInertia.y, kMinInertia) * h;
  p.vRates.z += p.vMoment.z / AtLeast(p.vInertia.z, kMinInertia) * h;
  const float rate = Vec3Length(p.vRates);
  if (rate > kMaxRate) p.vRates = Times(p.vRates, kMaxRate / rate);
  p.vWorldRates = ToWorld(p.mOrient, p.vRates);
  p.vBodyAccel = Times(p.vForce, 1.0f / mass);
  const Vec3 accel = ToWorld(p.mOrient, p.vBodyAccel);

  Vec3 x = Row(p.mOrient, 0), y = Row(p.mOrient, 1), z = Row(p.mOrient, 2);
  RotateAxes(p.vRates, x, y, z, h);
  SetRow(p.mOrient, 0, x);
  SetRow(p.mOrient, 1, y);
  SetRow(p.mOrient, 2, z);
  p.vBodyVelocity = ToBody(p.mOrient, p.vVelocity);
  const float forward = std::fabs(p.vBodyVelocity.x) < 0.01f ? 0.01f : p.vBodyVelocity.x;
  p.fBeta = std::clamp(-p.vBodyVelocity.y / forward, -1.0f, 1.0f);

  p.vPositionD[2] += (double(p.vVelocity.z) + double(accel.z) * h * 0.5) * h;
  if (HeldOnTheGround(p)) {
    if (p.fSpeed > 0.5f) p.vVelocity = Times(p.vVelocity, 0.1f);
  } else {
    p.vPositionD[0] += (double(p.vVelocity.x) + double(accel.x) * h * 0.5) * h;
    p.vPositionD[1] += (double(p.vVelocity.y) + double(accel.y) * h * 0.5) * h;
  }
  p.vPosition = {float(p.vPositionD[0]), float(p.vPositionD[1]), float(p.vPositionD[2])};
}

// Trail smoke of a damaged or burning aircraft near the camera, one puff
// per 35 ft of travel.
void MakeTrailSmoke(CPlaneObject& p) {
  if (!(p.fDamage > 0.25f * p.fStrength || p.bEngineFire)) return;
  if (!(p.fSpeed > 10)) return;
  const CWorld& world = *p.pWorld;
  if (Vec3Length(Minus(p.vPosition, world.vCamPos)) >= kSmokeRange) return;
  if (!(Vec3Length(Minus(p.vPosition, p.vLastSmokePos)) > kSmokeSpacing)) return;
  int32_t type = kSmokeLightTrail;
  if (p.fDamage > p.fStrength || p.bEngineFire) {
    type = kSmokeBurningTrail;
  } else if (p.fDamage > 0.625f * p.fStrength) {
    type = kSmokeHeavyTrail;
  }
  auto* puff = new CSmokeObj(p.pGame, p.pExecuteList, p.pPostOffice, p.pGameHandle, p.pWorld, type);
  Vec3 nose;
  Vec3Normalize(nose, Row(p.mOrient, 0));
  puff->vPosition = Plus(Minus(p.vPosition, Times(nose, 20)), ToWorld(p.mOrient, p.vSmokePoint));
  puff->TrailValue = 15;
  puff->TrailSlot = 0;
  Vec3 back;
  Vec3Normalize(back, Times(p.vVelocity, -1));
  const Vec3 random{float(platform::Rand() % 1000) - 500, float(platform::Rand() % 1000) - 500, float(platform::Rand() % 1000) - 500};
  Vec3 side, sideUnit, down;
  Vec3Cross(side, back, random);
  Vec3Normalize(sideUnit, side);
  Vec3Cross(down, back, sideUnit);
  SetRow(puff->mOrient, 0, back);
  SetRow(puff->mOrient, 1, sideUnit);
  SetRow(puff->mOrient, 2, down);
  NewestPuff[0] = puff;
  p.vLastSmokePos = p.vPosition;
}

void FlyLocalStep(CPlaneObject& p, PlaneFrame& frame, float h) {
  const Motion before = Save(p);
  Prepare(p, frame, h);
  const float gear1 = p.fGear1Value, gear2 = p.fGear2Value;
  if (p.pFlightModel) p.pFlightModel->ComputeForces(&p);
  p.fMass = AtLeast(p.fMass, kMinMass);
  if (frame.sliding && p.bHuman) AddBellySlide(p);
  if (frame.cameraPlane && p.bTraceStick) {
    char line[64];
    std::snprintf(line, sizeof line, "%f, \t%f, \n", frame.pilotStickX, p.fStickX);
    platform::OutputDebugTrace(line);
  }
  if (p.bHuman) PlayTyreSounds(p, gear1, gear2);
  const float weight = p.fMass * kGravity;
  p.vForce = Plus(p.vForce, Times({p.mOrient[0][2], p.mOrient[1][2], p.mOrient[2][2]}, weight));
  IntegrateBody(p, h);
  if (!MotionFinite(p)) Restore(p, before);
}

}  // namespace

void RunStep(CPlaneObject& plane, PlaneFrame& frame, float h) {
  if (frame.local) FlyLocalStep(plane, frame, h);
  if (frame.session) {
    AdvanceNetState(plane, h, !frame.local, 1.0f);
    plane.NetExtrapolatedTo += h;
  }
  MakeTrailSmoke(plane);
}
