/*
 * Runs the step between choosing a connection and entering its lobby. Entering the page restarts
 * the counter and takes the queued request into connectionChoice; updates and hovers then share
 * one counter, and the third of them connects. The choice selects both the session call and the
 * lobby page that follows. Both connection calls report success as 0, and a failure of either
 * leads back to the multiplayer page in career mode.
 */
#include "net/pages/dialog_wallpaper_page.h"

#include <cstdio>
#include <cstring>

#include "core/error_report.h"
#include "core/game.h"
#include "core/game_mode.h"
#include "core/page_ids.h"
#include "menus/menu_page.h"
#include "menus/page_events.h"
#include "menus/page_switch.h"
#include "net/direct_play.h"
#include "net/pages/multiplayer_layouts.h"

namespace {

constexpr int32_t kConnectionRequest = 4;
constexpr int32_t kConnectAtUpdate = 2;

enum Choice : int32_t { kModemHost = 1, kModemJoin = 2, kNetwork = 3 };

int32_t connectionChoice = kModemHost;
int32_t updateCounter = 0;

void LeaveFor(CMenuPage* page, PageId pageId) {
  page->NextPageId = pageId;
  page->bSkipPrevOnce = 1;
  page->bLeavePage = 1;
}

void BackToChoice(CMenuPage* page, CGame* game) {
  game->GameMode = kCareerMode;
  LeaveFor(page, MULTIPLAYER_PAGE_ID);
}

// With no request queued, the choice of an earlier visit stands. A request with an unknown name
// also leaves the choice and bLanGame alone, but is still removed.
void TakeRequest(CMenuPage* page, CGame* game) {
  const int32_t index = CMenuPage::FindRequest(kConnectionRequest);
  if (index < 0) return;
  const char* name = CMenuPage::GetRequestName(index);
  if (std::strcmp(name, "modem host") == 0) {
    connectionChoice = kModemHost;
    game->bLanGame = 0;
  } else if (std::strcmp(name, "modem join") == 0) {
    connectionChoice = kModemJoin;
    game->bLanGame = 0;
  } else if (std::strcmp(name, "network") == 0) {
    connectionChoice = kNetwork;
    game->bLanGame = 1;
  }
  // Comes after the comparisons, because name was obtained from the request at this index.
  CMenuPage::RemoveRequest(index);
  page->bUpdateRequest = 1;
}

int32_t RunSessionStep(CGame* game) {
  if (connectionChoice == kModemHost) return HostModemSession(game);
  if (connectionChoice == kModemJoin) return ShowModemJoinDialog(game);
  return ShowLanSessionDialog(game);
}

void Connect(CMenuPage* page, CGame* game) {
  // A failure here returns without CloseDirectPlay; only a failed session step, which comes after
  // a successful connect, closes the connection.
  if (ConnectDirectPlay(game) != 0) {
    BackToChoice(page, game);
    return;
  }
  if (RunSessionStep(game) == 0) {
    PlayClickSound(0);
    const PageId lobby = connectionChoice == kModemHost   ? MODEM_HOST_PAGE_ID
                          : connectionChoice == kModemJoin ? MODEM_JOIN_PAGE_ID
                                                           : NETWORK_PAGE_ID;
    LeaveFor(page, lobby);
    return;
  }
  updateCounter = 0;
  if (game->bIsProgrammer) ReportError("MultiWallPaper: problem with multiplayer connection");
  CloseDirectPlay(game);
  BackToChoice(page, game);
}

void Enter(CMenuPage* page, CGame* game) {
  updateCounter = 0;
  TakeRequest(page, game);
}

// Each update and hover asks for the next and counts on to the one that
// connects.
void Step(CMenuPage* page, CGame* game) {
  page->bUpdateRequest = 1;
  // Enter sets the counter to 0, so the first two steps see 0 and 1 and the third sees 2 and
  // connects. After a success the increment leaves 3, so a further step does not connect again.
  if (updateCounter == kConnectAtUpdate) Connect(page, game);
  ++updateCounter;
}

void HoverStep(const HotSpotHit&, CMenuPage* page, CGame* game) { Step(page, game); }

constexpr PageEvents<CGame*> kEvents = {.Enter = Enter, .Hover = HoverStep, .Update = Step};

}  // namespace

void ResetWallpaperState() {
  connectionChoice = kModemHost;
  updateCounter = 0;
}

void def_MultiDialogWallpaper(CMenuPage* page) {
  std::snprintf(page->szPageName, sizeof page->szPageName, "MultiDialogWallpaper");
  page->PageId = MULTI_DIALOG_WALLPAPER_PAGE_ID;
  // Only a preset: LeaveFor overwrites it with the lobby of the choice, or with the multiplayer
  // page after a failure.
  page->NextPageId = MODEM_HOST_PAGE_ID;
  page->PrevPageId = MULTIPLAYER_PAGE_ID;
  DefineFromLayout(page, MultiplayerLayout(MULTI_DIALOG_WALLPAPER_PAGE_ID));
  // These items are appended behind those of the layout, so the loop must follow DefineFromLayout.
  // Each takes the index NumItems had before the increment, and hover is enabled for "dummy1"
  // alone.
  for (const char* name : {"dummy", "dummy1"}) {
    const int32_t item = page->NumItems++;
    std::snprintf(page->szItemName[item], kArtNameSize, "%s", name);
    page->NumFrames[item] = 1;
    page->NumPositions[item] = 1;
    page->bHoverEnabled[item] = std::strcmp(name, "dummy1") == 0;
  }
}

int MultiWallPaper(int32_t event, HotSpotHit* spot, CMenuPage* page, CGame* game) {
  return HandlePageEvent(kEvents, game, event, spot, page);
}
