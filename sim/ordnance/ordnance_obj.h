#pragma once
// Every projectile, released store and explosion effect of a flight: a world
// object of kind 0x10 drawn with the ordnance model (102), whose variant is
// the kind while it flies and then the frame of its impact animation. Its
// creator sets the position, the axes, the flight velocity and the owner
// after construction (and the effect scale of a fire effect). It flies by
// the motion of its kind, asks what it passes whether it is hit, craters
// the ground, plays its impact sound, announces its impact and asks for its
// own deletion when its animation or its lifetime ends.

#include <cstdint>

#include "core/model_files.h"
#include "core/vec3.h"
#include "render/world/world_object.h"
#include "sim/ordnance/ordnance_kinds.h"

class CModelInstance;

class COrdnanceObj : public CWorldObject {
 public:
  static constexpr int32_t kModelIndex = kOrdnanceModel;
  static constexpr int32_t kCraterModelIndex = kCraterModel;

  // Counts the object in the game's NumLiveRounds.
  COrdnanceObj(CGame* game, CExecuteList* executeList, CPostOffice* postOffice, CGameHandle* gameHandle,
               CWorld* world, int32_t kind);
  // Takes the object out of NumLiveRounds, which never goes below 0.
  ~COrdnanceObj() override;

  int Execute() override;

  // Points the axes along a direction: the first axis its unit vector, the
  // second level and to its right, the third their cross product.
  void PointAlong(const Vec3& direction);

  int32_t bKeyframed = 0;   // 1 once the impact animation runs
  int32_t Frame;            // model variant on show
  float fLastTime = 0;      // frame time of the last step
  float fStep = 0;          // time step of this frame, 0 .. 0.25 s
  int32_t Kind;             // OrdnanceKind
  int32_t FirstFrame = 0;   // the impact animation: FirstFrame .. EndFrame - 1
  int32_t EndFrame = 0;
  Vec3 vFlightVel{0, 0, 0};  // ft/s, world axes
  int32_t Damage = 0;
  float fAge = 0;           // s since construction, from 0 again at impact
  float fRadius = 0;        // ft
  int32_t Owner = -1;       // the shooter's id (aircraft slot, ship id, 99 flak)
  float fEffectScale = 1.0f;  // size of a fire effect
  CModelInstance* pModel = nullptr;

 private:
  // The motion of each kind, once a frame.
  void Fly();
  void FlyRound();
  void FlyBlastKind();
  void FlyDropTank();
  void Burst();
  void BurnFire();

  // Shared steps of the motions.
  // The flight step of every flying kind; returns the point before it.
  Vec3 FlightStep();
  float HeightAboveGround() const;
  // Moves a point below the ground (h < 0) back along its path onto it.
  void BackToGround(const Vec3& before, float h);
  void RaiseOntoGround();
  void DeleteWhenOlderThan(float lifetime);

  // Impact.
  bool HitAlongPath(const Vec3& before, float h);
  void BlastAround(const Vec3& before);
  void PlayBlastSound();
  void MakeCrater(const Vec3& groundNormal);
  ImpactSurface SurfaceBelow() const;
  void StartImpact(ImpactFrames frames);
  // Turns the object toward the camera about the vertical axis.
  void FaceCamera();
  void SetAxes(const Vec3& first, const Vec3& second);

  // The animation and the visual.
  void AdvanceImpactFrames();
  void MoveVisual();
  void RequestDeletion();

  bool bDeletionRequested = false;
};
