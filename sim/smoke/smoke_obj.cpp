/*
 * Runs the life of a smoke puff or column, one step per frame. Execute first counts down the start
 * delay, then adds the step to the age. The age picks a frame from the type's range in a fixed
 * table of end times, and the frame picks the model variant to draw. Puffs other than columns end
 * by posting a delete message for themselves. NewestPuff is shared by the puffs of a trail and
 * decides which of them shows the leading frame.
 */
#include "sim/smoke/smoke_obj.h"

#include <array>

#include "core/execute_list.h"
#include "core/game.h"
#include "core/process_ids.h"
#include "core/system_requests.h"
#include "render/model/model_instance.h"
#include "render/model/visual_pose.h"
#include "render/world/world.h"
#include "sim/plane/plane_math.h"

using plane_math::Minus;
using plane_math::Row;
using plane_math::SetRow;

// An entry does not keep its puff alive; the puff's destructor clears it, so no pointer to a
// deleted puff stays behind.
CSmokeObj* NewestPuff[CSmokeObj::kNumTrailSlots] = {};

namespace {

constexpr int16_t kViewMode = 256;
constexpr float kMaxStep = 0.25f;
constexpr float kShownDelay = 0.01f;     // s of start delay under which the puff shows
constexpr float kTrailRange = 26000.0f;  // ft from the camera
constexpr int32_t kFirstColumnFrame = 24, kLoopFrame = 40;
// Just past the end of frame 39 (4.0 s) and before that of frame 40 (4.125 s), so a looping column
// resumes in frame 40.
constexpr float kLoopAge = 4.001f;
constexpr int32_t kNewestTrailFrame = 16, kOlderTrailFrame = 17;
constexpr int32_t kTrailVariantOffset = 100;
constexpr float kColumnScale[3] = {1.0f, 1.5f, 3.5f};

// The three trail blocks each end their 8 frames at 0.25 to 2.0 s. The column's frames 24 to 39
// end at 0.25 to 4.0 s, and its loop frames 40 to 55 at 4.125 to 6.0 s.
constexpr std::array<float, CSmokeObj::kNumFrames> BuildFrameTimes() {
  std::array<float, CSmokeObj::kNumFrames> t{};
  for (int32_t frame = 0; frame < 24; ++frame) t[size_t(frame)] = 0.25f * float(frame % 8 + 1);
  for (int32_t frame = 24; frame < 40; ++frame) t[size_t(frame)] = 0.25f * float(frame - 23);
  for (int32_t frame = 40; frame < 56; ++frame) t[size_t(frame)] = 4.0f + 0.125f * float(frame - 39);
  return t;
}

constexpr std::array<float, CSmokeObj::kNumFrames> kFrameTimes = BuildFrameTimes();

struct TypeFrames {
  int32_t first, end;
};

TypeFrames FramesOf(int32_t type) {
  switch (type) {
    case kSmokeHeavyTrail: return {8, 16};
    case kSmokeBurningTrail: return {16, 24};
    case kSmokeColumn: return {kFirstColumnFrame, CSmokeObj::kNumFrames};
    default: return {0, 8};
  }
}

bool IsTrail(int32_t type) {
  return type == kSmokeLightTrail || type == kSmokeHeavyTrail || type == kSmokeBurningTrail;
}

}  // namespace

float SmokeFrameTime(int32_t frame) {
  return frame >= 0 && frame < CSmokeObj::kNumFrames ? kFrameTimes[size_t(frame)] : 0.0f;
}

CSmokeObj::CSmokeObj(CGame* game, CExecuteList* executeList, CPostOffice* postOffice, CGameHandle* gameHandle,
                     CWorld* world, int32_t type)
    : CWorldObject(game, executeList, postOffice, gameHandle, world, kKindSmoke, kModelIndex, kMovingList, 0),
      Type(type) {
  pModel = dynamic_cast<CModelInstance*>(pVisual);
  ViewMode = kViewMode;
  fLastTime = float(pExecuteList->FrameTime);
  mOrient[0][0] = mOrient[1][1] = mOrient[2][2] = 1.0f;
  const TypeFrames frames = FramesOf(type);
  FirstFrame = frames.first;
  EndFrame = frames.end;
  if (!pVisual) return;
  if (type == kSmokeSmallPuff) pVisual->SetScale(0.5f, 0.25f, 0.25f);
  if (type == kSmokeColumn) {
    pVisual->SetScale(kColumnScale[0], kColumnScale[1], kColumnScale[2]);
  } else {
    pVisual->selfTransform = 1;
  }
}

CSmokeObj::~CSmokeObj() {
  for (CSmokeObj*& newest : NewestPuff) {
    if (newest == this) newest = nullptr;
  }
}

int CSmokeObj::Execute() {
  if (bFailed) return 0;
  if (!pGame->bFlight) return 1;
  if (fStartDelay > kShownDelay && pVisual) pVisual->visible = 0;
  if (Type == kSmokeColumn && float(SizeApplied) != fSize && pVisual) {
    pVisual->SetScale(fSize * kColumnScale[0], fSize * kColumnScale[1], fSize * kColumnScale[2]);
    SizeApplied = int32_t(fSize);
  }
  const float t = float(pExecuteList->FrameTime);
  fStep = t - fLastTime;
  // fLastTime still moves to the present, so time beyond the cap is dropped and not caught up
  // later.
  if (fStep > kMaxStep) fStep = kMaxStep;
  if (!(fStep > 0.0f)) fStep = 0.0f;
  fLastTime = t;
  // The frame in which the delay runs out goes on to show and age the puff, by its whole step.
  if (fStartDelay > 0) {
    fStartDelay -= fStep;
    if (fStartDelay > 0) return 1;
  }
  if (pVisual) pVisual->visible = 1;
  fAge += fStep;
  const int32_t frame = FrameForAge();
  if (frame < 0) return 1;
  if (frame >= kFirstColumnFrame) FaceCamera();
  if (pVisual) PlaceVisual(*pVisual, vPosition, Row(mOrient, 0), Row(mOrient, 1));
  ShowFrame(frame);
  if (IsTrail(Type) && Vec3Length(Minus(vPosition, pWorld->vCamPos)) > kTrailRange) RequestDeletion();
  return 1;
}

// The frame of the age: a column loops its last frames, every other puff is
// done (-1) when its frames are used up.
int32_t CSmokeObj::FrameForAge() {
  // An age equal to an end time belongs to the next frame. A light trail aged 0.6 s passes 0.25
  // and 0.5 and stops at frame 2, which ends at 0.75.
  int32_t frame = FirstFrame;
  while (frame < EndFrame && !(SmokeFrameTime(frame) > fAge)) ++frame;
  if (frame < EndFrame) {
    if (frame != kNewestTrailFrame) return frame;
    const bool newest = TrailSlot >= 0 && TrailSlot < kNumTrailSlots && NewestPuff[TrailSlot] == this;
    return newest ? kNewestTrailFrame : kOlderTrailFrame;
  }
  if (Type == kSmokeColumn) {
    fAge = kLoopAge;
    return kLoopFrame;
  }
  RequestDeletion();
  return -1;
}

void CSmokeObj::FaceCamera() {
  const Vec3 first = LevelFromCamera(pWorld->vCamPos, vPosition);
  SetRow(mOrient, 0, first);
  SetRow(mOrient, 1, {-first.y, first.x, 0});
}

// Column frames are their own variant numbers; trail frames 0 to 23 map to variants 100 to 123.
void CSmokeObj::ShowFrame(int32_t frame) {
  if (frame == Frame) return;
  if (pModel) pModel->SelectVariant(frame >= kFirstColumnFrame ? frame : frame + kTrailVariantOffset);
  Frame = frame;
}

void CSmokeObj::RequestDeletion() {
  // Execute may run again before the message is handled, and would otherwise post a second one.
  if (bDeletionRequested) return;
  bDeletionRequested = true;
  Post(SYSTEM_MESSAGE_CLASS, kSystemDeleteProcess, {}, {}, this);
}
