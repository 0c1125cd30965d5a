/*
 * Renders the prompt's text into an off-screen surface of the text's measured size, then blits
 * that onto the front buffer at the row GameControlMessageTop picks. Once the surface exists, each
 * way out releases it. Failing to create it, to get its drawing context or to blit it is reported
 * and ends in AbortApp, except when the blit finds a lost surface.
 */
#include "shell/game_control_message.h"

#include <cstring>
#include <memory>

#include "core/error_report.h"
#include "core/game.h"
#include "core/globals.h"
#include "shell/shell.h"
#include "platform/surface/display_device.h"
#include "platform/text/gdi_context.h"
#include "platform/text/gdi_font.h"
#include "platform/surface/surface.h"
#include "render/framework/d3d_app.h"

namespace {

constexpr int kFontHeight = 18;
constexpr int kNormalWeight = 400;

// Red text on black, the black to be keyed out. 1 on success.
int DrawText(platform::Surface* surface, const platform::Font& font, const char* text, int length) {
  platform::DeviceContext* context = nullptr;
  if (platform::Failed(surface->GetDC(context))) {
    ReportError("Could not write the text to the text overlay surface");
    return 0;
  }
  context->SelectFont(&font);
  context->SetTextColor(platform::Rgb(255, 0, 0));
  context->SetBkColor(platform::Rgb(0, 0, 0));
  context->SetBkMode(platform::BackgroundOpaque);
  platform::TextSize size;
  context->GetTextExtentPoint(text, length, size);
  platform::Rect area{0, 0, size.width, size.height};
  // The opaque rectangle covers the whole measured text, so the pixels between the letters become
  // black too.
  context->ExtTextOut(0, 0, platform::TextOutOpaque, &area, text, length);
  surface->ReleaseDC(context);
  return 1;
}

}  // namespace

int GameControlMessageTop(bool inFlight, int clientHeight, int textHeight) {
  return inFlight ? clientHeight - textHeight : 0;
}

void DrawGameControlMessage(void* window, const char* text) {
  CGame* game = GetGame();
  if (!game || !game->pDirectDraw || !game->pFrontBuffer || !text) return;
  std::unique_ptr<platform::Font> font(platform::Font::Create(kFontHeight, 0, kNormalWeight, "Arial"));
  if (!font) return;
  const int length = static_cast<int>(std::strlen(text));
  const platform::TextSize size = font->Measure(text, length);

  platform::SurfaceDesc desc;
  desc.flags = platform::DescCaps | platform::DescWidth | platform::DescHeight;
  desc.width = size.width;
  desc.height = size.height;
  desc.caps = platform::CapsOffscreenPlain;
  platform::Surface* surface = nullptr;
  if (platform::SurfaceResult result = game->pDirectDraw->CreateSurface(desc, surface); platform::Failed(result)) {
    ReportError("ERROR 1 - Creation of a Text overlay failed...\n%s,", D3DAppErrorToString(int32_t(result)));
    AbortApp();
    return;
  }
  // Must match the background colour DrawText sets, or the plate would show in the menus.
  const platform::ColorKey black{0, 0};
  surface->SetColorKey(platform::ColorKeySourceBlt, &black);
  if (!DrawText(surface, *font, text, length)) {
    AbortApp();
    platform::ReleaseAndClear(surface);
    return;
  }

  // Centres the text, an odd remainder rounded up: a client 640 wide and a text 201 wide give
  // 219.5 + 0.5 = 220.
  int x = static_cast<int>((game->ClientWidth - size.width) * 0.5 + 0.5);
  int y = GameControlMessageTop(game->bFlight != 0, game->ClientHeight, size.height);
  // In a window the front buffer is the whole screen, so the client area's screen position has to
  // be added to the client coordinates.
  if (!game->bFullscreen && game->pClientOnPrimary) {
    x += game->pClientOnPrimary->x;
    y += game->pClientOnPrimary->y;
  }
  const platform::Rect target{x, y, x + size.width, y + size.height};
  const uint32_t keying = game->bFlight ? 0u : uint32_t(platform::BltKeySource);
  platform::SurfaceResult result =
      game->pFrontBuffer->Blt(&target, surface, nullptr, keying | platform::BltWait, nullptr);
  // A lost surface does not end the run: the text goes undrawn and the prompt stays open.
  if (platform::Failed(result) && result != platform::SurfaceLost) {
    ReportError("Blt of Game Control Message to front buffer failed.\n%s", D3DAppErrorToString(int32_t(result)));
    AbortApp();
  }
  platform::ReleaseAndClear(surface);
}
