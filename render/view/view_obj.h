#pragma once
// CViewObj: the 3D view (process 2). Once a frame it turns the world's camera
// into the view matrix, opens the scene, has the world render itself (but
// for the rows of the viewport the cockpit panel covers) and marks the
// flight view dirty. It owns the device objects of the view that
// outlive a flight: the background material the viewport clears to and the
// four matrix handles.

#include <cstdint>

#include "core/process.h"
#include "platform/d3d/d3d_types.h"
#include "platform/surface/rect.h"

namespace platform::d3d {
class Device;
}  // namespace platform::d3d

// What the view needs of the world it draws: its camera (simulation axes)
// and its device objects. The world implements it and registers itself in
// the view's pWorld.
class CViewScene {
 public:
  virtual ~CViewScene() = default;
  virtual const float* CameraPosition() const = 0;
  virtual const float* CameraForward() const = 0;
  virtual const float* CameraRight() const = 0;
  virtual int RenderFrame() = 0;
  virtual int CreateStateBuffers() = 0;
  virtual void ReleaseSunLight() = 0;
  virtual void ReleaseStateBuffers() = 0;
  virtual void ReleaseModelBuffers() = 0;
};

class CViewObj : public CProcessObj {
 public:
  CViewObj(CGame* game, CExecuteList* executeList, CPostOffice* postOffice, CGameHandle* gameHandle);
  ~CViewObj() override;

  // After every device creation: the background material, the matrices and
  // the initial transform and ambient state; 0 on failure.
  int InitDevice(platform::d3d::Device* device);
  // Before every device destruction.
  void ReleaseDevice();
  int Execute() override;

  // The viewport's rectangle on the screen.
  platform::Rect ViewportArea() const;
  // Called by the screen layer each frame with the first row from which its
  // panels cover the viewport's full width down to its bottom (the
  // viewport's bottom when they cover none of it). The world's render leaves
  // out the rows the panels covered the frame before; any of them the panels
  // do not cover this frame are drawn now, so the frame shows what a whole
  // render would have. 0 on failure.
  int PanelCovers(int32_t coverTop);

  uint32_t hBackgroundMaterial = 0;  // 0: none
  uint32_t hProjection = 0;
  uint32_t hView = 0;
  uint32_t hWorldFixed = 0;
  uint32_t hWorld = 0;
  platform::d3d::Matrix Projection;
  platform::d3d::Matrix ViewMatrix;
  platform::d3d::Matrix Identity;
  CViewScene* pWorld = nullptr;
  platform::d3d::Device* pDevice = nullptr;  // the device the objects above belong to
  // The panels' cover reported last, the rows this frame's render leaves out.
  int32_t PanelCoverTop = INT32_MAX;
  int32_t LeftOutTop = 0;
  int32_t LeftOutBottom = 0;
  bool bSceneEnded = false;

 private:
  int RenderWorldRows(int32_t top, int32_t bottom);
  int CreateBackground();
  int CreateMatrices();
  void ExecuteInitialState();
};
