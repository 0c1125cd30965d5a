#pragma once
// Page events and their dispatch to the handler of a page, chosen by page id
// from the page table. A handler receives the page record and changes it
// directly; the menu process picks the changes up.

#include <cstdint>

class CGame;
class CMenuPage;
struct HotSpotHit;

inline constexpr int32_t kPageEventClick = 1;
inline constexpr int32_t kPageEventHover = 2;
inline constexpr int32_t kPageEventEnter = 3;
inline constexpr int32_t kPageEventChar = 4;
inline constexpr int32_t kPageEventJoystick = 5;
inline constexpr int32_t kPageEventUpdate = 6;

// A left click at the packed position: the handler gets the spot hit, no
// call without one. A page running its confirm animation takes no clicks.
void DispatchPageClick(CMenuPage* page, int32_t position, CGame* game);
void DispatchPageHover(CMenuPage* page, HotSpotHit* spot, CGame* game);
void DispatchPageEnter(CMenuPage* page, CGame* game);
void DispatchPageChar(CMenuPage* page, char character, CGame* game);
void DispatchPageJoystick(CMenuPage* page, CGame* game);
void DispatchPageNetUpdate(CMenuPage* page, CGame* game);
