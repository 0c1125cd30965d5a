// The aircraft's frame: messages, network and damage rules, the terrain
// look-ahead, the ground rules, formation, the frame's time step, the pitch
// trim, the controls, the integration steps and the work after them.

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/execute_list.h"
#include "core/game.h"
#include "core/process_ids.h"
#include "core/sound_ids.h"
#include "platform/debug_trace.h"
#include "render/model/model_instance.h"
#include "render/world/world.h"
#include "sim/aircraft_types.h"
#include "sim/plane/ai_pilot.h"
#include "sim/plane/control_input.h"
#include "sim/plane/formation_offsets.h"
#include "sim/plane/overlay_map.h"
#include "sim/plane/plane_frame.h"
#include "sim/plane/plane_math.h"
#include "sim/plane/plane_object.h"
#include "sim/plane/plane_world.h"

using plane_math::Minus;
using plane_math::Plus;
using plane_math::Row;
using plane_math::Times;

namespace {

constexpr float kParkedLine = -990000.0f;
constexpr float kModelSwapLine = -980000.0f;
constexpr float kSpawnGrace = 20.0f;    // s without damage for a new network aircraft
constexpr float kRemoteSilence = 6.0f;  // s before a silent remote aircraft is parked
constexpr float kMaxExtrapolation = 5.0f;

// Lobby settings of the modem damage rules.
constexpr int32_t kHostSlot = 28, kGuestSlot = 29;
constexpr int32_t kHostWingDamageOff = 13, kOthersDamageOff = 17, kGuestWingDamage = 22;

bool IsLocal(const CPlaneObject& plane) { return !plane.pGame->Session.pDirectPlay || plane.bLocal; }

void ApplyModemDamageRules(CPlaneObject& plane) {
  const CGame& game = *plane.pGame;
  if (!game.Session.pDirectPlay || game.bLanGame) return;
  const int32_t host = game.LobbySettings[kHostSlot] - plane.nPlaneId;
  const int32_t guest = game.LobbySettings[kGuestSlot] - plane.nPlaneId;
  if (host == 1 && game.LobbySettings[kHostWingDamageOff]) plane.fDamage = 0;
  if (host != 1 && guest != -3 && game.LobbySettings[kOthersDamageOff]) plane.fDamage = 0;
  if (guest == -3 && game.LobbySettings[kGuestWingDamage] == 0) plane.fDamage = 0;
}

void RemoveWhenParked(CPlaneObject& plane) {
  if (plane.vPosition.x < kParkedLine && plane.vPosition.y < kParkedLine) plane.bRemoved = 1;
}

void ShowLanModel(CPlaneObject& plane) {
  const int32_t model = LanModelIndex(plane.nAircraftType);
  if (plane.nModelIndex == model || !(plane.vPosition.x > kModelSwapLine)) return;
  if (plane.pVisual) plane.pWorld->RemoveVisual(plane.pVisual, kMovingList);
  plane.pVisual = plane.pWorld->CreateVisual(model, kMovingList);
  plane.pModel = dynamic_cast<CModelInstance*>(plane.pVisual);
  if (plane.pModel) {
    plane.pModel->SelectVariant(0);
    plane.pModel->visible = 1;
  }
  plane.nModelIndex = model;
}

void ApplyNetworkRules(CPlaneObject& plane, double t) {
  const CGame& game = *plane.pGame;
  if (!game.IsNetworkGame()) return;
  RemoveWhenParked(plane);
  if (game.bLanGame) ShowLanModel(plane);
  if (t - plane.fSpawnTime < kSpawnGrace) plane.fDamage = 0;
}

void ApplyDestruction(CPlaneObject& plane) {
  if (plane.fDamage > plane.fStrength) {
    if (plane.fGear > 0 && (!plane.bHuman || plane.bOnGround)) {
      plane.fGear = 0;
      plane.bGearRequest = 0;
    }
    if (!plane.bHuman) plane.bDestroyed = 1;
  }
  if (plane.fDamage == plane.fStrength) plane.fDamage = plane.fStrength + 1;
}

void FollowLeaderChain(CPlaneObject& plane) {
  CPlaneObject* leader = plane.pLeader;
  if (plane.fControlMode < 1.0f || !leader || leader->fDamage < leader->fStrength) return;
  plane.pLeader = leader->pLeader;
  if (plane.pLeader) return;
  if (plane.fAutopilot > 0) plane.QueueOverlayMsg(plane.OverlayMsgs[kMsgAutopilotOff]);
  plane.fAutopilot = 0;
}

float GroundHeightAt(const CPlaneObject& plane, const Vec3& point, Vec3& normal) {
  float height = 0;
  plane.pWorld->GetGroundHeight(point, height, normal);
  return height;
}

// The height above the ground now and 5 s and 10 s ahead, and the time to
// the ground the AI pilot keeps.
void LookAhead(CPlaneObject& plane, const PlaneFrame& frame) {
  float unused = 100.0f;
  float& timeToGround = plane.pAIPilot ? plane.pAIPilot->fTimeToGround : unused;
  if (timeToGround >= 20 && plane.vPosition.z > -5000) timeToGround -= 1;
  timeToGround = std::min(timeToGround, 30.0f);
  if ((plane.vPosition.z <= -8000 || plane.vVelocity.z <= -0.1f) && timeToGround >= 20) {
    plane.fHeightAboveGround = 10000;
    plane.fHeightAhead5 = 9999;
    timeToGround = 30;
    return;
  }
  plane.fHeightAhead10 = GroundHeightAt(plane, Plus(plane.vPosition, Times(plane.vVelocity, 10)), plane.vGroundNormal);
  plane.fHeightAhead5 = GroundHeightAt(plane, Plus(plane.vPosition, Times(plane.vVelocity, 5)), plane.vGroundNormal);
  plane.fHeightAboveGround = GroundHeightAt(plane, plane.vPosition, plane.vGroundNormal);
  if (frame.cameraPlane) PostSound(plane, kGroundHeightSound, plane.fHeightAboveGround);
  const float a = std::max(plane.fHeightAboveGround - plane.fHeightAhead5, 0.0001f);
  const float b = std::max(plane.fHeightAhead10 - plane.fHeightAhead5, 0.0001f);
  float estimate = plane.fHeightAboveGround / std::max(a, b) * 5;
  if (plane.fHeightAboveGround < 100 && !plane.bOnGround && plane.vVelocity.z > -10) {
    estimate = plane.fHeightAboveGround * 0.025f;
  }
  // Written so that a value that is not a number ends at the lower bound.
  timeToGround = estimate > 100.0f ? 100.0f : (estimate > 0.001f ? estimate : 0.001f);
}

// A removed aircraft hands the human pilot's outside view back to him.
void ReleaseViewOfRemoved(CPlaneObject& plane) {
  if (plane.bHuman || !plane.bRemoved) return;
  CPlaneObject* human = HumanPlaneOf(plane.pWorld);
  if (human && human->pViewTarget == &plane) {
    human->pViewTarget = human;
    human->View = 0;
  }
}

void KeepFormation(CPlaneObject& plane, const CPlaneObject& leader) {
  plane.vTargetPoint = leader.vPosition;
  plane.vTargetVelocity = leader.vVelocity;
  std::copy(&leader.mOrient[0][0], &leader.mOrient[0][0] + 9, &plane.mLeaderOrient[0][0]);
  if (!(plane.fAutopilot > 0 || plane.fControlMode < 1.0f)) return;
  const int32_t slot = std::clamp(plane.nFormationSlot, 0, kNumFormationSlots - 1);
  plane.vTargetPoint = Plus(plane.vTargetPoint, plane_math::ToWorld(leader.mOrient, kFormationOffsets[slot]));
}

// While the nose holds still (pitch rate within kTrimPitchRateGate) the
// stick goes into the pitch trim at kTrimPerPass of its deflection a
// nominal pass, over the frame step dt; not the arrow keys' pulls, which
// last only while a key is held.
void TrimPitchAndCaptureStick(CPlaneObject& plane, float dt) {
  constexpr float kTrimPitchRateGate = 0.0625f;  // rad/s
  constexpr float kTrimPerPass = 0.001f;
  constexpr float kTrimLimit = kPitchTrimLimit;
  if (std::fabs(plane.vRates.y) <= kTrimPitchRateGate && !KeysMovePitchStick(plane)) {
    plane.fPitchTrim += plane.fStickY * kTrimPerPass * kNominalPassRate * dt;
  }
  plane.fPitchTrim = std::clamp(plane.fPitchTrim, -kTrimLimit, kTrimLimit);
  if (plane.fTrimRequest >= 0.5f && plane.fControlMode > 1.0f) {
    plane.fTrimRequest = plane.fStickX;
    plane.fRollTrim = -plane.fStickX;
    plane.fTrimStickY = plane.fStickY;
    plane.fTrimRudder = plane.fRudder;
  }
}

void RunLocalNavigation(CPlaneObject& plane, const PlaneFrame& frame) {
  plane.CheckNavProgress();
  if (int64_t(frame.t) % 4 == 0) plane.UpdateZones();
  if (plane.pLeader) {
    KeepFormation(plane, *plane.pLeader);
    plane.vApCourse = {0, 0, 0};  // a course held alone starts afresh after flying on a leader
  } else if (plane.fControlMode >= 1.0f) {
    AimAtNextNavPoint(plane);
  }
}

// The frame's step: frame time since the last Execute, held to 0..0.2 s
// (0.2 s under time acceleration); remote aircraft catch up with the clock.
float TakeFrameStep(CPlaneObject& plane, const PlaneFrame& frame) {
  CGame& game = *plane.pGame;
  float dt = float(frame.t - double(plane.fLastFrameTime));
  plane.fLastFrameTime = float(frame.t);
  plane.fFrameDt = game.NetClock.Clock - game.PrevNetClock;
  dt = dt > kMaxFrameStep ? kMaxFrameStep : (dt > 0 ? dt : 0.0f);

  if (frame.session && !plane.bLocal) {
    const float e = std::clamp(game.PrevNetClock - plane.NetExtrapolatedTo, -kMaxExtrapolation, kMaxExtrapolation);
    if (std::fabs(e) > kSubStep) AdvanceNetState(plane, e, true, plane.fNetAccelDecay);
    plane.NetExtrapolatedTo = game.PrevNetClock;
    if (game.NetClock.Clock - plane.NetStateTime > kRemoteSilence) ParkRemote(plane);
  }
  if (plane.bTimeAccel) dt = kMaxFrameStep;
  return dt;
}

// Reads the frame's control messages with the aircraft moved on by its
// frame step, as the messages see it; on the camera plane without autopilot
// the arrow keys' stick moves on by the frame step first.
bool ReadControls(CPlaneObject& plane, PlaneFrame& frame, float dt) {
  const Vec3 start = plane.vPosition;
  plane.vPosition = Plus(start, Times(plane.vVelocity, dt));
  if (frame.cameraPlane && plane.fAutopilot == 0) MoveKeyboardStick(plane, dt);
  if (frame.cameraPlane && plane.fAutopilot > 0) {
    plane.fStickX = plane.fStickY = plane.fRudder = 0;
  }
  const int read = plane.ReadControlMsgs(plane.pGame);
  frame.stickX = plane.fStickX;
  frame.stickY = plane.fStickY;
  frame.rudder = plane.fRudder;
  frame.throttle = plane.fThrottle;
  plane.vPosition = start;
  frame.pathStart = start;
  return read != 0;
}

// Sub-steps of at most fMaxSubStep until the frame step is used up; a
// rest under a microsecond, left by float rounding, is not run.
// In a network session, where this machine shows the player's own aircraft
// and every remote one after the frame's step, on the network clock, with
// the stamp of the state a remote one was reckoned from this frame (the
// clock for the own one); the peers' traces side by side show how far their
// views of a plane differ.
void TracePosition(const CPlaneObject& plane, const PlaneFrame& frame) {
  if (!frame.session || (frame.local && !plane.bHuman)) return;
  const double clock = plane.pGame->NetClock.Clock;
  char line[160];
  std::snprintf(line, sizeof line, "POS - %d %.3f %d %.1f %.1f %.1f %.3f\n", plane.nPlaneId, clock,
                frame.local ? 1 : 0, plane.vPositionD[0], plane.vPositionD[1], double(plane.vPosition.z),
                frame.local ? clock : double(frame.stateStamp));
  platform::OutputDebugTrace(line);
}

void Integrate(CPlaneObject& plane, PlaneFrame& frame, float dt) {
  constexpr float kNegligible = 1e-6f;
  for (float left = dt; left > kNegligible;) {
    const float h = std::min(left, plane.fMaxSubStep > 0 ? plane.fMaxSubStep : kSubStep);
    left -= h;
    plane.fMaxSubStep = kSubStep;
    RunStep(plane, frame, h);
  }
}

}  // namespace

int CPlaneObject::Execute() {
  if (bFailed) return 0;
  CGame& game = *pGame;
  if (!game.bFlight) return 1;
  if (bRemoved) {
    if (!game.IsNetworkGame()) DropControlMsgsWhileRemoved(*this);
    if (CrashRestartTime > 0 && pExecuteList->FrameTime >= CrashRestartTime) {
      RestartAfterCrash(*this, pExecuteList->FrameTime);
    }
    if (game.IsNetworkGame()) ReadControlMsgs(pGame);
    if (bRemoved) return 1;
  }
  if (!game.bFlight) return 1;

  PlaneFrame frame;
  frame.t = pExecuteList->FrameTime;
  frame.session = game.Session.pDirectPlay != nullptr;
  frame.local = IsLocal(*this);
  frame.cameraPlane = pWorld->pCameraObject == this;

  ApplyModemDamageRules(*this);
  ApplyNetworkRules(*this, frame.t);
  ApplyDestruction(*this);
  FollowLeaderChain(*this);
  Buttons = 0;
  LookAhead(*this, frame);
  if (frame.local) ApplyGroundRules(*this, frame);
  ReleaseViewOfRemoved(*this);
  if (frame.local) RunLocalNavigation(*this, frame);

  frame.stateStamp = NetStateTime;
  const float dt = TakeFrameStep(*this, frame);
  if (frame.local) TrimPitchAndCaptureStick(*this, dt);
  if (!ReadControls(*this, frame, dt)) return 0;
  Integrate(*this, frame, dt);

  if (frame.local && frame.session) SendStateWhenDrifted(*this, frame);
  TracePosition(*this, frame);
  RunCollisionPass(*this, frame);
  PlaceShadow(*this);
  RunBailOuts(*this, frame);
  if (frame.local) {
    StartWoundEffect(*this);
    if (!bJet) TurnPropellers(*this);
    if (frame.cameraPlane) {
      UpdateCockpitLamps(*this);
      HandleKeyCommand(pGame, Buttons);
      const int64_t lastTraced = LastTracedSecond;
      TraceFlightEachSecond(*this, frame.t);
      if (LastTracedSecond != lastTraced) {
        TraceContact(*this, LastTracedSecond);
        TraceReadout(*this, LastTracedSecond);
      }
    } else if (pAIPilot && pFlightLeader && pFlightLeader->bHuman) {
      TraceWingmanEachSecond(*this, frame.t);
    }
  }
  EndFrame(*this, frame);
  return 1;
}
