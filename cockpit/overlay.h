#pragma once
// COverlay: the cockpit process (id 14, class 0x100). It owns the human
// pilot's twelve cockpit views, each a bitmap of panel art from the real-time
// art archive and the devices drawn on it. Every frame in flight the devices
// of the current view draw onto the overlay surface (an off-screen copy of
// the view's art), the screen layer blits it colour-keyed over the 3D view,
// and the needle polygons the dials queued are executed over the panel. The
// 3D viewport is cut to the part of the screen the panel leaves open.
//
// Messages of class 0x100: ids 0-11 choose the view, 12 and 14 hide the
// panel, 13 shows it; each rebuilds the overlay surface at the next Execute.

#include <array>
#include <cstdint>

#include "cockpit/overlay_view.h"
#include "cockpit/views/cockpit_family.h"
#include "core/process.h"
#include "platform/surface/surface_result.h"
#include "render/model/execute_batch.h"

class CDevice;
class CExecuteList;
class CPlaneObject;
class CScreenObj;
class CWorld;

// Set once the debug view of the bound plane has been applied; cleared by
// each new cockpit.
extern int32_t bDebugViewApplied;

class COverlay : public CProcessObj {
 public:
  // Finds the human plane in the world, fills the views for its cockpit
  // family and the game's time of day, creates their devices, loads the art
  // and builds the first overlay surface.
  // The value is the process value, 0 for the cockpit.
  COverlay(CGame* game, CExecuteList* executeList, CPostOffice* postOffice, CGameHandle* gameHandle,
           int32_t value = 0);
  ~COverlay() override;

  void ReleaseDirectXObjects() override;
  int InitDirectXObjects() override;
  int RestoreDirectXObjects() override;
  int Execute() override;

  // The device pass (after the 3D view): the current view's devices draw and
  // the panel is queued on the screen layer.
  int SoftwareBlit();
  // The needle pass (after the screen layer): the needle batch is executed
  // over the panel.
  int ExecutePolygons();
  // Rebuilds the overlay surface and the viewport for CurView and bPanelOn.
  int CreateOverlaySurface();

  std::array<OverlayView, 12> Views;
  platform::Surface* pOverlaySurface = nullptr;
  int32_t CurView = 0;
  int32_t bOverlayReady = 0;
  int32_t bPanelOn = 1;
  CScreenObj* pScreen = nullptr;
  CWorld* pWorld = nullptr;
  CPlaneObject* pPlane = nullptr;
  CExecuteBatch NeedleBatch = CExecuteBatch::PreTransformed();

 private:
  CPlaneObject* FindHumanPlane();
  void FillViews(AircraftTypeCode typeCode);
  void CreateDevices(int32_t view, CockpitFamily family, int32_t timeOfDay);
  void ListDevice(int32_t view, CDevice* device);
  void ReadMessages();
  void BindPlane();
  void ApplyDebugView();
  platform::Surface* CreateSurfaceWithRetry(const OverlayView& view, platform::SurfaceResult* result);
  int CutViewport(OverlayView& view);
  int OpenFullViewport();
  int FlushNeedles();
  void ReleaseOverlaySurface();
  template <class Visit>
  void ForEachDevice(Visit visit);

  CPlaneObject* pHumanPlane = nullptr;
};

// Hands the cockpit's two passes to the execute list.
void InstallCockpitPasses(CExecuteList& executeList);
