/*
 * Takes a crew member from the aircraft to the ground. The constructor chooses a jump or an
 * ejection seat and copies the aircraft's place, attitude and speed; each call of Execute then
 * measures the height above ground, advances the state machine of the chosen mode, settles a
 * landing, integrates the motion and places model and shadow. States change by comparing fElapsed
 * with fStateStart plus a delay, so a change must restart fStateStart wherever the next state is
 * timed. At touchdown only an open chute can save the pilot.
 */
#include "sim/bailout/bail_out_obj.h"

#include <algorithm>

#include "core/aircraft_type_table.h"
#include "core/execute_list.h"
#include "core/game.h"
#include "core/process_ids.h"
#include "core/sound_ids.h"
#include "core/system_requests.h"
#include "render/model/model_instance.h"
#include "render/world/world.h"
#include "sim/plane/plane_math.h"
#include "sim/plane/plane_object.h"

using plane_math::Plus;
using plane_math::Row;
using plane_math::Times;
using plane_math::ToWorld;

int32_t BailOutCounter = -1;

namespace {

constexpr float kMaxFrameStep = 0.2f;
constexpr float kLandedHeight = 6.0f;
constexpr float kFreeFallHeight = 5000.0f;
constexpr float kLowJumpHeight = 300.0f;
constexpr float kHighJumpHeight = 700.0f;
constexpr float kSeatChuteSpeed = 80.0f;
constexpr int32_t kFrontView = 14;

// Sound cues.

bool IsOutsideView(int16_t code) { return (code >= 12 && code <= 16) || code == 18; }

}  // namespace

CBailOutObj::CBailOutObj(CGame* game, CExecuteList* executeList, CPostOffice* postOffice, CGameHandle* gameHandle,
                         CWorld* world, uint32_t classMask, CPlaneObject* aircraft, int32_t scripted)
    : CWorldObject(game, executeList, postOffice, gameHandle, world, kKindBailOut, kModelIndex, kMovingList,
                   classMask),
      pPlane(aircraft) {
  // Without a visual, construction still goes on with a null pModel; ShowPicture checks for that,
  // and Execute returns 0.
  pModel = dynamic_cast<CModelInstance*>(pVisual);
  if (!pVisual) bFailed = 1;
  if (aircraft->bHuman) {
    float height;
    Vec3 normal;
    pWorld->GetGroundHeight(Plus(aircraft->vPosition, Times(aircraft->vVelocity, 2.0f)), height, normal);
    if (height < 0) {
      // The aircraft hits the ground within 2 s: no time to get out.
      bLanded = 1;
      // The early return leaves pShadow null and takes no serial number; bLanded keeps Execute
      // idle until the deletion message is handled.
      RequestDeletion();
      return;
    }
  }
  fViewDistance = 10;
  vEyeOffset = {0, 0, -3};
  fLastTime = float(executeList->FrameTime);
  if (aircraft == pWorld->pCameraObject) {
    bPlayerPilot = 1;
    // An outside view already in use is kept, and bViewChosen then blocks the later automatic
    // switch to kFrontView.
    if (IsOutsideView(aircraft->ViewCode)) {
      View = aircraft->ViewCode;
      bViewChosen = 1;
    } else {
      aircraft->SetView(12);
      View = 12;
    }
  }
  // Must follow the camera check, because bPlayerPilot selects sounds and the exit delay, and
  // precede the position, which needs the vOffset set here.
  ChooseMode(scripted);
  BailOutNumber = ++BailOutCounter;
  vPosition = Plus(aircraft->vPosition, ToWorld(aircraft->mOrient, vOffset));
  float roll, pitch, heading;
  aircraft->GetAttitude(roll, pitch, heading);
  SetOrientation(roll, pitch, heading);
  fStartSpeed = Vec3Length(aircraft->vVelocity);
  pWorld->GetGroundHeight(vPosition, fStartHeight, vGroundNormal);
  fHeightAboveGround = fStartHeight;
  // Row 0 of mOrient is the nose direction, so SetOrientation must come first. The pilot keeps the
  // aircraft's speed but flies along its nose, whatever the direction of its velocity.
  vVelocity = Times(Row(mOrient, 0), fStartSpeed);
  vBodyVelocity = {fStartSpeed, 0.01f, 0.01f};
  pShadow = dynamic_cast<CModelInstance*>(pWorld->CreateVisual(kShadowModel, kShadowList));
}

CBailOutObj::~CBailOutObj() {
  if (pShadow) pWorld->RemoveVisual(pShadow, kShadowList);
}

// An ejection seat for the types that have one; a scripted jump starts under an opening
// chute; other crews climb out, the player's pilot after opening the canopy.
void CBailOutObj::ChooseMode(int32_t scripted) {
  CPlaneObject& aircraft = *pPlane;
  const CrewEscape escape = AircraftTypeEntry(aircraft.nAircraftType).Escape;
  if (escape != kClimbOut) {
    Mode = kEjectionSeat;
    vOffset = {escape == kForwardEjectionSeat ? 12.0f : 0.0f, 0, -15};
    fViewDistance = 50;
    // Seat timetable: leaving at 1.2 s, falling at 3.2 s, chute opening at 5.7 s and, with fDelay4
    // at 1.0, open at 6.7 s, plus frame rounding at each change.
    fDelay0 = 1.2f;
    fDelay1 = 2.0f;
    fDelay2 = 2.5f;
    State = kWithAircraft;
    ShowPicture(kWithAircraftPicture);
    if (bPlayerPilot) {
      Sound(kJumpSound);
      Sound(kEjectionSeatSound);
    }
  } else if (scripted) {
    Mode = kJump;
    State = kChuteOpening;
    ShowPicture(kChuteOpeningPicture);
    vOffset = {0, 0, 10};
  } else {
    Mode = kJump;
    // fDelay0 stays 0 for an AI crew member, who leaves as soon as fElapsed is above 0; the
    // player's pilot waits 2 s.
    fDelay1 = 1.0f;
    fDelay2 = 6.0f;
    State = kWithAircraft;
    ShowPicture(kWithAircraftPicture);
    if (bPlayerPilot) {
      Sound(kJumpSound);
      if (aircraft.CanopyLamp == 0) {
        Sound(kCanopyOpenSound);
        aircraft.bCanopyOpen = 1;
      }
      fDelay0 = 2.0f;
    }
    vOffset = {-3, 3, -2};
  }
}

int CBailOutObj::Execute() {
  if (bFailed) return 0;
  if (!pGame->bFlight || bLanded) return 1;
  pWorld->GetGroundHeight(vPosition, fHeightAboveGround, vGroundNormal);
  // Only the picture changes here. State must stay as it is, because Land reads it to see whether
  // the chute was open.
  if (fHeightAboveGround <= kLandedHeight) {
    bLanded = 1;
    if (State == kChuteOpen) ShowPicture(kJumpFallingPicture);
  }
  const float t = float(pExecuteList->FrameTime);
  fFrameDt = t - fLastTime;
  fLastTime = t;
  // The limit holds for the motion alone: a 0.25 s frame integrates two steps of 0.1 s, while
  // fElapsed still advances by the full 0.25 s.
  float physicsTime = std::clamp(fFrameDt, 0.0f, kMaxFrameStep);
  // A pilot killed under an open chute goes back to kChuteOpening, which neither step method
  // leaves while bKilled is set, so Land finds no open chute.
  if (bKilled && State == kChuteOpen) {
    State = kChuteOpening;
    ShowPicture(kChuteOpeningPicture);
  }
  if (Mode == kEjectionSeat) {
    StepEjection();
  } else {
    StepJump();
  }
  fElapsed += fFrameDt;
  // Runs once per pilot, since the next call returns at the top when it finds bLanded set.
  if (bLanded) Land();
  ReadControlMsgs();
  while (physicsTime > 0) {
    const float step = std::min(fMaxSubStep, physicsTime);
    physicsTime -= step;
    Integrate(step);
  }
  UpdateView();
  PlaceModel();
  PlaceShadow();
  return 1;
}

void CBailOutObj::StepJump() {
  const float h = fHeightAboveGround;
  if (bPlayerPilot) Sound(kParachuteFallSound, Vec3Length(plane_math::Minus(vPosition, pPlane->vPosition)));
  switch (State) {
    case kWithAircraft:
      if (fElapsed > fDelay0) {
        ShowPicture(kJumpFallingPicture);
        State = kLeaving;
      }
      // Restarted on each frame spent with the aircraft, so the time in kLeaving counts from the
      // exit.
      fStateStart = fElapsed;
      break;
    case kLeaving:
      if (fElapsed > fStateStart + fDelay1) {
        ShowPicture(kJumpFallingPicture);
        State = kFalling;
        fStateStart = fElapsed;
      }
      break;
    case kFalling:
      TakeCamera(true);
      // A jump begun at 500 ft opens the chute on the first frame here through the second branch;
      // one from 2000 ft waits 6 s; one from 9000 ft enters free fall if still above 5000 ft after
      // 6 s; one from 300 ft or less never opens its chute.
      if (fElapsed > fStateStart + fDelay2 && fStartHeight > kLowJumpHeight) {
        if (h > kFreeFallHeight) {
          ShowPicture(kFreeFallPicture);
          State = kFreeFall;
          fStateStart = fElapsed;
        } else if (h < kFreeFallHeight) {
          ShowPicture(kChuteOpeningPicture);
          State = kChuteOpening;
          fStateStart = fElapsed;
        }
      } else if (fStartHeight > kLowJumpHeight && fStartHeight < kHighJumpHeight) {
        ShowPicture(kChuteOpeningPicture);
        State = kChuteOpening;
        fStateStart = fElapsed;
      }
      break;
    case kFreeFall:
      if (h < kFreeFallHeight) {
        ShowPicture(kChuteOpeningPicture);
        State = kChuteOpening;
        fStateStart = fElapsed;
      }
      break;
    case kChuteOpening:
      if (fElapsed > fStateStart + fDelay4 && !bKilled) {
        ShowPicture(kChuteOpenPicture);
        // fStateStart is not restarted, so the 5 to 6 s window for the front view counts from the
        // start of the opening; in StepEjection it counts from the open chute.
        State = kChuteOpen;
        if (bPlayerPilot) {
          Sound(kChuteOpenSound);
          Sound(kChuteOpeningSound);
        }
      }
      break;
    case kChuteOpen:
      if (fElapsed > fStateStart + 5 && fElapsed < fStateStart + 6 && !bViewChosen) View = kFrontView;
      break;
  }
}

void CBailOutObj::StepEjection() {
  switch (State) {
    case kWithAircraft:
      if (fElapsed > fDelay0) State = kLeaving;
      if (fElapsed > fDelay0 - 0.6f) ShowPicture(kSeatLeavingPicture);
      fStateStart = fElapsed;
      break;
    case kLeaving:
      TakeCamera(false);
      ShowPicture(kSeatLeavingPicture);
      if (fElapsed > fStateStart + fDelay1) {
        ShowPicture(kSeatFallingPicture);
        State = kFalling;
        fStateStart = fElapsed;
      }
      break;
    case kFalling:
      // At a start speed of 80 or less the seat's chute stays shut and the pilot remains in this
      // state down to the ground.
      if (fElapsed > fStateStart + fDelay2 && fStartSpeed > kSeatChuteSpeed) {
        ShowPicture(kChuteOpeningPicture);
        State = kChuteOpening;
        fStateStart = fElapsed;
        Sound(kChuteOpeningSound);
      }
      break;
    case kFreeFall:
      break;
    case kChuteOpening:
      if (fElapsed > fStateStart + fDelay4 && !bKilled) {
        ShowPicture(kChuteOpenPicture);
        State = kChuteOpen;
        fStateStart = fElapsed;
      }
      break;
    case kChuteOpen:
      fViewDistance = 10;
      if (fElapsed > fStateStart + 5 && fElapsed < fStateStart + 6 && !bViewChosen) View = kFrontView;
      break;
  }
}

void CBailOutObj::TakeCamera(bool withSound) {
  if (!bPlayerPilot || pWorld->pCameraObject == this) return;
  pWorld->pCameraObject = this;
  pViewTarget = this;
  if (withSound) Sound(kGunsOffSound);  // the plane's guns fall silent with the camera gone
}

void CBailOutObj::ShowPicture(BailOutPicture picture) {
  if (pModel) pModel->SelectVariant(VariantKeys[picture]);
}

// A pilot without an open chute, or off a seat too slow or too low for its
// chute, dies; the player's pilot reports, an AI crew member goes.
void CBailOutObj::Land() {
  // A seat fired below 300 ft kills even under an open chute. A start speed of exactly 80 gets
  // past this test, but its chute never opened, so the next line kills.
  if (Mode == kEjectionSeat && (fStartSpeed < kSeatChuteSpeed || fStartHeight < kLowJumpHeight)) bKilled = 1;
  if (State != kChuteOpen) bKilled = 1;
  if (!bPlayerPilot) {
    RequestDeletion();
    return;
  }
  if (bKilled) {
    Post(MISSION_EVENT_MESSAGE_CLASS, kEventDestroyed, MessageValue::FromInt(Killer), EventValue2(pPlane->nPlaneId));
  } else {
    LandingOutcome(vPosition.x, vPosition.y, vPosition.z, pPlane->nPlaneId, pGame, pWorld);
  }
}

void CBailOutObj::Sound(SoundId number, float value2) {
  Post(SOUND_CUE_MESSAGE_CLASS, number, {}, MessageValue::FromFloat(value2));
}

void CBailOutObj::RequestDeletion() { Post(SYSTEM_MESSAGE_CLASS, kSystemDeleteProcess, {}, {}, this); }

bool CBailOutObj::IsCamera() const { return pWorld->pCameraObject == this; }

void CBailOutObj::GetAttitude(float& roll, float& pitch, float& heading) const {
  plane_math::AttitudeOf(mOrient, roll, pitch, heading);
}

void CBailOutObj::SetOrientation(float roll, float pitch, float heading) {
  plane_math::OrientFromAttitude(mOrient, roll, pitch, heading);
}

float CBailOutObj::AirDensity(float altitude) { return CPlaneObject::AirDensity(altitude); }
