/*
 * Shared menu controls: spots are matched by exact name, and the actions work by writing the page
 * record's item, next-page and leave fields.
 */
#include "menus/knob.h"

#include <cstring>

#include "menus/menu_page.h"
#include "menus/page_switch.h"

bool SpotIs(const HotSpotHit& spot, const char* name) { return std::strcmp(spot.szName, name) == 0; }

void TurnKnob(CMenuPage* page, int32_t line, PageId nextPageId) {
  PlayClickSound(0);
  CMenuPage::SetItemState(page, "knob", line);
  page->NextPageId = nextPageId;
}

void SetFrameAndPosition(CMenuPage* page, const char* item, int32_t k) {
  // SetItemState returns the item's index, which selects the position entry that goes with the
  // frame.
  page->PosIndex[CMenuPage::SetItemState(page, item, k)] = k;
}

void LightNamedItem(CMenuPage* page, const HotSpotHit& spot, std::initializer_list<const char*> names) {
  for (const char* name : names) {
    if (SpotIs(spot, name)) CMenuPage::SetItemState(page, name, 1);
  }
}

void LeaveTo(CMenuPage* page, PageId nextPageId) {
  PlayClickSound(0);
  page->NextPageId = nextPageId;
  page->bLeavePage = 1;
}

void GoBack(CMenuPage* page) {
  LeaveTo(page, page->PrevPageId);
  page->bSkipPrevOnce = 1;
}

void StartConfirm(CMenuPage* page, int32_t position) {
  PlayClickSound(1);
  // The page must have a "confirm" item, as the result is used directly as an index.
  page->PosIndex[CMenuPage::FindItem(page, "confirm")] = position;
  page->bConfirmAnim = 1;
}
