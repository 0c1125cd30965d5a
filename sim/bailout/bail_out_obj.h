#pragma once
// A crew member who has left an aircraft: a world object of kind 0x80 drawn
// with the bail-out pilot model (330) and a ground shadow. The pilot climbs
// out and jumps (mode 1) or rides an ejection seat (mode 2), then runs
// through six states with a small rigid-body simulation of its own: with
// the aircraft (0), leaving it (1), falling (2), stable free fall (3), chute
// opening (4) and chute open (5). The player's own pilot takes over the
// camera while it falls and, on touching the ground, reports the outcome to
// the mission director: rescued at sea or on own ground, captured, lost at
// sea, or killed. An AI crew member is deleted when it lands.
//
// World coordinates are simulation axes: x north, y east, z down, feet.

#include <cstdint>

#include "core/mission_events.h"
#include "core/model_files.h"
#include "core/sound_ids.h"
#include "core/vec3.h"
#include "render/world/world_object.h"

class CModelInstance;
class CPlaneObject;

// Serial number of the last bail-out pilot made in the run (-1 before the
// first); never reset.
extern int32_t BailOutCounter;

class CBailOutObj : public CWorldObject {
 public:
  static constexpr int32_t kModelIndex = kBailOutModel;
  static constexpr int32_t kShadowModel = kShadowsModel;

  enum BailOutState : int32_t { kWithAircraft, kLeaving, kFalling, kFreeFall, kChuteOpening, kChuteOpen };
  enum BailOutMode : int32_t { kJump = 1, kEjectionSeat = 2 };

  // scripted is the aircraft's BailOutKind: 1 for a scripted bail-out.
  CBailOutObj(CGame* game, CExecuteList* executeList, CPostOffice* postOffice, CGameHandle* gameHandle,
              CWorld* world, uint32_t classMask, CPlaneObject* aircraft, int32_t scripted);
  ~CBailOutObj() override;

  int Execute() override;
  int DrawDebugText(void* deviceContext) override;
  int CheckHit(const Vec3& currentPoint, float radius, int32_t shooter, const Vec3& previousPoint,
               int32_t damage) override;

  // Rescue, capture or loss of a pilot down at (x, y, z), reported to the
  // mission director for the aircraft slot.
  void LandingOutcome(float x, float y, float z, int32_t slot, CGame* game, CWorld* world);
  void GetAttitude(float& roll, float& pitch, float& heading) const;
  void SetOrientation(float roll, float pitch, float heading);
  static float AirDensity(float altitude);

  CModelInstance* pModel = nullptr;
  float fFrameDt = 0;
  float fLastTime = 0;
  float fElapsed = 0;
  float fStateStart = 0;
  int32_t State = kWithAircraft;
  float fDelay0 = 0, fDelay1 = 0, fDelay2 = 0;
  float fDelay4 = 1.0f;
  int32_t bPlayerPilot = 0;
  int32_t bViewChosen = 0;
  int32_t bLanded = 0;
  int16_t RequestedView = -1;
  int16_t View = 12;
  int32_t Mode = kJump;
  float fStartSpeed = 0;
  float fStartHeight = 0;
  Vec3 HalfSize{12, 12, 18};
  Vec3 vLastSmokePos{0, 0, 0};
  CPlaneObject* pPlane;
  CModelInstance* pShadow = nullptr;
  int32_t ShadowVariant = -1;
  int32_t VariantKeys[7] = {kSeatLeavingPicture,  kSeatFallingPicture, kJumpFallingPicture, kFreeFallPicture,
                            kChuteOpeningPicture, kChuteOpenPicture,   kWithAircraftPicture};
  int32_t BailOutNumber = 0;
  Vec3 vBodyVelocity{0, 0, 0};
  Vec3 vRates{0, 0, 0};
  Vec3 vBaseInertia{5.33f, 5.33f, 1.33f};
  float fBaseMass = 8.0f;
  Vec3 vOffset{0, 0, 0};
  Vec3 vGroundNormal{0, 0, -1};
  Vec3 vForce{0, 0, 0};
  Vec3 vMoment{0, 0, 0};
  Vec3 vInertia{0, 0, 0};
  float fMass = 1.0f;
  float fAirDensity = 0;
  float fDynPressure = 0;
  float fMaxSubStep = 0.1f;
  float fDamage = 0;
  float fStrength = 1.0f;
  int32_t bKilled = 0;
  // The death event's killer: the shooter of the fatal hit, else the
  // reserved killer of a pilot killed by its landing.
  int32_t Killer = kReservedKiller;
  float fRollStick = 0;
  float fPitchStick = 0.1f;

 private:
  void ChooseMode(int32_t scripted);
  void StepJump();
  void StepEjection();
  void TakeCamera(bool withSound);
  void ShowPicture(BailOutPicture picture);
  void Land();
  void Integrate(float step);
  void Move();
  void StateForces();
  void SeatSmoke();
  void GroundContact();
  int ReadControlMsgs();
  void UpdateView();
  void EndBailOutView();
  void PlaceModel();
  void PlaceShadow();
  void Sound(SoundId number, float value2 = 0.0f);
  void RequestDeletion();
  bool IsCamera() const;
};
