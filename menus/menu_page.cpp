/*
 * Holds the page record's lifetime, its lookups by name and its hit test. Handlers name an item,
 * FindItem turns the name into an index, and SetItemState stores the frame and marks the item
 * dirty. A name that is not found gives index 0, which is also the first entry, so callers cannot
 * tell the two apart. Hits are returned in one shared record that the next hit overwrites.
 */
#include "menus/menu_page.h"

#include <cstdio>
#include <cstring>

#include "core/game.h"
#include "core/service_id.h"
#include "platform/surface/surface.h"

namespace {

HotSpotHit sharedHit;

// A polygon of under three points encloses nothing.
constexpr int32_t kMinSpotPoints = 3;

// strncpy writes no terminator when the text fills the space, so the last byte is set by hand;
// size must be at least 1.
void CopyCut(char* target, size_t size, const char* text) {
  std::strncpy(target, text, size - 1);
  target[size - 1] = '\0';
}

// The point is on the inner side of (or on) every edge of the spot, with the
// edges running clockwise on the screen.
bool SpotContains(const CHotSpotList& spots, int32_t spot, int64_t x, int64_t y) {
  const int32_t count = spots.NumPoints[spot];
  if (count < kMinSpotPoints) return false;
  for (int32_t j = 0; j < count; ++j) {
    const SpotPoint& p = spots.Points[j][spot];
    // The modulo joins the last corner back to the first and closes the outline.
    const SpotPoint& q = spots.Points[(j + 1) % count][spot];
    // A cross product, positive on the inner side. For the top edge from (0,0) to (10,0), point
    // (5,5) gives 10 * 5 = 50 and point (5,-1) gives -10, which is outside. As one negative edge
    // rejects the point, the test suits convex outlines only.
    const int64_t side = (int64_t{q.x} - p.x) * (y - q.y) - (x - q.x) * (int64_t{q.y} - p.y);
    if (side < 0) return false;
  }
  return true;
}

void SetNumberedItems(CMenuPage* page, const char* format, int32_t count, int32_t frame) {
  for (int32_t i = 0; i < count; ++i) {
    char name[kArtNameSize];
    std::snprintf(name, sizeof name, format, i);
    CMenuPage::SetItemState(page, name, frame);
  }
}

}  // namespace

CMenuPage::CMenuPage() {
  // Building any page empties the shared queue, so requests must be pushed after the list is
  // built, as the page process does by choosing its first page after BuildMenuPages.
  ResetRequests();
  for (int32_t i = 0; i < kMaxItems; ++i) {
    bVisible[i] = 1;
    bRewindAtEnd[i] = 1;
  }
}

CMenuPage::~CMenuPage() {
  delete pNextPage;
  delete pAttached;
  // Cleared without a release: the surfaces are given back through the pSurface table.
  pBackground = nullptr;
  for (platform::Surface*& surface : pSurface) platform::ReleaseAndClear(surface);
}

int32_t CMenuPage::FindItem(const CMenuPage* page, const char* name) {
  for (int32_t i = 0; i < page->NumItems && i < kMaxItems; ++i) {
    if (std::strcmp(page->szItemName[i], name) == 0) return i;
  }
  return 0;
}

int32_t CMenuPage::FindHotSpot(const CMenuPage* page, const char* name) {
  for (int32_t i = 0; i < page->HotSpots.UsableSpots(); ++i) {
    if (std::strcmp(page->HotSpots.szSpotName[i], name) == 0) return i;
  }
  return 0;
}

int32_t CMenuPage::SetItemState(CMenuPage* page, const char* name, int32_t frame) {
  const int32_t i = FindItem(page, name);
  page->bItemDirty[i] = 1;
  page->CurFrame[i] = frame;
  return i;
}

int32_t CMenuPage::GetItemState(const CMenuPage* page, const char* name) {
  return page->CurFrame[FindItem(page, name)];
}

HotSpotHit* CMenuPage::HitTest(const CMenuPage* page, int32_t point) {
  // The cast to 16 signed bits restores negative coordinates: 0xFFFF becomes -1, left of the page,
  // instead of 65535.
  const int32_t x = static_cast<int16_t>(static_cast<uint32_t>(point) & 0xFFFF);
  const int32_t y = static_cast<int16_t>(static_cast<uint32_t>(point) >> 16);
  const CHotSpotList& spots = page->HotSpots;
  // Where spots overlap, the one with the lowest index wins.
  for (int32_t i = 0; i < spots.UsableSpots(); ++i) {
    if (!SpotContains(spots, i, x, y)) continue;
    sharedHit.Index = i;
    sharedHit.NumSpots = spots.NumSpots;
    CopyCut(sharedHit.szName, sizeof sharedHit.szName, spots.szSpotName[i]);
    CopyCut(sharedHit.szItem, sizeof sharedHit.szItem, spots.szSpotItem[i]);
    sharedHit.Value = spots.SpotValue[i];
    return &sharedHit;
  }
  return nullptr;
}

void CMenuPage::ClearDialLights(CMenuPage* page) { SetNumberedItems(page, "dial_light%d", 4, 0); }

// The air force pictures use frame 0 at rest and 1 when selected, the other services 2 and 3.
void CMenuPage::ResetDialPics(CMenuPage* page, const CGame* game) {
  SetNumberedItems(page, "dial_pics%d", 3, game->Service == kAirForceService ? 0 : 2);
}

void CMenuPage::SelectDialPic(CMenuPage* page, const CGame* game, int32_t n) {
  // Puts all three pictures at rest first, so that the one set below is the only one selected.
  ResetDialPics(page, game);
  char name[kArtNameSize];
  std::snprintf(name, sizeof name, "dial_pics%d", n);
  SetItemState(page, name, game->Service == kAirForceService ? 1 : 3);
}

bool CMenuPage::HasDrawableFrame(int32_t item) const {
  if (!IsItem(item)) return false;
  const int32_t frame = CurFrame[item];
  const int32_t position = PosIndex[item];
  // The range checks come before FrameSurf is read with the same frame, so their order must stay.
  return frame >= 0 && frame < kMaxFrames && position >= 0 && position < kMaxPositions &&
         FrameSurf[item][frame] >= 0 && FrameSurf[item][frame] < kMaxSurfaces;
}

const char* StrFindChar(const char* text, char character) {
  // strchr would find the terminator when asked for '\0', so that search is answered with null
  // here.
  if (!text || !*text || character == '\0') return nullptr;
  return std::strchr(text, character);
}
