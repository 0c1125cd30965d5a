// One cockpit frame of the F-51's auxiliary view (view 1, twelve dials): the
// cockpit's Execute, the device pass queuing the panel, the screen layer's
// panel blit and the needle pass through the 3D device, on a 640x400 back
// buffer with the stand-in panel art. And the main view's (view 0) panel
// indicator pass alone: with nothing changed, and after a redraw request,
// which copies every indicator's picture again. And one frame of each
// right-side console view: the radio panel with a station change every
// frame and the kneeboard (view 10), or with the moving map blinking over a
// flight at 60 frames a second (view 11).

#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "cockpit/overlay.h"
#include "cockpit/panels/panel_device.h"
#include "core/aircraft_type_table.h"
#include "core/execute_list.h"
#include "core/game.h"
#include "core/post_office.h"
#include "core/process_ids.h"
#include "core/tamrel_file.h"
#include "platform/d3d/d3d_device.h"
#include "platform/surface/display_device.h"
#include "platform/surface/surface.h"
#include "render/framework/dirty_rects.h"
#include "render/framework/render_context.h"
#include "render/screen/screen_obj.h"
#include "render/view/view_obj.h"
#include "render/world/world.h"
#include "sim/plane/plane_object.h"
#include "tools/writers/console_art.h"
#include "tools/writers/panel_art.h"

namespace {


// Sets up the smallest flight the cockpit can draw a frame in: a 640x400 software back buffer, a
// 3D device drawing into it, a game object pointing at both, an archive of art on disk, and the
// view, world, screen layer, plane and overlay built on that game. The constructor wires these
// together and asks for one cockpit view. Frame() then runs the drawing steps, and the benchmarks
// change the plane or the panel between calls. The global render context is taken over for the
// object's lifetime and restored at its end.
struct CockpitFlight {
  RenderContext context;
  // Saved by the member initializer, which runs before the constructor body replaces the global;
  // the destructor puts it back.
  RenderContext* previousContext = pRenderContext;
  platform::DisplayDevice display;
  platform::Surface* backBuffer = nullptr;
  platform::d3d::Device device;
  D3DAppRect dirty;
  CPostOffice postOffice;
  CGame game;
  CGameHandle gameHandle{&game};
  CExecuteList executeList;
  // The object's address in the name keeps two flights alive in one process from sharing an
  // archive.
  std::filesystem::path archivePath = std::filesystem::temp_directory_path() /
                                      ("kelvo-cockpit-bench-" + std::to_string(uintptr_t(this)) + ".tmr");
  std::unique_ptr<CViewObj> view;
  std::unique_ptr<CWorld> world;
  std::unique_ptr<CScreenObj> screen;
  std::unique_ptr<CPlaneObject> plane;
  std::unique_ptr<COverlay> overlay;

  explicit CockpitFlight(int32_t shownView) {
    pRenderContext = &context;
    context.pDevice = &device;
    context.MaxVertexCount = 4096;
    platform::SurfaceDesc desc;
    desc.flags = platform::DescCaps | platform::DescWidth | platform::DescHeight;
    desc.caps = platform::CapsOffscreenPlain | platform::CapsSystemMemory;
    desc.width = 640;
    desc.height = 400;
    display.CreateSurface(desc, backBuffer);
    platform::PixelBuffer pixels;
    // The lock serves only to fill in the pixel description. The device keeps drawing through it
    // after Unlock, so the back buffer must outlive the device's last draw.
    backBuffer->Lock(nullptr, pixels, platform::LockWait);
    backBuffer->Unlock();
    device.SetRenderTarget(pixels, platform::PixelBuffer{});
    // 0.625 is 400/640: with both scales 320, the half extents are 320 * 1 = 320 across and 320 *
    // 0.625 = 200 down.
    device.SetViewport({0, 0, 640, 400, 320, 320, 1, 0.625f});
    game.pDirectDraw = &display;
    game.pBackBuffer = backBuffer;
    game.pViewport = &device;
    game.pDevice = &device;
    game.pDirtyRects = &dirty;
    game.bHardware = 1;
    game.bFullscreen = 1;
    game.ClientWidth = 640;
    game.ClientHeight = 400;
    game.bFlight = 1;
    std::string error;
    std::vector<writers::ArchiveEntry> art = writers::PanelArtEntries(CockpitFamily::F51, 0);
    // Panel and console art share one archive because the game has a single pRealTimeArt,
    // whichever view is shown.
    for (writers::ArchiveEntry& entry : writers::TestFlightConsoleArtEntries()) art.push_back(std::move(entry));
    writers::WriteArchive(archivePath, std::move(art), error);
    game.pRealTimeArt = new TamrelFile;
    game.pRealTimeArt->Open(archivePath.string().c_str(), 1);
    view = std::make_unique<CViewObj>(&game, &executeList, &postOffice, &gameHandle);
    view->InitDevice(&device);
    world = std::make_unique<CWorld>(&game, &executeList, &postOffice, &gameHandle, view.get());
    screen = std::make_unique<CScreenObj>(&game, &executeList, &postOffice, &gameHandle);
    plane = std::make_unique<CPlaneObject>(&game, &executeList, &postOffice, &gameHandle, world.get(), 8, 0x40002);
    plane->bHuman = 1;
    // Matches the F51 family whose panel art was written above.
    plane->nAircraftType = kF51TypeCode;
    plane->fSpeed = 400;
    plane->fAltitude = 8500;
    plane->SetOrientation(0.3f, 0.1f, 1.0f);
    world->pCameraObject = plane.get();
    overlay = std::make_unique<COverlay>(&game, &executeList, &postOffice, &gameHandle);
    postOffice.Post(COCKPIT_VIEW_MESSAGE_CLASS, shownView);
  }

  // The processes are reset by hand, newest first, because members would otherwise be destroyed
  // only after this body, when the archive, back buffer and render context they were built on are
  // already gone. The archive is closed before its file is removed.
  ~CockpitFlight() {
    overlay.reset();
    plane.reset();
    screen.reset();
    world.reset();
    view.reset();
    game.CloseRealTimeArt();
    std::filesystem::remove(archivePath);
    game.pBackBuffer = nullptr;
    backBuffer->Release();
    pRenderContext = previousContext;
  }

  // The && chain fixes the order and stops at the first step that fails. The needle pass comes
  // last, so the panel blit cannot cover it.
  bool Frame() {
    return overlay->Execute() && overlay->SoftwareBlit() && screen->Execute() && overlay->ExecutePolygons();
  }
};

void BM_CockpitF51AuxiliaryViewFrame(benchmark::State& state) {
  CockpitFlight flight(1);
  // This untimed frame checks the setup and keeps first-frame work out of the measurement.
  if (!flight.Frame()) {
    state.SkipWithError("the cockpit frame failed");
    return;
  }
  for (auto _ : state) {
    flight.plane->fSpeed += 0.5f;
    benchmark::DoNotOptimize(flight.Frame());
  }
}
BENCHMARK(BM_CockpitF51AuxiliaryViewFrame)->Unit(benchmark::kMicrosecond);

// The main view's panel indicator device, after a first frame has drawn it.
CPanelDevice* MainPanelDevice(CockpitFlight& flight) {
  // Stays null when view 0 has no such device; with several, the last one visited wins. The
  // overlay's device is only borrowed, so the pointer is good no longer than the flight.
  CPanelDevice* panel = nullptr;
  flight.overlay->Views[0].Devices.ForEach([&](CDevice* device) {
    if (auto* found = dynamic_cast<CPanelDevice*>(device)) panel = found;
  });
  return flight.Frame() ? panel : nullptr;
}

void BM_CockpitF51MainPanelPassUnchanged(benchmark::State& state) {
  CockpitFlight flight(0);
  CPanelDevice* panel = MainPanelDevice(flight);
  if (!panel) {
    state.SkipWithError("no main panel device");
    return;
  }
  for (auto _ : state) benchmark::DoNotOptimize(panel->Draw(flight.overlay->pOverlaySurface));
}
BENCHMARK(BM_CockpitF51MainPanelPassUnchanged);

void BM_CockpitF51MainPanelPassAfterRedrawRequest(benchmark::State& state) {
  CockpitFlight flight(0);
  CPanelDevice* panel = MainPanelDevice(flight);
  if (!panel) {
    state.SkipWithError("no main panel device");
    return;
  }
  for (auto _ : state) {
    // Asked for again in each iteration, so every timed Draw starts from a request; the call
    // itself is timed too.
    panel->SetDirty();
    benchmark::DoNotOptimize(panel->Draw(flight.overlay->pOverlaySurface));
  }
}
BENCHMARK(BM_CockpitF51MainPanelPassAfterRedrawRequest)->Unit(benchmark::kMicrosecond);

void BM_CockpitRightSideViewFrame(benchmark::State& state) {
  CockpitFlight flight(int32_t(state.range(0)));
  if (!flight.Frame()) {
    state.SkipWithError("the cockpit frame failed");
    return;
  }
  CPlaneObject& plane = *flight.plane;
  for (auto _ : state) {
    // Steps through channels 0 to 9, with 9 going back to 0.
    plane.RadioChannel = (plane.RadioChannel + 1) % 10;
    // Time advances by a fixed step, so 60 iterations make one simulated second however fast the
    // machine runs, and the plane moves 600 units in it.
    plane.FrameTime += 1.0 / 60;
    plane.vPosition.y += 10;
    benchmark::DoNotOptimize(flight.Frame());
  }
}
BENCHMARK(BM_CockpitRightSideViewFrame)->Arg(10)->Arg(11)->Unit(benchmark::kMicrosecond);

}  // namespace
