#pragma once
// The controls the file pages share: the ways out of a page (back, to a
// page, the flight, a pressed button that leaves after a delay) and the
// flight-line lamp, which leads to the flight line of the pilot's tour.

#include <cstdint>

#include "core/page_ids.h"

class CGame;
class CMenuPage;
struct HotSpotHit;

// The flight line of the current pilot's tour, its career aircraft row's:
// US Air Force `current` for a tour outside its tours or no pilot, Soviet
// the last tour's.
PageId FlightLineOfTour(const CGame* game, bool usaf, PageId current);
// A single click, then the flight line of the tour.
void LeaveForFlightLine(CMenuPage* page, const CGame* game, bool usaf);
// The previous, main and setup buttons and the page's lamps (FileLampsOf)
// light under the cursor.
void LightFileControl(CMenuPage* page, const HotSpotHit& spot);
// The double click and the confirm animation into the current mission.
void ConfirmFlight(CMenuPage* page);
// A single click; the button shows its pressed frame and the page leaves
// for the spot's page after `delay` ms, not recorded as its previous page
// when `skipPrevious`.
void PressAndLeave(CMenuPage* page, const char* button, const HotSpotHit& spot, int32_t delay, bool skipPrevious);
