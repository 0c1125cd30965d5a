#pragma once
// The framework's dirty rectangles: what the current frame drew, what the
// frame before drew (a flip shows the buffer of the frame before last) and
// what the Z-buffer clear covers.

#include <cstdint>

inline constexpr int D3DAPP_MAXCLEARRECTS = 30;

// Flag bit of the presentation calls: the whole client area.
inline constexpr int D3DAPP_CLEARALL = 1;

struct D3DAppRect {
  int32_t left = 0;
  int32_t top = 0;
  int32_t right = 0;
  int32_t bottom = 0;
};

struct D3DAppRectList {
  int32_t Count = 0;
  D3DAppRect Rects[D3DAPP_MAXCLEARRECTS];
};

struct D3DAppDirtyRects {
  D3DAppRectList Current;
  D3DAppRectList Last;
  D3DAppRectList ZClear;
};

// The current list and the Z list become the given rectangles, or with
// D3DAPP_CLEARALL all three lists become the client. More than 30 rectangles
// fail with the error string set and leave the lists alone.
int D3DAppSetDirtyRectLists(D3DAppDirtyRects& lists, int count, const D3DAppRect* rects, int flags,
                        int clientWidth, int clientHeight);

// Each list becomes one rectangle covering the client.
void D3DAppResetDirtyRectLists(D3DAppDirtyRects& lists, int clientWidth, int clientHeight);

void D3DAppCopyRects(D3DAppRectList& to, const D3DAppRectList& from);

// The rectangles to show windowed: the last and the current list, empty and
// inverted ones left out, overlapping or touching ones joined into their
// bounding rectangle. Returns the count written to out (at most 60).
int D3DAppMergeRects(const D3DAppRectList& last, const D3DAppRectList& current,
                     D3DAppRect (&out)[2 * D3DAPP_MAXCLEARRECTS]);
