#include "net/pages/multiplayer_page.h"

#include <cctype>
#include <cstdio>
#include <cstring>

#include "core/error_report.h"
#include "core/game.h"
#include "core/page_ids.h"
#include "menus/knob.h"
#include "menus/menu_page.h"
#include "menus/page_art.h"
#include "menus/page_dispatch.h"
#include "menus/page_switch.h"
#include "menus/text_entry.h"
#include "net/pages/multiplayer_layouts.h"
#include "net/pages/work_surface.h"
#include "net/session_process/net_checks.h"

namespace {

constexpr int32_t kConnectionRequest = 4;
constexpr int32_t kNetworkGameMode = 13;
constexpr int32_t kWorkSurface = 1;
constexpr int32_t kBlankSurface = 2;
constexpr int32_t kConfirmLeaveDelayMs = 500;
// "msg text" frames: nothing, "network" hovered, type your name, name entered.
constexpr int32_t kMessageNone = 0;
constexpr int32_t kMessageNetwork = 3;
constexpr int32_t kMessageTypeName = 4;
constexpr int32_t kMessageNameEntered = 5;

CTextEntry* EntryOf(CMenuPage* page) { return dynamic_cast<CTextEntry*>(page->pAttached); }

void DropEntry(CMenuPage* page) {
  delete page->pAttached;
  page->pAttached = nullptr;
}

void Show(CMenuPage* page, const char* item, int32_t frame, int32_t visible) {
  int32_t index = CMenuPage::SetItemState(page, item, frame);
  page->bVisible[index] = visible;
}

void SetMessage(CMenuPage* page, int32_t frame) {
  page->RestFrame[CMenuPage::SetItemState(page, "msg text", frame)] = frame;
}

int32_t MessageRest(const CMenuPage* page) { return page->RestFrame[CMenuPage::FindItem(page, "msg text")]; }

void ClearEntryWindow(CMenuPage* page, const CTextEntry& entry) {
  dd_bltfast_retry(page->pSurface[kBlankSurface], page->pSurface[kWorkSurface], entry.FieldRect[0], entry.FieldRect[1],
                   entry.FieldRect[2], entry.FieldRect[3], entry.FieldRect[0], entry.FieldRect[1]);
}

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

void ConfirmName(const HotSpotHit& spot, CMenuPage* page, CGame* game) {
  if (MessageRest(page) == kMessageNameEntered) {
    Show(page, "confirm btn", 1, 1);
    page->LeaveDelay = kConfirmLeaveDelayMs;
    PlayClickSound(0);
    page->NextPageId = spot.Value;
    page->bSkipPrevOnce = 1;
    page->bLeavePage = 1;
    game->GameMode = kNetworkGameMode;
    CMenuPage::PushRequest(kConnectionRequest, "network", 0, 0);
  }
  DropEntry(page);
}

void BackToMainMenu(CMenuPage* page, CGame* game) {
  CTextEntry* entry = EntryOf(page);
  if (entry && (entry->bActive || MessageRest(page) == kMessageNameEntered)) {
    Show(page, "entry win", CMenuPage::GetItemState(page, "entry win"), 0);
    Show(page, "confirm btn", CMenuPage::GetItemState(page, "confirm btn"), 0);
    page->RestFrame[CMenuPage::FindItem(page, "msg text")] = kMessageNone;
    ClearEntryWindow(page, *entry);
    entry->bActive = 0;
    entry->Clear();
  }
  DropEntry(page);
  PlayClickSound(0);
  page->bSkipPrevOnce = 1;
  page->bLeavePage = 1;
  page->NextPageId = DEMO_MAIN_MENU_PAGE_ID;
  game->GameMode = 0;
}

// A modem game: its connection request, then page 108.
void ChooseModem(const HotSpotHit& spot, CMenuPage* page) {
  PlayClickSound(0);
  CMenuPage::PushRequest(kConnectionRequest, spot.szName, 0, 0);
  page->NextPageId = spot.Value;
  page->bSkipPrevOnce = 1;
  page->bLeavePage = 1;
}

void Click(const HotSpotHit& spot, CMenuPage* page, CGame* game) {
  if (SpotIs(spot, "network")) OpenNameEntry(page);
  else if (SpotIs(spot, "confirm btn")) ConfirmName(spot, page, game);
  else if (SpotIs(spot, "main lite")) BackToMainMenu(page, game);
  else if (SpotIs(spot, "modem host") || SpotIs(spot, "modem join")) ChooseModem(spot, page);
}

void Hover(const HotSpotHit& spot, CMenuPage* page) {
  if (SpotIs(spot, "main lite")) {
    CMenuPage::SetItemState(page, "main lite", 1);
  } else if (SpotIs(spot, "network")) {
    CMenuPage::SetItemState(page, "net lite", 1);
    int32_t rest = MessageRest(page);
    CMenuPage::SetItemState(page, "msg text", rest == kMessageTypeName || rest == kMessageNameEntered ? rest : kMessageNetwork);
  } else if (SpotIs(spot, "modem host")) {
    CMenuPage::SetItemState(page, "host lite", 1);
  } else if (SpotIs(spot, "modem join")) {
    CMenuPage::SetItemState(page, "join lite", 1);
  }
}

bool IsNameCharacter(char c) {
  return (c >= 'A' && c <= 'z') || std::isdigit(static_cast<unsigned char>(c)) || c == ' ';
}

void Type(char character, CMenuPage* page, CGame* game) {
  CTextEntry* entry = EntryOf(page);
  if (!entry || !entry->bActive) return;
  entry->LastChar = character;
  if (IsNameCharacter(character)) {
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
    std::memcpy(game->OwnName(), entry->szText, kNetNameLength);
    game->OwnName()[kNetNameLength] = '\0';
    Show(page, "confirm btn", 0, 1);
  }
  ClearEntryWindow(page, *entry);
  dd_draw_text(page->pSurface[kWorkSurface], kEntryTextRect.left, kEntryTextRect.top, kEntryTextRect.right,
               kEntryTextRect.bottom, entry->szText, 20, 8, 300, 255, 255, 0, 0);
}

void Enter(CMenuPage* page) {
  delete page->pAttached;
  page->pAttached = new CTextEntry;
  Show(page, "confirm btn", 0, 0);
  Show(page, "entry win", 0, 0);
  SetMessage(page, kMessageNone);
}

}  // namespace

void def_Multiplayer(CMenuPage* page) {
  std::snprintf(page->szPageName, sizeof page->szPageName, "Multiplayer");
  page->PageId = MULTIPLAYER_PAGE_ID;
  page->NextPageId = MODEM_HOST_PAGE_ID;
  page->PrevPageId = MAIN_MENU_PAGE_ID;
  const FrontEndLayout& layout = MultiplayerLayout(MULTIPLAYER_PAGE_ID);
  DefineFromLayout(page, layout);
  std::snprintf(page->szAsscSurf[kWorkSurface], kArtNameSize, "relartwork\\%s", kNameWorkArt);
  std::snprintf(page->szAsscSurf[kBlankSurface], kArtNameSize, "relartwork\\%s", kNameBlankArt);
  for (const char* name : {"entry win", "entry blank win"}) {
    const int32_t item = page->NumItems++;
    std::snprintf(page->szItemName[item], kArtNameSize, "%s", name);
    page->NumFrames[item] = 1;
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
  if (!LoadOnDemand(page, page->FrameSurf[CMenuPage::FindItem(page, "entry win")][0])) {
    ReportError("1001-sel_MultiPlayer_Scr load work surface failed");
    return 0;
  }
  if (!LoadOnDemand(page, page->FrameSurf[CMenuPage::FindItem(page, "entry blank win")][0])) {
    ReportError("1002-sel_MultiPlayer_Scr load Blank surface failed");
    return 0;
  }
  if (event == kPageEventEnter) Enter(page);
  else if (event == kPageEventChar) Type(character, page, game);
  else if (spot && event == kPageEventClick) Click(*spot, page, game);
  else if (spot && event == kPageEventHover) Hover(*spot, page);
  return 1;
}
