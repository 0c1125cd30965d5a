/*
 * Maintains the lists of screen areas that presentation and clearing work from, and reduces two of
 * them to a short list for showing in a window. Setting a frame's rectangles replaces the current
 * and the Z list but leaves the last one, so the previous frame's areas survive until they are
 * copied over or reset. Merging reads the last and the current list without changing them and
 * writes to an array of the caller's.
 */
#include "render/framework/dirty_rects.h"

#include <algorithm>

#include "render/framework/d3d_app_errors.h"

namespace {

void SetToClient(D3DAppRectList& list, int clientWidth, int clientHeight) {
  list.Count = 1;
  list.Rects[0] = {0, 0, clientWidth, clientHeight};
}

bool Inverted(const D3DAppRect& r) { return r.right < r.left || r.bottom < r.top; }

bool Empty(const D3DAppRect& r) { return (r.left == 0 && r.right == 0) || (r.top == 0 && r.bottom == 0); }

// The comparisons include equality, so rectangles that share just an edge or a corner count as
// touching.
bool OverlapOrTouch(const D3DAppRect& a, const D3DAppRect& b) {
  return a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
}

D3DAppRect Bounding(const D3DAppRect& a, const D3DAppRect& b) {
  return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}

}  // namespace

int D3DAppSetDirtyRectLists(D3DAppDirtyRects& lists, int count, const D3DAppRect* rects, int flags, int clientWidth,
                        int clientHeight) {
  // Checked before anything is written, so a failing call leaves the lists as they were. It also
  // applies with D3DAPP_CLEARALL, although the count is not used there.
  if (count > D3DAPP_MAXCLEARRECTS) {
    D3DAppSetErrorString("The number of clear rectangles exceeded D3DAPP_MAXCLEARRECTS.");
    return 0;
  }
  if (flags & D3DAPP_CLEARALL) {
    SetToClient(lists.Current, clientWidth, clientHeight);
    SetToClient(lists.Last, clientWidth, clientHeight);
    SetToClient(lists.ZClear, clientWidth, clientHeight);
    return 1;
  }
  // A negative count is taken as zero, which empties the current and the Z list.
  count = std::max(count, 0);
  lists.Current.Count = count;
  lists.ZClear.Count = count;
  std::copy(rects, rects + count, lists.Current.Rects);
  std::copy(rects, rects + count, lists.ZClear.Rects);
  return 1;
}

void D3DAppResetDirtyRectLists(D3DAppDirtyRects& lists, int clientWidth, int clientHeight) {
  SetToClient(lists.Current, clientWidth, clientHeight);
  SetToClient(lists.Last, clientWidth, clientHeight);
  SetToClient(lists.ZClear, clientWidth, clientHeight);
}

void D3DAppCopyRects(D3DAppRectList& to, const D3DAppRectList& from) { to = from; }

// Gathers the usable rectangles of both lists in out, then joins pairs in place. Both lists hold
// at most 30, so the 60 entries of out are enough.
int D3DAppMergeRects(const D3DAppRectList& last, const D3DAppRectList& current,
                     D3DAppRect (&out)[2 * D3DAPP_MAXCLEARRECTS]) {
  int count = 0;
  for (int i = 0; i < last.Count; ++i) {
    if (!Empty(last.Rects[i]) && !Inverted(last.Rects[i])) out[count++] = last.Rects[i];
  }
  for (int i = 0; i < current.Count; ++i) {
    if (!Inverted(current.Rects[i])) out[count++] = current.Rects[i];
  }
  bool joined = true;
  // After a join the search starts again from the first pair, because the grown rectangle may now
  // reach one that was already passed over. {0,0,10,10} and {10,0,20,10} become {0,0,20,10}, which
  // may then touch a third. Every join removes one entry, so the loop ends.
  while (joined) {
    joined = false;
    for (int a = 0; a < count && !joined; ++a) {
      for (int b = a + 1; b < count && !joined; ++b) {
        if (!OverlapOrTouch(out[a], out[b])) continue;
        out[a] = Bounding(out[a], out[b]);
        // Closes the gap left by b; a comes before b, so the joined rectangle does not move.
        std::copy(out + b + 1, out + count, out + b);
        --count;
        joined = true;
      }
    }
  }
  return count;
}
