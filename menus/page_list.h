#pragma once
// The page list: 87 page records built in the order of the page table, each
// filled by its page's definition. The table also names each page's handler,
// its argument form and the events it receives.

#include <cstdint>
#include <span>

class CGame;
class CMenuPage;
struct HotSpotHit;

using PageDefinition = void (*)(CMenuPage* page);
// The three handler forms: (event, spot, page), with the game, and with a
// character and the game.
using PageHandlerA = int (*)(int32_t event, HotSpotHit* spot, CMenuPage* page);
using PageHandlerB = int (*)(int32_t event, HotSpotHit* spot, CMenuPage* page, CGame* game);
using PageHandlerC = int (*)(int32_t event, HotSpotHit* spot, CMenuPage* page, char character, CGame* game);

// The events a page's handler receives (bit = event number) and the engine's
// own click rules.
enum PageEventBits : uint32_t {
  kGetsClick = 1u << 1,
  kGetsHover = 1u << 2,
  kGetsEnter = 1u << 3,
  kGetsChar = 1u << 4,
  kGetsJoystick = 1u << 5,
  kGetsUpdate = 1u << 6,
  kClickWithoutHitTest = 1u << 8,  // every click, with no spot
  kAircraftListClicks = 1u << 9,   // the aircraft list pages
  kLeaveAtAnyClick = 1u << 10,     // the engine's own pages leave at a click
};

struct PageTableRow {
  int32_t PageId;
  PageDefinition Define;
  PageHandlerA HandlerA;
  PageHandlerB HandlerB;
  PageHandlerC HandlerC;
  uint32_t Events;
};

inline constexpr int kNumMenuPages = 87;

std::span<const PageTableRow> PageTable();
// The row of that page id, or null.
const PageTableRow* FindPageRow(int32_t pageId);

// Builds the records, linked in table order; the first becomes the game's
// page list. Each record gets its table id before its definition runs.
void BuildMenuPages(CGame* game);
CMenuPage* GetFirstPage();
// The "error" page, the second record built.
CMenuPage* GetDefaultPage();

// The engine's own pages.
void def_Error(CMenuPage* page);
void def_NotAvl(CMenuPage* page);
// Page 72: the picture shown while the menus are left for a flight.
void def_Loading(CMenuPage* page);
