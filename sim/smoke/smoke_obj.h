#pragma once
// One puff of smoke or dust, or a standing smoke column over a wreck: a
// world object of kind 0x20 drawn with the smoke model (103), whose look
// changes with its age by model variants (frames). Its creator sets the
// position and axes and, as needed, the start delay, the size and the trail
// values. Trail puffs delete themselves when their frames are used up or far
// from the camera; a column loops its last frames until the flight ends.

#include <cstdint>

#include "core/model_files.h"
#include "render/world/world_object.h"

class CModelInstance;

enum SmokeType : int32_t {
  kSmokeLightTrail = 0,   // a damaged aircraft
  kSmokeHeavyTrail = 1,
  kSmokeBurningTrail = 2,  // a destroyed or burning aircraft
  kSmokeSmallPuff = 3,     // an ejection seat's trail
  kSmokeColumn = 4,        // a crash, a ship, a ground target
};

class CSmokeObj : public CWorldObject {
 public:
  static constexpr int32_t kModelIndex = kSmokeModel;
  static constexpr int32_t kNumTrailSlots = 8;
  static constexpr int32_t kNumFrames = 56;

  CSmokeObj(CGame* game, CExecuteList* executeList, CPostOffice* postOffice, CGameHandle* gameHandle, CWorld* world,
            int32_t type);
  // A puff that leaves the world stops heading its trail.
  ~CSmokeObj() override;

  int Execute() override;

  int32_t Frame = -1;        // frame on show, -1 before the first
  float fLastTime = 0;       // frame time of the last step
  float fStep = 0;           // time step of this frame, 0 .. 0.25 s
  int32_t Type;              // SmokeType
  int32_t FirstFrame = 0;    // frames FirstFrame .. EndFrame - 1
  int32_t EndFrame = 0;
  int32_t SizeApplied = 1;   // whole part of the size last applied to a column
  int32_t TrailSlot = 0;     // entry of NewestPuff this puff may head
  int32_t TrailValue = 0;    // set by the creating aircraft
  float fAge = 0;            // s since the start delay ended
  float fStartDelay = 0;     // s before the puff is shown
  float fSize = 1.0f;        // size of a column
  CModelInstance* pModel = nullptr;

 private:
  int32_t FrameForAge();
  void FaceCamera();
  void ShowFrame(int32_t frame);
  void RequestDeletion();

  bool bDeletionRequested = false;
};

// The age (s) at which each smoke frame ends.
float SmokeFrameTime(int32_t frame);

// The newest puff of each trail, written by the puffs' creators.
extern CSmokeObj* NewestPuff[CSmokeObj::kNumTrailSlots];
