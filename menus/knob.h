#pragma once
// The knob of the front-end hub pages: a click on one of its lines turns the
// "knob" item to that line, moves the "lite" beside it and makes the line's
// value the next page; the "confirm" lever then goes there.

#include <initializer_list>

struct HotSpotHit;
class CMenuPage;

void TurnKnob(CMenuPage* page, const HotSpotHit& spot);
// Lights the spot's item (frame 1) when its name is one of `names`.
void LightNamedItem(CMenuPage* page, const HotSpotHit& spot, std::initializer_list<const char*> names);
// A single click, then the page leaves for `nextPageId`.
void LeaveTo(CMenuPage* page, int nextPageId);
bool SpotIs(const HotSpotHit& spot, const char* name);
