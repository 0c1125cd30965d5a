/*
 * Clips blits by pure rectangle arithmetic, with right and bottom edges exclusive. Both public
 * functions end in CutToScreen, which trims the screen position and the source by equal amounts,
 * so nothing is stretched.
 */
#include "render/screen/screen_clip.h"

#include <algorithm>

const D3DAppRect PanelClipRects[PANEL_CLIP_MODES] = {
    {0, 0, 640, 400}, {81, 37, 557, 371}, {122, 60, 489, 355}, {193, 112, 450, 309}, {203, 135, 438, 280}};

namespace {

// Cuts the blit to the screen rectangle (left, top, right, bottom) and keeps
// the source part in step with it.
bool CutToScreen(const ScreenBlit& blit, const D3DAppRect& screen, ScreenBlit* out) {
  int width = blit.source.right - blit.source.left;
  int height = blit.source.bottom - blit.source.top;
  if (width <= 0 || height <= 0) return false;
  int left = std::max(blit.x, screen.left);
  int top = std::max(blit.y, screen.top);
  int right = std::min(blit.x + width, screen.right);
  int bottom = std::min(blit.y + height, screen.bottom);
  if (right <= left || bottom <= top) return false;
  out->x = left;
  out->y = top;
  out->source.left = blit.source.left + (left - blit.x);
  out->source.top = blit.source.top + (top - blit.y);
  out->source.right = out->source.left + (right - left);
  out->source.bottom = out->source.top + (bottom - top);
  return true;
}

}  // namespace

bool ClipPanelBlit(const ScreenBlit& blit, int mode, ScreenBlit* out) {
  if (mode == PANEL_CLIP_NONE) {
    *out = blit;
    return true;
  }
  if (mode < 1 || mode >= PANEL_CLIP_MODES) return false;
  return CutToScreen(blit, PanelClipRects[mode], out);
}

bool ClipCursorArea(const ScreenBlit& cursor, int screenWidth, int screenHeight, int saveWidth, int saveHeight,
                    ScreenBlit* out) {
  ScreenBlit limited = cursor;
  // Limits the size first, so the visible part always fits the save surface.
  limited.source.right = std::min(cursor.source.right, cursor.source.left + saveWidth);
  limited.source.bottom = std::min(cursor.source.bottom, cursor.source.top + saveHeight);
  return CutToScreen(limited, {0, 0, screenWidth, screenHeight}, out);
}
