/*
 * Lays out the two aircraft list pages and converts between list rows and aircraft choices. Both
 * pages share DefineListPage for the art, the exit and the way back, then add one spot per row,
 * named after its aircraft. The lookups search the header's tables, so a change of order there
 * needs no change here.
 */
#include "menus/custom_combat/aircraft_choices.h"

#include <cstdio>

#include "core/page_ids.h"
#include "menus/front_end_layout.h"
#include "menus/menu_page.h"

namespace {

constexpr int32_t kRowHeight = 30;
constexpr int32_t kFirstRowTop = 59;
constexpr int32_t kRowsInFirstColumn = 13;
// The last row starts at 180, not 179, so these rectangles are listed instead of computed.
constexpr LayoutRect kPersonalRows[kNumPersonalChoices] = {
    {10, 59, 280, 89}, {10, 89, 280, 119}, {10, 119, 280, 149}, {10, 149, 280, 179}, {10, 180, 280, 210}};

// A list page: its art, its way back to the custom-combat page and the rows.
void DefineListPage(CMenuPage* page, const char* name, PageId pageId, const char* art, int32_t rows) {
  std::snprintf(page->szPageName, sizeof page->szPageName, "%s", name);
  page->PageId = pageId;
  std::snprintf(page->szBackground[0], kArtNameSize, "relartwork\\%s", art);
  page->NextPageId = CUSTOM_COMBAT_PAGE_ID;
  page->PrevPageId = CUSTOM_COMBAT_PAGE_ID;
  // The rows take spots 0 to rows - 1, and the exit takes the index after them.
  page->HotSpots.NumSpots = rows + 1;
  AddRectSpot(page, rows, "exit", "previous", kListExitRect, 0);
}

}  // namespace

// Searches the table backwards, from value to index: row 0 is found at index 9, so it gives choice
// 9.
int32_t ChoiceOfAllListRow(int32_t row) {
  for (int32_t choice = 0; choice < kNumAircraftChoices; ++choice) {
    if (kAllListRows[choice] == row) return choice;
  }
  return -1;
}

int32_t ChoiceOfPersonalRow(int32_t row) {
  return row >= 0 && row < kNumPersonalChoices ? kPersonalChoices[row] : -1;
}

int32_t PersonalRowOfChoice(int32_t choice) {
  for (int32_t row = 0; row < kNumPersonalChoices; ++row) {
    if (kPersonalChoices[row] == choice) return row;
  }
  return -1;
}

// The stated corners are inclusive; the rectangles here end one further.
LayoutRect AllListRowRect(int32_t row) {
  // Row 12 ends the first column with top 419; row 13 starts the second at 59 again.
  const bool first = row < kRowsInFirstColumn;
  const int32_t top = kFirstRowTop + kRowHeight * (first ? row : row - kRowsInFirstColumn);
  return first ? LayoutRect{25, top, 280, top + kRowHeight} : LayoutRect{300, top, 557, top + kRowHeight};
}

// The row is not checked, so it must be from 0 to kNumPersonalChoices - 1.
LayoutRect PersonalListRowRect(int32_t row) { return kPersonalRows[row]; }

void def_PersonalACList(CMenuPage* page) {
  DefineListPage(page, "personal ac list", PERSONAL_AC_LIST_PAGE_ID, kPersonalListArt, kNumPersonalChoices);
  for (int32_t row = 0; row < kNumPersonalChoices; ++row) {
    AddRectSpot(page, row, ChoiceSpotName(kPersonalChoices[row]), "select", PersonalListRowRect(row), 0);
  }
}

void def_AllACList(CMenuPage* page) {
  DefineListPage(page, "all ac list", ALL_AC_LIST_PAGE_ID, kAllListArt, kNumAircraftChoices);
  for (int32_t row = 0; row < kNumAircraftChoices; ++row) {
    // These names are indexed by row, while ChoiceSpotName above takes a choice.
    AddRectSpot(page, row, kAllListSpotNames[row], "select", AllListRowRect(row), 0);
  }
}
