#pragma once
// Page 7, "start car": the service of the pilot about to log on. A knob with
// the service seals above it chooses the US Air Force or the Soviet air force
// (the page offers no Navy control) and the "confirm" lever goes to the logon
// page. Entering the page makes the next flight a career flight.

#include <cstdint>

class CGame;
class CMenuPage;
struct HotSpotHit;

void def_StartCareer(CMenuPage* page);
int sel_StartCareer(int32_t event, HotSpotHit* spot, CMenuPage* page, CGame* game);
