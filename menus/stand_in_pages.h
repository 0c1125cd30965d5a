#pragma once
// The stand-in pages: each page whose own definition and handler are not
// built is a labelled picture (page_layout.h) with buttons. The handler
// lights a button under the cursor, and a click goes to the button's page,
// back to the previous page, or runs the "confirm" animation into a flight.

#include <cstdint>

class CGame;
class CMenuPage;
struct HotSpotHit;

// Fills the record of the page whose PageId the builder set.
void def_StandIn(CMenuPage* page);
int sel_StandIn(int32_t event, HotSpotHit* spot, CMenuPage* page, CGame* game);
