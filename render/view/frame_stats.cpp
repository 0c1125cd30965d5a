/*
 * Draws the frame rate and display mode texts into two off-screen surfaces and copies them to the
 * back buffer. CreateFrameStatsSurfaces makes the font, then the surfaces, and the other functions
 * share that state. UpdateFrameStats counts one frame per call and redraws the rate only when a
 * measurement completes, so BlitFrameStats normally just copies finished pixels.
 */
#include "render/view/frame_stats.h"

#include <cstring>
#include <memory>
#include <string>

#include "platform/clock.h"
#include "platform/d3d/d3d_device.h"
#include "platform/surface/display_device.h"
#include "platform/text/gdi_context.h"
#include "platform/text/gdi_font.h"
#include "platform/surface/surface.h"
#include "render/framework/d3d_app_state.h"

int32_t bShowFrameRate = 0;
int32_t bShowInfo = 0;

namespace {

struct FrameStatsSurfaces {
  std::unique_ptr<platform::Font> StatsFont;
  platform::Surface* pFrameRateSurface = nullptr;
  platform::Surface* pInfoSurface = nullptr;
  platform::TextSize FrameRateSize;
  platform::TextSize InfoSize;
};

FrameStatsSurfaces Stats;
FrameStatsCounters Counters;

int32_t Clock() { return static_cast<int32_t>(platform::TimeGetTime()); }

// Returns null after setting the application's error string from the failure format. The caller
// must release the surface.
platform::Surface* MakeTextSurface(const platform::TextSize& size, const char* failure) {
  platform::SurfaceDesc desc;
  desc.flags = platform::DescCaps | platform::DescWidth | platform::DescHeight;
  desc.caps = platform::CapsOffscreenPlain;
  desc.width = size.width;
  desc.height = size.height;
  platform::Surface* surface = nullptr;
  platform::SurfaceResult result = D3DAppCreateSurface(desc, surface);
  if (platform::Failed(result)) {
    D3DAppSetErrorString(failure, D3DAppErrorToString(result));
    return nullptr;
  }
  // The key range 0 to 0 makes black transparent under the source colour key blit, so only the
  // yellow letters reach the back buffer.
  platform::ColorKey black{0, 0};
  surface->SetColorKey(platform::ColorKeySourceBlt, &black);
  return surface;
}

// Writes the text at (0, 0) in yellow on black; the surface keeps the size.
int DrawText(platform::Surface* surface, const std::string& text, platform::TextSize& size) {
  platform::DeviceContext* dc = nullptr;
  // A missing surface or font, or a refused device context, counts as success, so the statistics
  // cannot stop a frame. GetDC comes last in the test because a context once obtained must be
  // released below.
  if (!surface || !Stats.StatsFont || platform::Failed(surface->GetDC(dc))) return 1;
  dc->SelectFont(Stats.StatsFont.get());
  dc->SetTextColor(platform::Rgb(255, 255, 0));
  dc->SetBkColor(platform::Rgb(0, 0, 0));
  dc->SetBkMode(platform::BackgroundOpaque);
  // Replaces the caller's size with the extent of this text. Blit and CenteredX then work on the
  // text just drawn, and pixels of an earlier, longer text lie outside the copied area.
  dc->GetTextExtentPoint(text.c_str(), static_cast<int>(text.size()), size);
  platform::Rect area{0, 0, size.width, size.height};
  dc->ExtTextOut(0, 0, platform::TextOutOpaque, &area, text.c_str(), static_cast<int>(text.size()));
  dc->SelectFont(nullptr);
  surface->ReleaseDC(dc);
  return 1;
}

// Refuses empty sizes. The comparison is strict, so a text exactly as wide or as high as the
// client area is not shown either.
bool FitsClient(const platform::TextSize& size) {
  const D3DAppSize& client = D3DApp.Info.ClientSize;
  return size.width > 0 && size.height > 0 && size.width < client.Width && size.height < client.Height;
}

// Rounds halves up: a text 200 wide starts at 220 in a client 640 wide and at 221 in one 641 wide.
int CenteredX(const platform::TextSize& size) {
  return static_cast<int>((D3DApp.Info.ClientSize.Width - size.width) * 0.5 + 0.5);
}

void Blit(platform::Surface* surface, const platform::TextSize& size, int y, D3DAppRectList& rects) {
  int x = CenteredX(size);
  platform::Rect whole{0, 0, size.width, size.height};
  platform::SurfaceResult result =
      D3DApp.Info.pBackBuffer->BltFast(x, y, surface, &whole, platform::BltFastSourceColorKey | platform::BltFastWait);
  // Only a blit that succeeded is recorded, and only while the list has room, which keeps Count
  // inside the array.
  if (platform::Failed(result) || rects.Count >= D3DAPP_MAXCLEARRECTS) return;
  rects.Rects[rects.Count++] = {x, y, x + size.width, y + size.height};
}

}  // namespace

int CreateFrameStatsSurfaces() {
  // Drops an earlier set first, so a repeated call replaces the surfaces instead of leaking them.
  ReleaseFrameStatsSurfaces();
  // A client 640 wide gets the height 24, one 600 wide gets 12.
  Stats.StatsFont.reset(platform::Font::Create(D3DApp.Info.ClientSize.Width > 600 ? 24 : 12, 0, 400, "Arial"));
  if (!Stats.StatsFont) return 0;
  // The templates are only measured, never drawn: they fix the surface sizes before any real text
  // exists.
  const char* rateTemplate = "000.00 fps 00000000.00 tps 0000.00 mppps";
  const char* infoTemplate = "000x000x00 (MONO) 0000";
  Stats.FrameRateSize = Stats.StatsFont->Measure(rateTemplate, static_cast<int>(std::strlen(rateTemplate)));
  Stats.InfoSize = Stats.StatsFont->Measure(infoTemplate, static_cast<int>(std::strlen(infoTemplate)));
  Stats.pFrameRateSurface = MakeTextSurface(Stats.FrameRateSize, "Could not create frame rate buffer.\n%s");
  if (Stats.pFrameRateSurface) {
    // Zero rates produce an empty text, which also replaces the template's size in FrameRateSize.
    DrawFrameRateText(0, 0);
    Stats.pInfoSurface = MakeTextSurface(Stats.InfoSize, "Could not create info buffer.\n%s");
  }
  // The info surface is attempted only after the rate surface succeeded, so this one test covers
  // both failures. Releasing everything leaves no half-made set.
  if (!Stats.pInfoSurface) {
    ReleaseFrameStatsSurfaces();
    return 0;
  }
  DrawModeInfoText();
  return 1;
}

void ReleaseFrameStatsSurfaces() {
  platform::ReleaseAndClear(Stats.pFrameRateSurface);
  platform::ReleaseAndClear(Stats.pInfoSurface);
  Stats.StatsFont.reset();
}

void ResetFrameStats() { Counters.Reset(Clock()); }

int UpdateFrameStats() {
  uint32_t triangles = D3DApp.Info.pDevice ? D3DApp.Info.pDevice->GetStats().trianglesDrawn : 0;
  // Counting goes on while the display is off; only the redraw depends on the switch. Once
  // switched on, the text changes at the next completed measurement.
  if (!Counters.Count(Clock(), triangles)) return 1;
  if (bShowFrameRate) return DrawFrameRateText(Counters.FramesPerSecond, Counters.TrianglesPerSecond);
  return 1;
}

int DrawFrameRateText(float framesPerSecond, int32_t trianglesPerSecond) {
  return DrawText(Stats.pFrameRateSurface, FrameRateText(framesPerSecond, trianglesPerSecond), Stats.FrameRateSize);
}

int DrawModeInfoText() {
  const D3DAppInfo& app = D3DApp.Info;
  bool fullscreen = app.bFullscreen;
  // Fullscreen reports the mode's size, a window its client area; ModeInfoText leaves the colour
  // depth out for a window.
  std::string text = ModeInfoText(fullscreen, fullscreen ? app.ThisMode.Width : app.ClientSize.Width,
                                  fullscreen ? app.ThisMode.Height : app.ClientSize.Height, app.ThisMode.BPP,
                                  app.ThisDriver.Desc.dcmColorModel == D3DCOLOR_MONO);
  return DrawText(Stats.pInfoSurface, text, Stats.InfoSize);
}

int BlitFrameStats(D3DAppRectList& rects) {
  if (!D3DApp.Info.pBackBuffer) return 1;
  if (bShowFrameRate && Stats.pFrameRateSurface && FitsClient(Stats.FrameRateSize)) {
    Blit(Stats.pFrameRateSurface, Stats.FrameRateSize, 0, rects);
  }
  if (bShowInfo && Stats.pInfoSurface && FitsClient(Stats.InfoSize)) {
    // The info line sits on the bottom edge: a text 20 high in a client 400 high starts at row
    // 380.
    Blit(Stats.pInfoSurface, Stats.InfoSize, D3DApp.Info.ClientSize.Height - Stats.InfoSize.height, rects);
  }
  return 1;
}

int RestoreFrameStatsSurfaces() {
  if (Stats.pFrameRateSurface && Stats.pFrameRateSurface->IsLost() == platform::SurfaceLost) {
    // Restoring brings back the surface's memory but not its contents, so the text is drawn again
    // from the last measured rates.
    if (platform::Failed(Stats.pFrameRateSurface->Restore()) ||
        !DrawFrameRateText(Counters.FramesPerSecond, Counters.TrianglesPerSecond)) {
      return 0;
    }
  }
  if (Stats.pInfoSurface && Stats.pInfoSurface->IsLost() == platform::SurfaceLost) {
    if (platform::Failed(Stats.pInfoSurface->Restore()) || !DrawModeInfoText()) return 0;
  }
  return 1;
}

const FrameStatsCounters& CurrentFrameStats() { return Counters; }
