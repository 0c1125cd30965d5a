/*
 * Draws one aircraft model in its own window and obeys posted commands. Execute runs one frame: it
 * applies the queued commands, which mostly just set fields, then clears the window, works out the
 * camera from those fields and copies the pose into the model instance. LoadedModel and pInstance
 * are set and cleared together, so the destructor and SelectModel can share one unload routine. A
 * failed step ends in DeleteWithWorld, after which Execute does nothing but empty its queue.
 */
#include "menus/ac_info/ac_info_object.h"

#include <cmath>

#include "core/error_report.h"
#include "core/game.h"
#include "core/system_requests.h"
#include "core/units.h"
#include "menus/ac_info/ac_info_layout.h"
#include "platform/d3d/d3d_device.h"
#include "render/framework/d3d_app_errors.h"
#include "render/framework/render_context.h"
#include "render/model/model_instance.h"
#include "render/world/world.h"

namespace {

constexpr uint32_t kNoDeviceError = 0x80004005;  // E_FAIL
constexpr float kFogStart = 79200.0f;
constexpr float kFogEnd = 100320.0f;
constexpr int32_t kFullCircle = 360;

platform::d3d::Device* ViewportDevice(const CGame* game) { return static_cast<platform::d3d::Device*>(game->pViewport); }

// The three floats of a command's payload; a command without one is ignored.
bool ReadFloats(const ProcessMsg& msg, Vec3& out) {
  if (!msg.pData) return false;
  const auto* floats = static_cast<const float*>(msg.pData);
  out = {floats[0], floats[1], floats[2]};
  return true;
}

void ReadRow(const ProcessMsg& msg, float (&row)[3]) {
  Vec3 v;
  if (!ReadFloats(msg, v)) return;
  row[0] = v.x;
  row[1] = v.y;
  row[2] = v.z;
}

// The result tells the caller whether anything changed, so the instance's changed flags are raised
// only for a real change.
bool CopyIfDifferent(float (&to)[3], const float* from) {
  if (to[0] == from[0] && to[1] == from[1] && to[2] == from[2]) return false;
  for (int i = 0; i < 3; ++i) to[i] = from[i];
  return true;
}

}  // namespace

ACInfoObject::ACInfoObject(CGame* game, CExecuteList* executeList, CPostOffice* postOffice, CGameHandle* gameHandle,
                           CWorld* world)
    : CWorldObject(game, executeList, postOffice, gameHandle, world, kKindAircraftInfo, 9999, kMovingList,
                   AIRCRAFT_INFO_MESSAGE_CLASS) {
  // A constructor cannot return the failure, so it stays in bFailed until the first Execute acts
  // on it.
  InitDirectXObjects();
  pGame->FogStart = kFogStart;
  pGame->FogEnd = kFogEnd;
  pWorld->ApplyFogRange();
}

ACInfoObject::~ACInfoObject() { UnloadShownModel(); }

int ACInfoObject::InitDirectXObjects() {
  platform::d3d::Device* device = ViewportDevice(pGame);
  if (!device) {
    ReportError("ERROR 3 - Could not get the D3D Viewport Data:\n%s", D3DAppErrorToString(kNoDeviceError));
    bFailed = 1;
    return 0;
  }
  // Starting from the device's present viewport keeps the values of the fields that are not set
  // below.
  platform::d3d::ViewportDesc viewport = device->GetViewport();
  viewport.x = kACInfoWindow.left;
  viewport.y = kACInfoWindow.top;
  viewport.width = kACInfoWindow.right - kACInfoWindow.left;
  viewport.height = kACInfoWindow.bottom - kACInfoWindow.top;
  viewport.scaleX = viewport.scaleY = 96.0f;
  viewport.maxX = 1.0f;
  if (device->SetViewport(viewport) != platform::d3d::kOk) {
    ReportError("Could not set the viewport data in ACInfoObject");
    bFailed = 1;
    return 0;
  }
  return 1;
}

int ACInfoObject::Execute() {
  // Once deletion is posted the queue is only drained, so the deletion messages are not posted
  // again.
  if (bDeletePosted) {
    while (GetMsg().MsgClass != 0) {
    }
    return 1;
  }
  if (bFailed) return DeleteWithWorld();
  for (ProcessMsg msg = GetMsg(); msg.MsgClass != 0; msg = GetMsg()) {
    // A failed command leaves the later ones queued; the drain above takes them on the next call.
    if (!ApplyCommand(msg)) return DeleteWithWorld();
  }
  if (!ClearWindow()) {
    ReportError("Clear failed!");
    return DeleteWithWorld();
  }
  // This test follows the clear, so the window is already blank in the frame that notices the page
  // was left.
  if (!pGame->bAircraftInfo) return DeleteWithWorld();
  if (!pInstance) return 1;
  if (bAutoRotate) Circle();
  // The eye lies on the line of sight through the origin: distance -45 with forward (1, 0, 0) puts
  // it at (-45, 0, 0), looking towards the origin.
  CamEye = {CamDistance * CamForward.x, CamDistance * CamForward.y, CamDistance * CamForward.z};
  pWorld->SetCamera(CamEye, CamForward, CamUp);
  CopyPoseToModel();
  return 1;
}

int ACInfoObject::SelectModel(int32_t modelIndex) {
  // The old model goes first, so a bad index or a failed load leaves nothing shown and LoadedModel
  // at -1.
  UnloadShownModel();
  const char* file = ACInfoModelFile(modelIndex);
  if (!file) {
    ReportError("Illegal Model # %d", modelIndex);
    return 0;
  }
  if (!pWorld->LoadModel(file, modelIndex)) return 0;
  CVisualInstance* visual = pWorld->CreateVisual(modelIndex, kMovingList);
  // The cast gives null both for no visual and for one of another type; only the latter has to be
  // taken off the list before the model is unloaded.
  pInstance = dynamic_cast<CModelInstance*>(visual);
  if (!pInstance) {
    if (visual) pWorld->RemoveVisual(visual, kMovingList);
    pWorld->UnloadModel(modelIndex);
    ReportError("Illegal Model # %d", modelIndex);
    return 0;
  }
  pInstance->SelectVariant(0);
  pInstance->visible = 1;
  LoadedModel = modelIndex;
  if (pRenderContext) pRenderContext->CurFog = 1;
  return 1;
}

// Only kShowModel can fail. A vector command without a payload keeps the old value, and an unknown
// id is ignored.
int ACInfoObject::ApplyCommand(const ProcessMsg& msg) {
  switch (msg.MsgId) {
    case kShowModel: return SelectModel(msg.Value1);
    case kCameraDistance: CamDistance = ValueToFloat(msg.Value2); break;
    case kCameraForward: ReadFloats(msg, CamForward); break;
    case kCameraUp: ReadFloats(msg, CamUp); break;
    case kModelPosition: ReadFloats(msg, vPosition); break;
    case kModelForward: ReadRow(msg, mOrient[0]); break;
    case kModelRight: ReadRow(msg, mOrient[1]); break;
    case kAutoRotate:
      bAutoRotate = msg.Value1 != 0;
      // The start angle is cut to whole degrees. Switching off leaves the angle and the camera
      // where they were.
      if (bAutoRotate) RotateAngle = static_cast<int32_t>(ValueToFloat(msg.Value2));
      break;
    default: break;
  }
  return 1;
}

int ACInfoObject::ClearWindow() {
  platform::d3d::Device* device = ViewportDevice(pGame);
  const platform::Rect window{kACInfoWindow.left, kACInfoWindow.top, kACInfoWindow.right, kACInfoWindow.bottom};
  return device && device->Clear({&window, 1}, platform::d3d::kClearTarget | platform::d3d::kClearZBuffer) ==
                       platform::d3d::kOk;
}

// The camera turns about the model one degree a frame.
void ACInfoObject::Circle() {
  // CamUp runs 90 degrees ahead of CamForward: angle 0 gives (1, 0, 0) and (0, 1, 0), angle 90
  // gives (0, 1, 0) and (-1, 0, 0).
  const float a = float(RotateAngle) * kDegreesToRadians;
  const float side = float(RotateAngle + 90) * kDegreesToRadians;
  CamForward = {std::cos(a), std::sin(a), 0.0f};
  CamUp = {std::cos(side), std::sin(side), 0.0f};
  RotateAngle += 1;
  if (RotateAngle >= kFullCircle) RotateAngle = 0;
}

void ACInfoObject::CopyPoseToModel() {
  const float position[3] = {vPosition.x, vPosition.y, vPosition.z};
  if (CopyIfDifferent(pInstance->position, position)) pInstance->positionChanged = 1;
  // Both copies are made before the test, because a direct || would skip the second row whenever
  // the first had changed.
  const bool forward = CopyIfDifferent(pInstance->forward, mOrient[0]);
  const bool right = CopyIfDifferent(pInstance->right, mOrient[1]);
  if (forward || right) pInstance->orientationChanged = 1;
}

// The instance leaves the world before its model is unloaded. With nothing loaded this does
// nothing, so it may be called repeatedly.
void ACInfoObject::UnloadShownModel() {
  if (LoadedModel < 0) return;
  if (pInstance) pWorld->RemoveVisual(pInstance, kMovingList);
  pInstance = nullptr;
  pWorld->UnloadModel(LoadedModel);
  LoadedModel = -1;
}

// The viewer must go before its world, because its destructor still calls pWorld to unload the
// model.
int ACInfoObject::DeleteWithWorld() {
  Post(SYSTEM_MESSAGE_CLASS, kSystemDeleteProcess, {}, {}, this);
  Post(SYSTEM_MESSAGE_CLASS, kSystemDeleteProcess, {}, {}, pWorld);
  pGame->bFlight = 0;
  pGame->bFogEnabled = 0;
  bDeletePosted = 1;
  return 1;
}
