/*
 * Builds the layouts of the two scrap book covers and the ten picture pages, and holds the table
 * that says where each page's buttons lead. The twelve layouts are made together on the first
 * request and then looked up by page id. BookPage takes the previous and next ids it builds with
 * from the same table that gives the click targets, so a page needs a ring row before it can be
 * laid out.
 */
#include "career/retirement/scrap_book_layout.h"

#include <array>
#include <string>

#include "core/page_ids.h"

namespace {

// Book page k (1..5) of each service.
constexpr PageId UsPage(int32_t k) { return PageAfter(US_SCRAP_BOOK_FIRST_PAGE_ID, k - 1); }
constexpr PageId RusPage(int32_t k) { return PageAfter(RUS_SCRAP_BOOK_FIRST_PAGE_ID, k - 1); }

constexpr PageId kUsCover = US_SCRAP_BOOK_PAGE_ID;
constexpr PageId kRusCover = RUS_SCRAP_BOOK_PAGE_ID;
constexpr PageId kMenu = RETIRED_MENU_PAGE_ID;

// Columns are the page, its exit and next targets, then the previous and next ids at build. The
// two pairs differ where the services meet: "next" on US page 5 goes on to Soviet page 1 and
// "next" on Soviet page 5 to the US cover, while the build ids turn each service back to its own
// cover.
constexpr ScrapBookRing kRing[] = {
    {kUsCover, kMenu, UsPage(1), kMenu, UsPage(1)},
    {kRusCover, kMenu, RusPage(1), kMenu, RusPage(1)},
    {UsPage(1), kUsCover, UsPage(2), kUsCover, UsPage(2)},
    {UsPage(2), UsPage(1), UsPage(3), UsPage(1), UsPage(3)},
    {UsPage(3), UsPage(2), UsPage(4), UsPage(2), UsPage(4)},
    {UsPage(4), UsPage(3), UsPage(5), UsPage(3), UsPage(5)},
    {UsPage(5), UsPage(4), RusPage(1), UsPage(4), kUsCover},
    {RusPage(1), UsPage(5), RusPage(2), kRusCover, RusPage(2)},
    {RusPage(2), RusPage(1), RusPage(3), RusPage(1), RusPage(3)},
    {RusPage(3), RusPage(2), RusPage(4), RusPage(2), RusPage(4)},
    {RusPage(4), RusPage(3), RusPage(5), RusPage(3), RusPage(5)},
    {RusPage(5), RusPage(4), kUsCover, RusPage(4), kRusCover},
};

// Indexed by the book page number n from 0, the five US pages first.
constexpr const char* kCaptions[kBookPages] = {
    "F-51s over the front",       "The airfield at dawn",  "An F-80 on the line",    "MiG Alley from 30,000 ft",
    "Sabres home from the Yalu",  "Yak-9s on patrol",      "The field by the river", "MiG-15s climbing",
    "Over the front line",        "The squadron at rest",
};

GridPageLayout Cover(PageId pageId) {
  GridPageLayout layout = NewGridPage(
      pageId, pageId == US_SCRAP_BOOK_PAGE_ID ? "US retired Scrap Book page" : "RUS retired Scrap Book page",
      "ScrapBook Cover.bmp", "Scrap Book", 0, RETIRED_MENU_PAGE_ID,
      pageId == US_SCRAP_BOOK_PAGE_ID ? US_SCRAP_BOOK_FIRST_PAGE_ID : RUS_SCRAP_BOOK_FIRST_PAGE_ID);
  const int32_t exit = AddPackedGrid(layout, 120, 32, CellLook::kButton, {"exit", "exit"});
  layout.Items = {{"exit", 2, exit, 260, 436, 1}};
  layout.Items[0].bRestInPlace = 1;
  // The spots carry the retired menu as their page, but the click handler takes its targets from
  // the ring, so a new target belongs in kRing. The "next" spot covers the picture down to 430 and
  // stays clear of the exit button, which starts at 436.
  layout.Spots = {{"exit", "exit", {260, 436, 380, 468}, RETIRED_MENU_PAGE_ID},
                  {"next", "next", {0, 0, 640, 430}, RETIRED_MENU_PAGE_ID}};
  layout.Labels = {{{0, 200, 640, 216}, "a pilot's war in pictures: click to open"}};
  // Taken after the exit grid has been added, since the height comes from the cells in the layout.
  layout.PageHeight = GridCellsBottom(layout);
  return layout;
}

// Takes n from 0 to 9 across both services. For n = 7 the title says "RUS" and page 3 (7 % 5 + 1),
// and the art is "Page 8h.bmp". The id is counted on from the first US page, so the Soviet ids
// must follow the US ones without a gap; otherwise the ring lookup gives null, which is
// dereferenced here.
GridPageLayout BookPage(int32_t n) {
  const PageId pageId = PageAfter(US_SCRAP_BOOK_FIRST_PAGE_ID, n);
  const ScrapBookRing& ring = *FindScrapBookRing(pageId);
  GridPageLayout layout =
      NewGridPage(pageId, std::string(n < 5 ? "US" : "RUS") + " retired Scrap Book page " + std::to_string(n % 5 + 1),
                  "Page " + std::to_string(n + 1) + "h.bmp", kCaptions[n], 640, ring.PrevAtBuild, ring.NextAtBuild);
  // The "exit" corner of a book page turns one page back (the cover's leaves
  // the book).
  const int32_t exit = AddPackedGrid(layout, 120, 32, CellLook::kButton, {"page back", "page back"});
  const int32_t next = AddPackedGrid(layout, 120, 32, CellLook::kButton, {"next page", "next page"});
  layout.Items = {{"exit", 2, exit, 4, 444, 1}, {"next", 2, next, 516, 444, 1}};
  // Both corner buttons rest in place, so this must run after the items are listed.
  for (GridItem& item : layout.Items) item.bRestInPlace = 1;
  layout.Spots = {{"exit", "exit", {4, 444, 124, 476}, US_SCRAP_BOOK_PAGE_ID},
                  {"next", "next", {516, 444, 636, 476}, US_SCRAP_BOOK_PAGE_ID}};
  return layout;
}

std::array<GridPageLayout, 2 + kBookPages> MakeLayouts() {
  std::array<GridPageLayout, 2 + kBookPages> layouts;
  layouts[0] = Cover(US_SCRAP_BOOK_PAGE_ID);
  layouts[1] = Cover(RUS_SCRAP_BOOK_PAGE_ID);
  // Slots 0 and 1 hold the covers, so book page n lands in slot 2 + n.
  for (int32_t n = 0; n < kBookPages; ++n) layouts[size_t(2 + n)] = BookPage(n);
  return layouts;
}

}  // namespace

// The result points into the constant table, so callers may keep it; null means the id is no scrap
// book page.
const ScrapBookRing* FindScrapBookRing(PageId pageId) {
  for (const ScrapBookRing& ring : kRing)
    if (ring.PageId == pageId) return &ring;
  return nullptr;
}

const GridPageLayout* ScrapBookLayout(PageId pageId) {
  // Built once, on the first call, and kept until the program ends, so the returned pointers stay
  // valid between calls.
  static const std::array<GridPageLayout, 2 + kBookPages> layouts = MakeLayouts();
  for (const GridPageLayout& layout : layouts)
    if (layout.PageId == pageId) return &layout;
  return nullptr;
}
