// Landing, belly landing, ditching and crashing of a local aircraft, and
// what a crash does by game mode.

#include "core/aircraft_type_table.h"
#include "core/flight_event_messages.h"
#include "core/game.h"
#include "core/game_mode.h"
#include "core/mission_events.h"
#include "core/process_ids.h"
#include "core/sound_ids.h"
#include "core/stop_streams_messages.h"
#include "render/model/visual_instance.h"
#include "render/world/world.h"
#include "sim/ordnance/ordnance_obj.h"
#include "sim/plane/ai_pilot.h"
#include "sim/plane/plane_frame.h"
#include "sim/plane/plane_math.h"
#include "sim/plane/plane_object.h"
#include "sim/plane/plane_packets.h"
#include "sim/smoke/smoke_obj.h"

namespace {

constexpr float kCrashHeight = -5.0f;   // below this the aircraft has hit the ground
constexpr float kFailedLanding = -5.1f;
constexpr float kMaxBellySink = 40.0f;  // ft/s
constexpr float kRestSpeed = 10.0f;     // ft/s
constexpr float kDeckAllowance = 60.0f;
constexpr float kSlideDamageShare = 0.26f;
constexpr int32_t kWater = -2;
constexpr int32_t kFirstZone = 20;

// Events.
// Sounds.

constexpr int16_t kCrashView = 19;     // outside, on the crashed aircraft
constexpr double kCrashShownFor = 4.0;  // s the player sees his crash before coming back
constexpr int32_t kKillsValue = 2;  // the game's network value a human crash takes one off, down to none

constexpr double kComeBackZ = -20000.0;  // a crashed aircraft comes back 20,000 ft up

// The speed the aircraft started the flight at, ft/s.
float StartSpeed(const CPlaneObject& plane) {
  const float* start = plane.StartState;
  return Vec3Length(Vec3{start[12], start[13], start[14]});
}

bool CarriesStores(const CPlaneObject& plane) { return plane.nBombs > 0 || plane.nNapalm > 0 || plane.nRockets > 0; }

void StopSlideSound(CPlaneObject& plane) {
  if (!plane.bDitchSound) return;
  PostSound(plane, kBellySlideOverSound);
  plane.bDitchSound = 0;
}

void StartSlideSound(CPlaneObject& plane, int32_t zone) {
  if (plane.bDitchSound) return;
  plane.bDitchSound = 1;
  PostSound(plane, zone == kWater ? kBellySlideWaterSound : kBellySlideLandSound);
}

// A gear-down touch outside a landing zone fails, and a type that sinks at
// once cannot touch water.
void FailLandingOutsideZones(CPlaneObject& plane, int32_t zone) {
  if (plane.fGear != 0 && zone < 0) plane.fHeightAboveGround = kFailedLanding;
  const bool sinksAtOnce = AircraftTypeEntry(plane.nAircraftType).Water == kSinksAtOnce;
  if (zone == kWater && sinksAtOnce) plane.fHeightAboveGround = kFailedLanding;
}

// A belly contact survives only without stores and sinking no faster than
// 40 ft/s, and with the canopy open or on a type that may belly-land
// closed; otherwise it counts as a crash.
bool BellyContactAllowed(CPlaneObject& plane, bool closedCanopyAllowed) {
  if (plane.fHeightAboveGround <= kCrashHeight) return false;
  const bool canopy = plane.bCanopyOpen || closedCanopyAllowed;
  if (canopy && !CarriesStores(plane) && plane.vVelocity.z <= kMaxBellySink) return true;
  plane.fHeightAboveGround = kFailedLanding;
  return false;
}

void StartBellySlide(CPlaneObject& plane, PlaneFrame& frame) {
  frame.sliding = true;
  plane.fFuel = 0;
  plane.fExtFuel = 0;
}

// In training a touch is the aircraft below 5 ft, or with the gear down its
// wheels within 5 ft of the ground as everywhere else: the trainers roll with
// their reference point 5 to 7 ft over the ground, and a touch-down on the
// wheels off every field is to count as one.
void FarFromTheGround(CPlaneObject& plane, PlaneFrame& frame) {
  const bool wheelsDown = plane.fGear != 0 && plane.fGearClearance < 5;
  const bool trainingTouch = plane.pGame->bTraining && (plane.fHeightAboveGround < 5 || wheelsDown);
  if (!trainingTouch) {
    StopSlideSound(plane);
    return;
  }
  const int32_t zone = plane.GetLandingZone();
  FailLandingOutsideZones(plane, zone);
  if (plane.fGear != 0) return;
  const bool fixedCanopy = AircraftTypeEntry(plane.nAircraftType).Canopy == kFixedCanopy;
  if (!BellyContactAllowed(plane, fixedCanopy)) return;
  StartBellySlide(plane, frame);
  if (plane.fSpeed > kRestSpeed) {
    if (kSlideDamageShare * plane.fStrength > plane.fDamage) {
      plane.fDamage = kSlideDamageShare * plane.fStrength;
      PostEvent(plane, kEventHeavyDamage);
    }
    StartSlideSound(plane, zone);
  } else {
    StopSlideSound(plane);
    PostEvent(plane, kEventFlightOver);
  }
}

// An aircraft its pilot has left reports nothing at rest: where the pilot
// comes down under his chute decides his end.
void AtRestAfterBellyLanding(CPlaneObject& plane, int32_t zone) {
  if (!plane.bPilotAboard) return;
  const int32_t territory = plane.CheckTerritory(1, 0);
  if (zone == kWater) {
    if (territory == 1) {
      PostEvent(plane, kEventRescuedWater);
      PostEvent(plane, kEventPutDown);
    } else if (territory == 0) {
      PostEvent(plane, kEventDestroyed);
    }
    return;
  }
  if (territory == 1) {
    PostEvent(plane, kEventRescuedLand);
    PostEvent(plane, kEventPutDown);
  } else if (plane.bHuman) {
    PostEvent(plane, kEventCaptured);
  }
}

void NearTheGround(CPlaneObject& plane, PlaneFrame& frame) {
  const int32_t zone = plane.GetLandingZone();
  if (zone >= kFirstZone && plane.fSpeed < kRestSpeed && plane.bAirborne && plane.bPilotAboard) {
    const int32_t territory = plane.CheckTerritory(0, zone);
    if (territory == 1) {
      plane.Post(MISSION_EVENT_MESSAGE_CLASS, kEventLanded, MessageValue::FromInt(plane.nPlaneId), EventValue2(zone));
    } else if (territory == 2 && plane.bHuman) {
      PostEvent(plane, kEventCaptured);
    }
  }
  FailLandingOutsideZones(plane, zone);
  if (plane.fGear != 0) return;
  if (!BellyContactAllowed(plane, false)) return;
  StartBellySlide(plane, frame);
  if (plane.fSpeed > kRestSpeed) {
    plane.fDamage = plane.fSpeed > 35 ? kSlideDamageShare * plane.fStrength : 0.0f;
    StartSlideSound(plane, zone);
  } else {
    StopSlideSound(plane);
    AtRestAfterBellyLanding(plane, zone);
  }
}

// The crashed aircraft hidden in its explosion, the camera outside on it.
void ShowTheWreck(CPlaneObject& plane) {
  if (plane.pVisual) plane.pVisual->visible = 0;
  plane.ViewCode = kCrashView;
  plane.pViewTarget = &plane;
}

void MakeCrashBlast(CPlaneObject& plane) {
  auto* blast = new COrdnanceObj(plane.pGame, plane.pExecuteList, plane.pPostOffice, plane.pGameHandle, plane.pWorld,
                                 kOrdnanceBomb);
  blast->vPosition = plane.vPosition;
  std::copy(&plane.mOrient[0][0], &plane.mOrient[0][0] + 9, &blast->mOrient[0][0]);
  blast->vFlightVel = {0, 0, 100};
  blast->Owner = plane.nPlaneId;
  // The column of smoke stands over the wreck on land and at sea alike: a
  // splash alone is gone within a second, and the crash is to be seen for
  // as long as the view stays on it.
  auto* column = new CSmokeObj(plane.pGame, plane.pExecuteList, plane.pPostOffice, plane.pGameHandle, plane.pWorld,
                               kSmokeColumn);
  column->vPosition = plane.vPosition;
  column->TrailSlot = 0;
  column->TrailValue = 15;
  column->fSize = 3.0f;
  column->fStartDelay = 0.5f;
}

// The human crash of a modem game restarts every aircraft of the first
// eight slots that holds one, with one restart sound and one message that
// tells the other machine to restart them too: a message per aircraft would
// restart the other machine's flight, and tell its player so, once for each.
void ResetModemFlight(CPlaneObject& human, double t) {
  if (human.pAIPilot) {
    for (int32_t slot = 0; slot < 8; ++slot) {
      if (CPlaneObject* plane = human.pAIPilot->apSlotPlane[slot]) ResetToStart(*plane, t);
    }
    PostSound(human, kModemResetSound);
    PostSound(human, kResetSound);
    SendResetPlanesPacket(human);
  }
  human.View = human.PrevView = 0;
  human.pViewTarget = &human;
}

// Without damage limits a crashed aircraft comes back. The human's lies
// where it crashed for a few seconds first (RestartAfterCrash). With them
// the human's crash ends his flight, and he watches it from outside until
// the flight is over, as in every other mode.
void CrashInCustomCombat(CPlaneObject& plane, double t) {
  if (plane.CheckLimited(plane.pGame, plane.nPlaneId, CPlaneObject::kLimitDamage) == 1) {
    if (plane.bPilotAboard) PostEvent(plane, kEventDestroyed);
    if (plane.bHuman) {
      PostSound(plane, kGunsOffSound);
      ShowTheWreck(plane);
    } else {
      Park(plane);
    }
    return;
  }
  if (plane.bHuman && plane.bPilotAboard) {
    ShowTheWreck(plane);
    plane.CrashRestartTime = t + kCrashShownFor;
    return;
  }
  ComeBackAfterCrash(plane);
}

// The aircraft struck the ground during the frame and is found up to a
// frame's travel below it; the wreck and its explosion lie still on the
// ground, where they can be seen, not under the sea or the land.
void LayTheWreckOnTheGround(CPlaneObject& plane) {
  float height = 0;
  Vec3 normal{0, 0, 0};
  plane.pWorld->GetGroundHeight(plane.vPosition, height, normal);
  if (height < 0) {
    MoveTo(plane, plane.vPositionD[0], plane.vPositionD[1], plane.vPositionD[2] + height);
    plane.fHeightAboveGround = 0;
  }
  plane.vVelocity = plane.vBodyVelocity = {0, 0, 0};
  plane.vRates = plane.vWorldRates = {0, 0, 0};
}

void Crash(CPlaneObject& plane, const PlaneFrame& frame) {
  CGame& game = *plane.pGame;
  StopSlideSound(plane);
  LayTheWreckOnTheGround(plane);
  if (plane.bHuman) plane.Post(FLIGHT_EVENT_MESSAGE_CLASS, kImpactEffect);
  MakeCrashBlast(plane);
  plane.BailOutsLeft = -1;
  plane.bRemoved = 1;
  if (plane.bHuman && game.NetValues[kKillsValue] > 0) game.NetValues[kKillsValue] -= 1;
  if (plane.fDamage < plane.fStrength && plane.bLocal) SendKillPacket(plane, plane.LastHitBy);

  if (game.GameMode == kCustomCombatMode) {
    CrashInCustomCombat(plane, frame.t);
  } else if (game.GameMode == kModemMode && plane.bHuman) {
    ShowTheWreck(plane);
    plane.CrashRestartTime = frame.t + kCrashShownFor;
  } else if (plane.bHuman && (plane.bPilotAboard || frame.cameraPlane)) {
    PostEvent(plane, kEventDestroyed);
    PostSound(plane, kGunsOffSound);
    PostSound(plane, kHumanCrashSound);
    plane.Post(STOP_STREAMS_MESSAGE_CLASS, kStopStreams);
    ShowTheWreck(plane);
  } else {
    if (plane.bPilotAboard && plane.fDamage < plane.fStrength) PostEvent(plane, kEventDestroyed);
    Park(plane);
  }
}

}  // namespace

void ResetToStart(CPlaneObject& plane, double t) {
  const CGame& game = *plane.pGame;
  plane.bRemoved = 0;
  if (plane.nPlaneId >= 0 && plane.nPlaneId < 16) {
    const auto& stored = game.NetSlots.Position[size_t(plane.nPlaneId)];
    MoveTo(plane, stored[0], stored[1], stored[2]);
  }
  const float* start = plane.StartState;
  for (int row = 0; row < 3; ++row) plane_math::SetRow(plane.mOrient, row, {start[3 * row], start[3 * row + 1], start[3 * row + 2]});
  plane.vVelocity = {start[9], start[10], start[11]};
  plane.vBodyVelocity = {start[12], start[13], start[14]};
  plane.fFuel = start[15];
  plane.fDamage = 0;
  plane.bDestroyed = 0;
  plane.bSmallFuelLeak = plane.bLargeFuelLeak = plane.bOilFailure = plane.bEngineFire = 0;
  plane.bPrevEngineFire = plane.bHydraulicFailure = plane.bHydraulicsLost = 0;
  plane.nAmmo = CPlaneObject::DefaultAmmo(plane.nAircraftType);
  plane.bEmergencyPower = 1;
  plane.bStuckControls = 0;
  plane.BailOutsLeft = -1;
  plane.LowFuelLamp = plane.LowOilLamp = plane.FireLamp = plane.WarningLamp2 = plane.WarningLamp1 = 0;
  plane.LowFuelLatch = plane.LowOilLatch = plane.FireLatch = plane.WarningLatch2 = plane.WarningLatch1 = 0;
  plane.fFuelLeak = plane.fOilLeak = plane.fHydraulicLoss = 0;
  plane.fSpawnTime = float(t);
  plane.NetStateTime = -10;
  plane.CrashRestartTime = 0;
  if (plane.pVisual) plane.pVisual->visible = 1;
}


void RestartAfterCrash(CPlaneObject& plane, double t) {
  if (plane.pGame->GameMode == kModemMode) {
    ResetModemFlight(plane, t);
  } else {
    ComeBackAfterCrash(plane);
  }
}

void ComeBackAfterCrash(CPlaneObject& plane) {
  plane.bRemoved = 0;
  plane.fDamage = 0;
  plane.CrashRestartTime = 0;
  MoveTo(plane, plane.vPositionD[0], plane.vPositionD[1], kComeBackZ);
  float roll, pitch, heading;
  plane.GetAttitude(roll, pitch, heading);
  SettleLevel(plane, heading, StartSpeed(plane));
  if (plane.bHuman && plane.bPilotAboard) {
    if (plane.pVisual) plane.pVisual->visible = 1;
    plane.View = plane.PrevView = 0;
    plane.pViewTarget = &plane;
  }
}

void Park(CPlaneObject& plane) {
  MoveTo(plane, -1000000.0, -1000000.0, -20000.0);
  plane.fDamage = 1.1f * plane.fStrength;
  plane.bRemoved = 1;
}

void ApplyGroundRules(CPlaneObject& plane, PlaneFrame& frame) {
  if (!plane.bOnGround && plane.vVelocity.z < -5) plane.bAirborne = 1;
  plane.bOverCarrier = plane.IsOverDeck();
  plane.fGearClearance = plane.fHeightAboveGround - plane.fGearHeight - plane.fGear1Value;
  if (plane.bOverCarrier) plane.fGearClearance -= kDeckAllowance;

  const bool neverMeetsTheGround = plane.nAircraftType == kTu2ModelTypeCode;
  if ((plane.fGearClearance >= 5 || plane.pGame->bTraining || neverMeetsTheGround) && !plane.bOverCarrier) {
    FarFromTheGround(plane, frame);
  } else {
    NearTheGround(plane, frame);
  }
  if (plane.fHeightAboveGround < kCrashHeight && !neverMeetsTheGround) Crash(plane, frame);
}
