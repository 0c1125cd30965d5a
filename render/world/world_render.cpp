// The world's pass, once a frame between the view's BeginScene and
// EndScene: the render lists sorted, then drawn in a fixed order with the
// fog, shading and blend switches between them, directly or (mono devices)
// through two batchers.

#include <cmath>
#include <cstdint>

#include "core/error_report.h"
#include "core/game.h"
#include "platform/d3d/d3d_device.h"
#include "render/model/execute_batch.h"
#include "render/land/land_instance.h"
#include "render/model/model_instance.h"
#include "render/framework/render_context.h"
#include "render/sky/sky_instance.h"
#include "render/model/visual_instance.h"
#include "render/world/world.h"

namespace {

// Distances compared as whole feet, so objects within the same foot keep
// their order. One beyond the range of whole feet (or not a number) counts
// as the farthest.
uint32_t WholeFeet(const Vec3& from, float x, float y, float z) {
  constexpr float kFarthest = 4294967040.0f;  // the largest float below 2^32
  const float dx = x - from.x, dy = y - from.y, dz = z - from.z;
  const float distance = std::sqrt(dx * dx + dy * dy + dz * dz);
  // Converting a float outside the range of uint32_t is undefined, so the comparison comes first;
  // it is false for NaN as well. Distances 1200.2 and 1200.9 both become 1200 and count as equal.
  return distance <= kFarthest ? uint32_t(distance) : UINT32_MAX;
}

uint32_t DistanceTo(const Vec3& camera, const CVisualInstance& visual) {
  return WholeFeet(camera, visual.position[0], visual.position[1], visual.position[2]);
}

uint32_t DistanceTo(const Vec3& camera, const CLandInstance& land) {
  return WholeFeet(camera, land.CentreNorth, land.CentreEast, land.CentreDown);
}

template <class T>
void SortFarthestFirst(WorldList<T>& list, const Vec3& camera) {
  // A nearer item standing before a farther one is out of order: distances 300, 900 become 900,
  // 300. Nearer things are therefore drawn later, over the farther ones.
  list.BubbleSort([&](const T& a, const T& b) { return DistanceTo(camera, a) < DistanceTo(camera, b); });
}

}  // namespace

// The sort swaps items between nodes and leaves the nodes in place, so after it a node of these
// lists may hold a different item than before.
void CWorld::SortRenderLists() {
  // The sky goes by ascending DrawOrder instead of distance; equal values keep their list order.
  SkyList.BubbleSort([](const CSkyInstance& a, const CSkyInstance& b) { return a.DrawOrder > b.DrawOrder; });
  SortFarthestFirst(LandList, vCamPos);
  SortFarthestFirst(ShadowList, vCamPos);
  SortFarthestFirst(TargetList, vCamPos);
  SortFarthestFirst(MovingList, vCamPos);
}

int CWorld::RenderFrame() {
  SortRenderLists();
  return pGame->bMono ? RenderBatched() : RenderDirect();
}

// A missing device or a state buffer that was never made counts as a failure, just like a refused
// execution. The 0 returned here ends the direct pass.
int CWorld::ExecuteState(StateBufferIndex index, const char* failure) {
  platform::d3d::Device* device = SceneDevice();
  if (!device || !StateBuffers[index] ||
      device->Execute(*StateBuffers[index], platform::d3d::kExecuteUnclipped) != platform::d3d::kOk) {
    ReportError("%s", failure);
    return 0;
  }
  return 1;
}

int CWorld::SetWorldMatrix() {
  // Cleared first, so that a failed execution doesn't leave the flag claiming an identity matrix.
  bWorldMatrixSet = 0;
  if (!ExecuteState(WorldMatrixBuffer, "Can't set the world matrix")) return 0;
  bWorldMatrixSet = 1;
  return 1;
}

// Draws one half of the land per call, far blocks or the others, so that the sky can go between
// the two. The list is already sorted, so each half keeps its farthest-first order.
int CWorld::RenderLand(bool farBlocks) {
  for (auto* node = LandList.pHead; node; node = node->pNext) {
    CLandInstance* land = node->pItem;
    if ((land->bFar != 0) != farBlocks || !AboveBoxBottom(land->CentreDown)) continue;
    if (!land->Render(&vCamPos.x, &vCamForward.x, &vCamRight.x)) return 0;
  }
  return 1;
}

int CWorld::RenderSky() {
  for (auto* node = SkyList.pHead; node; node = node->pNext) {
    if (!node->pItem->Render(&vCamPos.x, &vCamForward.x, &vCamRight.x)) return 0;
  }
  return 1;
}

// A self-transforming visual draws with the identity world matrix; any
// other sets its own, after which the identity has to be set again.
int CWorld::RenderWithWorldMatrix(CVisualInstance* visual) {
  // For visuals that are self-transforming, own matrix, self-transforming, the identity is set
  // again just before the third; a run of self-transforming ones costs no further switches.
  if (visual->selfTransform) {
    if (!bWorldMatrixSet && !SetWorldMatrix()) return 0;
  } else {
    bWorldMatrixSet = 0;
  }
  return visual->Render(&vCamPos.x, &vCamForward.x, &vCamRight.x);
}

int CWorld::RenderTargets() {
  for (auto* node = TargetList.pHead; node; node = node->pNext) {
    CVisualInstance* visual = node->pItem;
    if (!AboveBoxBottom(visual->position[2])) continue;
    if (!visual->Render(&vCamPos.x, &vCamForward.x, &vCamRight.x)) return 0;
  }
  return 1;
}

int CWorld::RenderMoving() {
  for (auto* node = MovingList.pHead; node; node = node->pNext) {
    CVisualInstance* visual = node->pItem;
    const Vec3 centre{visual->position[0], visual->position[1], visual->position[2]};
    // Moving visuals are tested as whole spheres against the world box, where the other lists
    // compare only a height with its bottom.
    if (!SphereInWorldBox(centre, visual->boundingRadius)) continue;
    if (!RenderWithWorldMatrix(visual)) return 0;
  }
  return 1;
}

// Brings the cached state in line with what the direct pass leaves on the device: Gouraud shading
// (2) if enabled, otherwise flat (1), and fog as the game has it. The next pass reads CurFog to
// decide whether fog must be switched on first.
void CWorld::ResetCachedStates() {
  RenderContext& states = *pRenderContext;
  states.CurMatrixHandle = 0;
  states.CurTextureHandle = -1;
  states.CurMaterialHandle = -1;
  states.CurShadeMode = pGame->bGouraudShading ? 2 : 1;
  states.CurBlend = 0;
  states.CurTransparency = 0;
  states.CurFog = pGame->bFogEnabled;
}

int CWorld::RenderDirect() {
  const bool fog = pGame->bFogEnabled != 0;
  const bool shading = pGame->bGouraudShading != 0;
  const bool fogOffForSky = fog && !pGame->bSkyFog;
  // FillRenderContext sets CurFog to 0 for a new device, so the first pass on it turns fog on here
  // when the game wants fog.
  const bool cachedFogOff = !pRenderContext->CurFog;
  if (cachedFogOff && fog && !ExecuteState(FogOnBuffer, "Could not turn fog back on after drawing of sky!")) return 0;
  if (shading && !ExecuteState(FlatBuffer, "Could not turn on Flat shading to render the sky and land!")) return 0;
  if (!ExecuteState(BlendOffBuffer, "Could not turn off color keys.")) return 0;
  if (!SetWorldMatrix()) return 0;
  // Far land, sky, near land: each layer paints over the one before it, so this order decides what
  // stays visible.
  if (!RenderLand(true)) return 0;
  if (fogOffForSky && !ExecuteState(FogOffBuffer, "Could not turn off the fog to draw the sky!")) return 0;
  if (!RenderSky()) return 0;
  if (fogOffForSky && !ExecuteState(FogOnBuffer, "Could not turn fog back on after drawing of sky!")) return 0;
  // Set unconditionally, because RenderSky draws without keeping bWorldMatrixSet up to date.
  if (!SetWorldMatrix()) return 0;
  if (!RenderLand(false)) return 0;
  if (shading &&
      !ExecuteState(GouraudBuffer, "Could not turn on gouraud shading to render the targets and vehicles!")) {
    return 0;
  }
  for (auto* node = ShadowList.pHead; node; node = node->pNext) {
    CVisualInstance* visual = node->pItem;
    if (AboveBoxBottom(visual->position[2]) && !RenderWithWorldMatrix(visual)) return 0;
  }
  // A shadow with its own matrix may have been drawn last, and RenderTargets doesn't check the
  // matrix itself.
  if (!bWorldMatrixSet && !SetWorldMatrix()) return 0;
  if (!RenderTargets()) return 0;
  if (!RenderMoving()) return 0;
  ResetCachedStates();
  return 1;
}

int CWorld::QueueLand(CExecuteBatch& batch, bool farBlocks) {
  for (auto* node = LandList.pHead; node; node = node->pNext) {
    CLandInstance* land = node->pItem;
    if ((land->bFar != 0) != farBlocks || !AboveBoxBottom(land->CentreDown)) continue;
    if (!land->RenderBatched(batch, &vCamPos.x, &vCamForward.x, &vCamRight.x)) return 0;
  }
  return 1;
}

int CWorld::QueueSky(CExecuteBatch& batch) {
  for (auto* node = SkyList.pHead; node; node = node->pNext) {
    if (!node->pItem->RenderBatched(batch, &vCamPos.x, &vCamForward.x, &vCamRight.x)) return 0;
  }
  return 1;
}

int CWorld::QueueModels(CExecuteBatch& batch) {
  // Shadows are queued before targets, and moving objects last, the same order as in RenderDirect.
  for (WorldList<CVisualInstance>* list : {&ShadowList, &TargetList}) {
    for (auto* node = list->pHead; node; node = node->pNext) {
      CVisualInstance* visual = node->pItem;
      if (AboveBoxBottom(visual->position[2]) && !visual->RenderListed(batch, &vCamPos.x, &vCamForward.x, &vCamRight.x)) {
        return 0;
      }
    }
  }
  for (auto* node = MovingList.pHead; node; node = node->pNext) {
    CVisualInstance* visual = node->pItem;
    const Vec3 centre{visual->position[0], visual->position[1], visual->position[2]};
    if (SphereInWorldBox(centre, visual->boundingRadius) &&
        !visual->RenderListed(batch, &vCamPos.x, &vCamForward.x, &vCamRight.x)) {
      return 0;
    }
  }
  return 1;
}

int CWorld::RenderBatched() {
  CExecuteBatch ground = CExecuteBatch::TransformOnly();
  CExecuteBatch lit = CExecuteBatch::TransformAndLight();
  // The ground batch is flushed before any model is queued, so land and sky reach the device
  // first. The first step that fails skips the rest.
  if (!QueueLand(ground, true) || !QueueSky(ground) || !QueueLand(ground, false) || !ground.Flush()) return 0;
  return QueueModels(lit) && lit.Flush();
}
