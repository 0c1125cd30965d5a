/*
 * Defines the two main menus and routes their events. Each definition sets the page ids and takes
 * the rest from the front end layout, while each selector passes its event to HandlePageEvent with
 * a table of enter, click and hover handlers. Both tables share the enter handler. On the full
 * menu a click on a line only turns the knob and the choice is read at "confirm"; on the demo menu
 * a click on a button leaves at once.
 */
#include "menus/main_menus.h"

#include <cstdio>

#include "core/game.h"
#include "core/globals.h"
#include "core/page_ids.h"
#include "core/process_ids.h"
#include "core/screen_messages.h"
#include "menus/front_end_layout.h"
#include "menus/knob.h"
#include "menus/menu_page.h"
#include "menus/page_events.h"
#include "menus/page_switch.h"
#include "menus/quick_flights.h"

namespace {

// Compared with the frame of the "knob" item, counted from 0. SetNextPageFromKnob uses that same
// frame as a spot index, so the order of the spots matters.
constexpr int32_t kFlyNowLine = 2;

void EnterMainMenu(CMenuPage*, CGame* game) {
  // The queue is shared by the pages, so a request left over from an earlier one could otherwise
  // be found by the next page that searches for its kind.
  CMenuPage::ResetRequests();
  game->bAircraftInfo = 0;
  PostGlobal(SCREEN_MESSAGE_CLASS, SCREEN_CURSOR_ON);
}

void ClickMainMenu(const HotSpotHit& spot, CMenuPage* page, CGame* game) {
  if (SpotIs(spot, "stand alone") || SpotIs(spot, "multiplayer") || SpotIs(spot, "fly now")) {
    TurnKnob(page, spot.Index, spot.Page());
    SetFrameAndPosition(page, "lite", spot.Index);
  } else if (SpotIs(spot, "view credits")) {
    LeaveTo(page, CREDITS_ANIM_PAGE_ID);
  } else if (SpotIs(spot, "setup")) {
    LeaveTo(page, spot.Page());
  } else if (SpotIs(spot, "confirm")) {
    // The quick flight is set up here and not when the knob is turned, so passing over that line
    // and choosing another leaves the game's flight alone.
    if (CMenuPage::GetItemState(page, "knob") == kFlyNowLine) SetFlyNowFlight(game);
    StartConfirm(page, 0);
    // Replaces the next page given in the definition: with the knob at frame 2, NextPageId becomes
    // the value of spot 2.
    CMenuPage::SetNextPageFromKnob(page);
  }
}

void HoverMainMenu(const HotSpotHit& spot, CMenuPage* page, CGame*) { LightNamedItem(page, spot, {"setup", "view credits"}); }

constexpr PageEvents<CGame*> kMainMenuEvents = {EnterMainMenu, ClickMainMenu, HoverMainMenu};

// The demo's four buttons: a click leaves for the button's page, a hover
// lights it.
constexpr const char* kDemoButtons[] = {"flymission lite", "flymulti lite", "setup lite", "exit lite"};

// The returned name is the spot's and also the item's that the hover handler lights, so an entry
// in the table has to name both.
const char* DemoButton(const HotSpotHit& spot) {
  for (const char* name : kDemoButtons)
    if (SpotIs(spot, name)) return name;
  return nullptr;
}

void ClickDemoMainMenu(const HotSpotHit& spot, CMenuPage* page, CGame*) {
  if (DemoButton(spot)) LeaveTo(page, spot.Page());
}

void HoverDemoMainMenu(const HotSpotHit& spot, CMenuPage* page, CGame*) {
  if (const char* name = DemoButton(spot)) CMenuPage::SetItemState(page, name, 1);
}

constexpr PageEvents<CGame*> kDemoMainMenuEvents = {EnterMainMenu, ClickDemoMainMenu, HoverDemoMainMenu};

}  // namespace

void def_MainMenu(CMenuPage* page) {
  std::snprintf(page->szPageName, sizeof page->szPageName, "main menu");
  page->PageId = MAIN_MENU_PAGE_ID;
  page->NextPageId = STANDALONE_PAGE_ID;
  page->PrevPageId = STANDALONE_PAGE_ID;
  DefineFromLayout(page, *FindFrontEndLayout(MAIN_MENU_PAGE_ID));
}

int sel_MainMenu(int32_t event, HotSpotHit* spot, CMenuPage* page, CGame* game) {
  return HandlePageEvent(kMainMenuEvents, game, event, spot, page);
}

void def_DemoMainMenu(CMenuPage* page) {
  std::snprintf(page->szPageName, sizeof page->szPageName, "main menu");
  page->PageId = DEMO_MAIN_MENU_PAGE_ID;
  page->NextPageId = USAF_BRIEF_PAGE_ID;
  page->PrevPageId = DEMO_MAIN_MENU_PAGE_ID;
  DefineFromLayout(page, *FindFrontEndLayout(DEMO_MAIN_MENU_PAGE_ID));
}

int sel_DemoMainMenu(int32_t event, HotSpotHit* spot, CMenuPage* page, CGame* game) {
  return HandlePageEvent(kDemoMainMenuEvents, game, event, spot, page);
}
