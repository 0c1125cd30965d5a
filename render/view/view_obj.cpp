/*
 * Draws the world through the device for each flight or aircraft info frame. InitDevice creates
 * the matrices and fixed state that Execute relies on, and ReleaseDevice takes them down. Execute
 * leaves out the rows that the cockpit panel covered in the last frame; PanelCovers then reports
 * the present cover and draws those rows after all if the panel has moved down. bSceneEnded tells
 * PanelCovers whether it must open a scene of its own.
 */
#include "render/view/view_obj.h"

#include <algorithm>
#include <cstring>

#include "core/camera_matrix.h"
#include "core/error_report.h"
#include "core/execute_list.h"
#include "core/game.h"
#include "platform/d3d/d3d_device.h"
#include "platform/d3d/instruction_writer.h"
#include "render/framework/dirty_rects.h"
#include "render/framework/render_context.h"
#include "render/framework/render_device.h"
#include "render/view/field_of_view.h"
#include "render/view/view_matrix.h"

namespace d3d = platform::d3d;

CViewObj::CViewObj(CGame* game, CExecuteList* executeList, CPostOffice* postOffice, CGameHandle* gameHandle)
    : CProcessObj(game, executeList, postOffice, gameHandle, VIEW_PROCESS_ID, 0, 0) {
  // The field of view (field_of_view.h); depth 1 - 1/z: the near plane 1 ft
  // ahead, no far plane.
  Projection.m[0][0] = kViewProjectionScale;
  Projection.m[1][1] = kViewProjectionScale;
  // These entries make the divisor w equal to z itself, so the depth is 0 at 1 ft, 0.5 at 2 ft and
  // 0.99 at 100 ft.
  Projection.m[2][3] = 1;
  Projection.m[3][2] = -1;
  Projection.m[3][3] = 0;
  // Only a starting value: Execute overwrites the whole matrix from the world's camera before
  // drawing.
  ViewMatrix.m[3][2] = 60.0f;
}

CViewObj::~CViewObj() {
  if (pGame) pGame->bFlight = 0;
  pWorld = nullptr;
}

int CViewObj::CreateBackground() {
  if (pDevice->CreateMaterial(&hBackgroundMaterial) != d3d::kOk) return 0;
  d3d::MaterialDesc material;
  material.diffuse = {0.04f, 0.05f, 0.46f, 1.0f};
  material.rampSize = 1;
  return pDevice->SetMaterial(hBackgroundMaterial, material) == d3d::kOk &&
         pDevice->SetBackground(hBackgroundMaterial) == d3d::kOk;
}

int CViewObj::CreateMatrices() {
  struct Made {
    uint32_t* handle;
    const d3d::Matrix* matrix;
  };
  // Both world matrices start as identity. ExecuteInitialState selects hWorldFixed, while hWorld
  // is handed on through the render context's ViewHandle.
  const Made made[] = {{&hView, &ViewMatrix}, {&hWorldFixed, &Identity}, {&hWorld, &Identity},
                       {&hProjection, &Projection}};
  for (const Made& m : made) {
    if (pDevice->CreateMatrix(m.handle) != d3d::kOk || pDevice->SetMatrix(*m.handle, *m.matrix) != d3d::kOk) return 0;
  }
  if (pRenderContext) pRenderContext->ViewHandle = static_cast<int32_t>(hWorld);
  return 1;
}

// The view, the fixed world matrix, the projection and the ambient light,
// set once; failures here are not fatal.
void CViewObj::ExecuteInitialState() {
  // The states name matrices by handle, so Execute can later change the view by setting hView's
  // contents without running this buffer again.
  d3d::InstructionWriter out;
  out.States(d3d::kOpStateTransform,
             {{d3d::kTransformView, hView}, {d3d::kTransformWorld, hWorldFixed}, {d3d::kTransformProjection, hProjection}});
  out.States(d3d::kOpStateLight, {{d3d::kLightAmbient, 0xC0C0C0C0}});
  out.Exit();
  std::unique_ptr<d3d::ExecuteBuffer> buffer = MakeInstructionBuffer(*pDevice, out);
  if (!buffer || pDevice->BeginScene() != d3d::kOk) return;
  pDevice->Execute(*buffer, d3d::kExecuteUnclipped);
  pDevice->EndScene();
}

namespace {

// SetCameraMatrix stores its matrices on the view's device.
void InstallCameraMatrixSetter(d3d::Device* device) {
  // The lambda holds the raw device pointer, so ReleaseDevice must remove the setter before the
  // device goes away. The copy relies on both matrix types having the same layout.
  SetCameraMatrixSetter([device](uint32_t handle, const Matrix4& matrix) {
    d3d::Matrix deviceMatrix;
    std::memcpy(deviceMatrix.m, matrix.m, sizeof deviceMatrix.m);
    return device->SetMatrix(handle, deviceMatrix) == d3d::kOk;
  });
}

}  // namespace

int CViewObj::InitDevice(d3d::Device* device) {
  pDevice = device;
  // The matrices must exist before ExecuteInitialState, which puts their handles into its
  // instructions.
  if (!pDevice || !CreateBackground() || !CreateMatrices()) return 0;
  InstallCameraMatrixSetter(pDevice);
  ExecuteInitialState();
  if (pWorld && !pWorld->CreateStateBuffers()) {
    ReportError("Executebuffers Restore Failed!\n");
    return 0;
  }
  return 1;
}

void CViewObj::ReleaseDevice() {
  if (pDevice) SetCameraMatrixSetter(nullptr);
  if (pWorld) {
    pWorld->ReleaseSunLight();
    pWorld->ReleaseStateBuffers();
  }
  // Needs the device, which is why pDevice is cleared only at the end.
  if (pDevice && hBackgroundMaterial) pDevice->DeleteMaterial(hBackgroundMaterial);
  hBackgroundMaterial = 0;
  if (pWorld) pWorld->ReleaseModelBuffers();
  pDevice = nullptr;
}

platform::Rect CViewObj::ViewportArea() const {
  if (!pDevice) return {};
  const d3d::ViewportDesc& viewport = pDevice->GetViewport();
  return {viewport.x, viewport.y, viewport.x + viewport.width, viewport.y + viewport.height};
}

// The world drawn into rows [top, bottom) of the viewport only.
int CViewObj::RenderWorldRows(int32_t top, int32_t bottom) {
  // Each pass starts with no matrix, texture or material recorded as current; a frame can have two
  // passes with other drawing between them.
  if (pRenderContext) {
    pRenderContext->CurMatrixHandle = 0;
    pRenderContext->CurTextureHandle = -1;
    pRenderContext->CurMaterialHandle = -1;
  }
  pDevice->SetDrawnRows(top, bottom);
  const int rendered = pWorld->RenderFrame();
  // Runs before the result is returned, so a failed frame does not leave the device limited to
  // these rows.
  pDevice->DrawAllRows();
  return rendered;
}

int CViewObj::PanelCovers(int32_t coverTop) {
  PanelCoverTop = coverTop;
  const int32_t top = LeftOutTop, bottom = LeftOutBottom;
  // Cleared before any return, so a second call in the same frame draws nothing.
  LeftOutTop = LeftOutBottom = 0;
  // With rows 300 to 400 left out, a cover from 300 or higher up needs nothing more; a cover from
  // 350 has all the left-out rows drawn, and the panel goes over the lower part.
  if (top >= bottom || coverTop <= top || !pWorld || !pDevice) return 1;
  if (bSceneEnded && pDevice->BeginScene() != d3d::kOk) return 0;
  if (!RenderWorldRows(top, bottom)) return 0;
  // Closes the scene only if it was opened here; one that Execute left open stays open.
  return !bSceneEnded || pDevice->EndScene() == d3d::kOk;
}

int CViewObj::Execute() {
  if (!pGame->bFlight && !pGame->bAircraftInfo) return 1;
  // A flight without a world has nothing to draw.
  if (!pWorld || !pDevice) return 1;
  ViewMatrixRows view = BuildViewMatrix(pWorld->CameraPosition(), pWorld->CameraForward(), pWorld->CameraRight());
  for (int row = 0; row < 4; ++row) {
    for (int col = 0; col < 4; ++col) ViewMatrix.m[row][col] = view.m[row][col];
  }
  pDevice->SetMatrix(hView, ViewMatrix);
  if (pDevice->BeginScene() != d3d::kOk) return 0;
  const platform::Rect area = ViewportArea();
  // Without a reported cover this is INT32_MAX, so the whole viewport is drawn and nothing is left
  // out.
  LeftOutTop = std::max(PanelCoverTop, area.top);
  LeftOutBottom = area.bottom;
  // A reported cover holds for one frame only. If PanelCovers is not called again, the next frame
  // draws every row.
  PanelCoverTop = INT32_MAX;
  if (!RenderWorldRows(INT32_MIN, LeftOutTop)) return 0;
  // A software device keeps the scene open for the cockpit's needles, and
  // the cockpit's polygon pass ends it; without that pass the view does.
  const bool cockpitEndsScene =
      pExecuteList && pExecuteList->CockpitPolygons && pExecuteList->Slot(OVERLAY_PROCESS_ID);
  const bool endScene = pGame->bHardware || pGame->bAircraftInfo || !cockpitEndsScene;
  // Remembered for PanelCovers, which runs after this and must know whether the scene is still
  // open.
  bSceneEnded = endScene;
  if (endScene && pDevice->EndScene() != d3d::kOk) return 0;
  if (auto* dirty = static_cast<D3DAppRect*>(pGame->pDirtyRects)) *dirty = {0, 0, 640, 400};
  return 1;
}
