#pragma once
// What the career rooms' handlers share: the flight line of a pilot's tour,
// the ways out of a room (back, to a page, into the flight, or after a
// pressed button's short wait), items shown and hidden, and the lamp panel
// that lights under the cursor and leads to the other rooms.

#include <cstdint>
#include <initializer_list>

#include "career/pages/room_lamps.h"
#include "core/page_ids.h"
#include "core/pilots/career_aircraft.h"

class CMenuPage;
struct HotSpotHit;

inline constexpr int32_t kReturnDelayMs = 500;

// No page named: LeaveForPage leaves for the page NextPageId already holds,
// and a room's "main" button for its spot's target.
inline constexpr PageId kPageNotGiven = PageOfNumber(-1);

// The flight line of the tour, its career aircraft row's: US Air Force
// kPageNotGiven for a tour outside its tours, Soviet the last tour's.
PageId UsafFlightLinePage(TourIndex tour);
PageId RusFlightLinePage(TourIndex tour);

// A single click and the page leaves for `pageId`; kPageNotGiven leaves for
// the page NextPageId already holds.
void LeaveForPage(CMenuPage* page, PageId pageId);
// A single click and back to the previous page, which keeps its own.
void LeaveBack(CMenuPage* page);
// The double click, NextPageId 260 and the "confirm" animation, which then
// leaves the menus for the flight.
void FlyCareerMission(CMenuPage* page);
// A single click, the button pressed (frame 1) and the page leaves for
// `pageId` after the return delay, keeping the target's previous page.
void LeaveAfterPress(CMenuPage* page, const char* button, PageId pageId);

void ShowItem(CMenuPage* page, const char* item, int32_t frame);
void HideItem(CMenuPage* page, const char* item);

// The spot's name is one of `names`.
bool SpotIsOneOf(const HotSpotHit& spot, std::initializer_list<const char*> names);

// The ways out of a room by its lamp panel and buttons: "previous",
// "setup", "main" (to MainPage, or the spot's target when it is
// kPageNotGiven),
// "confirm", the room's lamps (career/pages/room_lamps.h) to their spots'
// targets and its flight line lamp, if it has one, to the page of the
// pilot's tour.
struct RoomExits {
  bool Usaf;
  LampRoom Room;
  PageId FlightLinePage;  // kPageNotGiven: the page NextPageId holds
  PageId MainPage;
};
// False for a spot that is none of these.
bool ClickRoomExit(const HotSpotHit& spot, CMenuPage* page, const RoomExits& exits);
// The lamp or button under the cursor lit.
void LightRoomControl(const HotSpotHit& spot, CMenuPage* page, const RoomExits& exits);
