#pragma once
// Rectangle arithmetic of the screen layer: which part of a panel blit a clip
// mode lets through, and which part of the screen the cursor covers.

#include "render/framework/dirty_rects.h"

// A blit from a source rectangle to a screen position.
struct ScreenBlit {
  int x = 0;
  int y = 0;
  D3DAppRect source;
};

// The panel clip rectangles in screen coordinates: 0 the whole flight view,
// 1-4 ever smaller nested rectangles that the black-out overlay leaves open.
inline constexpr int PANEL_CLIP_MODES = 5;
inline constexpr int PANEL_CLIP_NONE = 0;
inline constexpr int PANEL_CLIP_HIDDEN = 5;
extern const D3DAppRect PanelClipRects[PANEL_CLIP_MODES];

// The part of a panel blit that clip mode m shows: the whole blit for mode 0,
// nothing for mode 5 (and for an unknown mode), else the part of the blit
// that lies inside the mode's screen rectangle. False when nothing is left.
// The clip rectangles never change; the source part and the screen position
// are each computed in their own coordinates.
bool ClipPanelBlit(const ScreenBlit& blit, int mode, ScreenBlit* out);

// The screen area the cursor covers: the cursor's rectangle at (x, y) cut to
// the screen and to the save-under surface, with the matching part of its
// source. False when no part of the cursor is on the screen.
bool ClipCursorArea(const ScreenBlit& cursor, int screenWidth, int screenHeight, int saveWidth, int saveHeight,
                    ScreenBlit* out);
