// The aircraft's work after the integration steps: collisions of the human
// pilot's aircraft, the ground shadow, bail-outs, the wound effect, the
// propellers, the cockpit lamps and the end-of-frame values.

#include <algorithm>
#include <cmath>

#include "core/aircraft_type_table.h"
#include "core/execute_list.h"
#include "core/game.h"
#include "core/mission_events.h"
#include "core/process_ids.h"
#include "core/stop_streams_messages.h"
#include "core/units.h"
#include "render/model/model_instance.h"
#include "render/model/visual_pose.h"
#include "render/world/world.h"
#include "sim/bailout/bail_out_obj.h"
#include "sim/ordnance/ordnance_obj.h"
#include "sim/plane/force_feedback_monitor.h"
#include "sim/plane/plane_frame.h"
#include "sim/plane/plane_math.h"
#include "sim/plane/plane_object.h"
#include "sim/plane/plane_packets.h"
#include "sim/wound/wound_effect_obj.h"

using plane_math::Minus;
using plane_math::Row;
using plane_math::Times;

namespace {

constexpr int32_t kHiddenShadow = 69;
constexpr int32_t kBlastOwner = 99;
constexpr float kCollisionDelay = 60.0f;  // s of flight before aircraft can collide
constexpr int32_t kBailOutMask = 2;
constexpr int32_t kPropellerPart = 96;

// Tests this frame's path against every object of the kinds; true on a hit.
bool PathHits(CPlaneObject& plane, const PlaneFrame& frame, uint32_t kinds, int32_t damage) {
  // The loop goes on after a hit, so that each object of the kinds gets its own CheckHit call.
  bool hit = false;
  ObjectListNode* list = plane.pWorld->GetObjectsOfKind(kinds);
  for (ObjectListNode* node = list; node; node = node->pNext) {
    if (node->pObject->CheckHit(plane.vPosition, 0, plane.nPlaneId, frame.pathStart, damage)) hit = true;
  }
  CWorld::FreeObjectList(&list);
  return hit;
}

void SetVariant(CModelInstance* instance, int32_t& remembered, int32_t variant) {
  if (instance) instance->SelectVariant(variant);
  // Remembered even without an instance, so that PlaceShadow finds the wanted variant already set
  // and does not select it again each frame.
  remembered = variant;
}

void MakeBailOut(CPlaneObject& plane) {
  new CBailOutObj(plane.pGame, plane.pExecuteList, plane.pPostOffice, plane.pGameHandle, plane.pWorld, kBailOutMask,
                  &plane, plane.BailOutKind);
}


void HumanBailsOut(CPlaneObject& plane, bool local) {
  plane.bBailedOut = 1;
  if (plane.pModel && plane.pModel->HasVariant(1)) plane.pModel->SelectVariant(1);
  plane.bPilotAboard = 0;
  MakeBailOut(plane);
  // Only the machine that flies the aircraft reports the jump to the others.
  if (plane.pGame->IsNetworkGame() && local) {
    plane.Post(STOP_STREAMS_MESSAGE_CLASS, kStopStreams);
    plane.nAmmo = 0;
    SendBailOutPacket(plane);
  }
  plane.pViewTarget = &plane;
  // Clearing the request keeps RunBailOuts from making another jumper in the next frame.
  BailOutPlaneId = -1;
}

// Timer of a scheduled bail-out: one crew member every fBailOutInterval.
void NextCrewMemberJumps(CPlaneObject& plane, bool local) {
  // Both -1 (nothing scheduled) and 0 (all out, or a remote aircraft) end here.
  if (plane.BailOutsLeft <= 0) return;
  if (plane.fBailOutTimer < plane.fBailOutInterval) plane.fBailOutTimer += plane.fFrameDt;
  if (plane.fBailOutTimer < plane.fBailOutInterval) return;
  MakeBailOut(plane);
  if (plane.pGame->IsNetworkGame() && local) SendBailOutPacket(plane);
  if (--plane.BailOutsLeft == 0) {
    plane.bPilotAboard = 0;
    BailOutPlaneId = -1;
    plane.BailOutKind = 0;
  }
  plane.fBailOutTimer = 0;
}

}  // namespace

int32_t CrewCountOf(const CPlaneObject& plane) { return AircraftTypeEntry(plane.nAircraftType).CrewCount; }

void RunCollisionPass(CPlaneObject& plane, const PlaneFrame& frame) {
  if (!frame.cameraPlane || !(plane.fControlMode > 1.0f)) return;
  bool hit = false;
  if (!plane.bOnGround && frame.t > kCollisionDelay) {
    // With fStrength 100 the aircraft are tested with damage 50 and the target groups below with
    // 110.
    hit = PathHits(plane, frame, kKindAircraft, int32_t(0.5f * plane.fStrength));
  }
  // The call stands left of the || so that the target groups are tested even when an aircraft was
  // already hit.
  hit = PathHits(plane, frame, kKindTargetGroups, int32_t(1.1f * plane.fStrength)) || hit;
  // The objects struck have had their CheckHit by now. These tests spare only this aircraft, and
  // one already at full damage is not destroyed a second time.
  if (!hit || plane.bInvulnerable || !(plane.fDamage < plane.fStrength)) return;
  if (plane.CheckLimited(plane.pGame, plane.nPlaneId, CPlaneObject::kLimitDamage) != 1) return;
  // More than the whole strength is added, so the result is past it whatever the damage was:
  // strength 100 and damage 30 give 140.
  plane.fDamage += 1.1f * plane.fStrength;
  plane.bDestroyed = 1;
  PostEvent(plane, kEventHeavyDamage);
  auto* blast = new COrdnanceObj(plane.pGame, plane.pExecuteList, plane.pPostOffice, plane.pGameHandle, plane.pWorld,
                                 kOrdnanceBurst);
  blast->vPosition = plane.vPosition;
  // The blast belongs to this fixed owner, not to the aircraft's slot as a crash blast does.
  blast->Owner = kBlastOwner;
}

void PlaceShadow(CPlaneObject& plane) {
  CModelInstance* shadow = plane.pShadow;
  if (plane.bRemoved) SetVariant(shadow, plane.ShadowVariant, kHiddenShadow);
  // z points down, so this lets through aircraft below 6,000 ft. Higher up the height above ground
  // and the ground normal stay as they were.
  if (!(plane.vPosition.z > -6000)) return;
  Vec3 n;
  plane.pWorld->GetGroundHeight(plane.vPosition, plane.fHeightAboveGround, n);
  plane.vGroundNormal = n;
  if (!plane.bRemoved && plane.ShadowVariant != ShadowVariantOf(plane.nAircraftType)) {
    SetVariant(shadow, plane.ShadowVariant, ShadowVariantOf(plane.nAircraftType));
  }
  if (!shadow) return;
  const Vec3 x = Row(plane.mOrient, 0);
  // The two cross products drop the part of the nose axis that points along the ground normal,
  // which leaves the shadow's axes flat on the slope. Over level ground a nose of (0.8, 0, -0.6)
  // gives a first axis of (1, 0, 0).
  Vec3 across, second, first, unitFirst;
  Vec3Cross(across, x, n);
  Vec3Normalize(second, across);
  Vec3Cross(first, n, second);
  Vec3Normalize(unitFirst, first);
  // Adding the height to a downward z reaches the ground, and 0.2 ft less keeps the shadow just
  // above the surface: z -1000 at height 400 gives -600.2.
  const Vec3 at{plane.vPosition.x, plane.vPosition.y, plane.vPosition.z + plane.fHeightAboveGround - 0.2f};
  PlaceVisual(*shadow, at, unitFirst, second);

  const float s = plane_math::ShadowScale(plane.fHeightAboveGround);
  // The more an axis points up or down, the shorter the shadow along it, but never under a fifth.
  // A nose 30 degrees up has a vertical part of 0.5 and halves the length.
  const float fx = std::max(1 - std::fabs(plane.mOrient[0][2]), 0.2f);
  const float fy = std::max(1 - std::fabs(plane.mOrient[1][2]), 0.2f);
  const bool removedHuman = plane.bRemoved && plane.bHuman;
  if (removedHuman) {
    SetVariant(shadow, plane.ShadowVariant, kHiddenShadow);
  } else if (plane.nAircraftType != kTu2ModelTypeCode) {
    shadow->SetScale(fx * s, fy * s, 1.0f);
  }
}

void RunBailOuts(CPlaneObject& plane, const PlaneFrame& frame) {
  if (plane.bHuman && !plane.bRemoved && plane.nPlaneId == BailOutPlaneId) {
    HumanBailsOut(plane, frame.local);
    return;
  }
  // A bail-out is scheduled once, while BailOutsLeft is still -1. After that each frame comes
  // through here and the count runs on, even if the aircraft slows below 50 ft/s.
  if (!plane.bDestroyed || plane.BailOutsLeft != -1 || plane.bRemoved || plane.fControlMode >= 1.0f ||
      plane.fSpeed <= 50) {
    NextCrewMemberJumps(plane, frame.local);
    return;
  }
  const bool remote = plane.pGame->IsNetworkGame() && !frame.local;
  // 0 rather than -1 for a remote aircraft: no crew member jumps from the timer here, and the
  // scheduling is not repeated.
  plane.BailOutsLeft = remote ? 0 : CrewCountOf(plane);
  // The timer starts full, so the first crew member jumps in the next frame and the others one
  // interval apart.
  plane.fBailOutTimer = plane.fBailOutInterval;
}

void StartWoundEffect(CPlaneObject& plane) {
  // The flag allows one effect; as long as it stays set, later frames return here.
  if (!plane.bPilotWounded || plane.bWoundEffect) return;
  plane.bWoundEffect = 1;
  new CWoundEffectObj(plane.pGame, plane.pExecuteList, plane.pPostOffice, plane.pGameHandle, &plane);
}

void TurnPropellers(CPlaneObject& plane) {
  plane.fPropSpeed = (plane.fThrottle - 0.66f) * 0.1f;
  // Clamped because i indexes the axis arrays, which hold kNumProps entries.
  const int32_t props = std::clamp(plane.NumProps, 0, CPlaneObject::kNumProps);
  for (int32_t i = 0; i < props; ++i) {
    plane.fPropAngle = std::fmod(plane.fPropAngle + plane.fPropSpeed * 360.0f, 360.0f);
    // Below a throttle of 0.66 the speed is negative and fmod keeps the sign, so the angle is
    // brought back into 0 to 360.
    if (plane.fPropAngle < 0) plane.fPropAngle += 360.0f;
    const float a = plane.fPropAngle * kDegreesToRadians;
    plane.vPropAxisX[i] = {1, 0, 0};
    plane.vPropAxisY[i] = {0, std::cos(a), std::sin(a)};
    // A quarter turn ahead of the y axis about the nose, which keeps the three axes at right
    // angles.
    plane.vPropAxisZ[i] = {0, std::cos(a + 90 * kDegreesToRadians), std::sin(a + 90 * kDegreesToRadians)};
    if (!plane.pModel) continue;
    const float x[3] = {1, 0, 0};
    const float y[3] = {plane.vPropAxisY[i].x, plane.vPropAxisY[i].y, plane.vPropAxisY[i].z};
    const float z[3] = {plane.vPropAxisZ[i].x, plane.vPropAxisZ[i].y, plane.vPropAxisZ[i].z};
    plane.pModel->SetPartTransform(kPropellerPart + i, x, y, z);
  }
}

namespace {

// A lamp that lights after its switch has been on for `delay` seconds and
// goes out once the timer has run back to 0.
void DelayedLamp(int32_t on, float& timer, int32_t& lamp, float delay, float frameDt) {
  // The timer keeps its value when the switch is reversed midway, so a delay of 1.8 s left after 1
  // s takes 1 s to run back. Between the two ends the lamp stays as it was.
  if (on) {
    if (timer < delay) timer += frameDt;
    if (timer >= delay) lamp = 1;
  } else {
    if (timer > 0) timer -= frameDt;
    if (timer <= 0) lamp = 0;
  }
}

void FlapTravel(CPlaneObject& p) {
  // The timer is the flaps' place in seconds of travel: 0 up, 1.5 half, 3 full. The state changes
  // only on arrival, so a run from up to full stays at 0 until 3 s and does not show 1 on the way.
  float& timer = p.fFlapTravelTimer;
  switch (p.FlapLamp) {
    case 0:
      if (timer > 0) timer -= p.fFrameDt;
      if (timer <= 0) p.FlapTravelState = 0;
      break;
    case 1:
      // Half is approached from both sides, and the state last reached tells which way the timer
      // has to run.
      if (p.FlapTravelState == 2) {
        if (timer > 1.5f) timer -= p.fFrameDt;
        if (timer <= 1.5f) p.FlapTravelState = 1;
      } else if (p.FlapTravelState == 0) {
        if (timer < 1.5f) timer += p.fFrameDt;
        if (timer >= 1.5f) p.FlapTravelState = 1;
      }
      break;
    default:
      if (timer < 3.0f) timer += p.fFrameDt;
      if (timer >= 3.0f) p.FlapTravelState = 2;
      break;
  }
}

void Latch(int32_t lamp, int32_t& latch) {
  // The latch stays lit after its lamp goes out; ResetToStart clears it.
  if (lamp == 1) latch = 1;
}

}  // namespace

void UpdateCockpitLamps(CPlaneObject& p) {
  // Exact comparisons work because 0, 0.5 and 1 have exact float values. At any other setting the
  // lamp keeps its last notch.
  if (p.fFlaps == 0) {
    p.FlapLamp = 0;
  } else if (p.fFlaps == 0.5f) {
    p.FlapLamp = 1;
  } else if (p.fFlaps == 1.0f) {
    p.FlapLamp = 2;
  }
  p.FlapLamp = std::clamp(p.FlapLamp, 0, 2);
  p.BrakeLamp = p.fBrakes != 0 ? 1 : 0;
  p.bGearRequest = std::clamp(p.bGearRequest, 0, 1);
  // Quarters of fAutopilot become levels 0 to 3: 0.5 gives 1 and 1.0 gives 3, while 0 would give
  // -1 and is clamped to 0.
  p.AutopilotLevelLamp = std::clamp(int32_t(p.fAutopilot * 4 - 1), 0, 3);
  // The autopilot takes precedence; 2 shows the altitude hold alone.
  p.AutopilotLamp = p.fAutopilot != 0 ? 1 : (p.bAltitudeHold ? 2 : 0);
  p.AutopilotLampCopy = p.AutopilotLamp;
  p.FormationLamp = p.nFormationSlot;
  p.ContactLamp = p.bPadlock == 0 ? 1 : 0;
  p.LowFuelLamp = p.fFuel < 300 ? 1 : 0;
  p.LowOilLamp = p.fOilPressure < 50 ? 1 : 0;
  DelayedLamp(p.bGearRequest, p.fGearLampTimer, p.GearLamp, 1.8f, p.fFrameDt);
  FlapTravel(p);
  DelayedLamp(p.bCanopyOpen, p.fCanopyLampTimer, p.CanopyLamp, 1.2f, p.fFrameDt);
  // The latches come after the fuel and oil lamps are set, so that a lamp lit in this frame is
  // latched in the same frame.
  Latch(p.FireLamp, p.FireLatch);
  Latch(p.WarningLamp2, p.WarningLatch2);
  Latch(p.WarningLamp1, p.WarningLatch1);
  Latch(p.LowFuelLamp, p.LowFuelLatch);
  Latch(p.LowOilLamp, p.LowOilLatch);
}

void EndFrame(CPlaneObject& plane, const PlaneFrame& frame) {
  plane.fAltitude = -plane.vPosition.z;
  plane.fSpeed = Vec3Length(plane.vVelocity);
  if (plane.bGearMoving) plane.AnimateGear();
  if (CModelInstance* model = plane.pModel) {
    PlaceVisual(*model, plane.vPosition, Row(plane.mOrient, 0), Row(plane.mOrient, 1));
  }
  if (frame.cameraPlane) {
    plane.UpdateSpeedReadout();
    plane.UpdateOverlayMsgs();
  }
  if (plane.pForceMonitor) plane.pForceMonitor->Update();
  // Taken once per request. The layout is orientation rows in 0 to 8, world velocity in 9 to 11,
  // body velocity in 12 to 14 and fuel in 15. ResetToStart and StartSpeed read it by these
  // indexes, so they must change together.
  if (plane.bSnapshot) {
    plane.bSnapshot = 0;
    for (int row = 0; row < 3; ++row) {
      for (int i = 0; i < 3; ++i) plane.StartState[3 * row + i] = plane.mOrient[row][i];
    }
    const Vec3 rest[2] = {plane.vVelocity, plane.vBodyVelocity};
    for (int k = 0; k < 2; ++k) {
      plane.StartState[9 + 3 * k] = rest[k].x;
      plane.StartState[10 + 3 * k] = rest[k].y;
      plane.StartState[11 + 3 * k] = rest[k].z;
    }
    plane.StartState[15] = plane.fFuel;
  }
}
