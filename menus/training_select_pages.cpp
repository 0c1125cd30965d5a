#include "menus/training_select_pages.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <iterator>

#include "core/page_ids.h"
#include "core/training_lessons.h"
#include "menus/front_end_layout.h"
#include "menus/knob.h"
#include "menus/menu_page.h"
#include "menus/page_events.h"

namespace {

constexpr int32_t kTrainingRequest = 2;
constexpr int32_t kNumChoices = 1 + int32_t(std::size(kLessonKinds));
// The page's spots of each choice: its line and its picture.
constexpr const char* kChoiceLines[] = {"air combat", "ground attack", "navigation", "takeoff"};
constexpr const char* kChoicePictures[] = {"air combat box", "ground attack box", "navigation box", "takeoff box"};
static_assert(std::size(kChoiceLines) == kNumChoices && std::size(kChoicePictures) == kNumChoices,
              "a line and a picture for air combat and each kind of lesson");
// The request of each choice, as the training menu and the custom combat
// page read it: air combat's first, then each kind of lesson's at its place.
constexpr auto kRequestNames = [] {
  std::array<const char*, kNumChoices> names{"aircombat"};
  for (const LessonKindFacts& kind : kLessonKinds) names[size_t(kind.Choice)] = kind.Request;
  return names;
}();
static_assert(std::ranges::none_of(kRequestNames, [](const char* name) { return name == nullptr; }),
              "each choice has a request of its own");

void DefineTrainingSelect(CMenuPage* page, const char* name, PageId pageId) {
  std::snprintf(page->szPageName, sizeof page->szPageName, "%s", name);
  page->PageId = pageId;
  page->NextPageId = TRAINING_MENU_PAGE_ID;
  page->PrevPageId = LOGON_PAGE_ID;
  DefineFromLayout(page, *FindFrontEndLayout(pageId));
}

void Choose(CMenuPage* page, int32_t choice, PageId nextPageId) {
  TurnKnob(page, choice, nextPageId);
  CMenuPage::SetItemState(page, "lite", choice);
  SetFrameAndPosition(page, "pics", choice);
}

void ClickTrainingSelect(const HotSpotHit& spot, CMenuPage* page, NoPageContext) {
  for (int32_t k = 0; k < kNumChoices; ++k) {
    if (SpotIs(spot, kChoiceLines[k]) || SpotIs(spot, kChoicePictures[k])) {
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
    if (choice >= 0 && choice < kNumChoices) CMenuPage::PushRequest(kTrainingRequest, kRequestNames[size_t(choice)], choice, 0);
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
