#pragma once
// The page list: 87 page records built in the order of the page table, each
// filled by its page's definition. The table also names each page's handler,
// its argument form and the events it receives.

#include <cstdint>
#include <span>

#include "core/page_ids.h"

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
  ::PageId PageId;
  PageDefinition Define;
  PageHandlerA HandlerA;
  PageHandlerB HandlerB;
  PageHandlerC HandlerC;
  uint32_t Events;
};

inline constexpr int kNumMenuPages = 87;

// The rows of the common handler forms: the events 1 to 3, and the typing
// pages' 4.
inline constexpr uint32_t kClickHoverEnter = kGetsClick | kGetsHover | kGetsEnter;
constexpr PageTableRow FormA(PageId pageId, PageDefinition define, PageHandlerA handler) {
  return {pageId, define, handler, nullptr, nullptr, kClickHoverEnter};
}
constexpr PageTableRow FormB(PageId pageId, PageDefinition define, PageHandlerB handler) {
  return {pageId, define, nullptr, handler, nullptr, kClickHoverEnter};
}
constexpr PageTableRow Typed(PageId pageId, PageDefinition define, PageHandlerC handler) {
  return {pageId, define, nullptr, nullptr, handler, kClickHoverEnter | kGetsChar};
}

// The page table: every page id in build order, each row filled by the
// registration of the subsystem that owns the page (the menu engine and the
// front end, the career, the network pages; the shell runs them at start-up).
// The order and the ids are fixed here, so no registration can move a page.
class CPageTable {
 public:
  CPageTable();

  // Fills the row of row.PageId; false, with nothing changed, for an id the
  // table does not hold. Registering a row again replaces it.
  bool Register(const PageTableRow& row);
  // The registered row of that page id, or null for an id the table does not
  // hold or whose owner has not registered it yet.
  const PageTableRow* Find(PageId pageId) const;
  // Every row in build order; a row not yet registered has no definition.
  std::span<const PageTableRow> Rows() const { return rows_; }

 private:
  PageTableRow rows_[kNumMenuPages];
};

// The program's page table.
CPageTable& PageTable();
void RegisterPage(const PageTableRow& row);
const PageTableRow* FindPageRow(PageId pageId);

// The menu engine's own pages and the front-end pages of menus/.
void RegisterFrontEndPages();

// Builds the records, linked in table order; the first becomes the game's
// page list. Each record gets its table id before its definition runs. A row
// not registered yet keeps only its id, and the build reports it.
void BuildMenuPages(CGame* game, const CPageTable& table = PageTable());
CMenuPage* GetFirstPage();
// The "error" page, the second record built.
CMenuPage* GetDefaultPage();

// The engine's own pages.
void def_Error(CMenuPage* page);
void def_NotAvl(CMenuPage* page);
// The "Loading" page: the picture shown while the menus are left for a flight.
void def_Loading(CMenuPage* page);
