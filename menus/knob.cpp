#include "menus/knob.h"

#include <cstring>

#include "menus/menu_page.h"
#include "menus/page_switch.h"

bool SpotIs(const HotSpotHit& spot, const char* name) { return std::strcmp(spot.szName, name) == 0; }

void TurnKnob(CMenuPage* page, const HotSpotHit& spot) {
  PlayClickSound(0);
  CMenuPage::SetItemState(page, "knob", spot.Index);
  const int32_t lite = CMenuPage::SetItemState(page, "lite", spot.Index);
  page->PosIndex[lite] = spot.Index;
  page->NextPageId = spot.Value;
}

void LightNamedItem(CMenuPage* page, const HotSpotHit& spot, std::initializer_list<const char*> names) {
  for (const char* name : names) {
    if (SpotIs(spot, name)) CMenuPage::SetItemState(page, name, 1);
  }
}

void LeaveTo(CMenuPage* page, int nextPageId) {
  PlayClickSound(0);
  page->NextPageId = nextPageId;
  page->bLeavePage = 1;
}
