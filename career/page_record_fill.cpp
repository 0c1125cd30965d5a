/*
 * Copies a page description into the fixed-size arrays of a CMenuPage, the head in one call and
 * the items one per call. Text and lists too long for their arrays are cut without an error.
 */
#include "career/page_record_fill.h"

#include <algorithm>
#include <cstdio>

namespace {

// A string_view need not end in a zero, hence the explicit length; snprintf keeps at most size - 1
// characters and adds the terminator.
void CopyName(char* to, size_t size, std::string_view name) {
  std::snprintf(to, size, "%.*s", static_cast<int>(name.size()), name.data());
}

void CopyArtName(char* to, std::string_view name) {
  std::snprintf(to, kArtNameSize, "relartwork\\%.*s", static_cast<int>(name.size()), name.data());
}

}  // namespace

void FillPageHead(CMenuPage* page, const PageRecordHead& head) {
  CopyName(page->szPageName, sizeof page->szPageName, head.szPageName);
  page->PageId = head.PageId;
  page->PageHeight = head.PageHeight;
  for (size_t v = 0; v < head.Backgrounds.size() && v < size_t{kMaxBackgrounds}; ++v) {
    CopyArtName(page->szBackground[v], head.Backgrounds[v]);
  }
  // Slot 0 is left for the page art, so list entry 0 lands in slot 1 and three entries fill slots
  // 1 to 3.
  for (size_t s = 0; s < head.AssociatedSurfaces.size() && s + 1 < size_t{kMaxSurfaces}; ++s) {
    CopyArtName(page->szAsscSurf[s + 1], head.AssociatedSurfaces[s]);
    page->bAsscInUse[s + 1] = head.bSurfacesInUse;
  }
  page->PrevPageId = head.PrevPageId;
  page->NextPageId = head.NextPageId;
  page->LeaveDelay = head.LeaveDelay;
}

void FillPageItem(CMenuPage* page, int32_t index, const PageRecordItem& item,
                  const std::function<PageRecordFrame(int32_t frame)>& frameOf) {
  CopyName(page->szItemName[index], kArtNameSize, item.Name);
  // frameOf is asked only for the frames that are kept, from 0 upwards.
  page->NumFrames[index] = std::min(item.NumFrames, kMaxFrames);
  for (int32_t f = 0; f < page->NumFrames[index]; ++f) {
    const PageRecordFrame frame = frameOf(f);
    page->FrameSurf[index][f] = frame.Surface;
    page->SetFrameRect(index, f, frame.Rect);
  }
  page->NumPositions[index] = 1;
  page->ItemPos[0][index][0] = item.x;
  page->ItemPos[1][index][0] = item.y;
  page->bHoverEnabled[index] = item.bHoverEnabled;
  page->bVisible[index] = item.bVisible;
  page->ItemLayer[index] = item.Layer;
  page->FrameDelay[index] = item.FrameDelay;
  // Zero is a real key, black; only a negative value leaves the record's key untouched.
  if (item.KeyColour >= 0) page->ItemColorKey[index] = {1, item.KeyColour, item.KeyColour, item.KeyColour};
}
