#pragma once
// The controls the front-end hub pages share: a knob whose line chooses the
// next page (the "confirm" lever then goes there), items that follow the
// knob, buttons that light under the cursor, and the ways out.

#include <cstdint>
#include <initializer_list>

#include "core/page_ids.h"

struct HotSpotHit;
class CMenuPage;

bool SpotIs(const HotSpotHit& spot, const char* name);
// A single click; the "knob" item turns to `line` and the page's next page
// becomes `nextPageId`; the page stays.
void TurnKnob(CMenuPage* page, int32_t line, PageId nextPageId);
// The item shows frame k at its position k.
void SetFrameAndPosition(CMenuPage* page, const char* item, int32_t k);
// Lights the spot's item (frame 1) when its name is one of `names`.
void LightNamedItem(CMenuPage* page, const HotSpotHit& spot, std::initializer_list<const char*> names);
// A single click, then the page leaves for `nextPageId`.
void LeaveTo(CMenuPage* page, PageId nextPageId);
// A single click, then back to the previous page, which keeps its own
// previous page.
void GoBack(CMenuPage* page);
// The double click and the "confirm" animation at the lever's position
// `position`.
void StartConfirm(CMenuPage* page, int32_t position);
