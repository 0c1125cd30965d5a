/*
 * Serves two training choice pages with one pair of handlers, so a change to a handler changes
 * both pages. The choice lives in the page's own items: a click stores its index in the knob, in
 * "lite" and in "pics", and confirm reads it back from "pics". Confirm pushes the training request
 * first and then sets up the move to the next page.
 */
#include "menus/training_select_pages.h"

#include <cstdio>

#include "core/page_ids.h"
#include "menus/front_end_layout.h"
#include "menus/knob.h"
#include "menus/menu_page.h"
#include "menus/page_events.h"
#include "menus/training_choices.h"

namespace {

constexpr int32_t kTrainingRequest = 2;

void DefineTrainingSelect(CMenuPage* page, const char* name, PageId pageId) {
  std::snprintf(page->szPageName, sizeof page->szPageName, "%s", name);
  page->PageId = pageId;
  page->NextPageId = TRAINING_MENU_PAGE_ID;
  page->PrevPageId = LOGON_PAGE_ID;
  DefineFromLayout(page, *FindFrontEndLayout(pageId));
}

// Knob, light and picture have to agree on the index, because confirm takes the request from
// "pics" but the next page from the knob.
void Choose(CMenuPage* page, int32_t choice, PageId nextPageId) {
  TurnKnob(page, choice, nextPageId);
  CMenuPage::SetItemState(page, "lite", choice);
  SetFrameAndPosition(page, "pics", choice);
}

void ClickTrainingSelect(const HotSpotHit& spot, CMenuPage* page, NoPageContext) {
  for (int32_t k = 0; k < kNumTrainingChoices; ++k) {
    const TrainingChoice& choice = kTrainingChoices[size_t(k)];
    if (SpotIs(spot, choice.Line) || SpotIs(spot, choice.Picture)) {
      Choose(page, k, spot.Page());
      return;
    }
  }
  if (SpotIs(spot, "previous")) {
    GoBack(page);
  } else if (SpotIs(spot, "main") || SpotIs(spot, "setup")) {
    LeaveTo(page, spot.Page());
  } else if (SpotIs(spot, "confirm")) {
    const int32_t choice = CMenuPage::GetItemState(page, "pics");
    // An index outside the table pushes no request, yet the confirm below still runs. Index 2, for
    // example, pushes the Request of entry 2 with 2 as its argument.
    if (choice >= 0 && choice < kNumTrainingChoices) {
      CMenuPage::PushRequest(kTrainingRequest, kTrainingChoices[size_t(choice)].Request, choice, 0);
    }
    StartConfirm(page, 0);
    CMenuPage::SetNextPageFromKnob(page);
  }
}

void HoverTrainingSelect(const HotSpotHit& spot, CMenuPage* page, NoPageContext) {
  LightNamedItem(page, spot, {"setup", "previous", "main"});
}

// Both pages behave alike.
constexpr PageEvents<NoPageContext> kEvents = {.Click = ClickTrainingSelect, .Hover = HoverTrainingSelect};

}  // namespace

void def_Train_AF_Select(CMenuPage* page) { DefineTrainingSelect(page, "Train AF select", TRAIN_AF_SELECT_PAGE_ID); }

void def_Train_RUS_Select(CMenuPage* page) { DefineTrainingSelect(page, "Train RUS select", TRAIN_RUS_SELECT_PAGE_ID); }

int sel_Train_AF_Select(int32_t event, HotSpotHit* spot, CMenuPage* page) { return HandlePageEvent(kEvents, {}, event, spot, page); }

int sel_Train_RUS_Select(int32_t event, HotSpotHit* spot, CMenuPage* page) { return HandlePageEvent(kEvents, {}, event, spot, page); }
