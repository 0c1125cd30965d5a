#include "net/pages/network_page.h"

#include <cstdio>
#include <cstring>
#include <iterator>
#include <string>

#include "core/error_report.h"
#include "core/game.h"
#include "core/game_mode.h"
#include "core/net_buffer.h"
#include "core/net_message.h"
#include "core/page_ids.h"
#include "menus/knob.h"
#include "menus/menu_page.h"
#include "menus/page_art.h"
#include "menus/page_events.h"
#include "menus/page_switch.h"
#include "net/direct_play.h"
#include "net/messages/net_send.h"
#include "net/pages/multiplayer_layouts.h"
#include "net/pages/multiplayer_menu.h"
#include "net/pages/work_surface.h"

namespace {

constexpr int32_t kWorkSurface = 1;
constexpr int32_t kBlankSurface = 2;
// The aircraft a player may fly in a network game, in the order "<" and ">"
// step through them: the F-80, F-86, Yak-9 and MiG-15 type codes.
constexpr int32_t kNetworkPlaneTypes[] = {3, 0, 7, 6};
constexpr int32_t kPlaneTypeCount = static_cast<int32_t>(std::size(kNetworkPlaneTypes));

void CopyOwnName(char (&row)[kRowNameSize], CGame* game) {
  std::memcpy(row, game->OwnName(), kRowNameSize - 1);
  row[kRowNameSize - 1] = '\0';
}

CMultiplayerMenu* ListOf(CMenuPage* page) { return dynamic_cast<CMultiplayerMenu*>(page->pAttached); }

void DropList(CMenuPage* page) {
  delete page->pAttached;
  page->pAttached = nullptr;
}

std::string BoxItem(const char* name, int32_t box) { return name + std::to_string(box); }

int32_t ItemOfBox(CMenuPage* page, const char* name, int32_t box) {
  return CMenuPage::FindItem(page, BoxItem(name, box).c_str());
}

void SendInfoRequest(CGame* game, int32_t offset) {
  uint8_t* block = AllocNetBuffer(NetMsgSize(NETMSG_INFOREQUEST));
  if (!block) return;
  NetInfoRequest request;
  request.SlotOffset = offset;
  request.Write(block);
  SendToEveryPlayer(game, NETMSG_INFOREQUEST, block);
}

// A box's strip made clean from its blank copy, then text drawn into it.
void DrawIntoBox(CMenuPage* page, const char* blankItem, const char* workItem, int32_t box, const char* text,
                 int32_t height, int32_t width, int32_t weight, int32_t green2) {
  const int32_t blank = ItemOfBox(page, blankItem, box);
  dd_bltfast_retry(page->pSurface[kBlankSurface], page->pSurface[kWorkSurface], page->FrameRect[0][blank][0],
                   page->FrameRect[1][blank][0], page->FrameRect[2][blank][0], page->FrameRect[3][blank][0],
                   page->FrameRect[0][blank][0], page->FrameRect[1][blank][0]);
  const int32_t work = ItemOfBox(page, workItem, box);
  dd_draw_text(page->pSurface[kWorkSurface], page->FrameRect[0][work][0], page->FrameRect[1][work][0],
               page->FrameRect[2][work][0], page->FrameRect[3][work][0], text, height, width, weight, 255, 255,
               green2, 0);
}

void DrawKills(CMenuPage* page, int32_t box, int32_t kills) {
  DrawIntoBox(page, "blank kills", "no kills box", box, std::to_string(kills).c_str(), 22, 14, 600, 110);
}

// What this machine tells the others: its row's type, kills and ready flag,
// and for one who leaves no name.
void SendUpdate(CMenuPage* page, CGame* game, int32_t s, bool leaving) {
  CMultiplayerMenu* list = ListOf(page);
  if (!list) {
    ReportError("NetMenu: was asked to update network with Null pointer");
    return;
  }
  if (leaving) game->OwnName()[0] = '\0';
  const bool ownRow = s >= 0 && s < kPlayerRows;
  if (ownRow) {
    game->OwnPlaneType() = list->PlaneType[s];
    game->OwnKills() = list->Kills[s];
    game->bOwnReady() = list->bReady[s];
  }
  int32_t ready = 0;
  for (int32_t row = 0; row < kPlayerRows; ++row) ready += list->bReady[row] != 0;
  game->NumReady() = ready;
  SendToEveryPlayer(game, NETMSG_PLAYERINFO, CMultiplayerMenu::MakePlayerInfo(game));
  if (ownRow && list->bReady[s]) {
    DropList(page);
  } else if (leaving) {
    DropList(page);
    CloseDirectPlay(game);
  }
}

void Enter(CMenuPage* page, CGame* game, int32_t s) {
  // Back from a flight (the player still counts as ready): those still
  // flying learn that he has left the battle.
  if (game->bOwnReady()) SendToEveryPlayer(game, NETMSG_LEFTBATTLE, AllocNetBuffer(NetMsgSize(NETMSG_LEFTBATTLE)));
  game->GameMode = kNetworkMode;
  delete page->pAttached;
  auto* list = new CMultiplayerMenu;
  page->pAttached = list;
  SendInfoRequest(game, s);
  CMenuPage::SetItemState(page, "prev ac", 0);
  CMenuPage::SetItemState(page, "next ac", 0);
  DrawIntoBox(page, "blank name", "player name", 1, game->OwnName(), 15, 8, 600, 0);
  CMenuPage::SetItemState(page, "plane win1", NetPlayerLamp(game->OwnPlaneType()));
  CMenuPage::SetItemState(page, "lamp box1", 0);
  DrawKills(page, 1, game->OwnKills());
  if (s >= 0 && s < kPlayerRows) {
    CopyOwnName(list->Names[s], game);
    list->PlaneType[s] = game->OwnPlaneType();
    list->Kills[s] = game->OwnKills();
    list->bReady[s] = 0;
  }
  for (int32_t box = 2; box <= kNetworkBoxes; ++box) {
    page->bVisible[ItemOfBox(page, "plane win", box)] = 0;
    for (const char* blank : {"blank name", "blank kills"}) {
      const int32_t item = ItemOfBox(page, blank, box);
      dd_bltfast_retry(page->pSurface[kBlankSurface], page->pSurface[kWorkSurface], page->FrameRect[0][item][0],
                       page->FrameRect[1][item][0], page->FrameRect[2][item][0], page->FrameRect[3][item][0],
                       page->FrameRect[0][item][0], page->FrameRect[1][item][0]);
    }
  }
  SendUpdate(page, game, s, false);
}

void ShowPlayers(CMenuPage* page, CMultiplayerMenu& list, int32_t s) {
  for (int32_t box = 2; box <= kNetworkBoxes; ++box) {
    for (const char* item : {"plane win", "no kills box", "player name"}) page->bVisible[ItemOfBox(page, item, box)] = 0;
    CMenuPage::SetItemState(page, BoxItem("lamp box", box).c_str(), 0);
  }
  int32_t box = 2;
  for (int32_t row = 0; row < kPlayerRows; ++row) {
    if (row == s || list.Names[row][0] == '\0') continue;
    if (box > kNetworkBoxes) {
      ReportError("NetMenu: found more data in structure than player boxes");
      box = kNetworkBoxes;
    }
    const int32_t picture = ItemOfBox(page, "plane win", box);
    page->bVisible[picture] = 1;
    CMenuPage::SetItemState(page, BoxItem("plane win", box).c_str(), NetPlayerLamp(list.PlaneType[row]));
    page->bVisible[ItemOfBox(page, "no kills box", box)] = 1;
    DrawKills(page, box, list.Kills[row]);
    page->bVisible[ItemOfBox(page, "player name", box)] = 1;
    DrawIntoBox(page, "blank name", "player name", box, list.Names[row], 15, 0, 300, 0);
    CMenuPage::SetItemState(page, BoxItem("lamp box", box).c_str(), list.bReady[row] ? 1 : 0);
    ++box;
  }
}

// The own aircraft one step on in the list (or the list's first for a type
// not in it); box 1 shows it and the others learn it at once.
void StepOwnAircraft(CMenuPage* page, CGame* game, int32_t s, int32_t step, const char* arrow) {
  CMultiplayerMenu* list = ListOf(page);
  if (!list || s < 0 || s >= kPlayerRows || list->bReady[s]) return;
  int32_t index = -1;
  for (int32_t i = 0; i < kPlaneTypeCount; ++i) {
    if (kNetworkPlaneTypes[i] == list->PlaneType[s]) index = i;
  }
  index = index < 0 ? 0 : (index + step + kPlaneTypeCount) % kPlaneTypeCount;
  PlayClickSound(0);
  CMenuPage::SetItemState(page, arrow, 1);
  list->PlaneType[s] = kNetworkPlaneTypes[index];
  CMenuPage::SetItemState(page, "plane win1", NetPlayerLamp(list->PlaneType[s]));
  SendUpdate(page, game, s, false);
}

void Click(const HotSpotHit& spot, CMenuPage* page, CGame* game, int32_t s) {
  if (SpotIs(spot, "prev box")) {
    StepOwnAircraft(page, game, s, -1, "prev ac");
  } else if (SpotIs(spot, "next box")) {
    StepOwnAircraft(page, game, s, 1, "next ac");
  } else if (SpotIs(spot, "setup")) {
    // The set-up pages and back: the list stays, and the page announces
    // the player again when he returns.
    PlayClickSound(0);
    page->NextPageId = spot.Page();
    page->bLeavePage = 1;
  } else if (SpotIs(spot, "main")) {
    PlayClickSound(0);
    page->NextPageId = DEMO_MAIN_MENU_PAGE_ID;
    page->bLeavePage = 1;
    game->GameMode = kCareerMode;
    SendUpdate(page, game, s, true);
  } else if (SpotIs(spot, "confirm")) {
    PlayClickSound(1);
    page->bConfirmAnim = 1;
    if (CMultiplayerMenu* list = ListOf(page); list && s >= 0 && s < kPlayerRows) list->bReady[s] = 1;
    CMenuPage::SetItemState(page, "lamp box1", 1);
    SendUpdate(page, game, s, false);
  }
}

// The local player's row is the one named row that no peer holds (the
// others' rows always carry their sender). Once the session process has
// moved a new host to slot 0, that row moves with it, so that the host's
// name is not shown a second time in a box of its old slot.
void MoveOwnRowToSlotZero(CMultiplayerMenu& list, CGame* game) {
  if (list.Names[0][0] != '\0' || list.PlayerId[0] != 0) return;
  for (int32_t row = 1; row < kPlayerRows; ++row) {
    if (list.PlayerId[row] == 0 && list.Names[row][0] != '\0') {
      list.MoveRow(row, 0, game);
      return;
    }
  }
}

// A machine that has just become host shows only itself until the session
// process has moved it to slot 0, and asks the others to announce
// themselves again.
void FollowNewHost(CMenuPage* page, CGame* game) {
  CMultiplayerMenu* list = ListOf(page);
  const int32_t s = game->OwnSlotOffset();
  if (!list || !game->Session.bHost) return;
  if (s == 0) {
    MoveOwnRowToSlotZero(*list, game);
    return;
  }
  list->Clear();
  if (s > 0 && s < kPlayerRows) {
    list->PlaneType[s] = game->OwnPlaneType();
    list->Kills[s] = game->OwnKills();
    CopyOwnName(list->Names[s], game);
    list->bReady[s] = 0;
  }
  SendInfoRequest(game, s);
}

// The box items of one kind, each on its own strip or field of a surface.
void AddBoxItems(CMenuPage* page, const char* name, int32_t surface, bool nameStrip) {
  for (int32_t box = 0; box < kNetworkBoxes; ++box) {
    const int32_t item = page->NumItems++;
    std::snprintf(page->szItemName[item], kArtNameSize, "%s%d", name, box + 1);
    const LayoutRect rect = nameStrip ? NameStrip(box) : KillField(box);
    const LayoutPoint at = nameStrip ? NameStripAt(box) : KillFieldAt(box);
    page->NumFrames[item] = 1;
    page->FrameSurf[item][0] = surface;
    page->SetFrameRect(item, 0, rect);
    page->NumPositions[item] = 1;
    page->ItemPos[0][item][0] = at.x;
    page->ItemPos[1][item][0] = at.y;
    page->bVisible[item] = surface == kWorkSurface;
  }
}

// One event of the page: the game and the player's own slot as the event
// began.
struct NetworkTurn {
  CGame* game;
  int32_t slot;
};

void EnterNetwork(CMenuPage* page, NetworkTurn turn) { Enter(page, turn.game, turn.slot); }

void ClickNetwork(const HotSpotHit& spot, CMenuPage* page, NetworkTurn turn) {
  Click(spot, page, turn.game, turn.slot);
}

void HoverNetwork(const HotSpotHit& spot, CMenuPage* page, NetworkTurn) {
  if (SpotIs(spot, "main")) CMenuPage::SetItemState(page, "main", 1);
}

// A peer's news shows the players' rows again.
void UpdateNetwork(CMenuPage* page, NetworkTurn turn) {
  if (CMultiplayerMenu* list = ListOf(page)) ShowPlayers(page, *list, turn.slot);
}

constexpr PageEvents<NetworkTurn> kEvents = {
    .Enter = EnterNetwork, .Click = ClickNetwork, .Hover = HoverNetwork, .Update = UpdateNetwork};

}  // namespace

void def_Network(CMenuPage* page) {
  std::snprintf(page->szPageName, sizeof page->szPageName, "Network");
  page->PageId = NETWORK_PAGE_ID;
  page->NextPageId = FLY_PAGE_ID;
  page->PrevPageId = MULTIPLAYER_PAGE_ID;
  DefineFromLayout(page, MultiplayerLayout(NETWORK_PAGE_ID));
  std::snprintf(page->szAsscSurf[kWorkSurface], kArtNameSize, "relartwork\\%s", kNetworkWorkArt);
  std::snprintf(page->szAsscSurf[kBlankSurface], kArtNameSize, "relartwork\\%s", kNetworkBlankArt);
  AddBoxItems(page, "no kills box", kWorkSurface, false);
  AddBoxItems(page, "player name", kWorkSurface, true);
  AddBoxItems(page, "blank name", kBlankSurface, true);
  AddBoxItems(page, "blank kills", kBlankSurface, false);
}

int Sel_net(int32_t event, HotSpotHit* spot, CMenuPage* page, CGame* game) {
  FollowNewHost(page, game);
  const int32_t work = page->FrameSurf[CMenuPage::FindItem(page, "player name1")][0];
  if (!LoadOnDemand(page, work)) {
    ReportError("1001-Sel_net: Unable to load work surface");
    return 0;
  }
  const int32_t blank = page->FrameSurf[CMenuPage::FindItem(page, "blank name1")][0];
  if (!LoadOnDemand(page, blank)) {
    ReportError("1002-selSel_net: Unable to load work surface");
    return 0;
  }
  return HandlePageEvent(kEvents, {game, game->OwnSlotOffset()}, event, spot, page);
}
