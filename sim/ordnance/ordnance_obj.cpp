/*
 * Drives one piece of ordnance from creation to removal. Each Execute measures a capped time step,
 * lets Fly choose the motion by Kind, advances the impact animation if one has begun, and then
 * places the visual. StartImpact is the switch between the two phases: it sets bKeyframed and the
 * frame range. The age serves first as flight time and then as the animation's clock, and either
 * one running out leads to a deletion request, posted as a message.
 */
#include "sim/ordnance/ordnance_obj.h"

#include "core/execute_list.h"
#include "core/game.h"
#include "core/process_ids.h"
#include "core/system_requests.h"
#include "render/model/model_instance.h"
#include "render/model/visual_pose.h"
#include "render/world/world.h"
#include "sim/plane/plane_math.h"

using plane_math::Row;
using plane_math::SetRow;

namespace {

constexpr float kViewDistance = 90.0f;
constexpr int16_t kViewMode = 256;
constexpr float kLargeRoundScale = 5.0f;

}  // namespace

// The flying model is the variant numbered like the kind, so Frame starts as the kind and always
// names the variant last selected. A kind without a table row keeps the members' default damage
// and radius.
COrdnanceObj::COrdnanceObj(CGame* game, CExecuteList* executeList, CPostOffice* postOffice, CGameHandle* gameHandle,
                           CWorld* world, int32_t kind)
    : CWorldObject(game, executeList, postOffice, gameHandle, world, kKindOrdnance, kModelIndex, kMovingList, 0),
      Frame(kind),
      Kind(kind) {
  SetViewDistance(kViewDistance);
  ViewMode = kViewMode;
  pModel = dynamic_cast<CModelInstance*>(pVisual);
  if (pModel) pModel->SelectVariant(kind);
  if (pVisual) PlaceVisual(*pVisual, {0, 0, 0}, {1, 0, 0}, {0, 1, 0});
  mOrient[0][0] = mOrient[1][1] = mOrient[2][2] = 1.0f;
  // Makes the first step run from creation, not from the clock's zero.
  fLastTime = float(pExecuteList->FrameTime);
  if (const OrdnanceKindInfo* info = FindOrdnanceKind(kind)) {
    Damage = info->damage;
    fRadius = info->radius;
  }
  if (pVisual && (kind == kOrdnanceAIBullet || kind == kOrdnanceAIShell)) {
    pVisual->SetScale(kLargeRoundScale, kLargeRoundScale, kLargeRoundScale);
  }
  ++pGame->NumLiveRounds;
}

COrdnanceObj::~COrdnanceObj() {
  // Pairs with the count in the constructor; the test keeps it from going below zero.
  if (pGame->NumLiveRounds > 0) --pGame->NumLiveRounds;
}

// The second axis is the direction's level perpendicular, so the object never rolls: heading north
// gives east as second and down as third.
void COrdnanceObj::PointAlong(const Vec3& direction) {
  Vec3 first, second;
  Vec3Normalize(first, direction);
  SetAxes(first, Vec3Normalize(second, {-first.y, first.x, 0}));
}

// The third axis is the cross product, so the two given must be perpendicular unit vectors for
// mOrient to stay a rotation.
void COrdnanceObj::SetAxes(const Vec3& first, const Vec3& second) {
  Vec3 third;
  SetRow(mOrient, 0, first);
  SetRow(mOrient, 1, second);
  SetRow(mOrient, 2, Vec3Cross(third, first, second));
}

int COrdnanceObj::Execute() {
  if (bFailed) return 0;
  // Leaves fLastTime alone, so time spent outside flight shows up in the next step, where the cap
  // cuts it: a 30 s gap moves the object by 0.25 s.
  if (!pGame->bFlight) return 1;
  const float t = float(pExecuteList->FrameTime);
  // A clock that went back (a new flight's clock) moves nothing, so the age
  // only grows and every object comes to its end.
  fStep = t - fLastTime;
  if (fStep > 0.25f) fStep = 0.25f;
  if (!(fStep > 0.0f)) fStep = 0.0f;
  fAge += fStep;
  fLastTime = t;
  Fly();
  // Tested after Fly, so a round that lands in this call shows an impact frame at once.
  if (bKeyframed) AdvanceImpactFrames();
  MoveVisual();
  return 1;
}

void COrdnanceObj::Fly() {
  switch (Kind) {
    case kOrdnanceBullet:
    case kOrdnanceShell:
    case kOrdnanceAIBullet:
    case kOrdnanceAIShell: FlyRound(); break;
    case kOrdnanceRocket:
    case kOrdnanceNapalm:
    case kOrdnanceBomb: FlyBlastKind(); break;
    case kOrdnanceDropTank: FlyDropTank(); break;
    case kOrdnanceBurst: Burst(); break;
    case kOrdnanceFireEffect: BurnFire(); break;
    default: DeleteWhenOlderThan(kUnknownKindLifetime); break;
  }
}

// Searches from the first frame each time, so a long step can skip frames. A rocket on land at age
// 0.3 passes frames 25 and 26, which end at 0.125 and 0.25, and shows 27.
void COrdnanceObj::AdvanceImpactFrames() {
  int32_t frame = FirstFrame;
  while (frame < EndFrame && !(OrdnanceFrameTime(frame) > fAge)) ++frame;
  if (frame >= EndFrame) {
    RequestDeletion();
    return;
  }
  if (frame == Frame) return;
  if (pModel) pModel->SelectVariant(frame);
  Frame = frame;
}

void COrdnanceObj::MoveVisual() {
  if (!pVisual) return;
  PlaceVisual(*pVisual, vPosition, Row(mOrient, 0), Row(mOrient, 1));
}

// An expired object asks again on every later frame; the flag lets only the first request through.
void COrdnanceObj::RequestDeletion() {
  if (bDeletionRequested) return;
  bDeletionRequested = true;
  Post(SYSTEM_MESSAGE_CLASS, kSystemDeleteProcess, {}, {}, this);
}

void COrdnanceObj::DeleteWhenOlderThan(float lifetime) {
  if (fAge > lifetime) RequestDeletion();
}

ImpactSurface COrdnanceObj::SurfaceBelow() const {
  return pWorld->GetTerrainType(vPosition) != 0 ? ImpactSurface::kLand : ImpactSurface::kWater;
}

// Doesn't touch fAge; kinds that have been flying must set it to 0 themselves.
void COrdnanceObj::StartImpact(ImpactFrames frames) {
  bKeyframed = 1;
  FirstFrame = frames.first;
  EndFrame = frames.end;
}

// The second axis is the first turned a quarter in the level plane, so the picture stays upright
// however high the camera is.
void COrdnanceObj::FaceCamera() {
  const Vec3 first = LevelFromCamera(pWorld->vCamPos, vPosition);
  SetAxes(first, {-first.y, first.x, 0});
}
