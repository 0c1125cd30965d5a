/*
 * Runs the page where a player picks a road into a game, types a name and confirms.
 * def_Multiplayer builds the items; sel_MultiPlayer_Scr loads the two entry surfaces and hands
 * each event to the handlers in kEvents. Progress is kept in rest frames: a lamp resting at 1 is
 * the chosen road, and the rest frame of "msg text" tells whether a name is being typed or has
 * been entered. The text itself lives in a CTextEntry attached to the page, created by Enter and
 * freed on confirming or going back.
 */
#include "net/pages/multiplayer_page.h"

#include <cctype>
#include <cstdio>
#include <cstring>

#include "core/error_report.h"
#include "core/game.h"
#include "core/game_mode.h"
#include "core/page_ids.h"
#include "menus/knob.h"
#include "menus/menu_page.h"
#include "menus/page_art.h"
#include "menus/page_events.h"
#include "menus/page_switch.h"
#include "menus/text_entry.h"
#include "net/pages/multiplayer_layouts.h"
#include "net/pages/work_surface.h"
#include "net/session_process/net_checks.h"

namespace {

constexpr int32_t kConnectionRequest = 4;
constexpr int32_t kWorkSurface = 1;
constexpr int32_t kBlankSurface = 2;
constexpr int32_t kConfirmLeaveDelayMs = 500;
// "msg text" frames: nothing, the hovered road ("modem host", "modem join",
// "network"), type your name, name entered.
constexpr int32_t kMessageNone = 0;
// These are frame numbers of "msg text" and must follow the order of kMessageLabels. Frames 4 and
// 5 also serve as the page's state.
constexpr int32_t kMessageModemHost = 1;
constexpr int32_t kMessageModemJoin = 2;
constexpr int32_t kMessageNetwork = 3;
constexpr int32_t kMessageTypeName = 4;
constexpr int32_t kMessageNameEntered = 5;

// Gives null when nothing is attached or the attachment is of another type, so callers test the
// result.
CTextEntry* EntryOf(CMenuPage* page) { return dynamic_cast<CTextEntry*>(page->pAttached); }

void DropEntry(CMenuPage* page) {
  delete page->pAttached;
  // Clearing the pointer makes later clicks and keys find no entry, and keeps Enter from deleting
  // it twice.
  page->pAttached = nullptr;
}

void Show(CMenuPage* page, const char* item, int32_t frame, int32_t visible) {
  int32_t index = CMenuPage::SetItemState(page, item, frame);
  page->bVisible[index] = visible;
}

void SetMessage(CMenuPage* page, int32_t frame) {
  // Sets the shown frame and the rest frame together. Hovering changes only the shown one, so
  // MessageRest still reads the true state.
  page->RestFrame[CMenuPage::SetItemState(page, "msg text", frame)] = frame;
}

int32_t MessageRest(const CMenuPage* page) { return page->RestFrame[CMenuPage::FindItem(page, "msg text")]; }

// Both surfaces use the same coordinates, so the field is copied onto itself from the blank.
// FieldRect must already have been set by OpenNameEntry.
void ClearEntryWindow(CMenuPage* page, const CTextEntry& entry) {
  dd_bltfast_retry(page->pSurface[kBlankSurface], page->pSurface[kWorkSurface], entry.FieldRect[0], entry.FieldRect[1],
                   entry.FieldRect[2], entry.FieldRect[3], entry.FieldRect[0], entry.FieldRect[1]);
}

// The three ways into a game: the choice spot, its lamp and the "msg text"
// frame that names it while the spot is hovered.
struct Road {
  const char* Spot;
  const char* Lamp;
  int32_t Message;
};
// The Spot text is also what ConfirmName passes on with its connection request, so a change here
// reaches beyond this page.
constexpr Road kRoads[] = {
    {"modem host", "host lite", kMessageModemHost},
    {"modem join", "join lite", kMessageModemJoin},
    {"network", "net lite", kMessageNetwork},
};

const Road* RoadOfSpot(const HotSpotHit& spot) {
  for (const Road& road : kRoads) {
    if (SpotIs(spot, road.Spot)) return &road;
  }
  return nullptr;
}

// The chosen road is the one whose lamp stays lit.
const Road* ChosenRoad(const CMenuPage* page) {
  for (const Road& road : kRoads) {
    if (page->RestFrame[CMenuPage::FindItem(page, road.Lamp)] == 1) return &road;
  }
  return nullptr;
}

void LightChosenLamp(CMenuPage* page, const Road& chosen) {
  for (const Road& road : kRoads) {
    // Compares addresses, so chosen must be an element of kRoads and not a copy. Choosing
    // "network" rests "net lite" at 1 and the other two at 0, which leaves ChosenRoad one lamp to
    // find.
    const int32_t frame = &road == &chosen ? 1 : 0;
    page->RestFrame[CMenuPage::SetItemState(page, road.Lamp, frame)] = frame;
  }
}

// Text already typed is left alone, so switching roads halfway through a name loses nothing. The
// confirm button stays hidden until Type accepts the name.
void OpenNameEntry(CMenuPage* page) {
  CTextEntry* entry = EntryOf(page);
  if (!entry) return;
  SetMessage(page, kMessageTypeName);
  Show(page, "entry win", 0, 1);
  entry->FieldRect[0] = kEntryWindow.left;
  entry->FieldRect[1] = kEntryWindow.top;
  entry->FieldRect[2] = kEntryWindow.right;
  entry->FieldRect[3] = kEntryWindow.bottom;
  entry->bActive = 1;
  Show(page, "confirm btn", 0, 0);
}

// Every road asks for the player's name; a name already entered stays when
// the player changes his mind about the road.
void ChooseRoad(const Road& road, CMenuPage* page) {
  if (!EntryOf(page)) return;
  LightChosenLamp(page, road);
  if (MessageRest(page) != kMessageNameEntered) OpenNameEntry(page);
}

// Before a road and a name are chosen the confirm area does nothing, and
// the page goes on taking them.
void ConfirmName(const HotSpotHit& spot, CMenuPage* page, CGame* game) {
  const Road* road = ChosenRoad(page);
  if (!road || MessageRest(page) != kMessageNameEntered) return;
  Show(page, "confirm btn", 1, 1);
  page->LeaveDelay = kConfirmLeaveDelayMs;
  PlayClickSound(0);
  page->NextPageId = spot.Page();
  page->bSkipPrevOnce = 1;
  page->bLeavePage = 1;
  // Only the network road sets the game mode here; the modem roads leave it as it is.
  if (road->Message == kMessageNetwork) game->GameMode = kNetworkMode;
  CMenuPage::PushRequest(kConnectionRequest, road->Spot, 0, 0);
  // Comes last, and from here on ChooseRoad and Type do nothing while the page waits out its leave
  // delay.
  DropEntry(page);
}

void BackToMainMenu(CMenuPage* page, CGame* game) {
  CTextEntry* entry = EntryOf(page);
  if (entry && (entry->bActive || MessageRest(page) == kMessageNameEntered)) {
    // Passing the current frame back in hides the item without changing its picture.
    Show(page, "entry win", CMenuPage::GetItemState(page, "entry win"), 0);
    Show(page, "confirm btn", CMenuPage::GetItemState(page, "confirm btn"), 0);
    page->RestFrame[CMenuPage::FindItem(page, "msg text")] = kMessageNone;
    // The wipe reads the entry's FieldRect, so it has to come before DropEntry frees the entry.
    ClearEntryWindow(page, *entry);
    entry->bActive = 0;
    entry->Clear();
  }
  DropEntry(page);
  PlayClickSound(0);
  page->bSkipPrevOnce = 1;
  page->bLeavePage = 1;
  page->NextPageId = DEMO_MAIN_MENU_PAGE_ID;
  game->GameMode = kCareerMode;
}

void Click(const HotSpotHit& spot, CMenuPage* page, CGame* game) {
  if (const Road* road = RoadOfSpot(spot)) ChooseRoad(*road, page);
  else if (SpotIs(spot, "confirm btn")) ConfirmName(spot, page, game);
  else if (SpotIs(spot, "main lite")) BackToMainMenu(page, game);
}

void Hover(const HotSpotHit& spot, CMenuPage* page, CGame*) {
  if (SpotIs(spot, "main lite")) {
    CMenuPage::SetItemState(page, "main lite", 1);
  } else if (const Road* road = RoadOfSpot(spot)) {
    CMenuPage::SetItemState(page, road->Lamp, 1);
    int32_t rest = MessageRest(page);
    // Once typing has begun, the prompt or "name entered" stays up; before that the hovered road
    // names itself, for example frame 2 for "modem join".
    CMenuPage::SetItemState(page, "msg text", rest == kMessageTypeName || rest == kMessageNameEntered ? rest : road->Message);
  }
}

bool IsNameCharacter(char c) {
  // The cast is needed because isdigit is undefined for negative values, which a plain char can
  // hold.
  return (c >= 'A' && c <= 'z') || std::isdigit(static_cast<unsigned char>(c)) || c == ' ';
}

void Type(char character, CMenuPage* page, CGame* game) {
  CTextEntry* entry = EntryOf(page);
  if (!entry || !entry->bActive) return;
  entry->LastChar = character;
  if (IsNameCharacter(character)) {
    // At most kNetNameLength characters are taken, and szText needs one more place for the
    // terminator. Beyond that a further letter or digit only clicks, and a space is dropped in
    // silence.
    if (entry->Length < kNetNameLength) {
      entry->szText[entry->Length++] = character;
      entry->szText[entry->Length] = '\0';
    } else if (character != ' ') {
      PlayClickSound(0);
    }
  } else if (character == '\b') {
    if (entry->Length > 0) entry->szText[--entry->Length] = '\0';
  } else if (character == '\r' && entry->Length > 0) {
    entry->bActive = 0;
    SetMessage(page, kMessageNameEntered);
    // Copies the full length whatever was typed, so the own name needs room for kNetNameLength + 1
    // characters with the terminator set below.
    std::memcpy(game->OwnName(), entry->szText, kNetNameLength);
    game->OwnName()[kNetNameLength] = '\0';
    Show(page, "confirm btn", 0, 1);
  }
  // Redrawn after every key the open entry receives. The wipe comes first so that a name shortened
  // by backspace leaves no old letters behind.
  ClearEntryWindow(page, *entry);
  dd_draw_text(page->pSurface[kWorkSurface], kEntryTextRect.left, kEntryTextRect.top, kEntryTextRect.right,
               kEntryTextRect.bottom, entry->szText, 20, 8, 300, 255, 255, 0, 0);
}

// Each visit starts afresh: a new empty entry, no message and no lamp at rest, so ConfirmName
// refuses until a road and a name have been given.
void Enter(CMenuPage* page, CGame*) {
  delete page->pAttached;
  page->pAttached = new CTextEntry;
  Show(page, "confirm btn", 0, 0);
  Show(page, "entry win", 0, 0);
  SetMessage(page, kMessageNone);
  for (const Road& road : kRoads) page->RestFrame[CMenuPage::SetItemState(page, road.Lamp, 0)] = 0;
}

constexpr PageEvents<CGame*> kEvents = {.Enter = Enter, .Click = Click, .Hover = Hover, .Type = Type};

}  // namespace

void def_Multiplayer(CMenuPage* page) {
  std::snprintf(page->szPageName, sizeof page->szPageName, "Multiplayer");
  page->PageId = MULTIPLAYER_PAGE_ID;
  page->NextPageId = MODEM_HOST_PAGE_ID;
  page->PrevPageId = MAIN_MENU_PAGE_ID;
  const FrontEndLayout& layout = MultiplayerLayout(MULTIPLAYER_PAGE_ID);
  // Must run before the loop below, which appends its items at NumItems, and before "confirm btn"
  // is looked up by name.
  DefineFromLayout(page, layout);
  std::snprintf(page->szAsscSurf[kWorkSurface], kArtNameSize, "relartwork\\%s", kNameWorkArt);
  std::snprintf(page->szAsscSurf[kBlankSurface], kArtNameSize, "relartwork\\%s", kNameBlankArt);
  for (const char* name : {"entry win", "entry blank win"}) {
    const int32_t item = page->NumItems++;
    std::snprintf(page->szItemName[item], kArtNameSize, "%s", name);
    page->NumFrames[item] = 1;
    // sel_MultiPlayer_Scr reads these surface numbers back to know what to load. Both items share
    // one rectangle and screen place, and start hidden.
    page->FrameSurf[item][0] = std::strcmp(name, "entry win") == 0 ? kWorkSurface : kBlankSurface;
    page->SetFrameRect(item, 0, kEntryWindow);
    page->NumPositions[item] = 1;
    page->ItemPos[0][item][0] = kEntryWindowAt.x;
    page->ItemPos[1][item][0] = kEntryWindowAt.y;
    page->bVisible[item] = 0;
  }
  page->bVisible[CMenuPage::FindItem(page, "confirm btn")] = 0;
}

int sel_MultiPlayer_Scr(int32_t event, HotSpotHit* spot, CMenuPage* page, char character, CGame* game) {
  // Both surfaces are needed before any handler runs, since typing copies from the blank to the
  // work surface. If either fails to load, the event is dropped and 0 is returned.
  if (!LoadOnDemand(page, page->FrameSurf[CMenuPage::FindItem(page, "entry win")][0])) {
    ReportError("1001-sel_MultiPlayer_Scr load work surface failed");
    return 0;
  }
  if (!LoadOnDemand(page, page->FrameSurf[CMenuPage::FindItem(page, "entry blank win")][0])) {
    ReportError("1002-sel_MultiPlayer_Scr load Blank surface failed");
    return 0;
  }
  return HandlePageEvent(kEvents, game, event, spot, page, character);
}
