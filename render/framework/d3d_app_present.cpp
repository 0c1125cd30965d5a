// Clearing and showing the back buffer with the dirty-rectangle lists, lost
// surfaces and the pause flag.

#include <vector>

#include "core/game.h"
#include "core/globals.h"
#include "platform/d3d/d3d_device.h"
#include "platform/surface/surface.h"
#include "render/framework/d3d_app_state.h"

namespace d3d = platform::d3d;

namespace {

// Clears and presents the back buffer, in full or by dirty rectangles, working on the shared
// D3DApp record. A frame normally runs D3DAppClearBackBuffer, drawing, then D3DAppShowBackBuffer,
// which flips in fullscreen or blits in a window and then updates the dirty lists for the next
// frame. Device and surface results go to D3DAppLastError, and failures leave a text and return 0.
// A surface found lost while presenting is restored and cleared on the spot, whereas
// D3DAppRestoreLostSurfaces also covers the Z-buffer and has the game reload its objects.
std::vector<d3d::Rect> DeviceRects(const D3DAppRectList& list) {
  std::vector<d3d::Rect> rects;
  for (int i = 0; i < list.Count; ++i) {
    const D3DAppRect& r = list.Rects[i];
    rects.push_back({r.left, r.top, r.right, r.bottom});
  }
  return rects;
}

// Any result other than kOk counts as a failure here, and the code is recorded even on success.
// The format must hold one %s for the result text.
bool ClearFailed(const std::vector<d3d::Rect>& rects, uint32_t flags, const char* format) {
  d3d::Result result = D3DApp.Info.pDevice->Clear(rects, flags);
  D3DAppLastError = static_cast<uint32_t>(result);
  if (result == d3d::kOk) return false;
  D3DAppSetErrorString(format, D3DAppErrorToString(static_cast<uint32_t>(result)));
  return true;
}

// A lost front or back buffer during presentation: restored and cleared,
// which is no failure.
int RestoreBuffers() {
  D3DAppInfo& app = D3DApp.Info;
  app.pFrontBuffer->Restore();
  app.pBackBuffer->Restore();
  return D3DAppClearBuffers();
}

bool PresentFailed(platform::SurfaceResult result, const char* format) {
  D3DAppLastError = result;
  // The lost case has to be tested before the general failure test, so that a successful restore
  // lets presentation carry on as if the call had worked.
  if (result == platform::SurfaceLost) return !RestoreBuffers();
  if (!platform::Failed(result)) return false;
  D3DAppSetErrorString(format, D3DAppErrorToString(result));
  return true;
}

platform::SurfaceResult BlitToFront(const D3DAppRect& r) {
  D3DAppInfo& app = D3DApp.Info;
  platform::Rect source{r.left, r.top, r.right, r.bottom};
  // The back buffer starts at the client's corner but the target is in front buffer coordinates,
  // so ClientOnPrimary is added. With an offset of (100, 50), the source 10,20,110,70 lands on
  // 110,70,210,120.
  platform::Rect target{r.left + app.ClientOnPrimary.x, r.top + app.ClientOnPrimary.y,
                        r.right + app.ClientOnPrimary.x, r.bottom + app.ClientOnPrimary.y};
  return app.pFrontBuffer->Blt(&target, app.pBackBuffer, &source, platform::BltWait, nullptr);
}

int Flip() {
  platform::SurfaceResult result = D3DApp.Info.pFrontBuffer->Flip();
  // Rebinding comes before the result is examined, so the device gets the current back buffer
  // address even on the failure path.
  D3DAppBindRenderTarget();
  return PresentFailed(result, "Flipping complex display surface failed.\n%s") ? 0 : 1;
}

D3DAppRect WholeClient() { return {0, 0, D3DApp.Info.ClientSize.Width, D3DApp.Info.ClientSize.Height}; }

int RestoreIfLost(platform::Surface* surface, bool& restored) {
  // A missing surface, such as an absent Z-buffer, counts as success and leaves the restored flag
  // alone.
  if (!surface || surface->IsLost() != platform::SurfaceLost) return 1;
  platform::SurfaceResult result = surface->Restore();
  D3DAppLastError = result;
  if (platform::Failed(result)) {
    D3DAppSetErrorString("Restoring of a lost surface failed.\n%s", D3DAppErrorToString(result));
    return 0;
  }
  restored = true;
  return 1;
}

}  // namespace

int D3DAppSetDirtyRects(int32_t count, const D3DAppRect* rects, uint32_t flags) {
  return D3DAppSetDirtyRectLists(D3DApp.Dirty, count, rects, static_cast<int>(flags), D3DApp.Info.ClientSize.Width,
                                 D3DApp.Info.ClientSize.Height);
}

void D3DAppResetDirtyRects() {
  D3DAppResetDirtyRectLists(D3DApp.Dirty, D3DApp.Info.ClientSize.Width, D3DApp.Info.ClientSize.Height);
}

int D3DAppClearBackBuffer(uint32_t flags) {
  D3DAppInfo& app = D3DApp.Info;
  if (!app.bRenderingIsOK || !app.pDevice) {
    D3DAppSetErrorString("Cannot call D3DAppClearBackBuffer while bRenderingIsOK is FALSE.\n");
    return 0;
  }
  // Zero when Z-buffering is off or no Z-buffer exists; the flag then drops out of the full clear
  // and skips the separate Z clear below.
  uint32_t zFlag = (D3DApp.RenderState.bZBufferOn && app.pZBuffer) ? d3d::kClearZBuffer : 0;
  if (flags & D3DAPP_CLEARALL) {
    D3DAppRect whole = WholeClient();
    std::vector<d3d::Rect> rects = {{whole.left, whole.top, whole.right, whole.bottom}};
    return ClearFailed(rects, d3d::kClearTarget | zFlag, "Viewport clear failed.\n%s") ? 0 : 1;
  }
  // Colour and depth are cleared in separate calls because they use different rectangle lists,
  // Current and ZClear.
  if (ClearFailed(DeviceRects(D3DApp.Dirty.Current), d3d::kClearTarget, "Viewport clear of back buffer failed.\n%s")) {
    return 0;
  }
  if (zFlag && ClearFailed(DeviceRects(D3DApp.Dirty.ZClear), zFlag, "Viewport clear of Z buffer failed.\n%s")) {
    return 0;
  }
  return 1;
}

int D3DAppShowBackBuffer(uint32_t flags) {
  D3DAppInfo& app = D3DApp.Info;
  if (!app.bRenderingIsOK) {
    D3DAppSetErrorString("Cannot call D3DAppShowBackBuffer while bRenderingIsOK is FALSE.\n");
    return 0;
  }
  // Pausing reports success without presenting and leaves the dirty lists as they were.
  if (app.bPaused) return 1;
  if (app.bFullscreen) {
    if (!Flip()) return 0;
    if (app.bBackBufferInVideo) {
      // The new back buffer holds the frame before last.
      std::swap(D3DApp.Dirty.Current, D3DApp.Dirty.Last);
      return 1;
    }
  } else {
    D3DAppRect shown[2 * D3DAPP_MAXCLEARRECTS];
    int count = 1;
    if (flags & D3DAPP_CLEARALL) {
      shown[0] = WholeClient();
    } else {
      // Last frame's rectangles are shown along with the current ones, so that places an object
      // has left are refreshed too. The array has room for two full lists.
      count = D3DAppMergeRects(D3DApp.Dirty.Last, D3DApp.Dirty.Current, shown);
    }
    for (int i = 0; i < count; ++i) {
      if (PresentFailed(BlitToFront(shown[i]), "Blt of back buffer to front buffer failed.\n%s")) return 0;
    }
  }
  // Reached after a windowed blit, and also after a flip whose back buffer is not in video memory.
  D3DAppCopyRects(D3DApp.Dirty.Last, D3DApp.Dirty.Current);
  return 1;
}

// Shows the whole back buffer without consulting the pause flag, bRenderingIsOK or the dirty
// lists. With no buffers there is nothing to show, which counts as success.
int D3DAppPresent() {
  D3DAppInfo& app = D3DApp.Info;
  if (!app.pFrontBuffer || !app.pBackBuffer) return 1;
  if (app.bFullscreen) return Flip();
  return PresentFailed(BlitToFront(WholeClient()), "Blt of back buffer to front buffer failed.\n%s") ? 0 : 1;
}

int D3DAppRestoreLostSurfaces() {
  D3DAppInfo& app = D3DApp.Info;
  bool restored = false;
  if (!RestoreIfLost(app.pFrontBuffer, restored) || !RestoreIfLost(app.pBackBuffer, restored) ||
      !RestoreIfLost(app.pZBuffer, restored)) {
    return 0;
  }
  // Restoring brings back the surface memory but not its contents, so the clear and the game's
  // reload run only if at least one surface was really lost.
  if (!restored) return 1;
  CGame* game = GetGame();
  if (!D3DAppClearBuffers() || (game && !game->RestoreDirectXObjects())) {
    D3DAppSetErrorString("Restoring of a lost surface failed.\n%s", D3DAppErrorToString(D3DAppLastError));
    return 0;
  }
  return 1;
}

int D3DAppSetPaused(int32_t on) {
  D3DApp.Info.bPaused = on ? 1 : 0;
  // Our display has no palette to hand back to the desktop and no GDI
  // surface to flip to: resuming only redraws everything.
  if (!on) D3DAppResetDirtyRects();
  return 1;
}
