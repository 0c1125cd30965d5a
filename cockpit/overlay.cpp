/*
 * Builds the cockpit panel picture for the current view and puts it on the screen over the 3D
 * view. The constructor sets up the views and loads their art. Execute then reads the view
 * messages, rebuilds the overlay surface when bOverlayReady is 0, and binds the devices to a
 * plane. SoftwareBlit lets the current view's devices update, which may queue needles in
 * NeedleBatch, and queues the panel on the screen layer; ExecutePolygons flushes that batch
 * afterwards. CurView, bPanelOn and bOverlayReady carry the state between these steps, so
 * SoftwareBlit relies on Execute having built the surface first.
 */
#include "cockpit/overlay.h"

#include <cstdio>
#include <string>

#include "cockpit/instruments/device.h"
#include "cockpit/views/console_devices.h"
#include "cockpit/views/instrument_sets.h"
#include "cockpit/views/picture_devices.h"
#include "core/cockpit_view_messages.h"
#include "core/error_report.h"
#include "core/execute_list.h"
#include "core/game.h"
#include "core/process_ids.h"
#include "platform/d3d/d3d_device.h"
#include "platform/d3d/instruction_writer.h"
#include "platform/surface/display_device.h"
#include "platform/surface/surface.h"
#include "render/art/art_surface_loader.h"
#include "render/art/color_key.h"
#include "render/framework/d3d_app_errors.h"
#include "render/framework/render_device.h"
#include "render/model/model_instance.h"
#include "render/model/texture.h"
#include "render/screen/screen_obj.h"
#include "render/world/world.h"
#include "sim/plane/plane_object.h"

int32_t bDebugViewApplied = 0;

namespace {

namespace d3d = platform::d3d;

// Art pixels of this colour let the 3D view through.
constexpr platform::ColorRef kPanelKeyColour = platform::Rgb(255, 0, 247);
constexpr int32_t kDebugVariant = 9;
constexpr float kDebugViewDistance = 40.0f;
constexpr float kDebugScale = 2.0f;
// Stands in for a device result in reports where there was no device to ask, so no real result
// exists.
constexpr uint32_t kNoDeviceError = 0x80004005;  // E_FAIL

// Returns null on failure and leaves the reason in *result, which the caller needs to tell a
// memory shortage from other errors. Without a display device the result is SurfaceInvalidParams,
// which is not a memory error and so ends the retry loop.
platform::Surface* CreateOffscreenSurface(platform::DisplayDevice* directDraw, const OverlayView& view, uint32_t caps,
                                          platform::SurfaceResult* result) {
  platform::SurfaceDesc desc;
  desc.flags = platform::DescCaps | platform::DescWidth | platform::DescHeight;
  desc.caps = caps;
  desc.width = view.Width;
  desc.height = view.Height;
  platform::Surface* surface = nullptr;
  *result = directDraw ? directDraw->CreateSurface(desc, surface) : platform::SurfaceInvalidParams;
  return platform::Failed(*result) ? nullptr : surface;
}

// These two results are the ones worth a retry; other failures would not change by freeing
// textures.
bool OutOfMemory(platform::SurfaceResult result) {
  return result == platform::SurfaceOutOfMemory || result == platform::SurfaceOutOfVideoMemory;
}

// Runs render states on the device outside any batch.
void SetRenderStates(d3d::Device& device, uint32_t zEnable, uint32_t cullMode) {
  d3d::InstructionWriter out;
  out.States(d3d::kOpStateRender, {{d3d::kRenderZEnable, zEnable}, {d3d::kRenderCullMode, cullMode}});
  out.Exit();
  // When no buffer can be made the states stay as they are, and the caller is not told.
  if (std::unique_ptr<d3d::ExecuteBuffer> buffer = MakeInstructionBuffer(device, out)) {
    device.Execute(*buffer, d3d::kExecuteUnclipped);
  }
}

}  // namespace

// Order matters here: the world is found before the human plane is searched in it, the plane's
// type chooses the cockpit family, and the views must be filled before InitDirectXObjects loads
// their art by name. The overlay surface comes last because it is copied from that art.
COverlay::COverlay(CGame* game, CExecuteList* executeList, CPostOffice* postOffice, CGameHandle* gameHandle,
                   int32_t value)
    : CProcessObj(game, executeList, postOffice, gameHandle, OVERLAY_PROCESS_ID, value, COCKPIT_VIEW_MESSAGE_CLASS) {
  bDebugViewApplied = 0;
  pScreen = static_cast<CScreenObj*>(pGame->FindProcess(SCREEN_PROCESS_ID));
  pWorld = static_cast<CWorld*>(pGame->FindProcess(WORLD_PROCESS_ID));
  pHumanPlane = FindHumanPlane();
  // With bFailed set Execute returns 0 from its first line, but the views are still filled, under
  // kNoTypeCode if the world held no aircraft.
  if (!pHumanPlane) bFailed = 1;
  FillViews(pHumanPlane ? pHumanPlane->nAircraftType : kNoTypeCode);
  // A window on a software device keeps its overlay in system memory. This has to be set before
  // CreateOverlaySurface, which adds these caps to its first request.
  if (!pGame->bFullscreen && !pGame->bHardware) pGame->OverlayMemoryCaps = platform::CapsSystemMemory;
  CurView = 0;
  if (InitDirectXObjects()) CreateOverlaySurface();
}

// The batch lets go of the needle lists before their devices go.
COverlay::~COverlay() {
  NeedleBatch.Reset();
  for (OverlayView& view : Views) {
    platform::ReleaseAndClear(view.pArtSurface);
    view.Devices.ForEach([](CDevice* device) {
      device->ReleaseDirectXObjects();
      delete device;
    });
    view.Devices.Clear();
  }
  ReleaseOverlaySurface();
}

// The first aircraft flagged as human-flown; failing that, after a report,
// the last aircraft of the world; none when the world holds no aircraft.
CPlaneObject* COverlay::FindHumanPlane() {
  // The list belongs to this method and is freed below; the plane pointers taken from its nodes
  // are used after that, so no node may be kept.
  ObjectListNode* aircraft = pWorld ? pWorld->GetObjectsOfKind(kKindAircraft) : nullptr;
  CPlaneObject* human = nullptr;
  CPlaneObject* last = nullptr;
  for (ObjectListNode* node = aircraft; node; node = node->pNext) {
    last = static_cast<CPlaneObject*>(node->pObject);
    if (!human && last->bHuman) human = last;
  }
  CWorld::FreeObjectList(&aircraft);
  if (human) return human;
  ReportError("COverlay: could not find human controlled A/C");
  return last;
}

// Fills each view slot, not just the current one, so a later view change needs no loading: it only
// rebuilds the overlay surface from art already held.
void COverlay::FillViews(AircraftTypeCode typeCode) {
  const CockpitFamily family = FamilyOfType(typeCode);
  const int32_t timeOfDay = pGame->SkyTime;
  for (int32_t v = 0; v < kCockpitViews; ++v) {
    OverlayView& view = Views[size_t(v)];
    std::snprintf(view.ArtName, sizeof view.ArtName, "%s", ArtName(family, v, timeOfDay).c_str());
    const ViewGeometry geometry = GeometryOf(family, v);
    view.X = geometry.X;
    view.Y = geometry.Y;
    view.Width = geometry.Width;
    view.Height = geometry.Height;
    for (int side = 0; side < 4; ++side) view.ViewRect3D[side] = geometry.ViewRect3D[side];
    CreateDevices(v, family, timeOfDay);
  }
}

// The three sources are table rows for dials, table rows for picture devices, and a ready-made set
// for the console views. ListDevice takes over each pointer, so nothing here may use a device
// after handing it on.
void COverlay::CreateDevices(int32_t view, CockpitFamily family, int32_t timeOfDay) {
  for (const DialRow& row : DialRowsOf(family, view)) ListDevice(view, CreateDial(row, pWorld, timeOfDay));
  for (const PictureDeviceRow& row : PictureDeviceRowsOf(family, view)) ListDevice(view, CreatePictureDevice(row));
  for (CDevice* device : CreateConsoleDevices(view, pGame, pExecuteList)) ListDevice(view, device);
}

// A device that cannot be listed is deleted: the view owns only what it lists.
void COverlay::ListDevice(int32_t view, CDevice* device) {
  if (device && !Views[size_t(view)].Devices.Append(device)) delete device;
}

template <class Visit>
void COverlay::ForEachDevice(Visit visit) {
  for (OverlayView& view : Views) view.Devices.ForEach(visit);
}

void COverlay::ReleaseOverlaySurface() { platform::ReleaseAndClear(pOverlaySurface); }

// Can run again on views already loaded, since each old art surface is released before its
// replacement is stored. Loading stops at the first missing picture, sets bFailed and returns 0,
// leaving the later views as they were. On success bOverlayReady is cleared, because an overlay
// copied from the old art is out of date.
int COverlay::InitDirectXObjects() {
  for (OverlayView& view : Views) {
    const std::string path = std::string("ArtWork\\") + view.ArtName;
    platform::ReleaseAndClear(view.pArtSurface);
    view.pArtSurface = dd_load_archive_surface(pGame->pDirectDraw, path.c_str(), 0, 0, pGame->pRealTimeArt);
    if (!view.pArtSurface) {
      ReportError("ERROR 5 - Could not load artwork for the realtime view panels...\n%s", path.c_str());
      bFailed = 1;
      return 0;
    }
    view.Devices.ForEach([&view](CDevice* device) {
      device->RestoreDirectXObjects();
      // The devices take the view's art as their source, so this follows the load; a device
      // keeping the former pointer would read a released surface.
      device->SetSurface(view.pArtSurface);
      device->RefreshTransformHandles();
    });
  }
  bOverlayReady = 0;
  return 1;
}

// The reverse of InitDirectXObjects: the needle batch is reset before the devices release their
// objects, and each device loses its art pointer because the surface behind it has just been
// released. The devices themselves stay listed, ready to be restored.
void COverlay::ReleaseDirectXObjects() {
  NeedleBatch.Reset();
  for (OverlayView& view : Views) {
    platform::ReleaseAndClear(view.pArtSurface);
    view.Devices.ForEach([](CDevice* device) {
      device->SetSurface(nullptr);
      device->ReleaseDirectXObjects();
    });
  }
  ReleaseOverlaySurface();
}

// A lost overlay surface is dropped rather than restored in place. Clearing bOverlayReady makes
// the next Execute in flight create it again and copy the art anew.
int COverlay::RestoreDirectXObjects() {
  if (pOverlaySurface && pOverlaySurface->IsLost() == platform::SurfaceLost) {
    ReleaseOverlaySurface();
    bOverlayReady = 0;
  }
  return 1;
}

int COverlay::Execute() {
  if (bFailed) return 0;
  if (!pGame->bFlight) return 1;
  ReadMessages();
  // Messages are read first so that a view change is built in the same pass. If building fails the
  // flag stays 0, and the next Execute tries again.
  if (!bOverlayReady && !CreateOverlaySurface()) return 0;
  BindPlane();
  ApplyDebugView();
  return 1;
}

// Empties the queue up to the message with class 0. Several messages in one pass add up: id 5
// followed by 12 leaves CurView at 5 with the panel hidden, and a later 13 shows view 5. Choosing
// a view does not itself show a hidden panel.
void COverlay::ReadMessages() {
  for (ProcessMsg message = GetMsg(); message.MsgClass != 0; message = GetMsg()) {
    if (!(uint32_t(message.MsgClass) & COCKPIT_VIEW_MESSAGE_CLASS)) continue;
    const int32_t id = message.MsgId;
    if (id < 0 || id > kHidePanelToo) continue;
    if (id < kCockpitViews) CurView = id;
    if (id == kHidePanel || id == kHidePanelToo) bPanelOn = 0;
    if (id == kShowPanel) bPanelOn = 1;
    bOverlayReady = 0;
    ReleaseOverlaySurface();
  }
}

// The world's camera object when it is an aircraft, else the human plane;
// nothing while the world has no camera object.
void COverlay::BindPlane() {
  // Once pPlane is set this returns at once, so a later change of camera object does not rebind
  // the devices.
  if (pPlane || !pWorld || !pWorld->pCameraObject) return;
  CWorldObject* camera = pWorld->pCameraObject;
  pPlane = (camera->nKind & kKindAircraft) ? static_cast<CPlaneObject*>(camera) : pHumanPlane;
  if (!pPlane) return;
  ForEachDevice([this](CDevice* device) { device->SetAircraft(pPlane); });
}

// Waits until BindPlane has found a plane, then runs once. The flag is set even for a plane
// without a model, which gets only the view distance.
void COverlay::ApplyDebugView() {
  if (!pGame->bDebugFlag || bDebugViewApplied || !pPlane) return;
  if (CModelInstance* model = pPlane->pModel) {
    if (model->HasVariant(kDebugVariant)) model->SelectVariant(kDebugVariant);
    model->SetScale(kDebugScale, kDebugScale, kDebugScale);
  }
  pPlane->SetViewDistance(kDebugViewDistance);
  bDebugViewApplied = 1;
}

int COverlay::CreateOverlaySurface() {
  ReleaseOverlaySurface();
  if (bPanelOn) {
    OverlayView& view = Views[size_t(CurView)];
    platform::SurfaceResult result = platform::SurfaceOk;
    pOverlaySurface = CreateSurfaceWithRetry(view, &result);
    if (!pOverlaySurface) {
      ReportError("ERROR 0 - Could not create the overlay surface.\n%s,", D3DAppErrorToString(result));
      return 0;
    }
    dd_set_color_key(pOverlaySurface, kPanelKeyColour);
    // The panel is copied with its key every frame and only its instruments
    // are drawn on it now and then.
    pOverlaySurface->KeepOpaqueRuns();
    // BltFast copies without scaling, so only the top-left Width by Height part of the art lands
    // on the surface, which has that same size.
    const platform::Rect shown{0, 0, view.Width, view.Height};
    result = pOverlaySurface->BltFast(0, 0, view.pArtSurface, &shown, platform::BltFastWait);
    if (platform::Failed(result)) {
      ReportError("ERROR 2 - Blt to overlay failed...\n%s,", D3DAppErrorToString(result));
      return 0;
    }
    if (!CutViewport(view)) return 0;
  } else if (!OpenFullViewport()) {
    return 0;
  }
  bOverlayReady = 1;
  // The new surface holds bare panel art, so the devices must draw again even if their values have
  // not changed.
  Views[size_t(CurView)].Devices.ForEach([](CDevice* device) { device->SetDirty(); });
  return 1;
}

// Out of memory on a hardware device, textures give way one at a time while
// any is resident; on a software device one more try without the memory
// placement.
platform::Surface* COverlay::CreateSurfaceWithRetry(const OverlayView& view, platform::SurfaceResult* result) {
  // The loop ends when a surface is made, when the error is not about memory, or when there is no
  // texture left to evict. The software retry drops OverlayMemoryCaps and is made once, whatever
  // its result.
  const uint32_t caps = platform::CapsOffscreenPlain | pGame->OverlayMemoryCaps;
  for (;;) {
    platform::Surface* surface = CreateOffscreenSurface(pGame->pDirectDraw, view, caps, result);
    if (surface || !OutOfMemory(*result)) return surface;
    if (!pGame->bHardware) return CreateOffscreenSurface(pGame->pDirectDraw, view, platform::CapsOffscreenPlain, result);
    if (!EvictLruTexture()) return nullptr;
  }
}

// The viewport keeps the full screen's width and field of view and is cut at
// the bottom of the view's 3D rectangle.
int COverlay::CutViewport(OverlayView& view) {
  auto* device = static_cast<d3d::Device*>(pGame->pViewport);
  if (!device) {
    ReportError("ERROR 3 - Could not get the D3D Viewport Data:\n%s", D3DAppErrorToString(kNoDeviceError));
    return 0;
  }
  d3d::ViewportDesc viewport = device->GetViewport();
  // The right edge is a divisor below, so 0 is replaced by 1, and the change stays in the view.
  if (view.ViewRect3D[2] == 0) view.ViewRect3D[2] = 1;
  const float right = float(view.ViewRect3D[2]);
  const float bottom = float(view.ViewRect3D[3]);
  viewport.x = 0;
  viewport.y = 0;
  viewport.width = pGame->ClientWidth;
  viewport.height = view.ViewRect3D[3];
  // For a rectangle with right 640 and bottom 240 the scale is 320 and maxY is 0.375. Both axes
  // share one scale, so cutting the height trims the picture without squashing it.
  viewport.scaleX = viewport.scaleY = right / 2;
  viewport.maxY = bottom / right;
  const d3d::Result result = device->SetViewport(viewport);
  if (result != d3d::kOk) {
    ReportError("Error Setting Viewport Data, %s", D3DAppErrorToString(uint32_t(result)));
    return 0;
  }
  return 1;
}

// The whole client area; a failure to set it is not fatal.
int COverlay::OpenFullViewport() {
  auto* device = static_cast<d3d::Device*>(pGame->pViewport);
  if (!device) {
    ReportError("ERROR 4 - Could not get the D3D Viewport Data:\n%s", D3DAppErrorToString(kNoDeviceError));
    return 0;
  }
  d3d::ViewportDesc viewport = device->GetViewport();
  const float width = float(pGame->ClientWidth);
  viewport.x = 0;
  viewport.y = 0;
  viewport.width = pGame->ClientWidth;
  viewport.height = pGame->ClientHeight;
  // A client area of 640 by 400 gives a scale of 320 and maxY 0.625.
  viewport.scaleX = viewport.scaleY = width / 2;
  viewport.maxY = float(pGame->ClientHeight) / width;
  device->SetViewport(viewport);
  return 1;
}

// Outside flight or with the panel hidden there is nothing to do, and that counts as success.
// Otherwise the devices update before the panel is queued; their needles wait in NeedleBatch for
// ExecutePolygons.
int COverlay::SoftwareBlit() {
  if (!pGame->bFlight || !bPanelOn) return 1;
  OverlayView& view = Views[size_t(CurView)];
  view.Devices.ForEach([this](CDevice* device) { device->Update(&NeedleBatch, pOverlaySurface); });
  const platform::Rect shown{0, 0, view.Width, view.Height};
  if (!pScreen || !pOverlaySurface || !pScreen->AddPanelBlt(view.X, view.Y, pOverlaySurface, shown, 1)) {
    ReportError("Software Overlay Blit failed...\n%s", "");
    return 0;
  }
  return 1;
}

// Runs in flight and also on the aircraft information screen. On hardware a scene is begun only
// when needles are queued, and ended only if it was begun here. On a software device EndScene is
// called even when the batch is empty.
int COverlay::ExecutePolygons() {
  if (!pGame->bFlight && !pGame->bAircraftInfo) return 1;
  auto* device = static_cast<d3d::Device*>(pGame->pDevice);
  const bool hardware = pGame->bHardware != 0;
  bool began = false;
  if (hardware && !NeedleBatch.queue.empty()) {
    if (!device || device->BeginScene() != d3d::kOk) return 0;
    began = true;
  }
  if (!FlushNeedles()) return 0;
  if ((!hardware || began) && (!device || device->EndScene() != d3d::kOk)) return 0;
  return 1;
}

// The needles may lie anywhere on the screen, below the cut viewport too, and
// lie on the panel whatever the 3D view left in the Z buffer: the viewport is
// widened to the client area and the Z test and culling are off while the
// batch is flushed, then restored.
int COverlay::FlushNeedles() {
  auto* device = static_cast<d3d::Device*>(pGame->pDevice);
  // With nothing queued or no device, the viewport and states are left alone.
  if (NeedleBatch.queue.empty() || !device) return NeedleBatch.Flush();
  const d3d::ViewportDesc cut = device->GetViewport();
  const d3d::RenderStates states = device->GetRenderStates();
  d3d::ViewportDesc whole = cut;
  whole.x = 0;
  whole.y = 0;
  whole.width = pGame->ClientWidth;
  whole.height = pGame->ClientHeight;
  device->SetViewport(whole);
  SetRenderStates(*device, 0, d3d::kCullNone);
  // The result is kept rather than returned here, so that a failed flush still restores the states
  // and the viewport for the next 3D frame.
  const int flushed = NeedleBatch.Flush();
  SetRenderStates(*device, states.zEnable ? 1 : 0, states.cullMode);
  device->SetViewport(cut);
  return flushed;
}

// The casts are unchecked: the process handed to these passes must be a COverlay.
void InstallCockpitPasses(CExecuteList& executeList) {
  executeList.CockpitSoftwareBlit = [](CProcessObj* process) { return static_cast<COverlay*>(process)->SoftwareBlit(); };
  executeList.CockpitPolygons = [](CProcessObj* process) { return static_cast<COverlay*>(process)->ExecutePolygons(); };
}
