/*
 * Builds and runs simple button pages from a layout table looked up by page number. The definition
 * makes one picture item and one clickable spot per button, both from the same rectangle and name,
 * so a hover can light the item through the spot's item name. A click turns the spot's value into
 * the next page and raises the flag that makes the page end.
 */
#include "menus/stand_in_pages.h"

#include <cstdio>
#include <cstring>

#include "core/game.h"
#include "menus/front_end_layout.h"
#include "menus/menu_page.h"
#include "menus/page_dispatch.h"
#include "menus/page_layout.h"
#include "menus/page_switch.h"

namespace {

void CopyName(char* target, size_t size, const char* text) {
  // Text longer than the target is cut, and the result stays terminated.
  std::snprintf(target, size, "%s", text);
}

void DefineButtonItem(CMenuPage* page, const StandInPageLayout& layout, int32_t index) {
  const StandInButton& button = layout.Buttons[index];
  // The item takes the next free slot, so its number follows the page's count and not the button's
  // index.
  const int32_t item = page->NumItems++;
  CopyName(page->szItemName[item], kArtNameSize, ButtonItemName(button));
  page->NumFrames[item] = ButtonFrameCount(button);
  for (int32_t frame = 0; frame < page->NumFrames[item]; ++frame) {
    const LayoutRect cell = ButtonFrameCell(layout, index, frame);
    page->SetFrameRect(item, frame, cell);
  }
  const LayoutRect place = ButtonRect(index);
  page->ItemPos[0][item][0] = place.left;
  page->ItemPos[1][item][0] = place.top;
  page->NumPositions[item] = 1;
  page->bHoverEnabled[item] = 1;
}


}  // namespace

void def_StandIn(CMenuPage* page) {
  const StandInPageLayout* layout = FindStandInLayout(page->PageId);
  if (!layout) return;
  CopyName(page->szPageName, sizeof page->szPageName, layout->szPageName);
  std::snprintf(page->szBackground[0], kArtNameSize, "relartwork\\%s", layout->ArtName);
  page->PageHeight = StandInArtHeight(*layout);
  // The page leads to itself until a click chooses another.
  page->NextPageId = page->PageId;
  const auto count = static_cast<int32_t>(layout->Buttons.size());
  page->HotSpots.NumSpots = count;
  for (int32_t i = 0; i < count && i < kMaxStandInButtons; ++i) {
    DefineButtonItem(page, *layout, i);
    const StandInButton& button = layout->Buttons[i];
    AddRectSpot(page, i, button.Label, ButtonItemName(button), ButtonRect(i), button.Value);
  }
}

int sel_StandIn(int32_t event, HotSpotHit* spot, CMenuPage* page, CGame* game) {
  if (event == kPageEventHover && spot) {
    CMenuPage::SetItemState(page, spot->szItem, 1);
    return 1;
  }
  if (event != kPageEventClick || !spot) return 1;
  if (spot->Value == kFlyPageId) {
    PlayClickSound(1);
    page->NextPageId = kFlyPageId;
    // A flight starts through the confirm animation, so this path returns before bLeavePage is
    // set.
    page->bConfirmAnim = 1;
    return 1;
  }
  PlayClickSound(0);
  if (spot->Value == kButtonPrevious) {
    // The previous button's value is a marker and not a page number, so the target comes from
    // PrevPageId.
    page->NextPageId = page->PrevPageId;
    page->bSkipPrevOnce = 1;
  } else {
    page->NextPageId = spot->Value;
  }
  page->bLeavePage = 1;
  return 1;
}
